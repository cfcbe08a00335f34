#include "platform/qt/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <utility>

namespace {

// The installed translator is a child of the application object under this name; its
// destruction takes it out of the application's translators.
const char* const kTranslatorName = "QtOwnTexts";

// Qt's catalogue of a language. Qt looks up the file kinds its file dialog lists
// ("Folder", "Drive", ...) under the icon provider, while the installed catalogues hold
// them under the file dialog: a text missing under the first is taken from the second.
// A text the catalogue lacks otherwise is the program's, where it supplies one.
class QtOwnTexts : public QTranslator {
public:
    QtOwnTexts(QObject* parent, SuppliedQtText supplied) : QTranslator(parent), supplied_(std::move(supplied)) {}

    [[nodiscard]] QString translate(const char* context, const char* sourceText, const char* disambiguation,
                                    int n) const override
    {
        QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        if (text.isEmpty() && qstrcmp(context, "QAbstractFileIconProvider") == 0) {
            text = QTranslator::translate("QFileDialog", sourceText, disambiguation, n);
        }
        if (!text.isEmpty() || !supplied_) {
            return text;
        }
        for (std::size_t i = 0; i < kSuppliedQtTexts.size(); ++i) {
            const QtOwnText& own = kSuppliedQtTexts[i];
            if (qstrcmp(context, own.Context) == 0 && qstrcmp(sourceText, own.Source) == 0) {
                return supplied_(i);
            }
        }
        return text;
    }
    // Holding the program's texts, it is not empty even without a catalogue.
    [[nodiscard]] bool isEmpty() const override { return QTranslator::isEmpty() && !supplied_; }

private:
    SuppliedQtText supplied_;
};

}  // namespace

bool LoadQtTranslations(bool japanese, const SuppliedQtText& supplied)
{
    QLocale::setDefault(japanese ? QLocale(QLocale::Japanese, QLocale::Japan) : QLocale::system());
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        return !japanese;
    }
    delete app->findChild<QTranslator*>(QString::fromLatin1(kTranslatorName), Qt::FindDirectChildrenOnly);
    if (!japanese && !supplied) {
        return true;
    }
    auto* translator = new QtOwnTexts(app, supplied);
    translator->setObjectName(QString::fromLatin1(kTranslatorName));
    if ((japanese &&
         !translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return !japanese;
    }
    return true;
}
