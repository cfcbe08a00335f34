/*
 * Serves the user texts by number from two tables that are loaded from the program's resources on
 * first use and then kept. The held language base is the one piece of changeable state: EditorText
 * reads it on each call, so a language change takes effect on the next lookup. ExpandMessage
 * builds on EditorText, and setting the base also passes the supplied texts on to Qt's
 * translations.
 */
#include "editor/EditorTexts.h"

#include "platform/qt/QtTranslations.h"

#include <QFile>
#include <QHash>

// Stays outside the unnamed namespace because Q_INIT_RESOURCE declares an external function and
// cannot be used inside one.
static void RegisterEditorStrings()
{
    Q_INIT_RESOURCE(editor_strings);
}

namespace {

constexpr int kFirstSuppliedQtText = 337;  // the texts of kSuppliedQtTexts, in their order

// The language the editor shows its texts in.
int& HeldLanguageBase()
{
    static int base = kEditorEnglish;
    return base;
}

QHash<int, QString> LoadTable(const QString& name)
{
    // The static initialiser registers the resources once, before the first table is opened.
    static const bool registered = (RegisterEditorStrings(), true);
    (void)registered;
    QHash<int, QString> table;
    QFile file(QStringLiteral(":/editor-strings/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        return table;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        bool ok = false;
        // `ok` stays false for a line without a tab or with nothing before it, so such lines are
        // skipped like those with no valid number.
        const int number = tab > 0 ? line.left(tab).toInt(&ok) : 0;
        if (!ok) {
            continue;
        }
        QString text = line.mid(tab + 1);
        if (text.endsWith(QLatin1Char('\r'))) {
            text.chop(1);
        }
        // A backslash followed by n in the table stands for a line break, since each entry has to
        // fit on one line.
        text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        table.insert(number, text);
    }
    return table;
}

const QHash<int, QString>& English()
{
    static const QHash<int, QString> table = LoadTable(QStringLiteral("en-editor.txt"));
    return table;
}

const QHash<int, QString>& Japanese()
{
    static const QHash<int, QString> table = LoadTable(QStringLiteral("ja-editor.txt"));
    return table;
}

}  // namespace

int EditorLanguageBase()
{
    return HeldLanguageBase();
}

void SetEditorLanguageBase(int base)
{
    // The base is set first because the callback below fetches its texts through EditorText, which
    // reads it. Index 0 asks for text 337.
    HeldLanguageBase() = base == kEditorJapanese ? kEditorJapanese : kEditorEnglish;
    (void)LoadQtTranslations(HeldLanguageBase() == kEditorJapanese,
                             [](std::size_t i) { return EditorText(kFirstSuppliedQtText + static_cast<int>(i)); });
}

QString EditorText(int n)
{
    if (HeldLanguageBase() == kEditorJapanese) {
        const auto it = Japanese().constFind(n);
        // Testing for the entry, not for its content, lets an empty Japanese text stay empty.
        if (it != Japanese().constEnd()) {
            return *it;
        }
    }
    return English().value(n);
}

QString ExpandMessage(int n, const QStringList& pairs)
{
    QString text = EditorText(n);
    for (qsizetype i = 0; i + 1 < pairs.size(); i += 2) {
        // An empty placeholder would match at every position, so it is skipped; a last entry
        // without a partner is ignored too.
        if (!pairs[i].isEmpty()) {
            text.replace(pairs[i], pairs[i + 1], Qt::CaseInsensitive);
        }
    }
    return text;
}

int InStrNoCase(int start, const QString& text, const QString& searched, bool exact)
{
    if (start < 1) {
        return 0;
    }
    // Positions count from 1 outside and from 0 in Qt: "b" in "abcb" from 3 searches from index 2,
    // finds 3 and returns 4.
    const qsizetype at = text.indexOf(searched, start - 1, exact ? Qt::CaseSensitive : Qt::CaseInsensitive);
    return at < 0 ? 0 : static_cast<int>(at) + 1;
}
