/*
 * Connects Qt's translation loader to the string table through a callback that turns a text's
 * position into its number: position 2 reads text 4985.
 */
#include "app/core/QtOwnTexts.h"

#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "platform/qt/QtTranslations.h"

namespace {

constexpr int kFirstSuppliedQtText = 4983;  // the texts of kSuppliedQtTexts, in their order

}  // namespace

bool LoadQtTextsOfLanguage()
{
    return LoadQtTranslations(Settings().LanguageBase == kLanguageJapanese, [](std::size_t i) {
        return LoadText(kFirstSuppliedQtText + static_cast<int>(i));
    });
}
