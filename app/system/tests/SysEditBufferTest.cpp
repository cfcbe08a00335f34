// The edit buffer against the system data: which records Confirmed keeps, and the
// station-table fields it writes.
#include "app/system/SysEditBuffer.h"

#include "SystemFixture.h"

namespace {

using SysEditBufferTest = SystemFixture;

// One system before and after an edit; the stations in `configured` start with 0.75, so an edited
// capacity of 0.75 means no change.
struct EditCase {
    const char* name;
    std::vector<int> configured;
    std::vector<std::pair<int, float>> edited;  // station, capacity (model VQ-K340)
    std::vector<int> marks;                     // kept station per record, -1 fresh
    bool rebuild;
};

// A station with the same capacity before and after keeps its record, and fresh ones are slotted
// in by station number: 2 and 5 edited to 1, 5 and 9 give -1, 5, -1.
TEST_F(SysEditBufferTest, RecordsFollowTheBuffer)
{
    const EditCase cases[] = {
        {"unchanged", {4}, {{4, 0.75f}}, {4}, false},
        {"capacity changed", {4}, {{4, 1.5f}}, {-1}, false},
        {"added and removed", {2, 5}, {{1, 0.75f}, {5, 0.75f}, {9, 0.75f}}, {-1, 5, -1}, false},
        {"only station replaced", {5}, {{7, 0.75f}}, {5, -1}, true},
        {"from nothing", {}, {{3, 0.75f}}, {-1}, false},
        {"last removed", {1, 3}, {{1, 0.75f}}, {1}, false},
    };
    for (const EditCase& c : cases) {
        // Runs the fixture set-up again for each case, as buffer, station table and records would
        // otherwise carry over.
        SetUp();
        for (int s : c.configured) {
            Configure(s, QStringLiteral("VQ-K340"), 0.75f);
        }
        BuildMarkedRecords();
        for (const auto& [s, capacity] : c.edited) {
            EditRow(s, QStringLiteral("VQ-K340"), capacity);
        }
        bool rebuild = false;
        // When 5 is replaced by 7 no station survives; the old record then stays in front of the
        // fresh one and `rebuild` comes back true. Starting from nothing does not set it.
        ApplySystemEdits(SystemConfig().SysEditRows, rebuild);
        EXPECT_EQ(Marks(), c.marks) << c.name;
        EXPECT_EQ(rebuild, c.rebuild) << c.name;
        // The two edit lists must grow and shrink with the records in every case.
        EXPECT_EQ(SystemData().BasicEdit.size(), SystemData().StationParams.size()) << c.name;
        EXPECT_EQ(SystemData().SensorEdit.size(), SystemData().StationParams.size()) << c.name;
    }
}

TEST_F(SysEditBufferTest, OptionsAloneKeepEverything)
{
    Configure(4, QStringLiteral("VQ-K340"), 0.75f, {QStringLiteral("OPT-AX1")});
    BuildMarkedRecords();
    SystemData().StationParams[0].Values = {{1, 5.0f, 6.0f}};
    SystemData().StationParams[0].ProgramPresent[0].Frequency = 12.0f;
    EditRow(4, QStringLiteral("VQ-K340"), 0.75f);
    // Swaps the option of an otherwise unchanged row, which must not cost the station its record
    // or the values in it.
    Row(4).OptionName[0] = QStringLiteral("OPT-RS1");
    bool rebuild = false;
    ApplySystemEdits(SystemConfig().SysEditRows, rebuild);
    ASSERT_EQ(SystemData().StationParams.size(), 1u);
    // 104 is the mark of station 4, 4 + 100.
    EXPECT_EQ(SystemData().StationParams[0].Kobetu1[0], 104);
    EXPECT_FLOAT_EQ(SystemData().StationParams[0].Values.at(0).Present, 5.0f);
    EXPECT_FLOAT_EQ(SystemData().StationParams[0].ProgramPresent[0].Frequency, 12.0f);
}

TEST_F(SysEditBufferTest, StoringPadsAndCutsTheFields)
{
    Row(2).ModelName = QStringLiteral("VQ-K340");
    Row(2).OptionName = {QStringLiteral("OPT-AX1"), QStringLiteral("AN-OPTION-NAME-LONGER-THAN-16"), QString()};
    Row(2).Capacity = 3.7f;
    Row(2).ParamCount = 416;
    Row(2).SwVersion = QStringLiteral("V1.23-LONGTAIL");
    // Configure writes the station table and not the buffer, so row 9 is still empty when the rows
    // are stored.
    Configure(9, QStringLiteral("VQ-L320"), 0.2f);
    StoreSysEditRows(SystemConfig().SysEditRows);
    const StationInfo& e = SystemData().StationTable.Station[2];
    // Model and option names are stored as 16 characters and the version as 8, padded with blanks
    // or cut.
    EXPECT_EQ(e.ModelName.Text(), QStringLiteral("VQ-K340         "));
    EXPECT_EQ(e.OptionName[1].Text(), QStringLiteral("AN-OPTION-NAME-L"));
    EXPECT_EQ(e.OptionName[2].Text(), QString(16, QLatin1Char(' ')));
    EXPECT_EQ(e.SwVersion.Text(), QStringLiteral("V1.23-LO"));
    EXPECT_FLOAT_EQ(e.Capacity, 3.7f);
    EXPECT_EQ(e.ParamCount, 416);
    // A row without a model clears its station.
    EXPECT_TRUE(SystemData().StationTable.Station[9].ModelName.Trimmed().isEmpty());
    EXPECT_FLOAT_EQ(SystemData().StationTable.Station[9].Capacity, -1.0f);
}

TEST_F(SysEditBufferTest, ClearingTheWholeSystem)
{
    Configure(3, QStringLiteral("VQ-K340"), 0.75f);
    BuildConfiguredStationList();
    EditRow(3, QStringLiteral("VQ-K340"), 0.75f);
    ClearSystemEdits();
    EXPECT_EQ(SystemData().ConfiguredCount, 0);
    EXPECT_EQ(SystemData().ConfiguredStations, QStringList{QString()});
    EXPECT_EQ(SystemData().CurrentStation, -1);
    // Both sides must be emptied: a row left in the buffer would bring the station back at the
    // next store.
    EXPECT_TRUE(Row(3).ModelName.isEmpty());
    EXPECT_TRUE(SystemData().StationTable.Station[3].ModelName.Trimmed().isEmpty());
}

}  // namespace
