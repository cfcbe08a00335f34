/*
 * Feeds hand-built 16-bit trace words to the decoder and compares the resulting table with worked
 * values. Row 0 of a table holds the sampling interval and each column's source number, and row r
 * holds the time and channel values of sample r. The helpers supply the drive data and the words,
 * DecodeTraceWords builds the table, and MakeTraceRatios turns it into ratios. Later cases build
 * tables by hand, so the ratio and trigger steps are checked apart from decoding.
 */
#include "app/trace/TraceDecode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Channels beyond the given list get 9999, the number for an unused source, so a test names only
// the sources it cares about. Source i of the list goes to Pr.520 + i, counted from 0.
TraceInfo Info(float mode, std::vector<float> sources, float interval = 1.0f)
{
    TraceInfo info;
    InitTraceParamTable(info.Params);
    SetTraceParam(531, info.Params, mode);
    SetTraceParam(530, info.Params, interval);
    for (int ch = 1; ch <= kTraceChannelCount; ++ch) {
        float s = ch <= static_cast<int>(sources.size()) ? sources[static_cast<std::size_t>(ch - 1)] : 9999.0f;
        SetTraceParam(519 + ch, info.Params, s);
    }
    info.Capacity = 1.5f;
    info.RatedCurrent = 8.0f;
    info.Voltage = 200;
    info.Ref = {60.0f, 8.0f, 150.0f};
    return info;
}

std::vector<std::int16_t> Words(std::size_t n, std::int16_t fill)
{
    return std::vector<std::int16_t>(n, fill);
}

TEST(TraceDecodeTest, SampleCountFollowsTheModeAndDropsSurplusWords)
{
    // A sample takes one time word plus one word per channel: 11 words in mode 1, 5 in mode 2, 3
    // in mode 3 and 2 in mode 4. So 3960 / 11 = 360 samples, 11 / 5 gives 2 with one word dropped,
    // and 2 words in mode 3 give none, leaving just row 0.
    const struct {
        float mode;
        std::size_t words;
        std::size_t samples;
    } cases[] = {{1, 3960, 360}, {4, 2880, 1440}, {2, 11, 2}, {3, 2, 0}};
    for (const auto& c : cases) {
        const auto rows = DecodeTraceWords(Words(c.words, 1), Info(c.mode, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
        ASSERT_TRUE(rows.has_value());
        EXPECT_EQ(rows->size(), c.samples + 1) << c.mode;
    }
}

TEST(TraceDecodeTest, NoChannelCountLeavesTheTableAlone)
{
    TraceInfo info = Info(1, {});
    // Without a parameter table there is no Pr.531 and so no channel count; both functions then
    // return an empty optional.
    info.Params.clear();
    EXPECT_FALSE(DecodeTraceWords(Words(22, 1), info).has_value());
    EXPECT_FALSE(MakeTraceRatios(TraceTable(3), info, 1).has_value());
}

TEST(TraceDecodeTest, ColumnSourcesPassOverUnusedParameters)
{
    // Column 2 of mode 2 takes 7 from Pr.522 because Pr.521 is unused, and column 4 takes 8 from
    // Pr.524, though column 3 still shows 9999. With the two channels of mode 3, column 2 stays
    // 9999 and the 7 is not pulled forward.
    const struct {
        float mode;
        std::vector<float> expected;  // columns 1..10
    } cases[] = {
        {2, {5, 7, 9999, 8, 9999, 9999, 9999, 9999, 9999, 9999}},
        {3, {5, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999}},
    };
    for (const auto& c : cases) {
        const auto rows = DecodeTraceWords(Words(10, 1), Info(c.mode, {5, 9999, 7, 9999, 8}, 2.0f));
        ASSERT_TRUE(rows.has_value());
        EXPECT_EQ((*rows)[0][0], 2.0f);
        for (int i = 1; i <= 10; ++i) {
            EXPECT_EQ((*rows)[0][static_cast<std::size_t>(i)], c.expected[static_cast<std::size_t>(i - 1)])
                << "mode " << c.mode << " column " << i;
        }
    }
}

TEST(TraceDecodeTest, TenChannelsRunningPastTheLastParameterGetNoSource)
{
    // Two unused sources early on shift the rest: the last two columns read past Pr.529.
    const auto rows = DecodeTraceWords(Words(22, 100), Info(1, {9999, 9999, 1, 1, 1, 1, 1, 1, 1, 1}));
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ((*rows)[0][1], 1.0f);
    EXPECT_EQ((*rows)[0][9], -1.0f);
    EXPECT_EQ((*rows)[0][10], -1.0f);
    EXPECT_EQ((*rows)[1][10], 100.0f);  // divisor 1
    const auto ratios = MakeTraceRatios(*rows, Info(1, {9999, 9999, 1, 1, 1, 1, 1, 1, 1, 1}), 1);
    ASSERT_TRUE(ratios.has_value());
    // A column whose source is -1 is still divided, by the 32768 that also serves unlisted sources
    // such as 99.
    EXPECT_FLOAT_EQ(ratios->Rows[1][10], 100.0f / 32768.0f);
}

TEST(TraceDecodeTest, TimesUseTheIntervalAndTheDefaultStepForMarkers)
{
    // One channel: time word, channel word per sample.
    const std::vector<std::int16_t> raw = {0, 1, 4, 1, -32768, 1, 32767, 1, 6, 1};
    // Time words are steps from the previous sample, in units of interval / 1000. The word 4 adds
    // 2, both markers -32768 and 32767 repeat that 2, and the word 6 adds 3, which gives 0, 2, 4,
    // 6, 9.
    const auto rows = DecodeTraceWords(raw, Info(4, {4}, 500.0f));
    ASSERT_TRUE(rows.has_value());
    const float expected[] = {0, 2, 4, 6, 9};  // t0 = 500 * 4 / 1000
    for (std::size_t r = 1; r <= 5; ++r) {
        EXPECT_FLOAT_EQ((*rows)[r][0], expected[r - 1]) << r;
    }
    // Here no ordinary word follows the first 0, so the markers have a default step of 0 and the
    // time never advances.
    const std::vector<std::int16_t> markers = {0, 1, 32767, 1, -32768, 1, 32767, 1};
    const auto flat = DecodeTraceWords(markers, Info(4, {4}, 500.0f));
    ASSERT_TRUE(flat.has_value());
    EXPECT_EQ((*flat)[4][0], 0.0f);
}

TEST(TraceDecodeTest, WordsScaleBySourceSeriesAndCapacity)
{
    // The same source scales differently by series and capacity. For source 2 the word 1234 reads
    // 12.34 at capacity 1.5 but 123.4 at 75. Source 18 of model 37 is a share of the rated
    // current: 2048 / 4096 * 8 = 4.
    const struct {
        int source;
        std::int16_t model;
        float capacity;
        std::int16_t word;
        float value;
    } cases[] = {
        {1, 0, 1.5f, 1234, 12.34f},   {1, 37, 1.5f, 1234, 1234.0f}, {50, 0, 1.5f, 4096, 8.0f},
        {8, 37, 1.5f, 4096, 500.0f},  {8, 0, 1.5f, 123, 12.3f},     {2, 0, 75.0f, 1234, 123.4f},
        {2, 0, 1.5f, 1234, 12.34f},   {6, 37, 1.5f, 1234, 12.34f},  {6, 0, 1.5f, 1234, 1234.0f},
        {32, 37, 1.5f, 4096, 100.0f}, {54, 0, 1.5f, 16384, 200.0f}, {77, 0, 1.5f, 321, 321.0f},
        {18, 37, 1.5f, 2048, 4.0f},   {18, 0, 75.0f, 55, 5.5f},     {3, 0, 1.5f, 15, 1.5f},
    };
    for (const auto& c : cases) {
        TraceInfo info = Info(4, {static_cast<float>(c.source)});
        info.ModelCode = c.model;
        info.Capacity = c.capacity;
        const auto rows = DecodeTraceWords({0, c.word}, info);
        ASSERT_TRUE(rows.has_value());
        EXPECT_FLOAT_EQ((*rows)[1][1], c.value) << "source " << c.source << " model " << c.model;
    }
}

TEST(TraceDecodeTest, AZeroDivisorLeavesTheCellZero)
{
    for (const int source : {50, 54, 8}) {
        TraceInfo info = Info(4, {static_cast<float>(source)});
        info.ModelCode = 37;
        info.RatedCurrent = 0.0f;
        info.Voltage = 0;
        const auto rows = DecodeTraceWords({0, 4096, 2, 4096}, info);
        ASSERT_TRUE(rows.has_value());
        EXPECT_EQ((*rows)[1][1], 0.0f) << source;
        EXPECT_EQ((*rows)[2][1], 0.0f) << source;
        // Only the value cell is left at zero; the time still advances by 2 * 1 / 1000.
        EXPECT_FLOAT_EQ((*rows)[2][0], 0.002f) << source;
    }
}

TEST(TraceDecodeTest, RatiosDivideByTheSourcesReference)
{
    // Sources 1, 2 and 7 divide by Ref[0], Ref[1] and Ref[2], as in 30 / 60, while others use
    // fixed references, such as 3600 for source 6. Source 4 becomes 0 or 1, and source 15 keeps
    // its word unscaled.
    const struct {
        int source;
        float value;
        float ratio;
    } cases[] = {
        {1, 30.0f, 0.5f},   {2, 4.0f, 0.5f},  {7, 75.0f, 0.5f}, {3, 200.0f, 0.5f},    {8, 200.0f, 0.5f},
        {6, 1800.0f, 0.5f}, {9, 50.0f, 0.5f}, {22, 5.0f, 0.5f}, {34, 0.75f, 0.5f},    {50, 4.0f, 0.5f},
        {4, 123.0f, 1.0f},  {4, 0.0f, 0.0f},  {15, 7.0f, 7.0f}, {99, 16384.0f, 0.5f}, {19, 16383.75f, 1.0f},
    };
    for (const auto& c : cases) {
        const TraceInfo info = Info(4, {static_cast<float>(c.source)});
        TraceTable values(2, TraceValueRow{});
        values[0] = {1, static_cast<float>(c.source), 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999};
        values[1][0] = 3.0f;
        values[1][1] = c.value;
        values[1][2] = 5.0f;  // above the channel count
        const auto ratios = MakeTraceRatios(values, info, 1);
        ASSERT_TRUE(ratios.has_value());
        EXPECT_FLOAT_EQ(ratios->Rows[1][1], c.ratio) << "source " << c.source;
        EXPECT_EQ(ratios->Rows[1][0], 3.0f);
        EXPECT_EQ(ratios->Rows[1][2], 0.0f);
        EXPECT_EQ(ratios->Rows[0], values[0]);
    }
}

TEST(TraceDecodeTest, AZeroReferenceKeepsTheValueAndUnusedChannelsStayZero)
{
    TraceInfo info = Info(2, {1, 9999, 9999, 9999});
    info.Ref[0] = 0.0f;
    TraceTable values(2, TraceValueRow{});
    values[0] = {1, 1, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999};
    values[1] = {0, 42, 7, 7, 7, 0, 0, 0, 0, 0, 0};
    const auto ratios = MakeTraceRatios(values, info, 1);
    ASSERT_TRUE(ratios.has_value());
    EXPECT_EQ(ratios->Rows[1][1], 42.0f);
    EXPECT_EQ(ratios->Rows[1][2], 0.0f);
}

TEST(TraceDecodeTest, TriggerTimeNeedsARowOfTheTrace)
{
    TraceTable rows(4, TraceValueRow{});
    rows[1][0] = 0.0f;
    rows[2][0] = 2.5f;
    rows[3][0] = 3.5f;
    // Samples count from 1, so 0 and 4 lie outside the three samples and give -1. Halves round to
    // even: 2.5 becomes 2 and 3.5 becomes 4.
    const struct {
        int sample;
        std::int32_t time;
    } cases[] = {{-1, -1}, {0, -1}, {1, 0}, {2, 2}, {3, 4}, {4, -1}, {32767, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(TraceTriggerTime(rows, c.sample), c.time) << c.sample;
    }
}

}  // namespace
