// Choosing the current station with the station box and the spin arrows.
#include "app/shell/StationSelection.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/SystemDataRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The stations live in the program's global system data, so each test sets up its own and the
// teardown clears them for the next.
class StationSelection : public ::testing::Test {
protected:
    void TearDown() override { ResetSystemData(); }

    // The reset comes first so that no station of an earlier call remains. The list is built after
    // the model names are set, since a station counts as configured by having one.
    static void Configure(const std::vector<int>& stations, int current)
    {
        ResetSystemData();
        for (int n : stations) {
            SystemData().StationTable.Station[static_cast<std::size_t>(n)].ModelName.Assign(QStringLiteral("VQ-M4"));
        }
        BuildConfiguredStationList();
        SystemData().CurrentStation = current;
    }
};

TEST_F(StationSelection, TheSpinWrapsBothWaysOverTheConfiguredStations)
{
    Configure({3, 7, 12}, 12);
    // The step starts from the text in the box, not from the current station: 12 is current, yet
    // "03" stepped up gives "07". Past either end it wraps, "12" up to "03" and "03" down to "12".
    const struct {
        const char* from;
        bool up;
        const char* to;
    } rows[] = {{"12", true, "03"}, {"03", false, "12"}, {"03", true, "07"}, {"07", false, "03"}, {"07", true, "12"}};
    for (const auto& row : rows) {
        const StationStep step = StepStationBox(QString::fromUtf8(row.from), row.up);
        EXPECT_EQ(step.BoxText, QString::fromUtf8(row.to)) << row.from << row.up;
        EXPECT_EQ(step.Station, QString::fromUtf8(row.to).toInt());
        EXPECT_TRUE(step.FollowStation);
    }
}

TEST_F(StationSelection, OneStationMovesNothingAndNoWindowFollows)
{
    Configure({5}, 5);
    // With one station the wrap leads back to the same one, so FollowStation stays false in both
    // directions.
    for (bool up : {false, true}) {
        const StationStep step = StepStationBox(QStringLiteral("05"), up);
        EXPECT_EQ(step.BoxText, QStringLiteral("05"));
        EXPECT_EQ(step.Station, 5);
        EXPECT_FALSE(step.FollowStation);
    }
    Configure({}, 0);
    EXPECT_EQ(StepStationBox(QStringLiteral("--"), true).Station, 0);
}

TEST_F(StationSelection, TheBoxTakesOnlyAConfiguredStationWhileNoListRuns)
{
    Configure({3, 7, 12}, 3);
    // A refused entry puts the current station back, as "40" turns into "03", while "--" is left
    // standing. Typing the current station, 3, only pads the text and reports no choice. While
    // busy even the configured 7 is refused.
    const struct {
        const char* typed;
        bool busy;
        const char* shown;
        int station;  // -1: unchanged
    } rows[] = {
        {"7", false, "07", 7},   {"07", false, "07", 7}, {"12", false, "12", 12},
        {"40", false, "03", -1}, {"5", false, "03", -1}, {"", false, "03", -1},
        {"--", false, "--", -1}, {"3", false, "03", -1}, {"7", true, "03", -1},
    };
    for (const auto& row : rows) {
        const StationChoice choice = LeaveStationBox(QString::fromUtf8(row.typed), row.busy);
        EXPECT_EQ(choice.BoxText, QString::fromUtf8(row.shown)) << row.typed;
        // An empty choice is compared as -1, which is no station number.
        EXPECT_EQ(choice.Station.value_or(-1), row.station) << row.typed;
    }
}

TEST_F(StationSelection, NothingConfiguredShowsTwoDashes)
{
    // With no stations there is no current one to fall back on, so a refused number leaves dashes
    // and not "00".
    Configure({}, 0);
    const StationChoice choice = LeaveStationBox(QStringLiteral("4"), false);
    EXPECT_EQ(choice.BoxText, QStringLiteral("--"));
    EXPECT_FALSE(choice.Station);
}

}  // namespace
