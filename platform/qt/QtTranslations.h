// Qt's own texts (file dialogs, print dialogs, standard buttons) and the dates its
// dialogs show in the language of the program's windows, from the translations
// installed with Qt and, where those lack a text, from the program's string tables.
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <functional>

// A text of Qt's own dialogs: the class Qt looks it up under and its English source.
struct QtOwnText {
    const char* Context;
    const char* Source;
};

// The texts of Qt's print dialogs that its Japanese catalogue lacks. A program supplies
// them, in this order, from its string tables.
inline constexpr std::array<QtOwnText, 8> kSuppliedQtTexts = {{
    {"QPrintSettingsOutput", "Pages"},
    {"QPrintSettingsOutput", "Specify pages or ranges separated by commas. Ranges are specified by two numbers "
                             "separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9."},
    {"QPrintSettingsOutput", "Double Sided Printing"},
    {"QPrintSettingsOutput", "Off"},
    {"QPrintSettingsOutput", "Long side binding"},
    {"QPrintSettingsOutput", "Short side binding"},
    {"QPrintPropertiesWidget", "Advanced"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them."},
}};

// The program's text for entry i of kSuppliedQtTexts, in its current language.
using SuppliedQtText = std::function<QString(std::size_t)>;

// Installs Qt's translations for Japanese (`japanese`) or English in place of any
// installed before, and makes that language's locale the default (the system's for
// English); English needs no catalogue. The `supplied` texts stand in for those Qt's
// catalogue lacks, in either language. False when the Japanese translations are not
// installed or there is no application object yet: Qt's own texts then stay English.
bool LoadQtTranslations(bool japanese, const SuppliedQtText& supplied = {});
