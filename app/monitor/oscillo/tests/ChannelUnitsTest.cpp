#include "app/monitor/oscillo/ChannelUnits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ChannelUnitsTest, AUnitIsReadOnceUntilForgottenOrItsChannelChanges)
{
    std::vector<std::string> reads;
    bool answers = true;
    const ChannelUnits::Read read = [&](int station, int code) -> std::optional<QString> {
        reads.push_back(std::to_string(station) + " " + std::to_string(code));
        return answers ? std::optional<QString>(QStringLiteral("Hz")) : std::nullopt;
    };
    ChannelUnits units;
    for (int redraw = 0; redraw < 5; ++redraw) {
        EXPECT_EQ(units.Unit(0, 1, 1537, read), QStringLiteral("Hz"));
    }
    EXPECT_EQ(reads.size(), 1u);

    // A failed read is held as no unit too: a silent station is asked once.
    answers = false;
    for (int redraw = 0; redraw < 5; ++redraw) {
        EXPECT_TRUE(units.Unit(1, 2, 1537, read).isEmpty());
    }
    EXPECT_EQ(reads.size(), 2u);

    // Another station or item reads again; so does every channel after Forget.
    answers = true;
    EXPECT_EQ(units.Unit(0, 3, 1537, read), QStringLiteral("Hz"));
    EXPECT_EQ(units.Unit(0, 3, 1538, read), QStringLiteral("Hz"));
    EXPECT_EQ(reads.size(), 4u);
    units.Forget();
    EXPECT_EQ(units.Unit(1, 2, 1537, read), QStringLiteral("Hz"));
    EXPECT_EQ(units.Unit(0, 3, 1538, read), QStringLiteral("Hz"));
    const std::vector<std::string> expected = {"1 1537", "2 1537", "3 1537", "3 1538", "2 1537", "3 1538"};
    EXPECT_EQ(reads, expected);
}

}  // namespace
