// The main window going ONLINE against simulated drives through both servers:
// its timer polls the stations, the mode label shows the current station's mode,
// a silent station is reported once with message 2001, and OFFLINE stops it all.
#include "BoxRecorder.h"
#include "LinkDrive.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/OnlineState.h"
#include "app/link/PollingService.h"
#include "app/shell/frmMainFlame.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace {

int argc = 1;
char name[] = "shell_tests";
char* argv[] = {name, nullptr};

class MainWindowLine : public LinkDrive {
protected:
    static void SetUpTestSuite() { static QApplication app(argc, argv); }
    void SetUp() override
    {
        LinkDrive::SetUp();
        CommSettings settings = GetCommSettings();
        settings.PollInterval = 0.5f;
        ReplaceCommSettings(settings);
        Configure({0, 1, 2});
        SystemData().CurrentStation = 1;
    }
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
        Polling()->PollTick();
    }
    EXPECT_EQ(window.DriveModeLabel()->text(), QStringLiteral("EXT "));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].helpContext, 4001);
    EXPECT_EQ(GetStationExcluded(2), -1);

    window.LineControl();
    EXPECT_EQ(OnlineFlag, 0);
    EXPECT_FALSE(window.ErrCheckTimer()->isActive());
    EXPECT_TRUE(window.DriveModeLabel()->text().isEmpty());
    EXPECT_NE(Automation(), nullptr);  // the line stays open until the next switch

    window.LineControl();  // ONLINE again clears the exclusions
    EXPECT_EQ(GetStationExcluded(2), 0);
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
