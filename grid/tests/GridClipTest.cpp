// Tab-separated clip text split into cells and joined back.
#include "grid/GridClip.h"

#include <gtest/gtest.h>

namespace {

// Splits a table of clip texts with SplitClip, then joins rows with JoinClip and splits the result
// again to show that the second undoes the first.
TEST(GridClip, SplitsLinesAndTabs)
{
    struct Case {
        QString text;
        std::vector<QStringList> rows;
    };
    // A line end closes a row rather than opening the next, so the last \r\n adds no row, while a
    // lone \n gives one row with one empty cell.
    const std::vector<Case> cases = {
        {"", {}},
        {"a", {{"a"}}},
        {"a\tb\tc", {{"a", "b", "c"}}},
        {"a\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
        {"a\nb\rc", {{"a"}, {"b"}, {"c"}}},
        {"\t\tx", {{"", "", "x"}}},
        {"\n", {{""}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitClip(c.text), c.rows) << c.text.toStdString();
    }
}

TEST(GridClip, JoinsWhatItSplits)
{
    const std::vector<QStringList> rows = {{"1", "Name"}, {"", "x"}};
    EXPECT_EQ(JoinClip(rows), QStringLiteral("1\tName\r\n\tx"));
    EXPECT_EQ(SplitClip(JoinClip(rows)), rows);
}

}  // namespace
