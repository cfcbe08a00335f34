/*
 * Checks reading and writing of comma-separated fields on byte strings held in memory: the reader
 * hands out one field a call and returns 0 or an error code, the writer gathers lines.
 */
#include "app/core/FileErrors.h"
#include "app/monitor/CommaFields.h"
#include "platform/CodePage.h"

#include <gtest/gtest.h>

namespace {

constexpr int kCp = platform::kCodePageWestern;

TEST(CommaFieldsTest, FieldsEndAtCommasAndLineEndsAlike)
{
    CommaFieldReader r("\"05\",3\r\n\" 1.5Hz \", 7 \r\n\r\nlast", kCp);
    QString text;
    int number = 0;
    float single = 0.0f;
    ASSERT_EQ(r.Text(text), 0);
    EXPECT_EQ(text, "05");
    ASSERT_EQ(r.Integer(number), 0);
    EXPECT_EQ(number, 3);
    ASSERT_EQ(r.Text(text), 0);
    EXPECT_EQ(text, " 1.5Hz ");  // blanks inside quotes stay
    ASSERT_EQ(r.Single(single), 0);
    EXPECT_EQ(single, 7.0f);
    // The line end after 7 went with that field, so this skips the empty line alone and "last"
    // comes next.
    ASSERT_EQ(r.SkipLine(), 0);
    ASSERT_EQ(r.Text(text), 0);
    EXPECT_EQ(text, "last");
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(r.Text(text), kErrInputPastEnd);
    EXPECT_EQ(text, "last");
}

TEST(CommaFieldsTest, TextInANumberFieldIsAMismatch)
{
    int number = 5;
    CommaFieldReader r("abc,", kCp);
    EXPECT_EQ(r.Integer(number), kErrTypeMismatch);
    // A failed read leaves the caller's variable as it was.
    EXPECT_EQ(number, 5);
    float single = 0.0f;
    CommaFieldReader huge("1e300", kCp);
    EXPECT_EQ(huge.Single(single), kErrOverflow);
}

TEST(CommaFieldsTest, WriterQuotesTextsAndWritesSinglesInDecimals)
{
    CommaLineWriter w(kCp);
    w.Text(QStringLiteral("12.5Hz "));
    w.Integer(-3);
    w.Single(0.0f);
    w.Single(-812.3456f);
    w.Single(0.00001f);
    w.EndLine();
    w.EndLine();
    EXPECT_EQ(w.Bytes(), "\"12.5Hz \",-3,0,-812.3456,0.00001\r\n\r\n");
    EXPECT_EQ(SingleText(7.5f), "7.5");
    EXPECT_EQ(SingleText(65535.0f), "65535");
    // Seven significant digits are kept and the rest filled with zeros, never an exponent.
    EXPECT_EQ(SingleText(123456789.0f), "123456800");
}

}  // namespace
