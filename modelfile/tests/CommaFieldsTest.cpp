/*
 * Checks the field reader and writer against literal byte strings. The reader hands out one field
 * per call, converted to the type asked for, and treats commas and line ends alike; Form() and
 * SkipLine() refer to the field read last. A failed read returns false, leaves its output alone
 * and sets an error that later reads do not replace. The writer cases compare whole lines, and the
 * last test pins down the decimal text that the numbers are written in.
 */
#include "modelfile/CommaFields.h"
#include "modelfile/NumberText.h"
#include "modelfile/ReadErrors.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

// Reads one string from start to end with mixed types, so each expectation depends on the reads
// before it having stopped at the right place. The read past the end must leave "last" in the
// variable.
TEST(CommaFieldsTest, FieldsEndAtCommasAndLineEndsAlike)
{
    CommaFieldReader r("\"05\",3\r\n\" 1.5Hz \", 7 \r\n\r\nlast");
    std::string_view text;
    std::int32_t number = 0;
    float single = 0.0f;
    ASSERT_TRUE(r.Text(text));
    EXPECT_EQ(text, "05");
    ASSERT_TRUE(r.Long(number));
    EXPECT_EQ(number, 3);
    ASSERT_TRUE(r.Text(text));
    EXPECT_EQ(text, " 1.5Hz ");  // blanks inside quotes stay
    ASSERT_TRUE(r.Single(single));
    EXPECT_EQ(single, 7.0f);
    ASSERT_TRUE(r.Text(text));
    EXPECT_EQ(text, "");  // an empty line is one empty field
    ASSERT_TRUE(r.Text(text));
    EXPECT_EQ(text, "last");
    EXPECT_TRUE(r.AtEnd());
    EXPECT_FALSE(r.Text(text));
    EXPECT_EQ(r.Error(), kErrInputPastEnd);
    EXPECT_EQ(text, "last");
}

TEST(CommaFieldsTest, BadFieldsGiveTheirErrorAndTheFirstOneStays)
{
    struct Case {
        const char* bytes;
        int error;
    };
    // 1e300 fits a double but not a float, and 1e400 fits neither; both are overflows. In "1," the
    // first read succeeds and the second fails: a comma at the very end of the bytes starts no
    // further field.
    for (const Case& c : {Case{"abc,", kErrTypeMismatch}, Case{"1e300", kErrOverflow}, Case{"1e400", kErrOverflow},
                          Case{"", kErrInputPastEnd}, Case{"1,", kErrInputPastEnd}}) {
        CommaFieldReader r(c.bytes);
        float single = 5.0f;
        float second = 5.0f;
        EXPECT_FALSE(r.Single(single) && r.Single(second)) << c.bytes;
        EXPECT_EQ(r.Error(), c.error) << c.bytes;
        EXPECT_EQ(second, 5.0f) << c.bytes;
        EXPECT_FALSE(r.Single(second));
        EXPECT_EQ(r.Error(), c.error) << c.bytes;
    }
    CommaFieldReader whole("40000,-32768,256,&H10");
    std::int16_t integer = 0;
    std::uint8_t byte = 0;
    // 40000 is above 32767, the top of a 16-bit integer.
    EXPECT_FALSE(whole.Integer(integer));
    EXPECT_EQ(whole.Error(), kErrOverflow);
    // The lowest 16-bit integer and the highest byte are still accepted, and &H10 is hexadecimal
    // for 16.
    CommaFieldReader fits("-32768,255,&H10, 2.5 ");
    double number = 0.0;
    ASSERT_TRUE(fits.Integer(integer) && fits.Byte(byte));
    EXPECT_EQ(integer, -32768);
    EXPECT_EQ(byte, 255);
    ASSERT_TRUE(fits.Number(number));
    EXPECT_EQ(number, 16.0);
    ASSERT_TRUE(fits.Integer(integer));
    EXPECT_EQ(integer, 2);  // halves to the even neighbour
}

// Quoted is kept for a field whose quotes enclose all of it. Text or a blank after the closing
// quote, or a quote left open, makes it LooseQuote.
TEST(CommaFieldsTest, FormTellsHowTheFieldStood)
{
    CommaFieldReader r("a,\"b\",\"c\"x,\"d\" ,\"open");
    const CommaItemForm forms[] = {CommaItemForm::Bare, CommaItemForm::Quoted, CommaItemForm::LooseQuote,
                                   CommaItemForm::LooseQuote, CommaItemForm::LooseQuote};
    for (const CommaItemForm form : forms) {
        std::string_view text;
        ASSERT_TRUE(r.Text(text));
        EXPECT_EQ(r.Form(), form) << text;
    }
}

// SkipLine depends on how the last field ended. After "I" it drops ",1,2"; after "X", which
// already ended its line, it must not swallow the line of "T".
TEST(CommaFieldsTest, SkipLineDropsTheRestOfTheLastFieldsLine)
{
    CommaFieldReader r("\"I\",1,2\r\nX\r\n\"T\",3\nlast,more");
    std::string_view text;
    ASSERT_TRUE(r.Text(text));
    r.SkipLine();  // the rest of the line "I" came from
    ASSERT_TRUE(r.Text(text));
    EXPECT_EQ(text, "X");
    r.SkipLine();  // "X" ended its line: nothing more to drop
    ASSERT_TRUE(r.Text(text));
    EXPECT_EQ(text, "T");
    r.SkipLine();
    ASSERT_TRUE(r.Text(text));
    EXPECT_EQ(text, "last");
    r.SkipLine();
    EXPECT_TRUE(r.AtEnd());
}

// Quoted puts quotes around any text, while Field does so for "a,b" but not for "c". The second
// EndLine has no fields before it and gives an empty line.
TEST(CommaFieldsTest, WriterQuotesTextsAndEndsLinesWithCrLf)
{
    CommaFieldWriter w;
    w.Quoted("12.5Hz ");
    w.Integer(-3);
    w.Bare(SingleDecimalText(0.0f));
    w.Bare(SingleDecimalText(-812.3456f));
    w.Bare(SingleDecimalText(0.00001f));
    w.EndLine();
    w.EndLine();
    w.Field("a,b");
    w.Field("c");
    w.EndLine();
    EXPECT_EQ(w.Bytes(), "\"12.5Hz \",-3,0,-812.3456,0.00001\r\n\r\n\"a,b\",c\r\n");
}

TEST(CommaFieldsTest, SingleDecimalTextWritesSevenDigitsInFull)
{
    struct Case {
        float value;
        const char* text;
    };
    // Ties go away from zero: -794165.25 becomes -794165.3. 9999999.5f is already 10000000 as a
    // float, where neighbours are 1 apart there. The last value is rounded to 1.172378e26 and then
    // spelled out in full as a double, so its tail is not zeros.
    for (const Case& c : {Case{7.5f, "7.5"}, Case{65535.0f, "65535"}, Case{123456789.0f, "123456800"},
                          Case{-794165.25f, "-794165.3"}, Case{2603024.5f, "2603025"}, Case{0.0001234f, "0.0001234"},
                          Case{1.0e-5f, "0.00001"}, Case{9999999.5f, "10000000"},
                          Case{1.17237812e+26f, "117237799999999996650848256"}}) {
        EXPECT_EQ(SingleDecimalText(c.value), c.text) << c.text;
    }
}

}  // namespace
