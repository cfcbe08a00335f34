/*
 * Pins down the frame format in both directions with literal byte strings. Requests come from
 * BuildFrame, with the sum from SumText and the tag letter from NextTag. Replies go through Scan,
 * which feeds a new ReplyScanner one character at a time, so no state passes from one scan to the
 * next.
 */
#include "linedrv/FrameCodec.h"

#include <gtest/gtest.h>

namespace linedrv {
namespace {

std::vector<ReplyFrame> Scan(const std::string& bytes)
{
    ReplyScanner scanner;
    std::vector<ReplyFrame> frames;
    for (char c : bytes)
        scanner.Feed(c, frames);
    return frames;
}

TEST(FrameCodec, SumIsTheLowByteOfTheCharacterSum)
{
    // 0x31 + 0x32 = 0x63, written as two hex digits.
    EXPECT_EQ(SumText("12"), "63");
    EXPECT_EQ(SumText(""), "00");
    EXPECT_EQ(SumText(std::string(7, 'Z')), "76");  // 7 x 0x5A = 0x276
}

TEST(FrameCodec, RequestFrames)
{
    struct Case {
        char control;
        const char* body;
        bool sum;
        int trailer;
        const char* expected;
    };
    // The sum covers the body only: the characters of 6900030 add up to 0x162, hence 62, without
    // the leading 0x05 or the tag. The literals are split because a hex escape would swallow the
    // digits after it.
    const Case cases[] = {
        {kEnq, "6900030", true, 1,
         "\x05"
         "6900030"
         "62"
         "G\r"},
        {kEnq, "6900030", true, 2,
         "\x05"
         "6900030"
         "62"
         "G\r\n"},
        {kEnq, "6900030", false, 0,
         "\x05"
         "6900030"
         "G"},
        {0, "abc", false, 0, "abcG"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildFrame(c.control, c.body, c.sum, 'G', c.trailer), c.expected) << c.body;
}

TEST(FrameCodec, TagsCycleThroughGToZ)
{
    EXPECT_EQ(NextTag('G'), 'H');
    EXPECT_EQ(NextTag('Z'), 'G');
    // With no tag before it, the sequence starts at G.
    EXPECT_EQ(NextTag(0), 'G');
}

TEST(FrameCodec, ScannerCutsRepliesAndSkipsTrailers)
{
    // 6912 adds up to 0xD2, so neither 0x02 nor 0x03 counts towards the sum. The last reply has no
    // trailer and must still be complete at its tag letter.
    const auto frames = Scan("\x02"
                             "6912"
                             "\x03"
                             "D2H\r\n"
                             "\x06"
                             "69J\r"
                             "\x15"
                             "69CK");
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].kind, ReplyFrame::Kind::Data);
    EXPECT_EQ(frames[0].station, "69");
    EXPECT_EQ(frames[0].data, "12");
    EXPECT_TRUE(frames[0].sumOk);
    EXPECT_EQ(frames[0].tag, 'H');
    // raw ends before the tag letter, and so does the refusal's below.
    EXPECT_EQ(frames[0].raw, "\x02"
                             "6912"
                             "\x03"
                             "D2");
    EXPECT_EQ(frames[1].kind, ReplyFrame::Kind::Ack);
    EXPECT_EQ(frames[1].tag, 'J');
    EXPECT_EQ(frames[2].kind, ReplyFrame::Kind::Nak);
    EXPECT_EQ(frames[2].raw, "\x15"
                             "69C");
}

TEST(FrameCodec, ScannerFlagsWrongSumsAndGarbage)
{
    auto frames = Scan("\x02"
                       "6912"
                       "\x03"
                       "D3H");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_FALSE(frames[0].sumOk);
    // Two stray characters and a reply broken off by a second 0x02 must not cost the good reply
    // after them.
    frames = Scan("xy\x02"
                  "69\x02"
                  "6912"
                  "\x03"
                  "D2H");
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0].kind, ReplyFrame::Kind::Garbage);
    EXPECT_EQ(frames[1].kind, ReplyFrame::Kind::Garbage);
    EXPECT_EQ(frames[2].kind, ReplyFrame::Kind::Garbage);
    EXPECT_EQ(frames[3].kind, ReplyFrame::Kind::Data);
    frames = Scan("\x06"
                  "69a");  // no tag letter
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].kind, ReplyFrame::Kind::Garbage);
}

}  // namespace
}  // namespace linedrv
