/*
 * Checks the arithmetic that turns a scroll position and a time span into what the wave view
 * shows: scroll limits, time labels, sample range, trigger line and present value. The start may
 * be negative or reach past the data, because the centre of the view has to get to the first and
 * the last sample, 0 and 8191. The tables therefore concentrate on views that hang over either
 * end.
 */
#include "app/monitor/oscillo/OsiroView.h"

#include <gtest/gtest.h>

namespace {

// The limits are -span/2 and 8191 - span/2, each rounded as a whole. Span 3 gives -1.5, which
// becomes -2, and 8189.5, which becomes 8190.
TEST(OsiroView, ScrollRangeRoundsHalvesToEven)
{
    const struct {
        int span;
        int min;
        int max;
    } cases[] = {{1, 0, 8190}, {3, -2, 8190}, {400, -200, 7991}, {8191, -4096, 4096}};
    for (const auto& c : cases) {
        const ScrollRange range = WaveScrollRange(c.span);
        EXPECT_EQ(range.Min, c.min) << c.span;
        EXPECT_EQ(range.Max, c.max) << c.span;
    }
}

// The centre is start plus the whole half of the span: -4096 + 4095 = -1. The left label is blank
// below 0 and the right one above 8192, so 7792 + 400 still shows.
TEST(OsiroView, TimeLabels)
{
    const struct {
        int start;
        int span;
        const char* left;
        const char* centre;
        const char* right;
    } cases[] = {
        {-200, 400, "", "0", "200"},
        {7991, 400, "7991", "8191", ""},
        {100, 400, "100", "300", "500"},
        {7792, 400, "7792", "7992", "8192"},
        {-4096, 8191, "", "-1", "4095"},
        {0, 1, "0", "0", "1"},
    };
    for (const auto& c : cases) {
        const TimeLabels labels = ShowTimeLabels(c.start, c.span);
        EXPECT_EQ(labels.Left, QString::fromLatin1(c.left)) << c.start;
        EXPECT_EQ(labels.Centre, QString::fromLatin1(c.centre)) << c.start;
        EXPECT_EQ(labels.Right, QString::fromLatin1(c.right)) << c.start;
    }
}

// The right label is worked out from the given centre, not from the start: 300 + 500 = 800, while
// the left label stays at 100.
TEST(OsiroView, RefreshTimeLabelsKeepsTheCentre)
{
    const struct {
        int start;
        int centre;
        int span;
        const char* left;
        const char* right;
    } cases[] = {
        {-200, 0, 1000, "", "500"},
        {100, 300, 1000, "100", "800"},
        {100, 300, 5, "100", "302"},  // 302.5 rounds to the even 302
        {100, 300, 7, "100", "304"},  // 303.5 rounds to the even 304
        {7991, 8191, 400, "7991", ""},
    };
    for (const auto& c : cases) {
        const TimeLabels labels = RefreshTimeLabels(c.start, c.centre, c.span);
        EXPECT_EQ(labels.Left, QString::fromLatin1(c.left)) << c.span;
        EXPECT_EQ(labels.Centre, QString::number(c.centre)) << c.span;
        EXPECT_EQ(labels.Right, QString::fromLatin1(c.right)) << c.span;
    }
}

// Both ends are included and cut to 0 and 8191.
TEST(OsiroView, VisibleSamplesStayInTheBuffer)
{
    const struct {
        int start;
        int span;
        int first;
        int last;
    } cases[] = {{-200, 400, 0, 200}, {7991, 400, 7991, 8191}, {100, 400, 100, 500}, {-4096, 8191, 0, 4095},
                 {0, 1, 0, 1}};
    for (const auto& c : cases) {
        const SampleRange range = VisibleSamples(c.start, c.span);
        EXPECT_EQ(range.First, c.first) << c.start;
        EXPECT_EQ(range.Last, c.last) << c.start;
    }
}

// Lanes are 100 apart: lane 3 has its levels at 300 + 10 and 300 + 90.
TEST(OsiroView, BitLanes)
{
    EXPECT_EQ(BitLaneLevels(0).Set, 10.0);
    EXPECT_EQ(BitLaneLevels(0).Clear, 90.0);
    EXPECT_EQ(BitLaneLevels(3).Set, 310.0);
    EXPECT_EQ(BitLaneLevels(3).Clear, 390.0);
}

TEST(OsiroView, WaveClipsAtTwiceTheFullScale)
{
    EXPECT_EQ(ClipWaveSample(600.0f, 200.0f), 400.0f);
    EXPECT_EQ(ClipWaveSample(400.0f, 200.0f), 400.0f);
    EXPECT_EQ(ClipWaveSample(-200.0f, 200.0f), -200.0f);
    EXPECT_TRUE(IsMissingSample(ClipWaveSample(kMissingSample, 200.0f)));
    EXPECT_DOUBLE_EQ(WaveBottom(340.0f), -1.0);
}

// Both edges of the view count as inside, and a negative point gives no line even where the view
// covers it.
TEST(OsiroView, TriggerLineOnlyInsideTheView)
{
    EXPECT_EQ(TriggerLineX(100, -200, 400), 100);
    EXPECT_EQ(TriggerLineX(0, -200, 400), 0);
    EXPECT_EQ(TriggerLineX(200, -200, 400), 200);
    EXPECT_EQ(TriggerLineX(201, -200, 400), std::nullopt);
    EXPECT_EQ(TriggerLineX(7990, 7991, 400), std::nullopt);
    EXPECT_EQ(TriggerLineX(8191, 7991, 400), 8191);
    EXPECT_EQ(TriggerLineX(-1, -200, 400), std::nullopt);
}

// The centre is start + span/2, so -200 with 400 reads sample 0; a missing sample gives an empty
// text.
TEST(OsiroView, PresentValueIsTheCentreSample)
{
    OsiroChannel channel;
    channel.Samples[0] = 600.0f;
    channel.Samples[200] = kMissingSample;
    channel.Samples[8191] = -0.5f;
    EXPECT_EQ(PresentValueText(channel, -200, 400), QStringLiteral("600"));
    EXPECT_EQ(PresentValueText(channel, 0, 400), QString());
    EXPECT_EQ(PresentValueText(channel, 7991, 400), QStringLiteral("-0.5"));
}

}  // namespace
