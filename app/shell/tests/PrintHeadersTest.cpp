// Page headers of the grid prints as exact texts with their codes; the header of the
// line printouts at its twips.
#include "app/shell/PrintHeaders.h"
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/core/testsupport/DataFolder.h"
#include "grid/LineDocument.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Compares page headers as whole texts, so a changed code, space or position fails. Grid prints
// get one string in which a slash starts a code; line printouts get items placed on a
// LineDocument, which Lines turns into text with positions. The date test also sets the language
// in Settings before it calls CurrentHeaderFacts.
class PrintHeadersTest : public ::testing::Test {
protected:
    DataFolder folder;
};

TEST_F(PrintHeadersTest, FileNameAndCommentLines)
{
    struct Case {
        QString fileName;
        QString comment;
        QString header;
    };
    // A header is the file-name line if there is one, an empty line, then the comment's lines,
    // each ended by /n: "one\r\ntwo" gives /n, one/n, two/n. A name of spaces alone counts as
    // none. Slashes in the data are doubled, or /nas would start with the line-end code.
    const std::vector<Case> cases = {
        {"", "", "/n/n"},
        {"    ", "", "/n/n"},
        {"C:\\a.sys", "", "/lFile Name:C:\\a.sys/n/n/n"},
        {"  lead.sys", "", "/lFile Name:  lead.sys/n/n/n"},
        {"", "one\r\ntwo", "/none/ntwo/n"},
        {"", "one\r\n", "/none/n/n"},
        {"", "a/p", "/na//p/n"},
        {"/nas/c.sys", "", "/lFile Name://nas//c.sys/n/n/n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MakeFileCommentHeader(c.fileName, c.comment), c.header) << c.fileName.toStdString();
    }
}

TEST_F(PrintHeadersTest, ListAndViewHeaders)
{
    struct Case {
        PageHeaderFacts facts;
        QString list;
        QString view;
    };
    // The station takes two digits, 5 as 05, and an empty model still leaves the two spaces after
    // it. The view header is the list header without its /c part.
    const std::vector<Case> cases = {
        {{"All list Format", 5, "VQ-L320-0.4K", "12/14/26", "", ""},
         "/lAll list Format/cNode:05  VQ-L320-0.4K/rDate:12//14//26/n/n/n",
         "/lAll list Format/rDate:12//14//26/n/n/n"},
        {{"List", 5, "", "1.2.2026", "f.sys", "c1\r\nc2"},
         "/lList/cNode:05  /rDate:1.2.2026/n/lFile Name:f.sys/n/nc1/nc2/n",
         "/lList/rDate:1.2.2026/n/lFile Name:f.sys/n/nc1/nc2/n"},
        {{"T", 31, "M", "d", "", ""}, "/lT/cNode:31  M/rDate:d/n/n/n", "/lT/rDate:d/n/n/n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MakeListHeader(c.facts), c.list);
        EXPECT_EQ(MakeViewHeader(c.facts), c.view);
    }
}

TEST_F(PrintHeadersTest, DateInTheLanguageOfTheWindows)
{
    const QDate day(2026, 12, 15);
    const QLocale c = QLocale::c();
    const QLocale japan(QLocale::Japanese, QLocale::Japan);
    const QLocale germany(QLocale::German, QLocale::Germany);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    struct Case {
        int language;
        QLocale system;
        QString date;
    };
    // Japanese windows get the Japanese format whatever the system locale here; English windows
    // keep the system's, except that a Japanese system gives the United States format.
    const std::vector<Case> cases = {
        {kLanguageEnglish, c, c.toString(day, QLocale::ShortFormat)},
        {kLanguageEnglish, us, us.toString(day, QLocale::ShortFormat)},
        {kLanguageJapanese, japan, japan.toString(day, QLocale::ShortFormat)},
        {kLanguageJapanese, c, japan.toString(day, QLocale::ShortFormat)},
        {kLanguageJapanese, germany, japan.toString(day, QLocale::ShortFormat)},
        {kLanguageEnglish, japan, us.toString(day, QLocale::ShortFormat)},
    };
    for (const Case& t : cases) {
        EXPECT_EQ(PrintedDate(day, t.language, t.system), t.date) << t.system.name().toStdString();
    }
    // The table's expected dates come from QLocale too, so this literal pins the Japanese format
    // itself.
    EXPECT_EQ(PrintedDate(day, kLanguageJapanese, c), QStringLiteral("2026/12/15"));

    // Today's date has no fixed text to compare with, but a month name in Latin letters would
    // match.
    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    Settings().LanguageBase = kLanguageJapanese;
    EXPECT_FALSE(CurrentHeaderFacts(QStringLiteral("T")).Date.contains(latin))
        << CurrentHeaderFacts(QStringLiteral("T")).Date.toStdString();
    Settings().LanguageBase = kLanguageEnglish;
    EXPECT_EQ(CurrentHeaderFacts(QStringLiteral("T")).Date,
              PrintedDate(QDate::currentDate(), kLanguageEnglish, QLocale::system()));
}

// Ten twips a character, lines of 200.
QStringList Lines(const PageHeaderFacts& facts)
{
    LineDocument page({12000, 16000, 200}, [](const QString& t) { return 10.0 * static_cast<double>(t.size()); });
    PrintViewHeader(page, facts);
    QStringList out;
    for (const LineItem& item : page.Pages().front()) {
        out << QStringLiteral("%1@%2,%3").arg(item.Text).arg(item.At.x()).arg(item.At.y());
    }
    // Empty lines leave no item, so the end position is what shows those after the last text.
    out << QStringLiteral("end@%1").arg(page.CurrentY());
    return out;
}

TEST_F(PrintHeadersTest, ViewHeaderOnThePage)
{
    // Each line moves 200 down: file name at 700, empty line at 900, comment at 1100 and 1300,
    // empty line at 1500, end at 1700.
    EXPECT_EQ(Lines({"Title", 0, "", "D", "  f.sys", "one\r\ntwo"}),
              (QStringList{"Title@500,500", "Date:D@10000,500", "File Name:  f.sys@500,700", "one@500,1100",
                           "two@500,1300", "end@1700"}));
    EXPECT_EQ(Lines({"Title", 0, "", "D", " ", ""}), (QStringList{"Title@500,500", "Date:D@10000,500", "end@1300"}))
        << "no file-name line; the empty line, one empty comment line and the last empty line stay";
}

}  // namespace
