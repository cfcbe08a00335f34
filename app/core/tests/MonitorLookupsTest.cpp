/*
 * Checks the lookups behind the monitor display: item rows by number, mask and series, stepping
 * through the configured stations, terminal labels and the terminal function tables. The tests put
 * rows straight into References() and SystemData() and call the lookups on them. Both are shared
 * by the whole process, so the fixture sets the monitor rows anew before each test. A row of
 * series 0 is the common one, which serves a series that has no row of its own.
 */
#include "app/core/MonitorLookups.h"
#include "app/core/ConfiguredStations.h"
#include "app/core/ReferenceData.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/DataFolder.h"

#include <gtest/gtest.h>

namespace {

// Takes plain ints so that the table below stays readable; the casts are needed because brace
// initialisation refuses to narrow an int variable.
MonitorItem Row(int item, const char* name, int mask, int mode, int code, int series, const char* unit = "Hz")
{
    return MonitorItem{static_cast<std::int16_t>(item), QString::fromLatin1(name),        QString::fromLatin1(unit),
                       static_cast<std::uint8_t>(mask), static_cast<std::uint8_t>(mode),  0,
                       static_cast<std::int16_t>(code), static_cast<std::int16_t>(series)};
}

class MonitorLookupsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Items 2, 3 and 9 have a common row and a row for one series, which is what the fallback
        // tests need. The series row of item 3 has an empty name but a code, 31.
        References().MonitorItems = {Row(1, "Freq", 255, 255, 10, 0),    Row(2, "Current", 1, 0, 20, 0),
                                     Row(2, "Current 37", 2, 0, 21, 37), Row(3, "Voltage", 3, 0, 30, 0),
                                     Row(3, "", 3, 0, 31, 37),           Row(7, "Bus", 3, 0, 70, 0),
                                     Row(9, "Load", 3, 0, 90, 0),        Row(9, "Load 247", 3, 0, 91, 247)};
    }
    DataFolder folder;
};

// For series 37 the own row has mask 2, and 2 & 1 is 0, so the answer is empty although the common
// row would pass with mask 1. Series 85 has no row for item 2 and gets the common one.
// FindMonitorItem answers the index in the table: 2 and 1.
TEST_F(MonitorLookupsTest, SeriesRowDecidesEvenWhenMaskedOut)
{
    EXPECT_EQ(GetMonitorItemName(2, 1, 37), "");
    EXPECT_EQ(GetMonitorItemCode(2, 1, 37), -1);
    EXPECT_EQ(GetMonitorItemName(2, 2, 37), "Current 37");
    EXPECT_EQ(GetMonitorItemName(2, 1, 85), "Current");
    EXPECT_EQ(GetMonitorItemMask(2, 37), 2);
    EXPECT_EQ(FindMonitorItem(2, 2, 37), 2);
    EXPECT_EQ(FindMonitorItem(2, 1, 85), 1);
}

// The fallback works per answer, not per row: for item 3 and series 37 the empty name is replaced
// by the common "Voltage", while the code 31 of the series row stands. The Or255 forms give 255
// for a missing item where the plain number lookups give -1.
TEST_F(MonitorLookupsTest, EmptyOrMissingSeriesAnswerFallsBackToCommonRows)
{
    EXPECT_EQ(GetMonitorItemName(3, 1, 37), "Voltage");
    EXPECT_EQ(GetMonitorItemCode(3, 1, 37), 31);
    EXPECT_EQ(GetMonitorItemUnit(1, 4, 191), "Hz");
    EXPECT_EQ(GetMonitorItemMode(1, 4, 191), 255);
    EXPECT_EQ(GetMonitorItemNo(QStringLiteral("Voltage"), 1, 37), 3);
    EXPECT_EQ(GetMonitorItemNo(QStringLiteral("voltage"), 1, 37), -1);
    EXPECT_EQ(GetMonitorItemCodeByName(QStringLiteral("Load 247"), 1, 247), 91);
    EXPECT_EQ(GetMonitorItemModeOr255(QStringLiteral("Missing"), 1, 0), 255);
    EXPECT_EQ(GetMonitorItemCodeOr255(QStringLiteral("Freq"), 1, 0), 10);
    EXPECT_EQ(GetMonitorItemName(99, 255, 0), "");
}

// VQ-M440 is series 247. With capacity 55 the list ends at item 3; with 75 it gains item 9 under
// its series name.
TEST_F(MonitorLookupsTest, ItemListOfASeries247StationDependsOnCapacity)
{
    SystemData().StationTable.Station[4].ModelName.Assign(QStringLiteral("VQ-M440"));
    SystemData().StationTable.Station[4].Capacity = 55.0f;
    int selected = -1;
    std::vector<MonitorComboEntry> entries = MonitorItemEntries(4, 1, selected);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[2].ItemNo, 3);
    EXPECT_EQ(selected, 0);
    SystemData().StationTable.Station[4].Capacity = 75.0f;
    entries = MonitorItemEntries(4, 1, selected);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[3].Name, "Load 247");
    SystemData().StationTable.Station[4].ModelName.Assign(QStringLiteral("VQ-N320"));
    EXPECT_EQ(MonitorItemEntries(4, 1, selected).size(), 2u);
}

// A step of -1 moves forward through the list and +1 moves back, both wrapping at the ends. A text
// that is not in the list, such as "--", leads to the first station.
TEST_F(MonitorLookupsTest, StationStepsWrapAround)
{
    SystemData().ConfiguredStations = QStringList{"00", "05", "17"};
    SystemData().ConfiguredCount = 3;
    EXPECT_EQ(StepStationText(QStringLiteral("17"), -1), QStringLiteral("00"));
    EXPECT_EQ(StepStationText(QStringLiteral("00"), 1), QStringLiteral("17"));
    EXPECT_EQ(StepStationText(QStringLiteral("05"), -1), QStringLiteral("17"));
    EXPECT_EQ(StepStationText(QStringLiteral("--"), -1), QStringLiteral("00"));
    EXPECT_EQ(FirstStationText(), "00");
    EXPECT_TRUE(StationControlsEnabled().Stations);
    // The list still holds three stations: ConfiguredCount alone decides. With one station there
    // is nothing to step to, and with none the text is "--".
    SystemData().ConfiguredCount = 1;
    EXPECT_FALSE(StepStationText(QStringLiteral("00"), -1).has_value());
    EXPECT_TRUE(StationControlsEnabled().Items);
    EXPECT_FALSE(StationControlsEnabled().Stations);
    SystemData().ConfiguredCount = 0;
    EXPECT_EQ(FirstStationText(), "--");
}

TEST_F(MonitorLookupsTest, TerminalLabels)
{
    EXPECT_EQ(MakeTerminalLabel(QStringLiteral("RL"), QStringLiteral("RL"), 0), "RL");
    EXPECT_EQ(MakeTerminalLabel(QStringLiteral("RL"), QStringLiteral("JOG"), 0), "RL/JOG");
    // Function ABC is shown as ALM for series 247 only; other series keep the name.
    EXPECT_EQ(MakeTerminalLabel(QStringLiteral("A"), QStringLiteral("ABC"), 247), "A/ALM");
    EXPECT_EQ(MakeTerminalLabel(QStringLiteral("A"), QStringLiteral("ABC"), 37), "A/ABC");
    References().InputTerminals = {{5, QStringLiteral("JOG")}, {5, QStringLiteral("JOG2")}};
    EXPECT_EQ(InputTerminalFunctionName(5), "JOG");
    EXPECT_EQ(InputTerminalFunctionName(6), "Unk");
    EXPECT_EQ(OutputTerminalFunctionName(0), "Unk");
    // References() outlives the test, so the rows must not stay behind for the next one.
    References().InputTerminals.clear();
}

TEST_F(MonitorLookupsTest, TerminalFunctionTablesFromPresentValues)
{
    SystemData().StationTable.Station[2].ModelName.Assign(QStringLiteral("VQ-K340"));
    // The list has to know station 2 before the values are looked up: as the one configured
    // station it owns the first StationParams entry.
    BuildConfiguredStationList();
    SystemData().StationParams.resize(1);
    for (int pr : {180, 181, 182, 183, 184, 185, 186, 190, 191, 192, 193, 194, 195}) {
        // Each value is its parameter number less 170, so a result names its source: 14 comes from
        // 184, 16 from 186 and 25 from 195. The smallest is 10, so the 0 in in[0] and the 9 in
        // in[9] are not read from a parameter.
        SystemData().StationParams[0].Values.push_back(
            {static_cast<std::int16_t>(pr), static_cast<float>(pr - 170), -1.0f});
    }
    float in[12];
    GetInputTerminalFunctions(2, in);
    EXPECT_EQ(in[0], 0.0f);
    EXPECT_EQ(in[2], 14.0f);
    EXPECT_EQ(in[3], 13.0f);
    EXPECT_EQ(in[9], 9.0f);
    EXPECT_EQ(in[11], 16.0f);
    float out[6];
    GetOutputTerminalFunctions(2, out);
    EXPECT_EQ(out[5], 25.0f);
    // An unknown parameter and a station that is not configured both give -1.
    EXPECT_EQ(GetStationParamValue(2, 999), -1.0f);
    EXPECT_EQ(GetStationParamValue(3, 180), -1.0f);
    int flags[32];
    FillStationFlags(flags);
    EXPECT_EQ(flags[2], -1);
    EXPECT_EQ(flags[3], 0);
}

TEST(MonitorUtilitiesTest, BitsAndPadding)
{
    // The answer is 1 or 0, not the masked value. 5 is binary 101, so bit 1 is clear and bit 2 is
    // set. PadRight fills up to the width but does not cut a longer text.
    EXPECT_EQ(IsBitSet(0x40000000, 30), 1);
    EXPECT_EQ(IsBitSet(5, 1), 0);
    EXPECT_EQ(IsBitSet(5, 2), 1);
    EXPECT_EQ(PadRight(QStringLiteral("ab"), 4), "ab  ");
    EXPECT_EQ(PadRight(QStringLiteral("abcdef"), 4), "abcdef");
    EXPECT_EQ(HoldButtonLookFor(true).ForeColor, 255);
    EXPECT_EQ(HoldButtonLookFor(true).TextNo, 2001);
    EXPECT_FALSE(HoldButtonLookFor(false).Bold);
}

}  // namespace
