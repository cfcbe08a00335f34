/*
 * Checks the cursor that walks over a line item by item. Next has two forms, one giving just the
 * text and one giving a CommaItem that also holds the value of a plain decimal. The first two
 * tests look at one form each, and the last runs both over the same line to show that they cut it
 * alike.
 */
#include "modelfile/CommaLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ItemsCase {
    std::string line;
    std::vector<std::string> items;
};

std::vector<std::string> TextsOf(const std::string& line)
{
    CommaLineCursor cursor(line);
    std::vector<std::string> texts;
    std::string_view text;
    while (cursor.Next(text)) {
        texts.emplace_back(text);
    }
    return texts;
}

// A comma at the end opens one more, empty item, but a carriage return there does not: "a," has
// two items and "a\r" one. Text between a closing quote and the next comma is dropped.
TEST(CommaLineTest, ItemsEndAtCommasAndLineEnds)
{
    const ItemsCase cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a,", {"a", ""}},
        {" a ,\tb\t,, c", {"a", "b", "", "c"}},
        {"a\rb\r\nc", {"a", "b", "c"}},
        {"a\r", {"a"}},
        {"\"x, y\" z,w", {"x, y", "w"}},
        {"\"x\",", {"x", ""}},
        {"\"open, end", {"open, end"}},
        {"1,\"\",3", {"1", "", "3"}},
    };
    for (const ItemsCase& c : cases) {
        EXPECT_EQ(TextsOf(c.line), c.items) << c.line;
    }
}

struct NumberCase {
    const char* text;
    double plain;
    // When it is -1, plain is not compared.
    int fraction;  // -1: not a plain decimal
};

// Fraction counts the digits after the point: 2 for "0.01" and 0 for "5.". Fifteen digits are
// taken and sixteen are not; a quoted number, an exponent or &H is left to other readers.
TEST(CommaLineTest, PlainDecimalsReadOnTheWay)
{
    const NumberCase cases[] = {
        {"0", 0, 0},
        {"-1", -1, 0},
        {"+5", 5, 0},
        {"0.01", 0.01, 2},
        {"5.", 5, 0},
        {".5", 0.5, 1},
        {" 12 ", 12, 0},
        {"007", 7, 0},
        {"999999999999999", 999999999999999, 0},
        {"1234567890123456", 0, -1},
        {".", 0, -1},
        {"-", 0, -1},
        {"", 0, -1},
        {"1.2.3", 0, -1},
        {"1 2", 0, -1},
        {"1e3", 0, -1},
        {"&H10", 0, -1},
        {"\"5\"", 0, -1},
        {"12kW", 0, -1},
    };
    for (const NumberCase& c : cases) {
        CommaLineCursor cursor(c.text);
        CommaItem item;
        ASSERT_TRUE(cursor.Next(item)) << c.text;
        EXPECT_EQ(item.Fraction, c.fraction) << c.text;
        if (c.fraction >= 0) {
            // An exact comparison: 0.01 must come out as the same double the compiler makes of the
            // literal.
            EXPECT_EQ(item.Plain, c.plain) << c.text;
        }
        EXPECT_FALSE(cursor.More()) << c.text;
    }
}

TEST(CommaLineTest, TextAndNumberReadsAgreeOnTheItems)
{
    const std::string line = " 1 ,\"a,b\", x y ,2.5,,-3\r";
    CommaLineCursor texts(line);
    CommaLineCursor numbers(line);
    std::string_view text;
    CommaItem item;
    int count = 0;
    while (texts.Next(text)) {
        ASSERT_TRUE(numbers.Next(item));
        EXPECT_EQ(item.Text, text);
        // Equal remainders show that both forms stop at the same byte, not just that their texts
        // match.
        EXPECT_EQ(numbers.Remaining(), texts.Remaining());
        ++count;
    }
    EXPECT_FALSE(numbers.Next(item));
    // The fifth item is the empty one between two commas, and the final carriage return adds no
    // seventh.
    EXPECT_EQ(count, 6);
}

}  // namespace
