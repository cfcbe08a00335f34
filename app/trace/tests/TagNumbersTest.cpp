/*
 * Checks the splitting of tag text into whole numbers and the choice of opening a window
 * maximised.
 */
#include "app/trace/TagNumbers.h"

#include <gtest/gtest.h>

namespace {

// An empty item, a text without a leading number and an overflowing number count as 0, but a
// trailing separator adds no item. Halves go to the even number: 3.5 gives 4 and 2.5 gives 2.
TEST(TagNumbersTest, SplitsAtTheSeparatorIntoLeadingNumbers)
{
    const struct {
        const char* text;
        std::vector<int> numbers;
    } rows[] = {
        {"4210,4211", {4210, 4211}},
        {"4228", {4228}},
        {",4228", {0, 4228}},
        {"4228,", {4228}},
        {"", {}},
        {" 12 ,x7, 3.5,2.5kW", {12, 0, 4, 2}},
        {"a,,b", {0, 0, 0}},
        {"99999999999", {0}},
    };
    for (const auto& row : rows) {
        // Filled beforehand to show that old contents are replaced, even by an empty text.
        std::vector<int> numbers{1, 2, 3};
        EXPECT_EQ(SplitTagNumbers(numbers, QString::fromUtf8(row.text), QStringLiteral(",")),
                  static_cast<int>(row.numbers.size()))
            << row.text;
        EXPECT_EQ(numbers, row.numbers) << row.text;
    }
}

TEST(TagNumbersTest, TraceKindsOpenMaximisedOnlyAsTheOnlyChild)
{
    EXPECT_TRUE(OpensMaximised(16, 0));
    EXPECT_FALSE(OpensMaximised(16, 1));
    EXPECT_FALSE(OpensMaximised(19, 2));
    EXPECT_TRUE(OpensMaximised(1, 3));
    EXPECT_TRUE(OpensMaximised(0, 1));
}

}  // namespace
