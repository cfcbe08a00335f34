/*
 * Checks the conversion between UTF-8 and code page bytes, including input that has no
 * counterpart, and the cutting of encoded bytes at a character's end.
 */
#include "platform/CodePage.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage, WesternRoundTrip)
{
    const std::string utf8 = "Caf\xC3\xA9 \xE2\x82\xAC";  // e acute and the euro sign
    const std::string bytes = platform::EncodeCodePage(utf8, platform::kCodePageWestern);
    EXPECT_EQ(bytes, "Caf\xE9 \x80");
    EXPECT_EQ(platform::DecodeCodePage(bytes, platform::kCodePageWestern), utf8);
}

TEST(CodePage, UnmappableCharactersBecomeQuestionMarks)
{
    // The three bytes in the middle are one UTF-8 character and give one question mark, not three.
    EXPECT_EQ(platform::EncodeCodePage("a\xE5\xB1\xB1z", platform::kCodePageWestern), "a?z");
}

TEST(CodePage, BrokenShiftJisDoesNotStopDecoding)
{
    // A lead byte at the very end has no trail byte.
    EXPECT_EQ(platform::DecodeCodePage("ab\x8E", platform::kCodePageJapanese), "ab\xEF\xBF\xBD");
}

TEST(CodePage, SafePrefixNeverSplitsADoubleByteCharacter)
{
    // The literal is split because a hex escape swallows every hex digit after it, and "b" is one.
    const std::string bytes = "a\x8E\x52"
                              "b";
    // A limit of 2 falls between 8E and its trail byte 52, so only "a" fits.
    EXPECT_EQ(platform::SafePrefixLength(bytes, 2, platform::kCodePageJapanese), 1u);
    EXPECT_EQ(platform::SafePrefixLength(bytes, 3, platform::kCodePageJapanese), 3u);
    EXPECT_EQ(platform::SafePrefixLength(bytes, 2, platform::kCodePageWestern), 2u);
    EXPECT_EQ(platform::SafePrefixLength(bytes, 99, platform::kCodePageJapanese), 4u);
}

}  // namespace
