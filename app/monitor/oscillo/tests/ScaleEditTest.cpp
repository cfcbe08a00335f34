/*
 * Exercises ScaleEdit, which edits the channels' full scales and the wave area's time span,
 * against a fresh OsiroState in each case. The edit is built from the state and the set of enabled
 * channels, works on values of its own, and writes them back only through Accept. Accept returns
 * nothing when it succeeds, or the target whose value it refused. The tests cover the limits, the
 * spin arrows, the choice of the first target and the moment of writing.
 */
#include "app/monitor/oscillo/ScaleEdit.h"

#include <gtest/gtest.h>

namespace {

constexpr std::array<bool, kOsiroChannelCount> kAllEnabled{true, true, true, true};
constexpr std::array<bool, kOsiroChannelCount> kSecondOnly{false, true, false, false};

TEST(ScaleEdit, FullScaleLimits)
{
    // The upper limit itself is allowed, and 0 is refused while 0.5 passes. A refused text leaves
    // the default 200 in the state, and the refusal names channel 0. "abc" is not refused: it
    // holds no number, and the old 200 stays.
    const struct {
        const char* typed;
        std::optional<int> refused;
        float kept;
    } cases[] = {{"32767", std::nullopt, 32767.0f}, {"32767.5", 0, 200.0f}, {"0", 0, 200.0f},
                 {"0.5", std::nullopt, 0.5f},      {"abc", std::nullopt, 200.0f}};
    for (const auto& c : cases) {
        OsiroState state;
        ScaleEdit edit(state, kAllEnabled);
        ASSERT_EQ(edit.Target(), 0);
        EXPECT_EQ(edit.Accept(QString::fromLatin1(c.typed), state), c.refused) << c.typed;
        EXPECT_EQ(state.Channels[0].FullScale, c.kept) << c.typed;
        if (c.refused) {
            EXPECT_EQ(edit.Target(), *c.refused) << c.typed;
        }
    }
}

TEST(ScaleEdit, SpanIsRoundedAndLimited)
{
    // Halves go to the even neighbour, so 1.5 and 2.5 both give 2. Spans above 8191 are lowered to
    // it without a refusal, while 0 and -70000 are refused and leave 400.
    const struct {
        const char* typed;
        std::optional<int> refused;
        std::int16_t span;
    } cases[] = {{"8191", std::nullopt, 8191}, {"9000", std::nullopt, 8191}, {"8192", std::nullopt, 8191},
                 {"1.5", std::nullopt, 2},     {"2.5", std::nullopt, 2},     {"0", kScaleTargetSpan, 400},
                 {"-70000", kScaleTargetSpan, 400}};
    for (const auto& c : cases) {
        OsiroState state;
        ScaleEdit edit(state, kAllEnabled);
        // With every channel enabled the edit starts on channel 0, so the span has to be chosen
        // first.
        edit.Choose(kScaleTargetSpan);
        EXPECT_EQ(edit.Accept(QString::fromLatin1(c.typed), state), c.refused) << c.typed;
        EXPECT_EQ(state.View.WaveTimeSpan, c.span) << c.typed;
    }
}

TEST(ScaleEdit, SpinArrows)
{
    OsiroState state;
    ScaleEdit edit(state, kAllEnabled);
    // One step down from 1 would reach 0, which is not a valid full scale, so no new text comes
    // back; 1.5 can still go to 0.5.
    EXPECT_EQ(edit.SpinDown(QStringLiteral("1")), std::nullopt);
    EXPECT_EQ(edit.SpinDown(QStringLiteral("1.5")), QStringLiteral("0.5"));
    EXPECT_EQ(edit.SpinUp(QStringLiteral("32767")), QStringLiteral("32767"));
    // The step is limited after it is taken: 40000 becomes 39999 and then 32767.
    EXPECT_EQ(edit.SpinDown(QStringLiteral("40000")), QStringLiteral("32767"));
    // The number at the front of the text counts, so 12abc steps to 13.
    EXPECT_EQ(edit.SpinUp(QStringLiteral("12abc")), QStringLiteral("13"));
    EXPECT_EQ(edit.SpinUp(QString()), QStringLiteral("1"));
    EXPECT_EQ(edit.ValueText(), QStringLiteral("1"));
    edit.Choose(kScaleTargetSpan);
    EXPECT_EQ(edit.SpinUp(QStringLiteral("8191")), QStringLiteral("8191"));
    EXPECT_EQ(edit.SpinDown(QStringLiteral("9000")), QStringLiteral("8191"));
    EXPECT_EQ(edit.SpinDown(QStringLiteral("3")), QStringLiteral("2"));
    EXPECT_EQ(edit.ValueText(), QStringLiteral("2"));
}

TEST(ScaleEdit, NoAnalogChannelEditsTheSpan)
{
    OsiroState state;
    ScaleEdit edit(state, {false, false, false, false});
    EXPECT_EQ(edit.Target(), kScaleTargetSpan);
    EXPECT_EQ(edit.ValueText(), QStringLiteral("400"));
}

TEST(ScaleEdit, DisabledChannelsAreNeitherCheckedNorWritten)
{
    OsiroState state;
    // This value would be refused if channel 0 were checked, so the success below shows that
    // disabled channels are passed over.
    state.Channels[0].FullScale = 0.0f;  // possible in an old file
    state.Channels[1].FullScale = 50.0f;
    ScaleEdit edit(state, kSecondOnly);
    EXPECT_EQ(edit.Target(), 1);
    EXPECT_EQ(edit.ValueText(), QStringLiteral("50"));
    EXPECT_EQ(edit.Accept(QStringLiteral("75"), state), std::nullopt);
    EXPECT_EQ(state.Channels[1].FullScale, 75.0f);
    EXPECT_EQ(state.Channels[0].FullScale, 0.0f);
}

TEST(ScaleEdit, NothingIsWrittenUntilAccepted)
{
    OsiroState state;
    ScaleEdit edit(state, kAllEnabled);
    edit.Take(QStringLiteral("900"));
    edit.Choose(kScaleTargetSpan);
    edit.Take(QStringLiteral("1000"));
    EXPECT_EQ(state.Channels[0].FullScale, 200.0f);
    EXPECT_EQ(state.View.WaveTimeSpan, 400);
    // Going back to the channel shows the 900 taken earlier, so a change of target loses no
    // pending value.
    edit.Choose(0);
    EXPECT_EQ(edit.ValueText(), QStringLiteral("900"));
    EXPECT_EQ(edit.Accept(QStringLiteral("900"), state), std::nullopt);
    // One Accept writes the pending span too, although channel 0 is the target at that moment.
    EXPECT_EQ(state.View.WaveTimeSpan, 1000);
}

}  // namespace
