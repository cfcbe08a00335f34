/*
 * Serves the program's texts by number from tab-separated resource files, with one table per
 * language built at first use and kept unchanged. LoadText adds the language base to a text
 * number, and LoadResString takes it off again to choose the table. ExpandMessage fills markers in
 * such a text, and InStrNoCase searches with positions counted from 1.
 */
#include "app/core/StringTable.h"

#include "app/core/Language.h"

#include <QDir>
#include <QFile>
#include <QHash>

// The resource lives in a static library: register it before the first look-up.
static void RegisterStringTables()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this function stands outside the
    // unnamed one below.
    Q_INIT_RESOURCE(strings);
}

namespace {

// Every table resource of one language: the files under :/strings named
// "<lang>*.txt", so each subsystem can keep its texts in a file of its own.
QHash<int, QString> LoadLanguage(const QString& prefix)
{
    // The static initialiser registers the resource once, although LoadLanguage runs for each
    // language.
    static const bool registered = (RegisterStringTables(), true);
    (void)registered;
    QHash<int, QString> table;
    const QStringList files = QDir(QStringLiteral(":/strings")).entryList({prefix + QStringLiteral("*.txt")});
    for (const QString& name : files) {
        QFile file(QStringLiteral(":/strings/") + name);
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            int tab = line.indexOf(QLatin1Char('\t'));
            // Lines with no tab, nothing before it or no number there are skipped, so blank lines
            // do no harm.
            if (tab <= 0) {
                continue;
            }
            bool ok = false;
            int number = line.left(tab).toInt(&ok);
            if (!ok) {
                continue;
            }
            QString text = line.mid(tab + 1);
            if (text.endsWith(QLatin1Char('\r'))) {
                text.chop(1);
            }
            text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
            text.replace(QStringLiteral("\\t"), QStringLiteral("\t"));
            text.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
            // A later line or file replaces an earlier text of the same number.
            table.insert(number, text);
        }
    }
    return table;
}

const QHash<int, QString>& English()
{
    static const QHash<int, QString> table = LoadLanguage(QStringLiteral("en"));
    return table;
}

const QHash<int, QString>& Japanese()
{
    static const QHash<int, QString> table = LoadLanguage(QStringLiteral("ja"));
    return table;
}

}  // namespace

QString LoadResString(int id)
{
    // The higher base is tested first, because English ids would pass the Japanese test too. Id
    // 10116 gives English text 116, and 5116 gives Japanese text 116.
    if (id >= kLanguageEnglish) {
        return English().value(id - kLanguageEnglish);
    }
    if (id >= kLanguageJapanese) {
        int n = id - kLanguageJapanese;
        auto it = Japanese().constFind(n);
        // A text absent from the Japanese table is shown in English; a number in neither table
        // gives an empty string.
        return it != Japanese().constEnd() ? *it : English().value(n);
    }
    return {};
}

QString LoadText(int n)
{
    return LoadResString(GetLanguageBase() + n);
}

QString ExpandMessage(int n, const QStringList& pairs)
{
    QString text = LoadText(n);
    // Pairs are marker and value, applied in turn to the text already changed, so a value
    // containing a later marker is expanded too. An odd last entry is ignored.
    for (qsizetype i = 0; i + 1 < pairs.size(); i += 2) {
        text.replace(pairs[i], pairs[i + 1], Qt::CaseInsensitive);
    }
    return text;
}

int InStrNoCase(int start, const QString& text, const QString& searched, bool exact)
{
    if (start < 1) {
        return 0;
    }
    // Qt counts from 0 and the callers from 1: "b" in "abc" from start 1 is found at 1 and
    // returned as 2, which leaves 0 free to mean not found.
    const qsizetype at = text.indexOf(searched, start - 1, exact ? Qt::CaseSensitive : Qt::CaseInsensitive);
    return at < 0 ? 0 : static_cast<int>(at) + 1;
}

int InStrNoCase(const QString& text, const QString& searched)
{
    return InStrNoCase(1, text, searched);
}
