// Qt's own texts (its file and print dialogs) in the language of the program's windows.
#pragma once

// Qt's translations for the current language, the texts Qt's catalogue lacks taken from
// the string table; false when the Japanese translations are not installed.
bool LoadQtTextsOfLanguage();
