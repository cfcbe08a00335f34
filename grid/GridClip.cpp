/*
 * Converts clip text to rows of cells and back. SplitClip cuts the text at line ends first and at
 * tabs second, and JoinClip puts the two separators back in reverse.
 */
#include "grid/GridClip.h"

#include <QRegularExpression>

std::vector<QStringList> SplitClip(const QString& text)
{
    std::vector<QStringList> rows;
    if (text.isEmpty()) {
        return rows;
    }
    // CR LF stands first in the pattern so that it matches as one line end; otherwise each such
    // end would add an empty line.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineEnd);
    // "a\tb\r\n" splits into "a\tb" and "", and the empty tail is dropped, leaving one row of two
    // cells. A lone line end still gives one row with one empty cell.
    if (lines.size() > 1 && lines.back().isEmpty()) {
        lines.removeLast();
    }
    rows.reserve(static_cast<std::size_t>(lines.size()));
    for (const QString& line : lines) {
        rows.push_back(line.split(QLatin1Char('\t')));
    }
    return rows;
}

QString JoinClip(const std::vector<QStringList>& rows)
{
    QStringList lines;
    for (const QStringList& row : rows) {
        lines.push_back(row.join(QLatin1Char('\t')));
    }
    return lines.join(QStringLiteral("\r\n"));
}
