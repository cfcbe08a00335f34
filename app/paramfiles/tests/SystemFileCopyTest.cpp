// Copying another system file's station into each kind of list: the all list cell by
// cell with what the source lacks cleared, a functional tab and Basic Settings 2 left
// alone where the source lacks a parameter, the user-group list, steps and calibration
// pairs by the chosen side, and the range check.
#include "app/paramfiles/SystemFileCopy.h"
#include "ListFilesFixture.h"

#include "app/core/ReferenceData.h"

namespace {

class SystemFileCopyTest : public ListFilesTest {
protected:
    // The station's own record with its present values raised, as another file's station.
    StationData Source()
    {
        StationData file = model.Data();
        for (ParamValue& v : file.Values) {
            v.Present += 1.0f;
        }
        file.UserInitPresent.fill(-1);
        file.UserInitPresent[0] = 7;
        return file;
    }
};

TEST_F(SystemFileCopyTest, AllListTakesTheChosenSideOfEveryParameter)
{
    StationData file = Source();
    file.Values.erase(file.Values.begin() + 1);  // Pr.1 is not in the source
    file.ExtraValues.erase(file.ExtraValues.begin() + 1);
    const SystemCopyResult r = ApplySystemFileStation(window, 0, file, 0);
    EXPECT_FLOAT_EQ(model.Value(0).Updated, 7.0f);
    EXPECT_EQ(window.grid.Text(6, 1), QStringLiteral("7"));
    EXPECT_FLOAT_EQ(model.Value(1).Updated, -1.0f);
    EXPECT_EQ(window.grid.Text(6, 2), QString());
    EXPECT_FLOAT_EQ(model.Value(240).Updated, 10000.0f);
    EXPECT_EQ(r.OutOfRange, 1);  // 10000 is outside Pr.240's ranges
    EXPECT_EQ(model.Data().ProgramUpdated[0].Direction, 1);  // the present step
    EXPECT_FLOAT_EQ(model.Data().ProgramUpdated[0].Frequency, 30.5f);
    EXPECT_FLOAT_EQ(model.Value(902).Updated, 1.0f);
    EXPECT_FLOAT_EQ(ExtraArray(902)[1], 0.5f);
    EXPECT_EQ(SystemData().ListModified, -1);
}

TEST_F(SystemFileCopyTest, UserGroupListAndItsMarker)
{
    // Pr.199 in a model of its own: the list engine's test model.
    ListModelFixture other;
    other.Configure();
    FakeListWindow all;
    SetupGridColumns(all.grid);
    FillAllRows(all, 0, true);
    StationData file = other.Data();
    file.UserInitUpdated.fill(-1);
    file.UserInitUpdated[0] = 3;
    (void)ApplySystemFileStation(all, 0, file, 1);
    EXPECT_EQ(other.Data().UserInitUpdated[0], 3);
    int row = 0;
    for (int r = 1; r <= all.grid.MaxRows(); ++r) {
        if (all.grid.Text(1, r) == QStringLiteral("199")) {
            row = r;
        }
    }
    ASSERT_GT(row, 0);
    EXPECT_EQ(all.grid.Text(5, row), References().ChangedText);
}

TEST_F(SystemFileCopyTest, FunctionalTabAndBasicSettingsTwoKeepWhatTheSourceLacks)
{
    struct TabWindow : FakeListWindow {
        TabWindow() : FakeListWindow(ListKind::Functional, 2) {}
        GridModel other;
        std::vector<GridModel*> Grids() override { return {&other, &grid}; }
    } tab;
    SetupGridColumns(tab.grid);
    tab.grid.SetMaxRows(3);
    model.Value(79).Updated = 4.0f;
    StationData file = Source();
    file.Values[2].ParamNo = 5000;  // Pr.79 is not in the source
    (void)ApplySystemFileStation(tab, 0, file, 0);
    EXPECT_EQ(tab.grid.Text(6, 1), QStringLiteral("7"));
    EXPECT_FLOAT_EQ(model.Value(79).Updated, 4.0f);
    EXPECT_FLOAT_EQ(model.Value(1).Updated, -1.0f);  // not on the tab

    FakeListWindow basic(ListKind::BasicSettings2, 6);
    SetupGridColumns(basic.grid);
    basic.grid.SetMaxRows(2);
    Params().AutoCalcParams = {{1, -1.0f}, {79, -1.0f}};
    (void)ApplySystemFileStation(basic, 0, file, 0);
    EXPECT_EQ(basic.grid.Text(6, 1), QStringLiteral("61"));
    EXPECT_FLOAT_EQ(model.Value(1).Updated, 61.0f);
    EXPECT_FLOAT_EQ(model.Value(79).Updated, 4.0f);
    Params().AutoCalcParams.clear();
}

}  // namespace
