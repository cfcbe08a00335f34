#include "platform/qt/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The installed translator is a child of the application object under this name; its
// destruction takes it out of the application's translators.
const char* const kTranslatorName = "QtOwnTexts";

// Qt's catalogue of a language. Qt looks up the file kinds its file dialog lists
// ("Folder", "Drive", ...) under the icon provider, while the installed catalogues hold
// them under the file dialog: a text missing under the first is taken from the second.
class QtOwnTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    [[nodiscard]] QString translate(const char* context, const char* sourceText, const char* disambiguation,
                                    int n) const override
    {
        const QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        if (text.isEmpty() && qstrcmp(context, "QAbstractFileIconProvider") == 0) {
            return QTranslator::translate("QFileDialog", sourceText, disambiguation, n);
        }
        return text;
    }
};

}  // namespace

bool LoadQtTranslations(bool japanese)
{
    QLocale::setDefault(japanese ? QLocale(QLocale::Japanese, QLocale::Japan) : QLocale::system());
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        return !japanese;
    }
    delete app->findChild<QTranslator*>(QString::fromLatin1(kTranslatorName), Qt::FindDirectChildrenOnly);
    if (!japanese) {
        return true;
    }
    auto* translator = new QtOwnTexts(app);
    translator->setObjectName(QString::fromLatin1(kTranslatorName));
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}
