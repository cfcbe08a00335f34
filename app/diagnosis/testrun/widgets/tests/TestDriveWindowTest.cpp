// The test run window in the main window against simulated drives: every way out of
// a jog sends the stop (key and button release, focus lost, deactivation, close,
// Alt+O before OFFLINE, exit, a station change), and the keys held through it start
// nothing on the new station, marked as repeats or not; a stop the drive does not take is
// reported once, in one box that says so when a retry is taken, shown in the main
// window's note and sent again until taken; a stop to a silent station goes before
// its reads and is sent again once a retry; a start that does not reach the drive is
// said and leaves the button up and the drive stopped; OFFLINE and exit send it again first and
// tell or ask while it is refused (the question saying so once it is taken), and while the
// stop of a silent station is outstanding a key, Alt+O, OFFLINE and exit leave it to the
// retries; reverse on series 85 follows the memory word 00B0;
// Enter writes nothing while OFFLINE; the monitor asks a silent station one attempt
// after its wait, shows its time-out at once and asks nothing while a box is open, and
// reads a slow station's monitors in turn, what fits in one reply time-out a tick,
// and its frequency first during a JOG on it until the motor stands; a monitor value
// read more than three seconds ago shows faded, also while the window is inactive,
// until a fresh read.
// The auto-tuning window opens beside it and follows the station. JOG REV follows the
// station's series and memory word; the entry takes the keys of a number, 9 characters
// at most.
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/testsupport/ShownBoxes.h"
#include "app/core/widgets/ChildScrollArea.h"
#include "app/diagnosis/testrun/HeldKeyGate.h"
#include "app/diagnosis/testrun/widgets/frmAutoTune.h"
#include "app/diagnosis/testrun/widgets/frmTestDrive.h"
#include "app/diagnosis/testrun/testsupport/RecordingTestRunLink.h"
#include "app/link/CommLine.h"
#include "app/link/DriveRuns.h"
#include "app/link/LinkSession.h"
#include "app/link/PeriodicReads.h"
#include "app/link/PollingService.h"
#include "app/link/ResultCodes.h"
#include "app/link/testsupport/LinkDrive.h"
#include "app/link/testsupport/RunsClock.h"
#include "app/link/testsupport/TimerTicks.h"
#include "app/link/widgets/WaitingLook.h"
#include "app/shell/ChildWindowHost.h"
#include "app/shell/frmMainFlame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace {

// Whether a button was drawn down or up, at each of its paints.
class PaintedStates : public QObject {
public:
    explicit PaintedStates(QPushButton* button) : button_(button) { button->installEventFilter(this); }
    std::vector<bool> down;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == button_ && event->type() == QEvent::Paint) {
            down.push_back(button_->isDown());
        }
        return false;
    }

private:
    QPushButton* button_;
};

class TestDriveWindow : public LinkDrive {
protected:
    TestDriveWindow()
    {
        drivesimArguments_ = {"--station", "0:VQ-L3-0.75K", "--station", "1:VQ-N3-3.7K", "--station", "2:VQ-M4-2.2K"};
    }
    // A run a test left refused (the user chose to end with the motor running, the
    // line closed) is forgotten, so its retries reach no later test.
    void TearDown() override
    {
        (void)DriveRuns().StopAll();
        DriveRuns().Forget();
        LinkDrive::TearDown();
    }

    // Opens the main window ONLINE on station `station` with the test run window active.
    frmTestDrive* OpenOnline(frmMainFlame& window, int station)
    {
        const char* models[] = {"VQ-L3-0.75K", "VQ-N3-3.7K", "VQ-M4-2.2K"};
        for (int n = 0; n < 3; ++n) {
            SystemData().StationTable.Station[static_cast<std::size_t>(n)].ModelName.Assign(
                QString::fromLatin1(models[n]));
        }
        BuildConfiguredStationList();
        window.show();
        if (LinkSession().OnlineFlag == 0) {
            window.LineControl();
        }
        SystemData().CurrentStation = station;
        EXPECT_EQ(LinkSession().OnlineFlag, -1);
        window.OpenChild(14);
        auto* form = qobject_cast<frmTestDrive*>(window.Children().WindowOf(14));
        EXPECT_NE(form, nullptr);
        if (form != nullptr) {
            form->Entry()->setText(QStringLiteral("20"));
        }
        return form;
    }

    // The run command station `n` of drivesim holds: "forward", "reverse" or "stop".
    std::string RunCommandOf(int n)
    {
        const std::string status = drive_->CommandWithOutput("status " + std::to_string(n));
        const std::size_t at = status.find("command ");
        return at == std::string::npos ? std::string()
                                       : status.substr(at + 8, status.find_first_of(" \n", at + 8) - at - 8);
    }

    void Ok(const std::string& command) { ASSERT_EQ(drive_->Command(command).rfind("ok", 0), 0u) << command; }

    // A jog on station 0 whose stop the drive refuses (`how`, as drivesim's stopfault
    // takes it): released, reported in one box.
    void RefusedJog(frmTestDrive& form, const std::string& how = "noreply")
    {
        QTest::mousePress(form.JogButton(0), Qt::LeftButton);
        ASSERT_EQ(RunCommandOf(0), "forward");
        Ok("stopfault 0 " + how);
        QTest::mouseRelease(form.JogButton(0), Qt::LeftButton);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        ASSERT_EQ(RunCommandOf(0), "forward");
    }

    // The main window's note of stops not taken shows `text` (nullptr: it is hidden).
    static bool StopNoteShows(const frmMainFlame& window, const char* text)
    {
        const QLabel* note = window.Strips().StopNote;
        if (text == nullptr) {
            return note->isHidden();
        }
        return !note->isHidden() && note->text() == QString::fromUtf8(text);
    }

    BoxRecorder boxes;
};

TEST_F(TestDriveWindow, EachWayOutOfAJogSendsTheStop)
{
    frmMainFlame window;
    frmTestDrive* form = OpenOnline(window, 0);
    ASSERT_NE(form, nullptr);
    QPushButton* fwd = form->JogButton(0);

    // Shift+F5 held in the entry, then released.
    form->Entry()->setFocus();
    QTest::keyPress(form->Entry(), Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(RunCommandOf(0), "forward");
    EXPECT_EQ(DriveRuns().Stations(), std::vector<int>{0});
    QTest::keyRelease(form->Entry(), Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(RunCommandOf(0), "stop");
    EXPECT_TRUE(DriveRuns().Empty());

    // The JOG button held with the mouse, then released.
    QTest::mousePress(fwd, Qt::LeftButton);
    EXPECT_EQ(RunCommandOf(0), "forward");
    QTest::mouseRelease(fwd, Qt::LeftButton);
    EXPECT_EQ(RunCommandOf(0), "stop");

    // Space on the button, the focus then lost (a modal box, another program).
    QTest::keyPress(fwd, Qt::Key_Space);
    EXPECT_EQ(RunCommandOf(0), "forward");
    emit qApp->focusChanged(fwd, nullptr);
    EXPECT_EQ(RunCommandOf(0), "stop");
    EXPECT_EQ(form->Jog().RunningFlag(), 0);

    // Another child window activated.
    QTest::mousePress(fwd, Qt::LeftButton);
    EXPECT_EQ(RunCommandOf(0), "forward");
    window.OpenChild(0);
    EXPECT_EQ(RunCommandOf(0), "stop");
    window.OpenChild(14);

    // Alt+O while jogging: the stop goes out before the line goes OFFLINE.
    QTest::mousePress(fwd, Qt::LeftButton);
    EXPECT_EQ(RunCommandOf(0), "forward");
    QTest::keyClick(fwd, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(LinkSession().OnlineFlag, 0);
    EXPECT_EQ(RunCommandOf(0), "stop");
    EXPECT_TRUE(DriveRuns().Empty());
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(TestDriveWindow, ClosingTheWindowOrTheProgramStopsTheJog)
{
    auto window = std::make_unique<frmMainFlame>();
    frmTestDrive* form = OpenOnline(*window, 0);
    ASSERT_NE(form, nullptr);
    QTest::mousePress(form->JogButton(0), Qt::LeftButton);
    EXPECT_EQ(RunCommandOf(0), "forward");
    window->MdiArea()->currentSubWindow()->close();
    EXPECT_EQ(RunCommandOf(0), "stop");

    form = OpenOnline(*window, 0);
    ASSERT_NE(form, nullptr);
    QTest::keyPress(form->Entry(), Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(RunCommandOf(0), "forward");
    EXPECT_TRUE(window->close());
    EXPECT_EQ(RunCommandOf(0), "stop");
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(TestDriveWindow, AFailedStopIsReportedOnceAndSentAgainUntilTaken)
{
    frmMainFlame window;
    frmTestDrive* form = OpenOnline(window, 0);
    ASSERT_NE(form, nullptr);
    QTest::mousePress(form->JogButton(0), Qt::LeftButton);
    ASSERT_EQ(RunCommandOf(0), "forward");
    Ok("stopfault 0 noreply");
    QTest::mouseRelease(form->JogButton(0), Qt::LeftButton);
    // One box says it: the motor may still run, with the time-out in it.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Communication Error"));
    EXPECT_TRUE(boxes.boxes[0].message.contains(QStringLiteral("station 00 may still run")));
    EXPECT_TRUE(boxes.boxes[0].message.contains(QStringLiteral("\r\n\r\nNode : 0\r\n"))) << boxes.boxes[0].message.toStdString();
    EXPECT_EQ(form->Jog().RunningFlag(), -1);
    EXPECT_FALSE(form->JogButton(0)->isEnabled());
    EXPECT_FALSE(form->JogButton(1)->isEnabled());
    EXPECT_EQ(RunCommandOf(0), "forward");
    EXPECT_TRUE(StopNoteShows(window, "Station 00: stop not taken"));

    Ok("stopfault 0 none");
    EXPECT_TRUE(QTest::qWaitFor([form] { return form->Jog().RunningFlag() == 0; }, 5000));
    EXPECT_EQ(RunCommandOf(0), "stop");
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].Follow().contains(QStringLiteral("took the stop command")));
    EXPECT_TRUE(form->JogButton(0)->isEnabled());
    EXPECT_TRUE(DriveRuns().Empty());
    // The box was answered before: the note says the stop was taken, until the next run.
    EXPECT_TRUE(StopNoteShows(window, "Station 00: stop taken"));
    QTest::mousePress(form->JogButton(0), Qt::LeftButton);
    EXPECT_EQ(RunCommandOf(0), "forward");
    EXPECT_TRUE(StopNoteShows(window, nullptr));
    QTest::mouseRelease(form->JogButton(0), Qt::LeftButton);
    EXPECT_EQ(RunCommandOf(0), "stop");
    EXPECT_TRUE(StopNoteShows(window, nullptr));
}

// The program's own box takes the focus from the active window, and the JOG buttons
// go off under the mouse: however the jog ends, one refused stop is one box.
TEST_F(TestDriveWindow, OneRefusedStopIsOneBoxInTheActiveWindow)
{
    struct Case {
        const char* name;
        std::function<void(frmTestDrive&)> press;
        std::function<void(frmTestDrive&)> release;
    };
    const Case cases[] = {
        {"JOG held with the mouse", [](frmTestDrive& f) { QTest::mousePress(f.JogButton(0), Qt::LeftButton); },
         [](frmTestDrive& f) { QTest::mouseRelease(f.JogButton(0), Qt::LeftButton); }},
        {"Shift+F5 held in the entry",
         [](frmTestDrive& f) {
             f.Entry()->setFocus();
             QTest::keyPress(f.Entry(), Qt::Key_F5, Qt::ShiftModifier);
         },
         [](frmTestDrive& f) { QTest::keyRelease(f.Entry(), Qt::Key_F5, Qt::ShiftModifier); }},
        {"Space held on JOG",
         [](frmTestDrive& f) {
             f.JogButton(0)->setFocus();
             QTest::keyPress(f.JogButton(0), Qt::Key_Space);
         },
         [](frmTestDrive& f) { QTest::keyRelease(f.JogButton(0), Qt::Key_Space); }},
    };
    std::int64_t now = 0;  // the key gate's clock: every press is a fresh one
    frmMainFlame window;
    frmTestDrive* form = OpenOnline(window, 0);
    ASSERT_NE(form, nullptr);
    form->Jog().SetKeyGate(HeldKeyGate(30, [&now] { return now; }));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ShownBoxes shown;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.boxes.clear();
        now += 1000;
        c.press(*form);
        ASSERT_EQ(RunCommandOf(0), "forward");
        Ok("stopfault 0 nak");
        c.release(*form);
        ASSERT_EQ(shown.boxes.size(), 1u);
        EXPECT_TRUE(shown.boxes[0].message.contains(QStringLiteral("station 00 may still run")));
        EXPECT_EQ(RunCommandOf(0), "forward");

        Ok("stopfault 0 none");
        EXPECT_TRUE(QTest::qWaitFor([] { return DriveRuns().Empty(); }, 5000));
        EXPECT_EQ(RunCommandOf(0), "stop");
        EXPECT_EQ(shown.boxes.size(), 1u);
        ASSERT_TRUE(QTest::qWaitFor([form] { return form->JogButton(0)->isEnabled(); }, 5000));
    }
}

// A drive that falls silent while the JOG is held: the monitor times out once a tick,
// the polls of its station go once and wait a few seconds after a time-out, with no
// box of the polling's; the release draws the button up and sends the stop first,
// once, so its refusal, the first box, comes after one time-out, with the note already
// shown; the reads then wait while the stop is sent again once a retry, the station
// kept in the polling, until it is taken; then the station is read again.
TEST_F(TestDriveWindow, AStopToASilentStationGoesFirstAndItsRefusalIsTheFirstBox)
{
    RunsClock clock;
    frmMainFlame window;
    frmTestDrive* form = OpenOnline(window, 0);
    ASSERT_NE(form, nullptr);
    QPushButton* fwd = form->JogButton(0);
    // What one poll and one stop of station 0 send, while the drive answers.
    Ok("traffic 0 reset");
    Polling()->PollTick();
    const long poll = ReceivedBy(0);
    QTest::mousePress(fwd, Qt::LeftButton);
    ASSERT_EQ(RunCommandOf(0), "forward");
    Ok("traffic 0 reset");
    QTest::mouseRelease(fwd, Qt::LeftButton);
    ASSERT_EQ(RunCommandOf(0), "stop");
    const long stop = ReceivedBy(0);
    ASSERT_GT(poll, 0);
    ASSERT_GT(stop, 0);

    QTest::mousePress(fwd, Qt::LeftButton);
    ASSERT_EQ(RunCommandOf(0), "forward");
    Ok("fault 0 noreply");
    form->MonitorTickNow();
    EXPECT_EQ(form->PanelText(0), QStringLiteral("TimeOut"));
    EXPECT_EQ(form->PanelText(1), QStringLiteral("TimeOut"));
    Ok("traffic 0 reset");
    Polling()->PollTick();
    EXPECT_EQ(ReceivedBy(0), 0) << "a poll went right after the monitor's time-out";
    clock.PastSilentWait();
    Polling()->PollTick();
    Polling()->PollTick();
    EXPECT_EQ(ReceivedBy(0), poll) << "a poll of the silent station went more than once";
    EXPECT_TRUE(boxes.boxes.empty());

    bool downAtBox = true;
    bool noteAtBox = false;
    long receivedAtBox = -1;
    SetMessageBoxPresenter([&](const MessageBoxRequest& box) {
        boxes.boxes.push_back(box);
        downAtBox = fwd->isDown();
        noteAtBox = StopNoteShows(window, "Station 00: stop not taken");
        receivedAtBox = ReceivedBy(0);
        return 1;
    });
    Ok("traffic 0 reset");
    QTest::mouseRelease(fwd, Qt::LeftButton);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.contains(QStringLiteral("station 00 may still run")))
        << boxes.boxes[0].message.toStdString();
    EXPECT_FALSE(downAtBox);
    EXPECT_TRUE(noteAtBox);
    ASSERT_GT(GetCommSettings().RetryCount, 1);
    EXPECT_EQ(receivedAtBox, stop) << "the stop to the silent station went more than once";

    // While the stop is outstanding the reads wait, each standing for a missed attempt;
    // the polling neither leaves the station out nor shows a box of its own (the stop's
    // box speaks for it); the stop goes again once a retry.
    EXPECT_EQ(DriveRuns().RetryInterval(), DriveRunRegistry::kSilentRetryInterval);
    Ok("traffic 0 reset");
    for (int tick = 0; tick < 8; ++tick) {
        clock.PastSilentWait();
        Polling()->PollTick();
    }
    form->MonitorTickNow();
    EXPECT_EQ(ReceivedBy(0), 0);
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(Polling()->GetStationExcluded(0), 0);
    DriveRuns().Retry();
    EXPECT_EQ(ReceivedBy(0), stop);
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(RunCommandOf(0), "forward");

    Ok("fault 0 none");
    DriveRuns().Retry();
    EXPECT_EQ(RunCommandOf(0), "stop");
    EXPECT_TRUE(DriveRuns().Empty());
    EXPECT_TRUE(StopNoteShows(window, "Station 00: stop taken"));
    EXPECT_EQ(boxes.boxes.size(), 1u);
    // The station that took its stop is read again at once.
    Polling()->PollTick();
    EXPECT_EQ(Polling()->GetStationExcluded(0), 0);
    EXPECT_GE(Polling()->PolledMode(0), 0);
    form->MonitorTickNow();
    EXPECT_NE(form->PanelText(0), QStringLiteral("TimeOut"));
}

// A start that does not reach the drive, or that the drive refuses, is said in one box;
// the button stays up, and the drive ends stopped (a run command that timed out may have
// been carried out: it is stopped).
TEST_F(TestDriveWindow, AStartThatDoesNotReachTheDriveIsSaidAndTheDriveEndsStopped)
{
    struct Case {
        const char* name;
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        {"the frequency write times out", {"fault 0 late 500"}},
        {"the run command times out, carried out", {"runfault 0 late 500", "stopfault 0 late 0"}},
        {"the run command refused", {"runfault 0 nak"}},
    };
    frmMainFlame window;
    frmTestDrive* form = OpenOnline(window, 0);
    ASSERT_NE(form, nullptr);
    QPushButton* fwd = form->JogButton(0);
    PaintedStates painted(fwd);
    bool downAtBox = true;
    SetMessageBoxPresenter([&](const MessageBoxRequest& box) {
        boxes.boxes.push_back(box);
        downAtBox = fwd->isDown();
        return 1;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.boxes.clear();
        painted.down.clear();
        for (const std::string& fault : c.faults) {
            Ok(fault);
        }
        QTest::mousePress(fwd, Qt::LeftButton);
        // Drawn down while the start waited for the drive, up when its box showed.
        ASSERT_FALSE(painted.down.empty());
        EXPECT_TRUE(painted.down.front());
        EXPECT_FALSE(painted.down.back());
        EXPECT_FALSE(downAtBox);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Communication Error"));
        EXPECT_TRUE(boxes.boxes[0].message.startsWith(QStringLiteral("Node : 0\r\n")))
            << boxes.boxes[0].message.toStdString();
        EXPECT_FALSE(fwd->isDown());
        EXPECT_EQ(form->Jog().RunningFlag(), 0);
        EXPECT_TRUE(DriveRuns().Empty());
        EXPECT_EQ(RunCommandOf(0), "stop");
        QTest::mouseRelease(fwd, Qt::LeftButton);
        for (const char* lift : {"fault 0 none", "runfault 0 none", "stopfault 0 none"}) {
            Ok(lift);
        }
        EXPECT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(RunCommandOf(0), "stop");
    }
}

TEST_F(TestDriveWindow, ClosingTheWindowWithAStopNotTakenLeavesTheNoteInTheMainWindow)
{
    frmMainFlame window;
    frmTestDrive* form = OpenOnline(window, 0);
    ASSERT_NE(form, nullptr);
    RefusedJog(*form);
    window.MdiArea()->currentSubWindow()->close();
    EXPECT_TRUE(QTest::qWaitFor([&window] { return window.Children().WindowOf(14) == nullptr; }, 2000));
    EXPECT_EQ(RunCommandOf(0), "forward");
    EXPECT_TRUE(StopNoteShows(window, "Station 00: stop not taken"));

    Ok("stopfault 0 none");
    EXPECT_TRUE(QTest::qWaitFor([] { return DriveRuns().Empty(); }, 5000));
    EXPECT_EQ(RunCommandOf(0), "stop");
    EXPECT_TRUE(StopNoteShows(window, "Station 00: stop taken"));
}

// A stop the drive refused with an answer goes once more before the end (one that
// timed out is carried by the retries: see the silent station's test above).
TEST_F(TestDriveWindow, ExitWithAStopNotTakenSendsItAgainAndAsksNoKeepingTheProgram)
{
    auto window = std::make_unique<frmMainFlame>();
    frmTestDrive* form = OpenOnline(*window, 0);
    ASSERT_NE(form, nullptr);
    RefusedJog(*form, "nak");
    Ok("traffic 0 reset");

    boxes.answers = {7};  // No
    EXPECT_FALSE(window->close());
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_TRUE(boxes.boxes[1].message.contains(QStringLiteral("station 00 may still run")))
        << boxes.boxes[1].message.toStdString();
    EXPECT_TRUE(boxes.boxes[1].message.endsWith(QStringLiteral("End the program anyway?")));
    EXPECT_EQ(boxes.boxes[1].style, 4 + 48 + 256);  // Yes and No, No the default
    // The stop went out once more (no retry runs while the question is answered at once).
    EXPECT_EQ(drive_->CommandWithOutput("traffic 0").find("in 0 "), std::string::npos)
        << drive_->CommandWithOutput("traffic 0");
    EXPECT_EQ(LinkSession().OnlineFlag, -1);
    EXPECT_NE(window->Children().WindowOf(14), nullptr);
    EXPECT_EQ(RunCommandOf(0), "forward");
    EXPECT_TRUE(form->Jog().RetryActive());

    // The drive takes a retry: the next exit asks nothing and the motor stands.
    Ok("stopfault 0 none");
    EXPECT_TRUE(QTest::qWaitFor([] { return DriveRuns().Empty(); }, 5000));
    EXPECT_TRUE(window->close());
    EXPECT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(RunCommandOf(0), "stop");
}

TEST_F(TestDriveWindow, ExitWithAStopNotTakenEndsWhenTheUserSaysYes)
{
    auto window = std::make_unique<frmMainFlame>();
    frmTestDrive* form = OpenOnline(*window, 0);
    ASSERT_NE(form, nullptr);
    RefusedJog(*form);
    boxes.answers = {6};
    EXPECT_TRUE(window->close());
    EXPECT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(RunCommandOf(0), "forward");  // the user chose to leave it
}

// While the stop of a silent station is outstanding, a key in the test run window,
// Alt+O, the OFFLINE button and Exit send nothing more to it, so none waits for a
// time-out: the retries carry the stop, and OFFLINE and Exit say at once that the
// motor may still run (the line stays open for the retries; No keeps the program).
TEST_F(TestDriveWindow, AStopAskedAgainWhileASilentStationsStopIsOutstandingWaitsForNoTimeOut)
{
    struct Case {
        const char* name;
        std::function<void(frmMainFlame&, frmTestDrive&)> ask;
        const char* box;  // what the box asked says; nullptr: none shows
    };
    const Case cases[] = {
        {"a key in the test run window", [](frmMainFlame&, frmTestDrive& f) { QTest::keyClick(f.Entry(), Qt::Key_A); },
         nullptr},
        {"Alt+O", [](frmMainFlame&, frmTestDrive& f) { QTest::keyClick(f.Entry(), Qt::Key_O, Qt::AltModifier); },
         "stays ONLINE"},
        {"the OFFLINE button",
         [](frmMainFlame& w, frmTestDrive&) { QTest::mouseClick(w.Strips().LineButton, Qt::LeftButton); },
         "stays ONLINE"},
        {"Exit, answered No", [](frmMainFlame& w, frmTestDrive&) { EXPECT_FALSE(w.close()); },
         "End the program anyway?"},
    };
    frmMainFlame window;
    frmTestDrive* form = OpenOnline(window, 0);
    ASSERT_NE(form, nullptr);
    QTest::mousePress(form->JogButton(0), Qt::LeftButton);
    ASSERT_EQ(RunCommandOf(0), "forward");
    Ok("fault 0 noreply");
    QTest::mouseRelease(form->JogButton(0), Qt::LeftButton);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    ASSERT_TRUE(DriveRuns().RetryActive());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = boxes.boxes.size();
        boxes.answers = {7};
        Ok("traffic 0 reset");
        c.ask(window, *form);
        EXPECT_EQ(ReceivedBy(0), 0) << "the stop went again at once";
        ASSERT_EQ(boxes.boxes.size(), before + (c.box != nullptr ? 1 : 0));
        if (c.box != nullptr) {
            EXPECT_TRUE(boxes.boxes.back().message.contains(QStringLiteral("station 00 may still run")));
            EXPECT_TRUE(boxes.boxes.back().message.contains(QString::fromLatin1(c.box)))
                << boxes.boxes.back().message.toStdString();
        }
        EXPECT_EQ(LinkSession().OnlineFlag, -1);
        EXPECT_TRUE(StopNoteShows(window, "Station 00: stop not taken"));
    }
    boxes.answers.clear();

    Ok("fault 0 none");
    EXPECT_TRUE(QTest::qWaitFor([] { return DriveRuns().Empty(); }, 10000));
    EXPECT_EQ(RunCommandOf(0), "stop");
    EXPECT_TRUE(StopNoteShows(window, "Station 00: stop taken"));
}

// The question before the end follows the stop: taken by a retry while it is open, it
// says so and asks plainly whether to end.
TEST_F(TestDriveWindow, TheExitQuestionSaysSoWhenTheStopIsTakenWhileItIsOpen)
{
    auto window = std::make_unique<frmMainFlame>();
    frmTestDrive* form = OpenOnline(*window, 0);
    ASSERT_NE(form, nullptr);
    RefusedJog(*form);
    QString asked;
    QString followed;
    SetMessageBoxPresenter([&](const MessageBoxRequest& box) {
        asked = box.message;
        EXPECT_TRUE(box.Follow);
        if (box.Follow) {
            EXPECT_EQ(box.Follow(), box.message);
            Ok("stopfault 0 none");
            DriveRuns().Retry();  // the timer while the question is up
            followed = box.Follow();
        }
        return 6;
    });
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(asked.endsWith(QStringLiteral("End the program anyway?"))) << asked.toStdString();
    EXPECT_EQ(followed, QStringLiteral("The VFD of station 00 took the stop command: the motor stops.\nEnd the program?"));
    EXPECT_EQ(RunCommandOf(0), "stop");
    EXPECT_TRUE(DriveRuns().Empty());
}

// A stop the drive refused with an answer goes again with Alt+O (one that timed out is
// carried by the retries: see the silent station's test above).
TEST_F(TestDriveWindow, AltOWithAStopNotTakenSaysSoAndStaysOnline)
{
    frmMainFlame window;
    frmTestDrive* form = OpenOnline(window, 0);
    ASSERT_NE(form, nullptr);
    RefusedJog(*form, "nak");
    QTest::keyClick(form->Entry(), Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(LinkSession().OnlineFlag, -1);
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_TRUE(boxes.boxes[1].message.contains(QStringLiteral("station 00 may still run")));
    EXPECT_TRUE(boxes.boxes[1].message.contains(QStringLiteral("stays ONLINE")));
    EXPECT_EQ(RunCommandOf(0), "forward");

    Ok("stopfault 0 none");
    QTest::keyClick(form->Entry(), Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(LinkSession().OnlineFlag, 0);
    EXPECT_EQ(RunCommandOf(0), "stop");
    EXPECT_TRUE(StopNoteShows(window, "Station 00: stop taken"));
    EXPECT_EQ(boxes.boxes.size(), 2u);
}

TEST_F(TestDriveWindow, AStationChangeWhileJoggingStopsTheJogOnItsStationFirst)
{
    struct Case {
        const char* name;
        std::function<void(frmMainFlame&, frmTestDrive&)> change;
    };
    const Case cases[] = {
        {"the spin's arrow", [](frmMainFlame& window, frmTestDrive&) { window.StepStation(true); }},
        {"a station typed into the box",
         [](frmMainFlame& window, frmTestDrive&) {
             window.Strips().StationBox->setText(QStringLiteral("02"));
             window.LeaveStationBox();
         }},
        {"Ctrl+N, then a station typed",
         [](frmMainFlame& window, frmTestDrive& form) {
             QTest::keyClick(form.Entry(), Qt::Key_N, Qt::ControlModifier);
             window.Strips().StationBox->setText(QStringLiteral("02"));
             window.LeaveStationBox();
         }},
    };
    std::int64_t now = 0;  // the key gate's clock; it outlives the window
    frmMainFlame window;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmTestDrive* form = OpenOnline(window, 0);
        ASSERT_NE(form, nullptr);
        form->Jog().SetKeyGate(HeldKeyGate(30, [&now] { return now; }));
        window.Strips().StationBox->setText(QStringLiteral("00"));
        form->Entry()->setFocus();
        QTest::keyPress(form->Entry(), Qt::Key_F5, Qt::ShiftModifier);  // held
        ASSERT_EQ(RunCommandOf(0), "forward");
        c.change(window, *form);
        EXPECT_NE(SystemData().CurrentStation, 0);
        EXPECT_EQ(RunCommandOf(0), "stop");
        // The keys still held auto-repeat, marked as repeats or as pairs of release and
        // press not marked: nothing starts on the new station.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F5, Qt::ShiftModifier, QString(), true);
        QApplication::sendEvent(form->Entry(), &repeat);
        for (int i = 0; i < 10; ++i) {
            now += 33;
            QTest::keyRelease(form->Entry(), Qt::Key_F5, Qt::ShiftModifier);
            QTest::keyPress(form->Entry(), Qt::Key_F5, Qt::ShiftModifier);
        }
        const int station = SystemData().CurrentStation;
        EXPECT_EQ(RunCommandOf(station), "stop");
        EXPECT_EQ(RunCommandOf(0), "stop");
        EXPECT_TRUE(DriveRuns().Empty());
        QTest::keyRelease(form->Entry(), Qt::Key_F5, Qt::ShiftModifier);
        // Let go long enough, a new press runs the new station.
        now += 1000;
        QTest::keyPress(form->Entry(), Qt::Key_F5, Qt::ShiftModifier);
        EXPECT_EQ(RunCommandOf(station), "forward");
        QTest::keyRelease(form->Entry(), Qt::Key_F5, Qt::ShiftModifier);
        EXPECT_EQ(RunCommandOf(station), "stop");
        EXPECT_EQ(RunCommandOf(0), "stop");
        window.Strips().StationBox->setText(QStringLiteral("00"));
        window.LeaveStationBox();
        ASSERT_EQ(form->Jog().Station(), 0);
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(TestDriveWindow, ReverseOnSeries85FollowsTheMemoryWord)
{
    frmMainFlame window;
    Ok("e2rom 1 0xB0 0xFFFF");
    frmTestDrive* form = OpenOnline(window, 1);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->JogButton(1)->isEnabled());
    QTest::mousePress(form->JogButton(1), Qt::LeftButton);
    EXPECT_EQ(RunCommandOf(1), "reverse");
    QTest::mouseRelease(form->JogButton(1), Qt::LeftButton);
    EXPECT_EQ(RunCommandOf(1), "stop");

    Ok("e2rom 1 0xB0 0");
    form->N300_check();
    EXPECT_FALSE(form->JogButton(1)->isEnabled());
    QTest::keyPress(form->Entry(), Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(RunCommandOf(1), "stop");
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, QStringLiteral("The setting value is out of range."));
}

TEST_F(TestDriveWindow, EnterWritesTheFrequencyOnlineAndNothingOffline)
{
    frmMainFlame window;
    frmTestDrive* form = OpenOnline(window, 0);
    ASSERT_NE(form, nullptr);
    form->Entry()->setText(QStringLiteral("12.5"));
    QTest::keyClick(form->Entry(), Qt::Key_Return);
    EXPECT_NE(drive_->CommandWithOutput("status 0").find("set 12.5 "), std::string::npos)
        << drive_->CommandWithOutput("status 0");
    EXPECT_TRUE(boxes.boxes.empty());

    window.LineControl();
    ASSERT_EQ(LinkSession().OnlineFlag, 0);
    form->Entry()->setText(QStringLiteral("33"));
    QTest::keyClick(form->Entry(), Qt::Key_Return);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.startsWith(QStringLiteral("Off line.")));
    EXPECT_NE(drive_->CommandWithOutput("status 0").find("set 12.5 "), std::string::npos);
}

TEST_F(TestDriveWindow, TheMonitorTickShowsTheOutputOfTheRunningDrive)
{
    frmMainFlame window;
    frmTestDrive* form = OpenOnline(window, 0);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->MonitorTimer()->isActive());
    EXPECT_EQ(form->MonitorTimer()->interval(), 100);
    QTest::mousePress(form->JogButton(0), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([form] { return form->AnimationTimer()->isActive(); }, 5000));
    EXPECT_EQ(form->AnimationTimer()->interval(), 63);
    EXPECT_FALSE(form->PanelText(0).isEmpty());
    QTest::mouseRelease(form->JogButton(0), Qt::LeftButton);
}

// The monitor's values carry the time of their read: more than three seconds later
// (thirty ticks of the monitor) they show faded with the waiting tooltip, also while
// the window is inactive and its monitor reads nothing, until a fresh read shows them
// live; a time-out never waits.
TEST_F(TestDriveWindow, AnOverdueMonitorValueShowsWaitingUntilAFreshRead)
{
    RunsClock clock;
    frmMainFlame window;
    frmTestDrive* form = OpenOnline(window, 0);
    ASSERT_NE(form, nullptr);
    const auto waiting = [form] {
        std::vector<bool> panels;
        for (int i = 0; i < 3; ++i) {
            panels.push_back(ShownWaiting(form->PanelLabel(i)));
        }
        return panels;
    };
    const std::vector<bool> none(3, false);
    const std::vector<bool> all(3, true);
    form->MonitorTickNow();
    ASSERT_EQ(form->PanelText(0), QStringLiteral("0.00"));
    EXPECT_EQ(waiting(), none);
    form->Deactivated();
    clock.now += 3000;
    form->ShowAges();
    EXPECT_EQ(waiting(), none);
    clock.now += 1;
    form->ShowAges();
    EXPECT_EQ(waiting(), all);
    EXPECT_EQ(form->PanelLabel(0).toolTip(), WaitingTip());
    EXPECT_EQ(form->PanelText(0), QStringLiteral("0.00")) << "the value stays, faded";
    form->Activated();
    form->MonitorTickNow();
    EXPECT_EQ(waiting(), none);
    EXPECT_TRUE(form->PanelLabel(0).toolTip().isEmpty());

    Ok("fault 0 noreply");
    form->MonitorTickNow();
    clock.now += 60000;
    form->ShowAges();
    EXPECT_EQ(form->PanelText(0), QStringLiteral("TimeOut"));
    EXPECT_EQ(waiting(), none);
    Ok("fault 0 none");
}

// The monitor asks a silent station one attempt a tick and shows the time-out at once;
// until its wait is over the ticks ask it nothing and keep showing the time-out, never
// the values read before; and no tick asks the drive while a box is open.
TEST_F(TestDriveWindow, TheMonitorAsksASilentStationOneAttemptAfterItsWaitAndNotWhileABoxIsOpen)
{
    ASSERT_GT(RetryAttempts(), 1);
    RunsClock clock;
    frmMainFlame window;
    frmTestDrive* form = OpenOnline(window, 0);
    ASSERT_NE(form, nullptr);
    const auto panels = [form](const QString& text) {
        return form->PanelText(0) == text && form->PanelText(1) == text && form->PanelText(2) == text;
    };
    Ok("traffic 0 reset");
    form->MonitorTickNow();
    const long request = ReceivedBy(0) / 3;
    ASSERT_GT(request, 0);
    ASSERT_EQ(ReceivedBy(0), 3 * request);

    Ok("fault 0 noreply");
    Ok("traffic 0 reset");
    form->MonitorTickNow();
    EXPECT_EQ(ReceivedBy(0), request) << "one attempt, and the time-out ends the tick";
    EXPECT_TRUE(panels(QStringLiteral("TimeOut")));
    Ok("fault 0 none");
    Ok("traffic 0 reset");
    form->MonitorTickNow();
    EXPECT_EQ(ReceivedBy(0), 0) << "asked before its wait";
    EXPECT_TRUE(panels(QStringLiteral("TimeOut")));
    clock.PastSilentWait();
    form->MonitorTickNow();
    EXPECT_EQ(ReceivedBy(0), 3 * request);
    EXPECT_EQ(form->PanelText(0), QStringLiteral("0.00"));

    long inBox = -1;
    SetMessageBoxPresenter([&](const MessageBoxRequest& box) {
        boxes.boxes.push_back(box);
        const long before = ReceivedBy(0);
        form->MonitorTickNow();
        inBox = ReceivedBy(0) - before;
        return 1;
    });
    (void)DisplayMsgbox(QStringLiteral("box"));
    EXPECT_EQ(inBox, 0);
}

// Stations that answer late, within a reply time-out of a second.
class SlowTestDriveWindow : public TestDriveWindow {
protected:
    SlowTestDriveWindow() { replyTimeOut_ = 1000; }
};

// A station that answers 0.8 s late: a tick of the monitor asks it for one monitor,
// what fits in one reply time-out, and the next tick goes on from the monitor after
// it; a panel whose turn has not come keeps what it showed, and every monitor is read
// once a round.
TEST_F(SlowTestDriveWindow, TheMonitorReadsASlowStationOneMonitorATickInTurn)
{
    frmMainFlame window;
    frmTestDrive* form = OpenOnline(window, 0);
    ASSERT_NE(form, nullptr);
    form->MonitorTimer()->stop();
    TimerTicks ticks;
    Ok("fault 0 late 800");
    // The panels read so far at each tick.
    const std::vector<std::vector<bool>> read = {
        {true, false, false}, {true, true, false}, {true, true, true}, {true, true, true}};
    for (std::size_t t = 0; t < read.size(); ++t) {
        Ok("traffic reset");
        ticks.Run(form, [form] { form->MonitorTickNow(); });
        EXPECT_EQ(RequestsTo(0), 1) << "tick " << t;
        for (int panel = 0; panel < 3; ++panel) {
            const QString shown = form->PanelText(panel);
            EXPECT_EQ(!shown.isEmpty(), read[t][static_cast<std::size_t>(panel)]) << "tick " << t << " panel " << panel;
            EXPECT_NE(shown, QStringLiteral("TimeOut")) << "tick " << t << " panel " << panel;
        }
    }
    EXPECT_EQ(form->PanelText(0), QStringLiteral("0.00"));
    EXPECT_TRUE(boxes.boxes.empty());
}

// The values station `n` gave for instruction `code` since the last traffic reset.
long ReadsOf(drivesim::DrivesimProcess& drive, int n, const std::string& code)
{
    const std::string reads = drive.CommandWithOutput("reads " + std::to_string(n));
    const std::size_t at = reads.find("read " + code + " ");
    return at == std::string::npos ? 0 : std::stol(reads.substr(at + 6 + code.size()));
}

// A JOG on a station that answers 0.8 s late, the monitor on its own timer: while the
// button is held the monitors go before the other windows' slow reads, the frequency
// first and the current and the voltage in turn, each within five seconds; the stop
// goes out on the release, and the frequency goes on being read until the panel shows
// the motor standing.
TEST_F(SlowTestDriveWindow, DuringAJogOnASlowStationTheMonitorFollowsTheFrequencyUntilTheMotorStands)
{
    constexpr char kFrequency[] = "0601";
    frmMainFlame window;
    frmTestDrive* form = OpenOnline(window, 0);
    ASSERT_NE(form, nullptr);
    QTest::mousePress(form->JogButton(0), Qt::LeftButton);
    ASSERT_EQ(RunCommandOf(0), "forward");
    Ok("fault 0 late 800");
    Ok("traffic reset");
    QTest::qWait(8000);
    const long frequencies = ReadsOf(*drive_, 0, kFrequency);
    EXPECT_GE(frequencies, 2) << drive_->CommandWithOutput("reads 0");
    EXPECT_GE(ReadsOf(*drive_, 0, "0602"), 1) << drive_->CommandWithOutput("reads 0");
    EXPECT_GE(ReadsOf(*drive_, 0, "0603"), 1) << drive_->CommandWithOutput("reads 0");
    EXPECT_NE(form->PanelText(0), QStringLiteral("0.00"));
    QTest::mouseRelease(form->JogButton(0), Qt::LeftButton);
    EXPECT_EQ(RunCommandOf(0), "stop");
    EXPECT_TRUE(QTest::qWaitFor([this] { return drive_->CommandWithOutput("status 0").find(" output 0 Hz") !=
                                                std::string::npos; },
                                20000));
    EXPECT_TRUE(QTest::qWaitFor([form] { return form->PanelText(0) == QStringLiteral("0.00"); }, 5000))
        << form->PanelText(0).toStdString();
    EXPECT_TRUE(boxes.boxes.empty());
}

// A JOG pressed on a station that answers 0.9 s late: the run's first monitor read is
// the frequency, then the current and the voltage; once let go the frequency is read
// until the motor stands, and the panel shows 0.00 within 2 s of the drive's
// standstill.
TEST_F(SlowTestDriveWindow, AJogOnASlowStationShowsItsFrequencyFirstAndItsStandstillSoon)
{
    constexpr char kFrequency[] = "0601";
    frmMainFlame window;
    frmTestDrive* form = OpenOnline(window, 0);
    ASSERT_NE(form, nullptr);
    Ok("fault 0 late 900");
    // The window has read its monitors on the slow station before the press.
    ASSERT_TRUE(QTest::qWaitFor([form] { return !form->PanelText(2).isEmpty(); }, 20000));
    QTest::mousePress(form->JogButton(0), Qt::LeftButton);
    ASSERT_EQ(RunCommandOf(0), "forward");
    Ok("traffic reset");
    const auto monitorReads = [this, &kFrequency] {
        return ReadsOf(*drive_, 0, kFrequency) + ReadsOf(*drive_, 0, "0602") + ReadsOf(*drive_, 0, "0603");
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return monitorReads() > 0; }, 5000));
    EXPECT_EQ(ReadsOf(*drive_, 0, kFrequency), 1) << drive_->CommandWithOutput("reads 0");
    ASSERT_TRUE(QTest::qWaitFor([&] { return monitorReads() >= 3; }, 10000));
    EXPECT_EQ(ReadsOf(*drive_, 0, "0602"), 1) << drive_->CommandWithOutput("reads 0");
    EXPECT_EQ(ReadsOf(*drive_, 0, "0603"), 1) << drive_->CommandWithOutput("reads 0");
    // At speed, and shown running.
    ASSERT_TRUE(QTest::qWaitFor([this] { return drive_->CommandWithOutput("status 0").find(" output 0 Hz") ==
                                                std::string::npos; },
                                5000));
    ASSERT_TRUE(QTest::qWaitFor(
        [form] { return !form->PanelText(0).isEmpty() && form->PanelText(0) != QStringLiteral("0.00"); }, 10000));
    QTest::mouseRelease(form->JogButton(0), Qt::LeftButton);
    EXPECT_EQ(RunCommandOf(0), "stop");
    QElapsedTimer clock;
    clock.start();
    qint64 standstill = -1;
    qint64 shown = -1;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            if (standstill < 0 &&
                drive_->CommandWithOutput("status 0").find(" output 0 Hz") != std::string::npos) {
                standstill = clock.elapsed();
            }
            if (shown < 0 && form->PanelText(0) == QStringLiteral("0.00")) {
                shown = clock.elapsed();
            }
            return standstill >= 0 && shown >= 0;
        },
        30000));
    EXPECT_LE(shown - standstill, 2000) << "the drive stood still " << standstill << " ms after the release";
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(TestDriveWindow, TheAutoTuningWindowOpensForItsKindAndFollowsTheStation)
{
    frmMainFlame window;
    ASSERT_NE(OpenOnline(window, 0), nullptr);
    window.OpenChild(15);
    auto* form = qobject_cast<frmAutoTune*>(window.Children().WindowOf(15));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(window.MdiArea()->currentSubWindow(), SubWindowOf(*form));
    EXPECT_TRUE(form->CheckButton()->isEnabled());
    EXPECT_FALSE(form->DriveButton(0)->isEnabled());

    // The next station's series tunes nothing: Check is disabled.
    window.StepStation(true);
    EXPECT_EQ(SystemData().CurrentStation, 1);
    EXPECT_FALSE(form->CheckButton()->isEnabled());
    EXPECT_FALSE(form->DriveButton(0)->isEnabled());

    window.StepStation(false);
    EXPECT_TRUE(form->CheckButton()->isEnabled());
    window.MdiArea()->currentSubWindow()->close();
    EXPECT_TRUE(QTest::qWaitFor([&window] { return window.Children().WindowOf(15) == nullptr; }, 2000));
    EXPECT_NE(window.Children().WindowOf(14), nullptr);
}

TEST(TestDriveReverse, JogReverseFollowsTheSeriesAndTheMemoryWord)
{
    BoxRecorder boxes;
    SystemData().StationTable.Station[0].ModelName.Assign(QStringLiteral("VQ-L3-0.75K"));
    SystemData().StationTable.Station[1].ModelName.Assign(QStringLiteral("VQ-N3-3.7K"));
    BuildConfiguredStationList();
    struct Case {
        const char* name;
        int station;
        bool online;
        bool excluded;
        std::uint32_t readResult;
        const char* word;
        bool enabledBefore;
        bool enabled;
        int reads;
    };
    const Case cases[] = {
        {"series 85 at 9999", 1, true, false, 0, "9999", false, true, 1},
        {"series 85 at 0", 1, true, false, 0, "0", true, false, 1},
        {"series 85, the read fails: kept enabled", 1, true, false, kResultTimeout, "0", true, true, 1},
        {"series 85, the read fails: kept disabled", 1, true, false, kResultTimeout, "9999", false, false, 1},
        {"series 85 OFFLINE: nothing read", 1, false, false, 0, "0", true, true, 0},
        {"series 85 excluded: nothing read", 1, true, true, 0, "0", true, true, 0},
        {"another series needs no word", 0, true, false, 0, "0", false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SystemData().CurrentStation = c.station;
        auto link = std::make_shared<RecordingTestRunLink>();
        link->online = c.online;
        link->excluded = c.excluded;
        link->e2romResult = c.readResult;
        link->e2romWord = QString::fromLatin1(c.word);
        frmTestDrive form(link);
        form.JogButton(1)->setEnabled(c.enabledBefore);
        form.N300_check();
        EXPECT_EQ(form.JogButton(1)->isEnabled(), c.enabled);
        EXPECT_EQ(link->Count(QStringLiteral("e2rom %1 00B0").arg(c.station)), c.reads);
        EXPECT_EQ(link->Count(QStringLiteral("run")), 0);
    }
    EXPECT_TRUE(boxes.boxes.empty());
    SystemData().CurrentStation = 0;
}

TEST(TestDriveEntryKeys, TheEntryTakesTheKeysOfANumberNineCharactersAtMost)
{
    SystemData().StationTable.Station[0].ModelName.Assign(QStringLiteral("VQ-L3-0.75K"));
    BuildConfiguredStationList();
    SystemData().CurrentStation = 0;
    auto link = std::make_shared<RecordingTestRunLink>();
    link->online = false;
    frmTestDrive form(link);
    form.Entry()->clear();
    QTest::keyClicks(form.Entry(), QStringLiteral("1x2 -a.5+"));
    EXPECT_EQ(form.Entry()->text(), QStringLiteral("12.5"));
    QTest::keyClicks(form.Entry(), QStringLiteral("123456789"));
    EXPECT_EQ(form.Entry()->text(), QStringLiteral("12.512345"));
    EXPECT_TRUE(link->calls.empty());
}

}  // namespace
