/*
 * Checks that ToHexField writes a 32-bit value in upper-case hex, padded with zeros to the given
 * width, and returns no value when the digits don't fit.
 */
#include "server/bridge/engine/ToHexField.h"

#include <gtest/gtest.h>

namespace bridge {
namespace {

struct HexCase {
    std::int32_t value;
    int width;
    const char* expected;  // null: does not fit
};

TEST(ToHexField, WritesFixedWidthUpperCaseOrFails)
{
    // Negative values count as 32-bit two's complement, so -1 needs eight digits and fails at
    // widths 6 and 4. Width 2 ends between 255 and 256, width 6 between 16777215 and 16777216.
    const HexCase cases[] = {
        {0, 4, "0000"},          {255, 2, "FF"},         {256, 2, nullptr},    {0xFFFF, 4, "FFFF"},
        {16777215, 6, "FFFFFF"}, {16777216, 6, nullptr}, {-1, 8, "FFFFFFFF"},  {-1, 6, nullptr},
        {-1, 4, nullptr},        {100, 6, "000064"},     {0x1234, 2, nullptr}, {10, 1, "A"},
    };
    for (const HexCase& c : cases) {
        const auto field = ToHexField(c.value, c.width);
        if (c.expected == nullptr) {
            EXPECT_FALSE(field.has_value()) << c.value << " in " << c.width;
        } else {
            ASSERT_TRUE(field.has_value()) << c.value << " in " << c.width;
            EXPECT_EQ(*field, c.expected);
        }
    }
}

}  // namespace
}  // namespace bridge
