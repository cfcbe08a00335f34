#include "app/core/QtTranslations.h"

#include "app/core/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The installed translator is a child of the application object under this name; its
// destruction takes it out of the application's translators.
const char* const kTranslatorName = "QtOwnTexts";

}  // namespace

bool LoadQtTranslations(int languageBase)
{
    QLocale::setDefault(languageBase == kLanguageJapanese ? QLocale(QLocale::Japanese, QLocale::Japan)
                                                          : QLocale::system());
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        return languageBase != kLanguageJapanese;
    }
    delete app->findChild<QTranslator*>(QString::fromLatin1(kTranslatorName), Qt::FindDirectChildrenOnly);
    if (languageBase != kLanguageJapanese) {
        return true;
    }
    auto* translator = new QTranslator(app);
    translator->setObjectName(QString::fromLatin1(kTranslatorName));
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}
