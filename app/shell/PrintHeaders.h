// The page headers of every printout: for the grid prints as texts with the header
// codes (title, station and model, date, file-name line, comment lines), and for the
// line printouts written on the page at their twips.
#pragma once

#include <QString>

class QDate;
class QLocale;

class LineDocument;

// What a page header shows.
struct PageHeaderFacts {
    QString Title;
    int Station = 0;
    QString ModelText;  // the station's model as the windows show it
    QString Date;       // today in the short form of the user-interface language
    QString FileName;   // as typed in the print options
    QString Comment;    // CR LF between its lines
};

// A date in the system's short form when the system speaks the user-interface language
// (the C locale counts as English), else in that language's own short form, so a
// Japanese printout never shows an English month.
[[nodiscard]] QString PrintedDate(const QDate& date, int languageBase, const QLocale& system);

// The facts now: the current station and its model, today, the print options' texts.
[[nodiscard]] PageHeaderFacts CurrentHeaderFacts(const QString& title);

// The file-name line (none when the name is blank), an empty line, the comment lines
// and one more empty line, written with the header codes.
[[nodiscard]] QString MakeFileCommentHeader(const QString& fileName, const QString& comment);
// Title left, "Node:" with the station and its model centred, the date right, then
// the file-name and comment lines.
[[nodiscard]] QString MakeListHeader(const PageHeaderFacts& facts);
// Title left and the date right, then the file-name and comment lines.
[[nodiscard]] QString MakeViewHeader(const PageHeaderFacts& facts);

// The title at (500, 500) and the date 2000 twips before the right edge, then the
// file-name and comment lines.
void PrintViewHeader(LineDocument& page, const PageHeaderFacts& facts);
// The file-name line at x = 500 (none when the name is blank), an empty line, the
// comment's lines at x = 500 and one more empty line.
void PrintFileCommentHeader(LineDocument& page, const QString& fileName, const QString& comment);

// "00" to "31".
[[nodiscard]] QString TwoDigitStation(int station);
