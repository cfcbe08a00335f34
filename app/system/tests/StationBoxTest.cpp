/*
 * Checks how the text of the station box becomes a station number: 5 is rewritten as 05, while a
 * number that is not configured, such as 40, falls back to the current station. Both tests work on
 * the shared system data, which the fixture fills beforehand and empties afterwards.
 */
#include "app/system/StationBox.h"
#include "app/core/SystemDataRecord.h"

#include <gtest/gtest.h>

namespace {

class StationBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SystemData().ConfiguredStations = QStringList{"00", "05", "17"};
        SystemData().ConfiguredCount = 3;
        SystemData().CurrentStation = 17;
    }
    void TearDown() override
    {
        SystemData().ConfiguredStations = QStringList{QString()};
        SystemData().ConfiguredCount = 0;
        SystemData().CurrentStation = 0;
    }
};

TEST_F(StationBoxTest, TextsBecomeConfiguredStationsOrTheCurrentOne)
{
    struct Case {
        const char* in;
        const char* out;
        int result;
    } cases[] = {
        {"5", "05", 5},   {"05", "05", 5}, {"3", "17", 17},  {"40", "17", 17},  {"", "17", 17},
        {"  ", "17", 17}, {"a", "00", 0},  {"--", "--", -1}, {"4.5", "17", 17}, {"-1", "17", 17},
    };
    for (const Case& c : cases) {
        // The text is passed in and rewritten in place, so both the returned number and the text
        // are checked.
        QString text = QString::fromLatin1(c.in);
        EXPECT_EQ(ValidateStationBox(text), c.result) << c.in;
        EXPECT_EQ(text, QString::fromLatin1(c.out)) << c.in;
    }
}

TEST_F(StationBoxTest, NothingConfiguredGivesDashes)
{
    // The list still names three stations, so the count alone makes the result -1.
    SystemData().ConfiguredCount = 0;
    for (const char* in : {"5", "", "a"}) {
        QString text = QString::fromLatin1(in);
        EXPECT_EQ(ValidateStationBox(text), -1);
        EXPECT_EQ(text, "--");
    }
}

}  // namespace
