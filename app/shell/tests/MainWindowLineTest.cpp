// The main window going ONLINE against simulated drives through both servers:
// its timer polls the stations, the mode label shows the current station's mode,
// a silent station is reported once with message 2001, and OFFLINE stops it all.
// Going ONLINE shows its progress in a busy window whose Cancel leaves it OFFLINE.
#include "BoxRecorder.h"
#include "LinkDrive.h"
#include "ScopedEnv.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/OnlineState.h"
#include "app/link/PollingService.h"
#include "app/shell/frmMainFlame.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <numeric>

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

    ASSERT_EQ(drive_->Command("fault 2 none").rfind("ok", 0), 0u);
    window.LineControl();  // ONLINE again clears the exclusions of stations that answer
    EXPECT_EQ(boxes.boxes.size(), 1u);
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

QAction* LineButton(const frmMainFlame& window)
{
    return window.findChild<QAction*>(QStringLiteral("cmdLine"));
}

TEST_F(MainWindowLine, CancelInTheBusyWindowLeavesItOfflineAndListsTheSilentStationsInOneBox)
{
    BoxRecorder boxes;
    std::vector<int> all(32);
    std::iota(all.begin(), all.end(), 0);
    Configure(all);  // stations 3 to 31 have no drive
    CommSettings settings = GetCommSettings();
    settings.TimeOut = 100;
    ReplaceCommSettings(settings);
    frmMainFlame window;

    int shownWith = -1;
    QTimer user;
    user.setInterval(0);
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* busy = window.findChild<QProgressDialog*>(QStringLiteral("OnlineProgress"));
        if (busy != nullptr && busy->isVisible() && busy->value() >= 5 && shownWith < 0) {
            shownWith = busy->maximum();
            busy->findChild<QPushButton*>()->click();
        }
    });
    user.start();
    window.LineControl();
    user.stop();

    EXPECT_EQ(shownWith, 32);
    EXPECT_EQ(OnlineFlag, 0);
    EXPECT_EQ(Automation(), nullptr);
    EXPECT_EQ(LineButton(window)->text(), QStringLiteral("OFFLINE"));
    EXPECT_FALSE(window.ErrCheckTimer()->isActive());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].helpContext, 4001);
    EXPECT_TRUE(boxes.boxes[0].message.startsWith(QStringLiteral("Node:3, 4\r\n")))
        << boxes.boxes[0].message.toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindowLine, APortWithNoDeviceGivesMessage1000AndChangesNothing)
{
    BoxRecorder boxes;
    ScopedEnv env;
    env.Set("KELDARE_PORT1", "/dev/keldare-no-such-port");
    frmMainFlame window;
    window.LineControl();
    EXPECT_EQ(OnlineFlag, 0);
    EXPECT_EQ(Automation(), nullptr);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, LoadText(100));
    EXPECT_EQ(LineButton(window)->text(), QStringLiteral("OFFLINE"));
    EXPECT_FALSE(window.ErrCheckTimer()->isActive());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindowLine, ALineThatFailsWhileOnlineIsReportedOnceAndItsStationsLeftOut)
{
    BoxRecorder boxes;
    frmMainFlame window;
    window.LineControl();
    ASSERT_EQ(OnlineFlag, -1);
    drive_.reset();  // the drives' end of the line goes away
    for (int tick = 0; tick < 9; ++tick) {
        Polling()->PollTick();
    }
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, LoadText(1201));
    for (int station : {0, 1, 2}) {
        EXPECT_EQ(GetStationExcluded(station), -1) << station;
    }
    EXPECT_EQ(OnlineFlag, -1);
    EXPECT_EQ(LineButton(window)->text(), QStringLiteral("ONLINE"));
    EXPECT_EQ(window.DriveModeLabel()->text(), QStringLiteral("No Node"));
}

}  // namespace
