// The tuning parameter dialog's Block Write against a simulated VQ-P340 station: the
// updated values of its rows reach the drive (read back with drivesim's `get`), the
// rows show them as present values, and a row without an updated value is not written.
#include "app/core/ConfiguredStations.h"
#include "app/core/ModelFiles.h"
#include "app/core/Settings.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/diagnosis/testrun/frmATuneDialog1.h"
#include "app/diagnosis/testrun/testsupport/QuietPanel.h"
#include "app/link/ConfigurationProcedures.h"
#include "app/link/LinkSession.h"
#include "app/link/ParameterProcedures.h"
#include "app/link/testsupport/LinkDrive.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"
#include "app/params/StationParamAccess.h"
#include "app/transfer/TransferWindows.h"
#include "grid/GridModel.h"

#include <QPushButton>

#include <cstdlib>
#include <string>

namespace {

// The order in SetUp() matters: the model table must be loaded before the station's entry can take
// its parameter count, and the entry must be filled before the configured list and its parameter
// data are built. The line is opened and the access levels are released after that.
class TuneDialogDrive : public LinkDrive {
protected:
    void SetUp() override
    {
        const char* source = std::getenv("KELDARE_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        Settings().ProgramDir = QString::fromUtf8(source) + QStringLiteral("/data");
        drivesimArguments_ = {"--models", Settings().ProgramDir.toStdString() + "/files/us", "--station",
                              "0:VQ-P340@3.7"};
        LinkDrive::SetUp();
        Settings().InvFilePath = QStringLiteral("*.INE");
        ListModelFiles();
        LoadModelTable();
        StationInfo& entry = SystemData().StationTable.Station[0];
        entry.ModelName.Assign(QStringLiteral("VQ-P340"));
        entry.Capacity = 3.7f;
        // FindModel()'s result is used as an index at once, so the table loaded above must contain
        // VQ-P340.
        entry.ParamCount = static_cast<std::int16_t>(
            ModelTable().Models[static_cast<std::size_t>(FindModel(QStringLiteral("VQ-P340")))].Paramater);
        BuildConfiguredStationList();
        BuildStationParamData(SystemData().ConfiguredCount);
        SystemData().CurrentStation = 0;
        Open();
        ASSERT_EQ(ReleaseAccessLevels(0), 0u);
        LinkSession().OnlineFlag = -1;
    }
    void TearDown() override
    {
        // These tables are program-wide; left filled, they would hand this station's records to
        // the next test.
        ResetLinkSession();
        ResetParams();
        SystemData().StationParams.clear();
        SystemData().ListModified = 0;
        ResetModelTable();
        LinkDrive::TearDown();
        Settings().ProgramDir.clear();
    }
    std::string Get(int paramNo) { return drive_->Command("get 0 " + std::to_string(paramNo)); }

    QuietPanel panel;
    BoxRecorder boxes;
};

TEST_F(TuneDialogDrive, BlockWriteWritesTheUpdatedValuesOfTheRows)
{
    const std::string untouched = Get(83);
    ASSERT_EQ(untouched.rfind("ok", 0), 0u) << untouched;
    // The third argument is the present value, the fourth the updated one. Pr.80 gets 9999 and
    // 3.7, so it is to be written; Pr.83 below gets -1 as its updated value, which means it has
    // none.
    ASSERT_TRUE(SetStationParam(0, 80, 9999.0f, 3.7));
    ASSERT_TRUE(SetStationParam(0, 81, 9999.0f, 4.0));
    ASSERT_TRUE(SetStationParam(0, 71, 0.0f, 3.0));
    ASSERT_TRUE(SetStationParam(0, 96, 0.0f, 1.0));
    (void)SetStationParam(0, 800, 20.0f, 0.0);
    ASSERT_TRUE(SetStationParam(0, 83, 400.0f, -1.0));
    ListHooks hooks = TransferHooks();
    frmATuneDialog1 dialog({panel, hooks});
    GridModel& grid = dialog.Grid();
    ASSERT_EQ(grid.MaxRows(), 8);
    // Text() takes the column first: column 6 holds updated values, column 5 present ones, and row
    // 3 is Pr.80, the third of 9, 71, 80, 81, 83, 84, 96 and 800.
    ASSERT_EQ(grid.Text(6, 3), QStringLiteral("3.70"));

    boxes.answers = {1, 1};
    dialog.WriteButton()->click();

    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(Get(80), "ok raw 370 decimals 2");
    EXPECT_EQ(Get(81), "ok raw 4 decimals 0");
    EXPECT_EQ(Get(71), "ok raw 3 decimals 0");
    EXPECT_EQ(Get(96), "ok raw 1 decimals 0");
    // Zero counts as an updated value: Pr.800 went in with 20 present and 0 updated, and the drive
    // must hold 0.
    EXPECT_EQ(Get(800), "ok raw 0 decimals 0");
    EXPECT_EQ(Get(83), untouched);
    EXPECT_EQ(grid.Text(5, 3), QStringLiteral("3.70"));
    EXPECT_TRUE(grid.Text(6, 3).isEmpty());
    // The write also moves the value inside the record: 1 becomes the present value and the
    // updated one falls back to -1.
    float present = 0.0f;
    float updated = 0.0f;
    ASSERT_TRUE(GetStationParam(0, 96, present, &updated));
    EXPECT_EQ(present, 1.0f);
    EXPECT_EQ(updated, -1.0f);
}

}  // namespace
