/*
 * Reads a header text once, from left to right, into lines of three parts, and fills in the page
 * number later. The page mark stays in the parsed parts, so the same lines serve for page after
 * page, each call working on copies.
 */
#include "grid/HeaderCodes.h"

namespace {

// Stands for "/p" in a parsed part: a character of the private-use area.
constexpr QChar kPageMark(0xE000);

QString WithPage(QString part, int page)
{
    return part.replace(kPageMark, QString::number(page));
}

}  // namespace

QString HeaderLiteral(const QString& text)
{
    return QString(text).replace(QLatin1Char('/'), QStringLiteral("//"));
}

std::vector<HeaderLine> ParseHeaderCodes(const QString& text)
{
    std::vector<HeaderLine> lines;
    if (text.isEmpty()) {
        return lines;
    }
    lines.emplace_back();
    QString* part = &lines.back().Left;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A slash at the end of the text pairs with a null character, matches no code and is kept,
        // as is a slash before an unknown letter.
        const QChar code = i + 1 < text.size() ? text.at(i + 1).toLower() : QChar();
        if (c != QLatin1Char('/') ||
            (code != QLatin1Char('l') && code != QLatin1Char('c') && code != QLatin1Char('r') &&
             code != QLatin1Char('n') && code != QLatin1Char('p') && code != QLatin1Char('/'))) {
            part->append(c);
            continue;
        }
        ++i;
        if (code == QLatin1Char('/')) {
            part->append(c);
        } else if (code == QLatin1Char('p')) {
            part->append(kPageMark);
        } else if (code == QLatin1Char('n')) {
            lines.emplace_back();
            // Adding a line can move the earlier ones in memory, so the pointer has to be taken
            // anew.
            part = &lines.back().Left;
        } else {
            HeaderLine& line = lines.back();
            // Returning to a part appends to it: "/la/cb/lc" gives "ac" on the left and "b" in the
            // centre.
            part = code == QLatin1Char('l') ? &line.Left : code == QLatin1Char('c') ? &line.Centre : &line.Right;
        }
    }
    return lines;
}

HeaderLine PageLine(const HeaderLine& line, int page)
{
    return {WithPage(line.Left, page), WithPage(line.Centre, page), WithPage(line.Right, page)};
}
