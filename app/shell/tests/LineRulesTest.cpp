// The mode label after an operation-mode change and the polling timer's interval.
#include "app/shell/LineRules.h"

#include "app/link/ResultTexts.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Checks how a result code becomes the mode label and how seconds become a timer interval. Result
// 0 shows the mode's name with an empty tag; a failure shows a message number and keeps the code
// in the tag, where TagHoldsResult can read it back.
TEST(LineRules, ASuccessShowsTheModeAndClearsTheTag)
{
    const char* names[] = {"EXT", "PU", "LNK"};
    for (int mode = 0; mode < 3; ++mode) {
        const ModeLabel label = ModeChangeLabel(mode, 0);
        EXPECT_EQ(label.Caption, QString::fromUtf8(names[mode]));
        EXPECT_TRUE(label.Tag.isEmpty());
        EXPECT_FALSE(label.ShowError);
    }
}

TEST(LineRules, AFailureShowsTheMessageNumberAndKeepsTheSignedCode)
{
    // As a signed 32-bit number 0x80010101 is 2147549441 - 4294967296 = -2147417855, and reading
    // the tag must give the same bits back.
    const ModeLabel timeOut = ModeChangeLabel(1, 0x80010101u);
    EXPECT_EQ(timeOut.Caption, QStringLiteral("2001"));
    EXPECT_EQ(timeOut.Tag, QStringLiteral("-2147417855"));
    EXPECT_TRUE(timeOut.ShowError);
    std::uint32_t back = 0;
    ASSERT_TRUE(TagHoldsResult(timeOut.Tag, back));
    EXPECT_EQ(back, 0x80010101u);

    const std::uint32_t nak = 0x80040201u;
    const ModeLabel refused = ModeChangeLabel(2, nak);
    EXPECT_EQ(refused.Caption, QString::number(CommErrToMsgNo(nak)));
    EXPECT_EQ(refused.Tag, QString::number(static_cast<std::int32_t>(nak)));
    EXPECT_FALSE(TagHoldsResult(QString(), back));
    EXPECT_FALSE(TagHoldsResult(QStringLiteral("PU"), back));
}

TEST(LineRules, ThePollingTimerRunsOnlyForATimeAboveZero)
{
    // NaN belongs with the rows that give 0: no comparison with it is true, so it is not above
    // zero.
    const struct {
        float seconds;
        int ms;
    } rows[] = {{0.5f, 500}, {1.0f, 1000}, {0.1f, 100},
                {0.0f, 0},   {-1.0f, 0},   {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& row : rows) {
        EXPECT_EQ(PollTimerInterval(row.seconds), row.ms) << row.seconds;
    }
}

}  // namespace
