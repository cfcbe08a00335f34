/*
 * Checks ByteWriter and ByteReader against each other and against fixed bytes, so that the same
 * byte order mistake in both would still show. Reading too far must leave the reader failed and
 * with nothing remaining.
 */
#include "app/core/ByteReader.h"
#include "app/core/ByteWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ByteFieldsTest, WrittenFieldsReadBackLittleEndian)
{
    ByteWriter out;
    out.Integer(-2);
    out.Word(0xFFFE);
    out.Word(0x1234);
    out.Bytes("abc", 3);
    out.Single(1.5f);
    // -2 is stored as FE FF, the same two bytes as 0xFFFE, and 0x1234 as 34 12.
    ASSERT_EQ(out.Data().substr(0, 6), std::string("\xFE\xFF\xFE\xFF\x34\x12", 6));

    ByteReader in(out.Data());
    EXPECT_EQ(in.Integer(), -2);
    EXPECT_EQ(in.Word(), 0xFFFE);
    EXPECT_EQ(in.Word(), 0x1234);
    EXPECT_EQ(in.Text(3), "abc");
    EXPECT_EQ(in.Single(), 1.5f);
    EXPECT_TRUE(in.Ok());
    EXPECT_EQ(in.Remaining(), 0u);
}

TEST(ByteFieldsTest, ReadsPastTheEndFailAndYieldNothing)
{
    struct Case {
        const char* name;
        std::string data;
        int words;
        std::size_t text;
    };
    // The explicit lengths keep the zero bytes, at which a plain literal would end.
    const Case cases[] = {
        {"half a word", std::string("\x01", 1), 1, 0},
        {"text longer than what is left", std::string("\x02\x00xy", 4), 1, 3},
        {"word after the end", std::string("\x02\x00", 2), 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ByteReader in(c.data);
        std::uint16_t last = 0;
        for (int k = 0; k < c.words; ++k) {
            last = in.Word();
        }
        // Where zero bytes are asked for, the failure comes from the earlier Word, so this also
        // shows that a later read does not clear it.
        const std::string_view text = in.Text(c.text);
        EXPECT_FALSE(in.Ok());
        EXPECT_TRUE(text.empty());
        EXPECT_EQ(in.Remaining(), 0u);
        if (c.words == 1 && c.text == 0) {
            EXPECT_EQ(last, 0);
        }
    }
}

}  // namespace
