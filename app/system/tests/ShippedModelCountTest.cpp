// The parameter count a station gets from the shipped model files: VQ-M440 is
// split over two files by capacity, and each station takes the count of the file
// that fits its own capacity, whatever was chosen before.
#include "app/system/ChosenModel.h"
#include "app/system/DriveIdentityCheck.h"

#include "SystemFixture.h"

#include <cstdlib>

namespace {

// Works on the shipped model files instead of the fixture's made-up models; station n of the first
// grid sits in row n + 1.
class ShippedModelCountTest : public SystemFixture {
protected:
    void SetUp() override
    {
        SystemFixture::SetUp();
        const char* source = std::getenv("KELDARE_SOURCE_DIR");
        // Without the source directory there is nothing to load, and a fatal failure in SetUp
        // makes gtest skip the test body.
        ASSERT_NE(source, nullptr);
        Settings().ProgramDir = QString::fromUtf8(source) + QStringLiteral("/data");
        Settings().InvFilePath = QStringLiteral("*.INE");
        // Drops the models the base SetUp added, so the searches below run on the loaded files
        // alone.
        ResetModelTable();
        ListModelFiles();
        LoadModelTable();
        model_ = FindModel(QStringLiteral("VQ-M440"));
        ASSERT_NE(model_, 99);
    }
    void TearDown() override
    {
        // The settings outlive the test, so the path is cleared before the next one runs.
        Settings().ProgramDir.clear();
        SystemFixture::TearDown();
    }
    void Choose(int g, int row, float capacity)
    {
        ModelChoice& chosen = SystemConfig().Chosen;
        chosen.Model = model_;
        chosen.Capacity = FindCapacity(model_, capacity);
        // 99 means the capacity was not found; the assertion leaves just this helper, and the
        // calling test goes on.
        ASSERT_NE(chosen.Capacity, 99) << capacity;
        chosen.Options = {99, 99, 99};
        ApplyChosenModel(grids_, g, row);
    }
    int model_ = 99;
};

TEST_F(ShippedModelCountTest, EachStationTakesTheCountOfItsOwnFile)
{
    Choose(0, 1, 75.0f);
    Choose(0, 2, 2.2f);
    EXPECT_EQ(Row(0).ParamCount, 641);
    EXPECT_EQ(Row(1).ParamCount, 612);
    // Going back to 75 after 2.2 must give 641 again and leave the 612 of station 1 alone.
    Choose(0, 3, 75.0f);
    EXPECT_EQ(Row(1).ParamCount, 612);
    EXPECT_EQ(Row(2).ParamCount, 641);
}

TEST_F(ShippedModelCountTest, AdoptedStationsToo)
{
    DriveIdentityTable table;
    for (DriveIdentityRec& r : table) {
        // No entry starts with result 0, so the two stations overwritten below stand out as the
        // ones that answered.
        r.Result = 0x80010101u;
    }
    for (const auto& [s, capacity] : {std::pair{3, 2.2f}, std::pair{4, 90.0f}}) {
        table[static_cast<std::size_t>(s)] = {QStringLiteral("VQ-M440"), capacity, {}, 0, -1};
    }
    const SystemHeader adopted = AdoptedStationTable(SystemHeader(), table);
    EXPECT_EQ(adopted.Station[3].ParamCount, 612);
    EXPECT_EQ(adopted.Station[4].ParamCount, 641);
}

}  // namespace
