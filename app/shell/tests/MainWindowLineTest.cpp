// The main window going ONLINE against simulated drives through both servers:
// its timer polls the stations, the mode label shows the current station's mode (faded
// once its last poll is overdue),
// a silent station is reported once with message 2001 (the VFD status window, open
// meanwhile, asks no drive while that box is up), and OFFLINE stops it all.
// Going ONLINE shows its progress in a busy window whose Cancel leaves it OFFLINE.
// The operation-mode buttons; and no drive started from the PC is left running
// when the program goes OFFLINE or ends, the machine analyzer's included.
#include "app/analyzer/AnalyzerRun.h"
#include "app/analyzer/testsupport/AnalyzerFakes.h"
#include "app/core/ReferenceData.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/diagnosis/widgets/frmStatsChk.h"
#include "app/link/DriveRuns.h"
#include "app/link/LinkSession.h"
#include "app/link/OperationProcedures.h"
#include "app/link/ParameterProcedures.h"
#include "app/link/PollingService.h"
#include "app/link/ResultCodes.h"
#include "app/link/ResultTexts.h"
#include "app/link/testsupport/LinkDrive.h"
#include "app/link/testsupport/LoopProbe.h"
#include "app/link/testsupport/RunsClock.h"
#include "app/link/widgets/WaitingLook.h"
#include "app/shell/ChildWindowHost.h"
#include "app/shell/ShellState.h"
#include "app/shell/frmMainFlame.h"
#include "platform/testsupport/ScopedEnv.h"

#include <QApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <QTest>

#include <numeric>
#include <regex>
#include <string>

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
    }
    void TearDown() override
    {
        (void)DriveRuns().StopAll();
        LinkDrive::TearDown();
    }

    // The main window clears the system data as it starts: the stations come after it.
    static void ConfigureStations()
    {
        Configure({0, 1, 2});
        SystemData().CurrentStation = 1;
    }

    // The run command station `n` of drivesim holds: "forward", "reverse" or "stop".
    std::string RunCommandOf(int n)
    {
        const std::string status = drive_->CommandWithOutput("status " + std::to_string(n));
        const std::size_t at = status.find("command ");
        return at == std::string::npos ? std::string()
                                       : status.substr(at + 8, status.find_first_of(" \n", at + 8) - at - 8);
    }

    // Starts station `n` forward from the PC and records its stop, as a test-run window does.
    void StartForwardRun(int n)
    {
        ASSERT_EQ(SendRunCommand(n, 0x21), 0u);
        ASSERT_EQ(RunCommandOf(n), "forward");
        DriveRuns().Register(n, [n] { return SendRunCommand(n, 0); });
    }

    void Send(const std::string& command)
    {
        const std::string answer = drive_->Command(command);
        ASSERT_EQ(answer.rfind("ok", 0), 0u) << command << ": " << answer;
    }
    // The machine analyzer state drivesim reports for station `n` (1 while it excites).
    int AnalyzerStateOf(int n)
    {
        static const std::regex pattern(R"(analyzer state (\d+))");
        const std::string line = drive_->CommandWithOutput("status " + std::to_string(n));
        std::smatch m;
        return std::regex_search(line, m, pattern) ? std::stoi(m[1]) : -1;
    }
    // A machine analyzer run on station `n`, as its run dialog drives it: once the drive
    // excites, the station falls silent and the run is cancelled, so its stop is refused.
    void CancelASilentAnalyzerRun(int n)
    {
        Send("analyzer " + std::to_string(n) + " hold");
        FakeAnalyzerMath math;
        AnalyzerCondRecord cond;
        AnalyzerRun run(AnalyzerLink(), math, cond, DriveRuns(), AnalyzerRun::Inputs{n, 0, 50, 10});
        while (run.Tick() && AnalyzerStateOf(n) != 1) {
        }
        Send("fault " + std::to_string(n) + " noreply");
        run.Cancel();
        while (run.Tick()) {
        }
        ASSERT_TRUE(DriveRuns().RefusedOn(n));
        ASSERT_EQ(AnalyzerStateOf(n), 1);
    }
};

TEST_F(MainWindowLine, GoesOnlinePollsExcludesASilentStationAndGoesOffline)
{
    BoxRecorder boxes;
    frmMainFlame window;
    ConfigureStations();
    // Half a second for a reply: the answering stations, held up by a busy machine, are
    // not to be taken for silent ones beside station 2.
    CommSettings settings = GetCommSettings();
    settings.TimeOut = 500;
    ReplaceCommSettings(settings);
    EXPECT_EQ(Shell().UiReady, -1);
    EXPECT_FALSE(window.ErrCheckTimer()->isActive());
    EXPECT_EQ(window.ErrCheckTimer()->interval(), 500);

    window.LineControl();
    ASSERT_EQ(LinkSession().OnlineFlag, -1);
    EXPECT_TRUE(window.ErrCheckTimer()->isActive());
    EXPECT_EQ(window.ErrCheckTimer()->interval(), 500);

    ASSERT_EQ(drive_->Command("fault 2 noreply").rfind("ok", 0), 0u);
    // Each poll of station 2 past the wait after its last missed attempt.
    RunsClock clock;
    for (int tick = 0; tick < 24 && boxes.boxes.empty(); ++tick) {
        clock.PastSilentWait();
        Polling()->PollTick();
    }
    EXPECT_EQ(window.DriveModeLabel()->text(), QStringLiteral("EXT "));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].helpContext, 4001);
    EXPECT_EQ(GetStationExcluded(2), -1);

    window.LineControl();
    EXPECT_EQ(LinkSession().OnlineFlag, 0);
    EXPECT_FALSE(window.ErrCheckTimer()->isActive());
    EXPECT_TRUE(window.DriveModeLabel()->text().isEmpty());
    EXPECT_NE(Automation(), nullptr);  // the line stays open until the next switch

    ASSERT_EQ(drive_->Command("fault 2 none").rfind("ok", 0), 0u);
    window.LineControl();  // ONLINE again clears the exclusions of stations that answer
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(GetStationExcluded(2), 0);
    window.LineControl();
}

// The mode label shows the current station's mode faded, with the waiting tooltip,
// once its last good poll is more than three seconds old (three polling times are
// less), also while the polling timer is held: the main window's age checks look at
// it. A fresh poll shows it live again; OFFLINE empties it, not faded.
TEST_F(MainWindowLine, TheModeLabelShowsAnOverduePollWaitingUntilAFreshOne)
{
    BoxRecorder boxes;
    frmMainFlame window;
    ConfigureStations();
    window.LineControl();
    ASSERT_EQ(LinkSession().OnlineFlag, -1);
    window.ErrCheckTimer()->stop();
    RunsClock clock;
    QLabel& label = *window.DriveModeLabel();
    Polling()->PollTick();
    EXPECT_EQ(label.text(), QStringLiteral("EXT "));
    EXPECT_FALSE(ShownWaiting(label));
    clock.now += 3001;
    EXPECT_TRUE(QTest::qWaitFor([&label] { return ShownWaiting(label); }, 5000));
    EXPECT_EQ(label.toolTip(), WaitingTip());
    EXPECT_EQ(label.text(), QStringLiteral("EXT "));
    Polling()->PollTick();
    EXPECT_FALSE(ShownWaiting(label));
    EXPECT_TRUE(label.toolTip().isEmpty());
    clock.now += 3001;
    Polling()->ShowModeAge();
    ASSERT_TRUE(ShownWaiting(label));
    window.LineControl();
    EXPECT_EQ(LinkSession().OnlineFlag, 0);
    EXPECT_TRUE(label.text().isEmpty());
    EXPECT_FALSE(ShownWaiting(label));
    EXPECT_TRUE(boxes.boxes.empty());
}

// While the box of a silent station is open its event loop runs the VFD status
// window's timer, but no tick asks a drive: the box is answered at once.
TEST_F(MainWindowLine, TheVfdStatusWindowAsksNoDriveWhileTheBoxOfASilentStationIsOpen)
{
    BoxRecorder boxes;
    struct KeptItems {
        std::vector<MonitorItem> items = References().MonitorItems;
        ~KeptItems() { References().MonitorItems = items; }
    } kept;
    References().MonitorItems = {{2, QStringLiteral("Output current"), QStringLiteral("A"), 1, 0, 0, 1538, 0},
                                 {3, QStringLiteral("Output voltage"), QStringLiteral("V"), 1, 0, 0, 1539, 0}};
    frmMainFlame window;
    ConfigureStations();
    // Half a second for a reply, so that only station 2 is taken for silent.
    CommSettings settings = GetCommSettings();
    settings.TimeOut = 500;
    ReplaceCommSettings(settings);
    window.show();
    window.LineControl();
    ASSERT_EQ(LinkSession().OnlineFlag, -1);
    window.OpenChild(11);
    auto* status = qobject_cast<frmStatsChk*>(window.Children().WindowOf(11));
    ASSERT_NE(status, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([status] { return status->Timer().isActive(); }, 5000));
    int ticks = 0;
    QObject::connect(&status->Timer(), &QTimer::timeout, [&ticks] { ++ticks; });

    bool ticked = false;
    long received = -1;
    SetMessageBoxPresenter([&](const MessageBoxRequest& box) {
        boxes.boxes.push_back(box);
        Send("traffic reset");
        const int before = ticks;
        ticked = QTest::qWaitFor([&] { return ticks >= before + 3; }, 10000);
        received = ReceivedBy(0) + ReceivedBy(1) + ReceivedBy(2);
        return 1;
    });
    Send("fault 2 noreply");
    RunsClock clock;
    for (int tick = 0; tick < 24 && boxes.boxes.empty(); ++tick) {
        clock.PastSilentWait();
        Polling()->PollTick();
    }
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].helpContext, 4001);
    EXPECT_TRUE(ticked);
    EXPECT_EQ(received, 0);
    EXPECT_EQ(GetStationExcluded(2), -1);
    window.LineControl();
}

TEST_F(MainWindowLine, OnlineReleasesTheAccessLevelsOfEveryStation)
{
    BoxRecorder boxes;
    frmMainFlame window;
    ConfigureStations();
    // Before ONLINE a parameter clear is refused: the access levels are locked.
    Open();
    EXPECT_NE(ClearParameters(0, 0), 0u);
    window.LineControl();
    ASSERT_EQ(LinkSession().OnlineFlag, -1);
    for (int station : {0, 1, 2}) {
        EXPECT_EQ(ClearParameters(station, 0), 0u) << station;
    }
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_TRUE(window.Strips().ModeButtons[1]->isEnabled());
    EXPECT_EQ(window.Strips().LineButton->text(), QStringLiteral("&ONLINE"));
    window.LineControl();
    EXPECT_FALSE(window.Strips().ModeButtons[1]->isEnabled());
    EXPECT_EQ(window.Strips().LineButton->text(), QStringLiteral("&OFFLINE"));
}

TEST_F(MainWindowLine, ASilentStationIsReportedAndOnlineStillCompletes)
{
    BoxRecorder boxes;
    frmMainFlame window;
    ConfigureStations();
    ASSERT_EQ(drive_->Command("fault 2 noreply").rfind("ok", 0), 0u);
    window.LineControl();
    EXPECT_EQ(LinkSession().OnlineFlag, -1);
    EXPECT_TRUE(window.ErrCheckTimer()->isActive());
    ASSERT_GE(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.contains(QStringLiteral("2"))) << boxes.boxes[0].message.toStdString();
    window.LineControl();
}

TEST_F(MainWindowLine, APortWithNoDeviceGivesMessage1000AndChangesNothing)
{
    BoxRecorder boxes;
    ScopedEnv env;
    env.Set("KELDARE_PORT1", "/dev/keldare-no-such-port");
    frmMainFlame window;
    ConfigureStations();
    window.LineControl();
    EXPECT_EQ(LinkSession().OnlineFlag, 0);
    EXPECT_EQ(Automation(), nullptr);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, LoadText(100));
    EXPECT_EQ(window.Strips().LineButton->text(), QStringLiteral("&OFFLINE"));
    EXPECT_FALSE(window.ErrCheckTimer()->isActive());
    EXPECT_FALSE(window.Strips().ModeButtons[0]->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindowLine, CancelInTheBusyWindowLeavesItOfflineAndListsTheSilentStationsInOneBox)
{
    BoxRecorder boxes;
    frmMainFlame window;
    std::vector<int> all(32);
    std::iota(all.begin(), all.end(), 0);
    Configure(all);  // stations 3 to 31 have no drive
    // Silent stations cost little, and an answering one a busy machine holds up still
    // answers in time.
    CommSettings settings = GetCommSettings();
    settings.TimeOut = 500;
    ReplaceCommSettings(settings);

    int shownWith = -1;
    QTimer user;
    user.setInterval(0);
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* busy = window.findChild<QProgressDialog*>(QStringLiteral("OnlineProgress"));
        // Taken after station 5's request, which it counts as having come within: 5 is
        // not listed.
        if (busy != nullptr && busy->isVisible() && busy->value() >= 6 && shownWith < 0) {
            shownWith = busy->maximum();
            busy->findChild<QPushButton*>()->click();
        }
    });
    user.start();
    window.LineControl();
    user.stop();

    EXPECT_EQ(shownWith, 32);
    EXPECT_EQ(LinkSession().OnlineFlag, 0);
    EXPECT_EQ(Automation(), nullptr);
    EXPECT_EQ(window.Strips().LineButton->text(), QStringLiteral("&OFFLINE"));
    EXPECT_FALSE(window.ErrCheckTimer()->isActive());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].helpContext, 4001);
    EXPECT_TRUE(boxes.boxes[0].message.startsWith(QStringLiteral("Node:3, 4\r\n")))
        << boxes.boxes[0].message.toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindowLine, TheModeButtonsShowTheModeOrTheRefusal)
{
    BoxRecorder boxes;
    frmMainFlame window;
    ConfigureStations();
    window.LineControl();
    ASSERT_EQ(LinkSession().OnlineFlag, -1);
    window.ChangeDrvMode(1);
    EXPECT_EQ(window.DriveModeLabel()->text(), QStringLiteral("PU"));
    EXPECT_TRUE(window.DriveModeTag().isEmpty());
    EXPECT_TRUE(boxes.boxes.empty());

    ASSERT_EQ(drive_->Command("fault 1 nak 7").rfind("ok", 0), 0u);
    window.ChangeDrvMode(0);
    const QString tag = window.DriveModeTag();
    ASSERT_FALSE(tag.isEmpty());
    EXPECT_LT(tag.toLongLong(), 0);  // the failing code as signed decimal digits
    EXPECT_EQ(window.DriveModeLabel()->text(),
              QString::number(CommErrToMsgNo(static_cast<std::uint32_t>(tag.toLongLong()))));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    window.ShowModeError();
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[1].message, boxes.boxes[0].message);

    ASSERT_EQ(drive_->Command("fault 1 none").rfind("ok", 0), 0u);
    window.ChangeDrvMode(2);
    EXPECT_EQ(window.DriveModeLabel()->text(), QStringLiteral("LNK"));
    EXPECT_TRUE(window.DriveModeTag().isEmpty());
    window.ShowModeError();
    EXPECT_EQ(boxes.boxes.size(), 2u);

    // A silent station is asked the configured attempts, each holding the program one
    // reply time-out at most, the program painted between them.
    ASSERT_EQ(drive_->Command("fault 1 noreply").rfind("ok", 0), 0u);
    ASSERT_EQ(drive_->Command("traffic reset").rfind("ok", 0), 0u);
    LoopProbe probe;
    probe.Start();
    window.ChangeDrvMode(1);
    probe.Stop();
    EXPECT_EQ(probe.MostInATurn(drive_->FaultedTimes(1)), 1) << "longest stall " << probe.LongestStallMs() << " ms";
    EXPECT_EQ(AskedOf(1), GetCommSettings().RetryCount);
    EXPECT_EQ(static_cast<std::uint32_t>(window.DriveModeTag().toLongLong()), kResultTimeout);
    ASSERT_EQ(drive_->Command("fault 1 none").rfind("ok", 0), 0u);
    window.LineControl();
}

TEST_F(MainWindowLine, OfflineStopsADriveStartedFromThePcFirst)
{
    BoxRecorder boxes;
    frmMainFlame window;
    ConfigureStations();
    window.LineControl();
    ASSERT_EQ(LinkSession().OnlineFlag, -1);
    StartForwardRun(1);
    int flagWhenStopped = 0;
    DriveRuns().Register(0, [&flagWhenStopped] {
        flagWhenStopped = LinkSession().OnlineFlag;
        return 0u;
    });
    window.LineControl();
    EXPECT_EQ(LinkSession().OnlineFlag, 0);
    EXPECT_EQ(flagWhenStopped, -1);  // the stops went out while still ONLINE
    EXPECT_EQ(RunCommandOf(1), "stop");
    EXPECT_TRUE(DriveRuns().Empty());
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(MainWindowLine, AStopThatFailsIsReportedAndTheProgramStaysOnline)
{
    BoxRecorder boxes;
    frmMainFlame window;
    ConfigureStations();
    window.LineControl();
    StartForwardRun(1);
    ASSERT_EQ(drive_->Command("fault 1 noreply").rfind("ok", 0), 0u);
    window.LineControl();
    EXPECT_EQ(LinkSession().OnlineFlag, -1);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.contains(
        QStringLiteral("The stop command did not reach the VFD: the motor of station 01 may still run.")))
        << boxes.boxes[0].message.toStdString();
    EXPECT_TRUE(boxes.boxes[0].message.contains(QStringLiteral("stays ONLINE")));
    EXPECT_EQ(window.Strips().LineButton->text(), QStringLiteral("&ONLINE"));
    EXPECT_EQ(DriveRuns().Stations(), std::vector<int>{1});
    EXPECT_FALSE(window.Strips().StopNote->isHidden());
    EXPECT_EQ(window.Strips().StopNote->text(), QStringLiteral("Station 01: stop not taken"));

    // The station answers again: the retries carry the stop (OFFLINE meanwhile sends it
    // no sooner, and says the program stays ONLINE); once taken, OFFLINE goes through.
    ASSERT_EQ(drive_->Command("fault 1 none").rfind("ok", 0), 0u);
    EXPECT_TRUE(QTest::qWaitFor([] { return DriveRuns().Empty(); }, 10000));
    window.LineControl();
    EXPECT_EQ(LinkSession().OnlineFlag, 0);
    EXPECT_EQ(RunCommandOf(1), "stop");
    EXPECT_FALSE(window.Strips().StopNote->isHidden());
    EXPECT_EQ(window.Strips().StopNote->text(), QStringLiteral("Station 01: stop taken"));
}

// A stop the drive answers with a refusal keeps the program ONLINE too: the box says the
// VFD did not take the stop, and once a repeat is taken that it took it.
TEST_F(MainWindowLine, AStopTheDriveRefusesIsToldAsNotTakenAndTheProgramStaysOnline)
{
    BoxRecorder boxes;
    frmMainFlame window;
    ConfigureStations();
    window.LineControl();
    StartForwardRun(1);
    Send("stopfault 1 nak");
    window.LineControl();
    EXPECT_EQ(LinkSession().OnlineFlag, -1);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    const MessageBoxRequest stays = boxes.boxes[0];
    EXPECT_TRUE(stays.message.contains(QStringLiteral(
        "The VFD did not take the stop command: the motor of station 01 may still run.\nThe program stays ONLINE")))
        << stays.message.toStdString();
    Send("stopfault 1 none");
    EXPECT_TRUE(QTest::qWaitFor([] { return DriveRuns().Empty(); }, 10000));
    ASSERT_TRUE(stays.Follow);
    EXPECT_EQ(stays.Follow(), QStringLiteral("The VFD of station 01 took the stop command: the motor stops."));
    window.LineControl();
    EXPECT_EQ(LinkSession().OnlineFlag, 0);
    EXPECT_EQ(RunCommandOf(1), "stop");
}

// The analyzer's refused stop is one like any other: OFFLINE sends it, says so and
// stays ONLINE in a box that says when it was taken; the retries send it until the
// drive takes it and stops exciting; the polling adds no box of its own.
TEST_F(MainWindowLine, AnAnalyzerStopThatFailsKeepsTheProgramOnlineAndIsSentUntilTaken)
{
    BoxRecorder boxes;
    frmMainFlame window;
    ConfigureStations();
    window.LineControl();
    CancelASilentAnalyzerRun(1);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.contains(QStringLiteral("station 01 may still run")));
    EXPECT_EQ(window.Strips().StopNote->text(), QStringLiteral("Station 01: stop not taken"));
    EXPECT_FALSE(window.Strips().StopNote->isHidden());

    window.LineControl();
    EXPECT_EQ(LinkSession().OnlineFlag, -1);
    ASSERT_EQ(boxes.boxes.size(), 2u);
    const MessageBoxRequest stays = boxes.boxes[1];
    EXPECT_TRUE(stays.message.contains(QStringLiteral("station 01 may still run"))) << stays.message.toStdString();
    EXPECT_TRUE(stays.message.contains(QStringLiteral("stays ONLINE")));
    ASSERT_TRUE(stays.Follow);
    EXPECT_EQ(stays.Follow(), stays.message);

    Send("fault 1 none");
    EXPECT_TRUE(QTest::qWaitFor([] { return DriveRuns().Empty(); }, 20000));
    EXPECT_EQ(AnalyzerStateOf(1), 0);
    EXPECT_EQ(stays.Follow(), QStringLiteral("The VFD of station 01 took the stop command: the motor stops."));
    EXPECT_FALSE(window.Strips().StopNote->isHidden());
    EXPECT_EQ(window.Strips().StopNote->text(), QStringLiteral("Station 01: stop taken"));
    EXPECT_EQ(boxes.boxes.size(), 2u);
    window.LineControl();
    EXPECT_EQ(LinkSession().OnlineFlag, 0);
}

// Exit with the analyzer's stop refused by a silent station: the retries carry the stop,
// so the question comes with no request waiting for a time-out and names the station;
// No keeps the program with the stop sent until taken, Yes ends it.
TEST_F(MainWindowLine, ExitWithARefusedAnalyzerStopSendsItAndAsksNamingTheStation)
{
    constexpr int kYes = 6;
    constexpr int kNo = 7;
    for (const int answer : {kNo, kYes}) {
        SCOPED_TRACE(answer == kYes ? "Yes" : "No");
        BoxRecorder boxes;
        auto window = std::make_unique<frmMainFlame>();
        ConfigureStations();
        window->LineControl();
        CancelASilentAnalyzerRun(1);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        const std::string traffic = drive_->CommandWithOutput("traffic 1");
        boxes.answers = {answer};
        const bool closed = window->close();
        ASSERT_EQ(boxes.boxes.size(), 2u);
        EXPECT_TRUE(boxes.boxes[1].message.contains(QStringLiteral("station 01 may still run")))
            << boxes.boxes[1].message.toStdString();
        EXPECT_TRUE(boxes.boxes[1].message.contains(QStringLiteral("End the program anyway?")));
        EXPECT_EQ(drive_->CommandWithOutput("traffic 1"), traffic) << "the stop went again at once";
        EXPECT_EQ(closed, answer == kYes);
        Send("fault 1 none");
        if (answer == kNo) {
            EXPECT_TRUE(QTest::qWaitFor([] { return DriveRuns().Empty(); }, 20000));
            EXPECT_TRUE(window->close());
        } else {
            Open();
            EXPECT_TRUE(DriveRuns().StopAll().empty());
        }
        EXPECT_EQ(AnalyzerStateOf(1), 0);
    }
}

TEST_F(MainWindowLine, ClosingStopsTheRunsBeforeTheLineCloses)
{
    BoxRecorder boxes;
    auto window = std::make_unique<frmMainFlame>();
    ConfigureStations();
    window->LineControl();
    StartForwardRun(2);
    bool lineOpenAtStop = false;
    DriveRuns().Register(0, [&lineOpenAtStop] {
        lineOpenAtStop = Automation() != nullptr;
        return 0u;
    });
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(lineOpenAtStop);
    EXPECT_EQ(Automation(), nullptr);
    EXPECT_EQ(RunCommandOf(2), "stop");
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(MainWindowLine, ALineThatCannotOpenKeepsTheProgramOffline)
{
    BoxRecorder boxes;
    TempRegistry nothingRegistered;
    frmMainFlame window;
    ConfigureStations();
    window.LineControl();
    EXPECT_EQ(LinkSession().OnlineFlag, 0);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.contains(QStringLiteral("Talbridge")));
    EXPECT_FALSE(window.ErrCheckTimer()->isActive());
}

TEST_F(MainWindowLine, ALineThatFailsWhileOnlineIsReportedOnceAndItsStationsLeftOut)
{
    BoxRecorder boxes;
    frmMainFlame window;
    ConfigureStations();
    window.LineControl();
    ASSERT_EQ(LinkSession().OnlineFlag, -1);
    drive_.reset();  // the drives' end of the line goes away
    for (int tick = 0; tick < 9; ++tick) {
        Polling()->PollTick();
    }
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, LoadText(1201));
    for (int station : {0, 1, 2}) {
        EXPECT_EQ(GetStationExcluded(station), -1) << station;
    }
    EXPECT_EQ(LinkSession().OnlineFlag, -1);
    EXPECT_EQ(window.Strips().LineButton->text(), QStringLiteral("&ONLINE"));
    EXPECT_EQ(window.DriveModeLabel()->text(), QStringLiteral("No Node"));
}

}  // namespace
