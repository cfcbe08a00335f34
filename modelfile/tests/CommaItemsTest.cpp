/*
 * Checks how text is cut into items and how items become numbers. The reader walks over several
 * lines, while SplitCommaLine takes a single line, and the two differ on a trailing comma or an
 * empty input. The number tests go from the lenient LeadingNumber to the strict WholeNumber and on
 * to the roundings that fit a value into 16 or 8 bits.
 */
#include "modelfile/CommaFields.h"
#include "modelfile/CommaItems.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Next() is dereferenced unchecked: as long as AtEnd() is false there has to be an item left, and
// these tests rely on that.
std::vector<std::string> AllItems(const std::string& bytes)
{
    CommaFieldReader reader(bytes);
    std::vector<std::string> items;
    while (!reader.AtEnd()) {
        items.emplace_back(*reader.Next());
    }
    return items;
}

TEST(CommaItemsTest, QuotedItemKeepsCommasAndBlanks)
{
    EXPECT_EQ(AllItems("1,\"a, b\",c\r\n"), (std::vector<std::string>{"1", "a, b", "c"}));
    // Blanks around a bare item and after a closing quote are dropped; those inside the quotes
    // belong to the item.
    EXPECT_EQ(AllItems("  x ,\" lead\"  ,y"), (std::vector<std::string>{"x", " lead", "y"}));
}

TEST(CommaItemsTest, LineEndEndsAnItemLikeAComma)
{
    EXPECT_EQ(AllItems("1,2\r\n3,4\n5"), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    // The comma and the line end after it are two separators, so an empty item lies between them.
    EXPECT_EQ(AllItems("a,\r\nb"), (std::vector<std::string>{"a", "", "b"}));
}

// A line end closes its line without opening another, so one at the end of the bytes adds nothing;
// only a second one does.
TEST(CommaItemsTest, AnEmptyLastLineIsOneMoreEmptyItem)
{
    EXPECT_EQ(AllItems("1,2\r\n"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(AllItems("1,2\r\n\r\n"), (std::vector<std::string>{"1", "2", ""}));
    CommaFieldReader reader("");
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_FALSE(reader.Next().has_value());
}

TEST(CommaItemsTest, SplitLineKeepsTrailingEmptyItem)
{
    using Items = std::vector<std::string>;
    EXPECT_EQ(SplitCommaLine("a,,b,"), (Items{"a", "", "b", ""}));
    // Unlike the reader, which has no item in an empty input, splitting an empty line gives one
    // empty item.
    EXPECT_EQ(SplitCommaLine(""), (Items{""}));
    EXPECT_EQ(SplitCommaLine("\"x,y\",z"), (Items{"x,y", "z"}));
    EXPECT_EQ(SplitCommaLine("\"open,end"), (Items{"open,end"}));
    EXPECT_EQ(SplitCommaLineViews("a, b"), (std::vector<std::string_view>{"a", "b"}));
}

// Reads as far as the text makes sense and gives 0 when nothing does. Blanks between digits are
// skipped, so "1 2" is 12, and an exponent without digits is ignored, so "1e" is 1. &HFFFF is
// taken as a signed 16-bit value, -1, but &H10000 is 65536.
TEST(CommaItemsTest, LeadingNumber)
{
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"12kW", 12},        {" 1.5 ", 1.5},     {"abc", 0},   {"", 0},          {"&H10", 16},    {"&hff", 255},
        {"&HFFFF", -1},      {"&H10000", 65536}, {"&O17", 15}, {"-2.5e1x", -25}, {"1 2", 12},     {".5", 0.5},
        {"+3", 3},           {"1e", 1},          {"&H", 0},    {"1.5D2", 150},   {"2e-3", 0.002}, {"5.", 5},
        {"1e400", HUGE_VAL},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << c.text;
    }
}

// Text left over refuses the value instead of being ignored, yet an empty text still counts as 0.
TEST(CommaItemsTest, WholeNumberRefusesTrailingText)
{
    EXPECT_EQ(WholeNumber(" 42 "), 42.0);
    EXPECT_EQ(WholeNumber(""), 0.0);
    EXPECT_EQ(WholeNumber("&H1F"), 31.0);
    EXPECT_FALSE(WholeNumber("4x").has_value());
    EXPECT_FALSE(WholeNumber("x").has_value());
}

TEST(CommaItemsTest, RoundsHalfToEven)
{
    EXPECT_EQ(RoundHalfEven(2.5), 2.0);
    EXPECT_EQ(RoundHalfEven(3.5), 4.0);
    EXPECT_EQ(RoundHalfEven(-2.5), -2.0);
    EXPECT_EQ(ToInteger(0.5), std::int16_t{0});
    EXPECT_EQ(ToInteger(1.5), std::int16_t{2});
    // Rounding comes before the range check: 32767.6 becomes 32768 and no longer fits, while 255.4
    // below becomes 255 and does.
    EXPECT_FALSE(ToInteger(32767.6).has_value());
    EXPECT_FALSE(ToInteger(std::nan("")).has_value());
    EXPECT_EQ(ToByte(255.4), std::uint8_t{255});
    EXPECT_FALSE(ToByte(-1).has_value());
}

}  // namespace
