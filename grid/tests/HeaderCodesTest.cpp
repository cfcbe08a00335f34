// Header and footer texts with their codes split into lines of three parts.
#include "grid/HeaderCodes.h"

#include <gtest/gtest.h>

namespace {

// A line end gives text back to the left part, and one at the very end still leaves a last line of
// three empty parts. A part code met twice adds to its part, code letters work in either case, a
// doubled slash is one slash, and an unknown code or a lone last slash stays as text.
TEST(HeaderCodes, SplitsLinesAndParts)
{
    struct Case {
        QString text;
        std::vector<HeaderLine> lines;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"plain", {{"plain", "", ""}}},
        {"/lTitle/cNode:05  M/rDate:1/2/n", {{"Title", "Node:05  M", "Date:1/2"}, {"", "", ""}}},
        {"/L a/C b/R c", {{" a", " b", " c"}}},
        {"/n/n/lx", {{"", "", ""}, {"", "", ""}, {"x", "", ""}}},
        {"/la/lb", {{"ab", "", ""}}},
        {"a/b/x 50%/", {{"a/b/x 50%/", "", ""}}},
        {"/lT/n /lTab", {{"T", "", ""}, {" Tab", "", ""}}},
        {"/C New <--> Old", {{"", " New <--> Old", ""}}},
        {"/l//tmp//ci-try//a.INE/n", {{"/tmp/ci-try/a.INE", "", ""}, {"", "", ""}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseHeaderCodes(c.text), c.lines) << c.text.toStdString();
    }
}

// Page numbers stay open in the parsed line until PageLine fills them, so two in a row give
// "x1212".
TEST(HeaderCodes, PageNumberInEveryPart)
{
    const std::vector<HeaderLine> lines = ParseHeaderCodes("p/p/c/P of/rx/p/p");
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(PageLine(lines[0], 12), (HeaderLine{"p12", "12 of", "x1212"}));
}

// Unescaped, this path would switch parts at its /c, /r and /l.
TEST(HeaderCodes, ALiteralTextKeepsItsSlashesAndCodeLetters)
{
    const QString path = QStringLiteral("/nas/Proj/c/r/l//x");
    const std::vector<HeaderLine> lines =
        ParseHeaderCodes(QStringLiteral("/lFile:") + HeaderLiteral(path) + QStringLiteral("/c /p"));
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(PageLine(lines[0], 3), (HeaderLine{QStringLiteral("File:") + path, " 3", ""}));
}

}  // namespace
