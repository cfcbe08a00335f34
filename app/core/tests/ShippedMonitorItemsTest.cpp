// The shipped monitor-item table against what its users rely on: codes, the
// no-display item, usage bits and display modes, each series' meter list against
// the meters' full-scale defaults, the health-check items and the trace sources.
#include "app/core/Language.h"
#include "app/core/ModelFiles.h"
#include "app/core/MonitorLookups.h"
#include "app/core/ReferenceData.h"
#include "app/core/ReferenceTables.h"
#include "app/core/SettingsReader.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/DataFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

constexpr int kStation = 3;
// The five usage bits add up to 47; bit 16 is not among them, so a row that has it set fails the
// mask check below.
constexpr int kDisplayBit = 8;
constexpr int kMeterBit = 4;
constexpr int kScopeBit = 2;
constexpr int kHealthBit = 1;
constexpr int kTraceBit = 32;

// The unit a meter position's full-scale default is in: "F" a frequency or a speed
// (Pr.1, Pr.55), else the one unit text the default implies. Series 165 has no
// excitation current, series 69, 85, 170 and 191 only the first items.
using Column = std::vector<const char*>;
// An entry's index is the position in the meter list, and position 0 is the no-display item, which
// has no unit.
const Column kVectorColumn = {"", "F", "A", "V", "F", "Hz", "%", "V", "%", "%", "%", "A", "%", "%", "%", "kW"};
const Column kFanColumn = {"", "F", "A", "V", "F", "r/min", "V", "%", "kW", "kW", "%", "%", "kW", "%", "%"};
// One entry longer than kFanColumn, with a second % before the first kW, so every later position
// moves up by one.
const Column kLargeFanColumn = {"", "F", "A", "V", "F", "r/min", "V", "%", "%", "kW", "kW", "%", "%", "kW", "%", "%"};
const Column kOtherColumn = {"", "F", "A", "V", "F", "r/min", "%", "V", "%", "%", "kW", "kW", "%", "A"};

Column MeterColumn(int series, float capacity)
{
    switch (series) {
    case 37:
        return kVectorColumn;
    case 247:
        // The limit itself belongs to the shorter list: 55 gives 15 entries, 75 gives 16.
        return capacity > 55.0f ? kLargeFanColumn : kFanColumn;
    case 69:
    case 85:
    case 170:
        // Keeps the first three positions: no display, a frequency or speed, and a current.
        return Column(kOtherColumn.begin(), kOtherColumn.begin() + 3);
    case 191:
        return Column(kOtherColumn.begin(), kOtherColumn.begin() + 4);
    case 165:
        // Drops only the last entry, the A, which leaves 13 of the 14 positions.
        return Column(kOtherColumn.begin(), kOtherColumn.end() - 1);
    default:
        return kOtherColumn;
    }
}

// The unit of each trace source as the trace of series 37 scales it.
const std::map<int, const char*> kTraceUnits = {
    {1, "r/min"}, {5, "r/min"}, {57, "r/min"}, {2, "A"},  {11, "A"},  {18, "A"},  {50, "A"},  {51, "A"},
    {52, "A"},    {53, "A"},    {34, "kW"},    {3, "V"},  {8, "V"},   {12, "V"},  {54, "V"},  {55, "V"},
    {56, "V"},    {6, "Hz"},    {7, "%"},      {17, "%"}, {32, "%"},  {33, "%"},  {36, "%"},  {9, "%"},
    {10, "%"},    {21, "%"},    {24, "%"},     {4, ""},   {15, ""},   {16, ""},   {19, ""},   {20, "hr"},
    {22, ""},     {23, "hr"},   {35, ""}};

class ShippedMonitorItemsTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.CopyShippedData());
        Settings().LanguageBase = GetParam();
        ReadSettings();
        int errNo = 0;
        ASSERT_EQ(ReadAllReferenceTables(errNo), 0) << errNo;
        DataFolder::LoadModels();
        // The tests loop over the models and would pass without checking anything if the table
        // were empty.
        ASSERT_EQ(ModelTable().Models.size(), 11u);
    }

    // Configures the test station as that model at that capacity.
    static int Configure(const ModelInfo& model, float capacity)
    {
        // MonitorItemEntries is given only a station number, so the model and capacity have to be
        // written into the global station record before it is called. The lookups by item take the
        // returned series code instead.
        SystemData().StationTable.Station[kStation].ModelName.Assign(model.Name);
        SystemData().StationTable.Station[kStation].Capacity = capacity;
        return GetSeriesCode(model.Name);
    }

    DataFolder folder{GetParam()};
};

TEST_P(ShippedMonitorItemsTest, EveryRowHasItsMonitorCodeAKnownModeAndKnownBits)
{
    const std::set<int> modes = {1, 2, 4, 6, 7, 8, 255};
    std::set<int> seen;
    for (std::size_t i = 0; i < References().MonitorItems.size(); ++i) {
        const MonitorItem& row = References().MonitorItems[i];
        // The code follows from the item number, so item 2 has 1538.
        EXPECT_EQ(row.MonitorCode, 1536 + row.ItemNo) << row.ItemNo;
        EXPECT_TRUE(modes.count(row.DispMode)) << row.ItemNo;
        EXPECT_EQ(row.UseMask & ~(kDisplayBit | kMeterBit | kScopeBit | kHealthBit | kTraceBit), 0) << row.ItemNo;
        EXPECT_FALSE(row.Name.isEmpty()) << row.ItemNo;
        // Only the first row of a run is inserted, so the rows of one item must be neighbours: 5,
        // 5, 6 passes, while 5, 6, 5 fails on the second 5. The health test below relies on this
        // when it skips repeated rows. The test for i == 0 comes first because row i - 1 does not
        // exist there.
        if (i == 0 || References().MonitorItems[i - 1].ItemNo != row.ItemNo) {
            EXPECT_TRUE(seen.insert(row.ItemNo).second) << "rows of item " << row.ItemNo << " stand apart";
        }
    }
    const MonitorItem& first = References().MonitorItems.front();
    EXPECT_EQ(first.ItemNo, 0);
    EXPECT_EQ(first.ModelKey, 0);
    EXPECT_EQ(first.DispMode, 255);
    // The health bit is masked out, so this check holds whether or not the no-display row carries
    // it.
    EXPECT_EQ(first.UseMask & (kDisplayBit | kMeterBit | kScopeBit | kTraceBit),
              kDisplayBit | kMeterBit | kScopeBit | kTraceBit);
    for (const MonitorItem& row : References().MonitorItems) {
        // Mode 255 belongs to item 0 alone.
        EXPECT_TRUE(row.ItemNo == 0 || row.DispMode != 255) << row.ItemNo;
    }
    const std::map<int, int> panels = {{15, 2}, {16, 4}};
    for (const auto& [item, mode] : panels) {
        EXPECT_EQ(GetMonitorItemMode(item, kDisplayBit, 0), mode) << item;
    }
    for (int mode : modes) {
        // The display bit is required too: a mode used only by meter or trace rows would not
        // count.
        EXPECT_TRUE(std::any_of(References().MonitorItems.begin(), References().MonitorItems.end(),
                                [&](const MonitorItem& r) { return r.DispMode == mode && (r.UseMask & kDisplayBit); }))
            << "no data-display item of mode " << mode;
    }
}

// Each usage's list begins with the no-display item, preselected, for every model at
// every capacity; a listed name finds its own item again.
TEST_P(ShippedMonitorItemsTest, EveryListStartsWithTheNoDisplayItemPreselected)
{
    for (const ModelInfo& model : ModelTable().Models) {
        for (float capacity : model.Capacity) {
            const int series = Configure(model, capacity);
            for (int mask : {kDisplayBit, kMeterBit, kScopeBit, kTraceBit}) {
                // Starts at -1 so that a 0 afterwards shows the call has set it.
                int selected = -1;
                const std::vector<MonitorComboEntry> entries = MonitorItemEntries(kStation, mask, selected);
                ASSERT_FALSE(entries.empty()) << model.Name.toStdString() << " " << mask;
                EXPECT_EQ(entries[0].ItemNo, 0) << model.Name.toStdString() << " " << mask;
                EXPECT_EQ(selected, 0) << model.Name.toStdString() << " " << mask;
                for (const MonitorComboEntry& e : entries) {
                    // Searching by name must lead back to the same item, so two items in one list
                    // can't share a name for the same usage and series.
                    EXPECT_EQ(GetMonitorItemNo(e.Name, mask, series), e.ItemNo)
                        << model.Name.toStdString() << " " << e.Name.toStdString();
                    EXPECT_EQ(GetMonitorItemCode(e.ItemNo, mask, series), 1536 + e.ItemNo);
                }
            }
        }
    }
}

// Position by position, a meter's item is in the unit of its full-scale default.
TEST_P(ShippedMonitorItemsTest, MeterListsFitTheFullScaleDefaults)
{
    for (const ModelInfo& model : ModelTable().Models) {
        for (float capacity : model.Capacity) {
            const int series = Configure(model, capacity);
            int selected = -1;
            const std::vector<MonitorComboEntry> entries = MonitorItemEntries(kStation, kMeterBit, selected);
            const Column column = MeterColumn(series, capacity);
            // Both lists must be equally long before column is indexed by the positions of
            // entries.
            ASSERT_EQ(entries.size(), column.size()) << model.Name.toStdString() << " " << capacity;
            for (std::size_t p = 0; p < entries.size(); ++p) {
                const QString unit = GetMonitorItemUnit(entries[p].ItemNo, kMeterBit, series);
                const QString want = QString::fromLatin1(column[p]);
                // "F" accepts either unit, while a plain "Hz" or "r/min" is matched exactly: in
                // the vector column position 1 may be either, but position 5 must be Hz.
                if (want == QLatin1String("F")) {
                    EXPECT_TRUE(unit == QLatin1String("Hz") || unit == QLatin1String("r/min"))
                        << model.Name.toStdString() << " position " << p;
                } else {
                    EXPECT_EQ(unit, want) << model.Name.toStdString() << " " << capacity << " position " << p;
                }
            }
        }
    }
    const ModelInfo& fan = ModelTable().Models[static_cast<std::size_t>(FindModel(QStringLiteral("VQ-M440")))];
    int selected = -1;
    Configure(fan, 55.0f);
    // Taken before the station is configured again, since the list depends on the capacity set at
    // the time of the call.
    const std::vector<MonitorComboEntry> small = MonitorItemEntries(kStation, kMeterBit, selected);
    Configure(fan, 75.0f);
    const std::vector<MonitorComboEntry> large = MonitorItemEntries(kStation, kMeterBit, selected);
    // Item 9 is what separates the two lists: absent at 55, present at 75.
    EXPECT_TRUE(std::none_of(small.begin(), small.end(), [](const MonitorComboEntry& e) { return e.ItemNo == 9; }));
    EXPECT_TRUE(std::any_of(large.begin(), large.end(), [](const MonitorComboEntry& e) { return e.ItemNo == 9; }));
    for (const auto* list : {&small, &large}) {
        EXPECT_TRUE(std::any_of(list->begin(), list->end(), [](const MonitorComboEntry& e) {
            // The mask 255 includes all five usage bits, so the name has to lead to item 50 even
            // when the search is not narrowed to meters.
            return e.ItemNo == 50 && GetMonitorItemNo(e.Name, 255, 247) == 50;
        }));
    }
}

TEST_P(ShippedMonitorItemsTest, HealthItemsBeginWithCurrentVoltageAndBusVoltage)
{
    std::vector<int> codes;
    for (std::size_t i = 0; i < References().MonitorItems.size(); ++i) {
        const int item = References().MonitorItems[i].ItemNo;
        // An item may have several rows; only the first of a run is looked at, so each item adds
        // one code at most.
        if (i > 0 && References().MonitorItems[i - 1].ItemNo == item) {
            continue;
        }
        const int mask = GetMonitorItemMask(item, 0);
        // -1 has to be excluded first: it has every bit set, so -1 & kHealthBit is 1 and the item
        // would pass as a health item.
        if (mask != -1 && (mask & kHealthBit)) {
            const int row = FindMonitorItem(item, 255, 0);
            ASSERT_GE(row, 0);
            codes.push_back(References().MonitorItems[static_cast<std::size_t>(row)].MonitorCode);
        }
    }
    // Guards the begin() + 3 below, which needs at least three codes.
    ASSERT_GE(codes.size(), 3u);
    EXPECT_LE(codes.size(), 9u);
    // These are items 2, 3 and 8 on top of 1536, and their order is that of the table rows.
    EXPECT_EQ(std::vector<int>(codes.begin(), codes.begin() + 3), (std::vector<int>{1538, 1539, 1544}));
}

TEST_P(ShippedMonitorItemsTest, EveryTraceSourceOfTheVectorSeriesHasItsRow)
{
    for (const auto& [code, unit] : kTraceUnits) {
        const int row = FindMonitorItem(code, kTraceBit, 37);
        ASSERT_GE(row, 0) << code;
        // The row found must be the series' own; a row under another key, such as 0, does not
        // satisfy this.
        EXPECT_EQ(References().MonitorItems[static_cast<std::size_t>(row)].ModelKey, 37) << code;
        EXPECT_EQ(GetMonitorItemUnit(code, 255, 37), QString::fromUtf8(unit)) << code;
        EXPECT_FALSE(GetMonitorItemName(code, 255, 37).isEmpty()) << code;
    }
    // Item 38 is not in kTraceUnits, so only its code, 1536 + 38, and its name are checked.
    EXPECT_EQ(GetMonitorItemCode(38, 255, 37), 1574);
    EXPECT_FALSE(GetMonitorItemName(38, 255, 37).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ShippedMonitorItemsTest,
                         ::testing::Values(kLanguageEnglish, kLanguageJapanese));

}  // namespace
