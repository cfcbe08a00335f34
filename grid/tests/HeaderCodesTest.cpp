// Header and footer texts with their codes split into lines of three parts.
#include "grid/HeaderCodes.h"

#include <gtest/gtest.h>

namespace {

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
        {"/c /p", {{"", " /p", ""}}},
        {"/L a/C b/R c", {{" a", " b", " c"}}},
        {"/n/n/lx", {{"", "", ""}, {"", "", ""}, {"x", "", ""}}},
        {"/la/lb", {{"ab", "", ""}}},
        {"a/b/x 50%/", {{"a/b/x 50%/", "", ""}}},
        {"/lT/n /lTab", {{"T", "", ""}, {" Tab", "", ""}}},
        {"/C New <--> Old", {{"", " New <--> Old", ""}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseHeaderCodes(c.text), c.lines) << c.text.toStdString();
    }
}

TEST(HeaderCodes, PageNumberInEveryPart)
{
    const HeaderLine line{"p/p", "/P of", "x/p/p"};
    EXPECT_EQ(PageLine(line, 12), (HeaderLine{"p12", "12 of", "x1212"}));
}

}  // namespace
