// The main window going ONLINE against simulated drives through both servers:
// its timer polls the stations, the mode label shows the current station's mode,
// a silent station is reported once with message 2001, and OFFLINE stops it all.
#include "BoxRecorder.h"
#include "app/core/ConfiguredStations.h"
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/SystemData.h"
#include "app/link/CommLine.h"
#include "app/link/CommSettings.h"
#include "app/link/OnlineState.h"
#include "app/link/PollingService.h"
#include "app/shell/frmMainFlame.h"
#include "platform/com/Activation.h"
#include "platform/com/tests/TempRegistry.h"
#include "server/bridge/tests/BridgeServer.h"
#include "tools/drivesim/harness/DrivesimProcess.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

int argc = 1;
char name[] = "shell_tests";
char* argv[] = {name, nullptr};

class MainWindowLine : public ::testing::Test {
protected:
    static void SetUpTestSuite() { static QApplication app(argc, argv); }
    void SetUp() override
    {
        ASSERT_EQ(comrt::CallServerRegistration(BridgePath(), false), S_OK);
        ASSERT_EQ(comrt::CallServerRegistration(ProgramFile("libTalInvAut.so"), false), S_OK);
        std::string error;
        drive_ = drivesim::DrivesimProcess::Start({"--station", "0", "--station", "1", "--station", "2"}, error);
        ASSERT_NE(drive_, nullptr) << error;
        drive_->UseAsPort(1);
        LanguageBase = kLanguageEnglish;
        BuildConstantTables();
        drivelink::CommSettings settings;
        settings.TimeOut = 200;
        settings.RetryCount = 2;
        settings.PollInterval = 0.5f;
        drivelink::ReplaceCommSettings(settings);
        for (int n : {0, 1, 2}) {
            StationTable.Station[static_cast<std::size_t>(n)].ModelName.Assign(QStringLiteral("VQ-M4-2.2K"));
        }
        BuildConfiguredStationList();
        CurrentStation = 1;
    }
    void TearDown() override
    {
        drivelink::CommClose();
        CoFreeUnusedLibraries();
        drivelink::ReplaceCommSettings(drivelink::CommSettings{});
        StationTable = SystemHeader();
        BuildConfiguredStationList();
        CurrentStation = 0;
    }

    TempRegistry registry_;
    std::unique_ptr<drivesim::DrivesimProcess> drive_;
};

TEST_F(MainWindowLine, GoesOnlinePollsExcludesASilentStationAndGoesOffline)
{
    BoxRecorder boxes;
    frmMainFlame window;
    EXPECT_FALSE(window.ErrCheckTimer()->isActive());
    EXPECT_EQ(window.ErrCheckTimer()->interval(), 500);

    window.LineControl();
    ASSERT_EQ(OnlineFlag, -1);
    EXPECT_TRUE(window.ErrCheckTimer()->isActive());
    EXPECT_EQ(window.ErrCheckTimer()->interval(), 500);

    ASSERT_EQ(drive_->Command("fault 2 noreply").rfind("ok", 0), 0u);
    for (int tick = 0; tick < 9; ++tick) {
        drivelink::Polling()->PollTick();
    }
    EXPECT_EQ(window.DriveModeLabel()->text(), QStringLiteral("EXT "));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].helpContext, 4001);
    EXPECT_EQ(drivelink::GetStationExcluded(2), -1);

    window.LineControl();
    EXPECT_EQ(OnlineFlag, 0);
    EXPECT_FALSE(window.ErrCheckTimer()->isActive());
    EXPECT_TRUE(window.DriveModeLabel()->text().isEmpty());
    EXPECT_NE(drivelink::Automation(), nullptr);  // the line stays open until the next switch

    window.LineControl();  // ONLINE again clears the exclusions
    EXPECT_EQ(drivelink::GetStationExcluded(2), 0);
    window.LineControl();
}

TEST_F(MainWindowLine, ALineThatCannotOpenKeepsTheProgramOffline)
{
    BoxRecorder boxes;
    TempRegistry nothingRegistered;
    frmMainFlame window;
    window.LineControl();
    EXPECT_EQ(OnlineFlag, 0);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.contains(QStringLiteral("Talbridge")));
    EXPECT_FALSE(window.ErrCheckTimer()->isActive());
}

}  // namespace
