/*
 * Builds a printout's heading in two forms from one set of facts. CurrentHeaderFacts gathers them,
 * the Make functions turn them into a string with /l, /c, /r and /n codes, and the Print functions
 * write the same texts directly onto a LineDocument. Both forms split the comment with
 * CommentLines and take their labels from the same string numbers, so a layout change in one form
 * has to be repeated in the other.
 */
#include "app/shell/PrintHeaders.h"

#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/core/StationRecords.h"
#include "app/core/StringTable.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/shell/ShellState.h"
#include "grid/HeaderCodes.h"
#include "grid/LineDocument.h"

#include <QDate>
#include <QLocale>
#include <QStringList>

namespace {

constexpr int kNodeText = 80;
constexpr int kDateText = 81;
constexpr int kFileNameText = 88;
constexpr double kLeft = 500;
constexpr double kTop = 500;
constexpr double kDateFromRight = 2000;

// The comment's lines: a carriage return ends a line and the character after it is dropped.
QStringList CommentLines(const QString& comment)
{
    // Starting with one empty line gives back() a line to append to, and makes an empty comment
    // yield one blank line.
    QStringList lines{QString()};
    for (qsizetype i = 0; i < comment.size(); ++i) {
        if (comment.at(i) == QLatin1Char('\r')) {
            lines.append(QString());
            ++i;
        } else {
            lines.back().append(comment.at(i));
        }
    }
    return lines;
}

}  // namespace

QString TwoDigitStation(int station)
{
    return QStringLiteral("%1").arg(station, 2, 10, QLatin1Char('0'));
}

QString PrintedDate(const QDate& date, int languageBase, const QLocale& system)
{
    // Every base but kLanguageJapanese counts as English. A British system with an English base
    // keeps its own day-first date, while a German one gets the United States form.
    const QLocale::Language wanted = languageBase == kLanguageJapanese ? QLocale::Japanese : QLocale::English;
    const QLocale::Language spoken = system.language() == QLocale::C ? QLocale::English : system.language();
    const QLocale locale = spoken == wanted ? system
                           : wanted == QLocale::Japanese ? QLocale(QLocale::Japanese, QLocale::Japan)
                                                         : QLocale(QLocale::English, QLocale::UnitedStates);
    return locale.toString(date, QLocale::ShortFormat);
}

PageHeaderFacts CurrentHeaderFacts(const QString& title)
{
    const int station = SystemData().CurrentStation;
    // Outside 0 to kStationCount - 1 the model text stays blank, but the station number is still
    // passed on.
    const bool known = station >= 0 && station < kStationCount;
    return {title,
            station,
            known ? MakeStationModelText(station) : QString(),
            PrintedDate(QDate::currentDate(), Settings().LanguageBase, QLocale::system()),
            Shell().PrintFileName,
            Shell().PrintComment};
}

// The name "a.prm" with the comment "x", CR LF, "y" gives /l, the label, a.prm and then
// /n/nx/ny/n; a blank name leaves only /nx/ny/n.
QString MakeFileCommentHeader(const QString& fileName, const QString& comment)
{
    QString header;
    if (!fileName.trimmed().isEmpty()) {
        header = QStringLiteral("/l") + LoadText(kFileNameText) + HeaderLiteral(fileName) + QStringLiteral("/n");
    }
    QStringList lines = CommentLines(comment);
    for (QString& line : lines) {
        // Converted line by line before the join, so the /n codes placed between the lines do not
        // pass through HeaderLiteral themselves.
        line = HeaderLiteral(line);
    }
    return header + QStringLiteral("/n") + lines.join(QStringLiteral("/n")) + QStringLiteral("/n");
}

QString MakeListHeader(const PageHeaderFacts& facts)
{
    return QStringLiteral("/l") + HeaderLiteral(facts.Title) + QStringLiteral("/c") + LoadText(kNodeText) +
           TwoDigitStation(facts.Station) + QStringLiteral("  ") + HeaderLiteral(facts.ModelText) +
           QStringLiteral("/r") + LoadText(kDateText) + HeaderLiteral(facts.Date) + QStringLiteral("/n") +
           MakeFileCommentHeader(facts.FileName, facts.Comment);
}

QString MakeViewHeader(const PageHeaderFacts& facts)
{
    return QStringLiteral("/l") + HeaderLiteral(facts.Title) + QStringLiteral("/r") + LoadText(kDateText) +
           HeaderLiteral(facts.Date) + QStringLiteral("/n") + MakeFileCommentHeader(facts.FileName, facts.Comment);
}

void PrintViewHeader(LineDocument& page, const PageHeaderFacts& facts)
{
    page.SetY(kTop);
    page.SetX(kLeft);
    page.Print(facts.Title, false);
    // On a page 11900 twips wide the date starts at x = 9900.
    page.SetX(page.Metrics().Width - kDateFromRight);
    page.Print(LoadText(kDateText) + facts.Date);
    PrintFileCommentHeader(page, facts.FileName, facts.Comment);
}

void PrintFileCommentHeader(LineDocument& page, const QString& fileName, const QString& comment)
{
    if (!fileName.trimmed().isEmpty()) {
        page.SetX(kLeft);
        page.Print(LoadText(kFileNameText) + fileName);
    }
    page.Print(QString());
    for (const QString& line : CommentLines(comment)) {
        page.SetX(kLeft);
        page.Print(line);
    }
    page.Print(QString());
}
