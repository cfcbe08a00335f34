// Every monitor code of the shipped monitor-item table, asked of a simulated drive of
// every shipped model, answers in the unit the table gives the item for the series.
#include "modelfile/CommaItems.h"
#include "tools/drivesim/Drive.h"
#include "tools/drivesim/ModelFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace drivesim {
namespace {

struct TableRow {
    int item = 0;
    std::string unit;
    int mask = 0;
    int code = 0;
    int series = 0;
};

std::filesystem::path ShippedFolder()
{
    const char* source = std::getenv("KELDARE_SOURCE_DIR");
    return std::filesystem::path(source == nullptr ? "." : source) / "data" / "files" / "us";
}

std::vector<TableRow> ShippedMonitorItems()
{
    std::ifstream file(ShippedFolder() / "MONIDATE.TBL", std::ios::binary);
    std::vector<TableRow> rows;
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::vector<std::string> f = SplitCommaLine(line);
        if (f.size() == 8)
            rows.push_back({std::stoi(f[0]), f[2], std::stoi(f[3]), std::stoi(f[6]), std::stoi(f[7])});
    }
    return rows;
}

// The unit the program shows for an item on a series: the series' own row, or the
// common row where the series has none or its unit is empty; nothing for an item the
// series does not offer.
std::map<int, const TableRow*> ItemsOfSeries(const std::vector<TableRow>& rows, int series)
{
    std::map<int, const TableRow*> items;
    for (const TableRow& row : rows) {
        if (row.series == 0 && !items.count(row.item))
            items[row.item] = &row;
    }
    for (const TableRow& row : rows) {
        if (row.series == series && series != 0)
            items[row.item] = row.unit.empty() && items.count(row.item) ? items[row.item] : &row;
    }
    for (auto it = items.begin(); it != items.end();)
        it = it->second->mask == 0 ? items.erase(it) : std::next(it);
    return items;
}

// The instruction of a monitor read: numbers below 7 in the short form, the others
// in the long one, as the drive link asks.
std::string MonitorInstruction(int number)
{
    return Hex(static_cast<std::uint32_t>(number < 7 ? 0x0600 + number : 0x0670 + number), 4);
}

const std::map<int, std::string> kUnitTexts = {{0, ""},  {1, "Hz"}, {2, "A"},     {3, "V"},
                                               {4, "s"}, {5, "%"},  {6, "kW"},    {7, "r/min"},
                                               {11, "hr"}};

TEST(MonitorUnits, EveryTableCodeAnswersInTheItemsUnit)
{
    std::string note;
    const std::vector<StationModel> models = LoadModelFolder(ShippedFolder().string(), note);
    ASSERT_EQ(models.size(), 12u) << note;
    const std::vector<TableRow> rows = ShippedMonitorItems();
    ASSERT_GE(rows.size(), 40u);
    const Clock::time_point now = Clock::now();
    for (const StationModel& model : models) {
        Drive drive(model, now);
        const std::map<int, const TableRow*> items = ItemsOfSeries(rows, model.modelCode);
        ASSERT_GE(items.size(), 20u) << model.name;
        for (const auto& [item, row] : items) {
            Request request;
            request.station = 0;
            request.stationText = "00";
            request.instruction = MonitorInstruction(row->code - 1536);
            request.sumOk = request.wellFormed = true;
            const Reply reply = drive.Handle(request, now);
            ASSERT_EQ(reply.kind, Reply::Kind::Data) << model.name << " " << item;
            ASSERT_EQ(reply.data.size(), 8u) << model.name << " " << item;
            std::uint32_t attribute = 0;
            ASSERT_TRUE(ParseHex(reply.data.substr(6, 2), attribute));
            const auto text = kUnitTexts.find(static_cast<int>(attribute & 0x1F));
            ASSERT_NE(text, kUnitTexts.end()) << model.name << " " << item;
            EXPECT_EQ(text->second, row->unit) << model.name << " item " << item;
        }
    }
}

TEST(MonitorUnits, BuiltInFanModelHasThePowerCostParameter)
{
    const StationModel* fan = FindModel(BuiltinModels(), "VQ-M4-2.2K");
    ASSERT_NE(fan, nullptr);
    EXPECT_NE(fan->Find(896), nullptr);
}

}  // namespace
}  // namespace drivesim
