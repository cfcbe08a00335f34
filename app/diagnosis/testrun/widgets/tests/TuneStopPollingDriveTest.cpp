// The auto-tuning's Stop to a station that fell silent, in the main window against
// simulated drives with the program's own boxes: while the stop is sent again the
// polling runs, so the other stations are asked and an alarm of one pops up, the
// stop's box speaks for the tuned station and no box of the polling's does, and the
// motor drawing turns until the drive took the stop, then stops under the box that
// says so; an alarm pop-up up when the drive takes the stop stays until answered.
#include "app/core/ReferenceRows.h"
#include "app/core/ReferenceTables.h"
#include "app/core/Settings.h"
#include "app/core/SystemData.h"
#include "app/core/testsupport/DataFolder.h"
#include "app/core/testsupport/ShownBoxes.h"
#include "app/diagnosis/testrun/widgets/frmATuneDialog1.h"
#include "app/diagnosis/testrun/widgets/frmAutoTune.h"
#include "app/diagnosis/testrun/widgets/frmAutoTuning.h"
#include "app/diagnosis/widgets/frmAlarmGo.h"
#include "app/link/DriveRuns.h"
#include "app/link/LinkSession.h"
#include "app/link/PollingService.h"
#include "app/link/testsupport/LinkDrive.h"
#include "app/params/StationParamAccess.h"
#include "app/shell/ChildWindowHost.h"
#include "app/shell/MainStrips.h"
#include "app/shell/frmMainFlame.h"
#include "app/shell/testsupport/ShellSessionReset.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kTuned = 1;

class TuneStopPolling : public LinkDrive {
protected:
    // The stations that answer are waited for as the program waits for them.
    TuneStopPolling() { replyTimeOut_ = kDefaultTimeOut; }
    void SetUp() override
    {
        ASSERT_TRUE(folder_.CopyShippedData());
        drivesimArguments_ = {"--models",  folder_.Path("files/us").toStdString(),
                              "--station", "0:VQ-M440@2.2",
                              "--station", "1:VQ-P340@3.7",
                              "--station", "2:VQ-M440@2.2"};
        LinkDrive::SetUp();
        DataFolder::LoadModels();
        int error = 0;
        ASSERT_EQ(ReadAllReferenceTables(error), 0) << error;
        Settings().DefaultSysFile =
            folder_.WriteSystem({{0, "VQ-M440", 2.2f}, {kTuned, "VQ-P340", 3.7f}, {2, "VQ-M440", 2.2f}});
        ASSERT_FALSE(Settings().DefaultSysFile.isEmpty());
    }
    void TearDown() override
    {
        ResetShellSession();
        LinkDrive::TearDown();
    }

    void Send(const std::string& command) { ASSERT_EQ(drive_->Command(command).rfind("ok", 0), 0u) << command; }

    // The auto-tuning window on the tuned station, ONLINE, its tuning started with FWD.
    frmAutoTune* Tuning(frmMainFlame& window)
    {
        window.resize(1000, 700);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        window.LineControl();
        EXPECT_EQ(LinkSession().OnlineFlag, -1);
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        QLineEdit* station = window.Strips().StationBox;
        station->setFocus();
        station->setText(QString::number(kTuned));
        QTest::keyClick(station, Qt::Key_Return);
        EXPECT_EQ(SystemData().CurrentStation, kTuned);
        window.Children().Open(WkAutoTuning);
        auto* tune = dynamic_cast<frmAutoTune*>(window.Children().ActiveWidget());
        if (tune == nullptr) {
            return nullptr;
        }
        const std::pair<int, float> values[] = {{71, 3.0f}, {80, 3.7f}, {81, 4.0f}, {96, 1.0f}, {800, 0.0f}};
        for (const auto& [paramNo, value] : values) {
            EXPECT_TRUE(SetStationParam(kTuned, paramNo, value));
        }
        Send("set " + std::to_string(kTuned) + " 96 1");
        QTimer::singleShot(0, [] {
            if (auto* dialog = QApplication::activeModalWidget()->findChild<frmATuneDialog1*>()) {
                dialog->OkButton()->click();
            }
        });
        QTest::mouseClick(tune->CheckButton(), Qt::LeftButton);
        EXPECT_TRUE(tune->DriveButton(0)->isEnabled());
        QTest::mouseClick(tune->DriveButton(0), Qt::LeftButton);
        return tune->ProgressBox() != nullptr ? tune : nullptr;
    }

    static bool Refusal(const MessageBoxRequest& box)
    {
        return box.message.contains(QStringLiteral("the motor of station 01 may still run"));
    }

    DataFolder folder_;
};

TEST_F(TuneStopPolling, WhileTheStopIsSentAgainTheOtherStationsArePolledAndTheMotorTurnsUntilTaken)
{
    ShownBoxes shown;
    frmMainFlame window;
    frmAutoTune* tune = Tuning(window);
    ASSERT_NE(tune, nullptr);
    EXPECT_TRUE(tune->MotorTurning());
    EXPECT_FALSE(PollingTimerEnabled()) << "the tuning holds the polling";
    shown.boxes.clear();

    // Each alarm pop-up answered No; the codes of those that came while the stop was outstanding.
    std::vector<QString> alarms;
    QTimer alarmAnswers;
    QObject::connect(&alarmAnswers, &QTimer::timeout, [&alarms] {
        if (auto* box = qobject_cast<frmAlarmGo*>(QApplication::activeModalWidget())) {
            if (DriveRuns().RefusedOn(kTuned)) {
                alarms.push_back(box->CodeLabel().text());
            }
            box->NoButton().click();
        }
    });
    alarmAnswers.start(20);

    // The stop's box stays up: the other stations are asked and station 02's alarm pops
    // up meanwhile; then the tuned station answers again, a retry is taken and the box says so.
    enum class Phase { Outstanding, Answering, Taken };
    Phase phase = Phase::Outstanding;
    // From the stop's box opening to the alarm pop-up and a request to each other station.
    QElapsedTimer outstanding;
    qint64 polledAfter = -1;
    bool turnedWhileOutstanding = false;
    bool polledWhileOutstanding = false;
    bool stoppedUnderTakenBox = false;
    const QDeadlineTimer deadline(40000);
    QDeadlineTimer nextLook(0);
    shown.answerWhen = [&](const MessageBoxRequest& box, const QString& showing) {
        if (!Refusal(box) || deadline.hasExpired()) {
            return true;
        }
        if (phase == Phase::Outstanding) {
            if (!nextLook.hasExpired()) {
                return false;
            }
            nextLook.setRemainingTime(200);
            if (!outstanding.isValid()) {
                // The first look: from here on the requests are counted.
                outstanding.start();
                turnedWhileOutstanding = tune->MotorTurning();
                Send("traffic 0 reset");
                Send("traffic 2 reset");
                Send("alarm 2 16");
                return false;
            }
            if (RequestsTo(0) > 0 && RequestsTo(2) > 0 && !alarms.empty()) {
                polledWhileOutstanding = true;
                polledAfter = outstanding.elapsed();
                turnedWhileOutstanding = turnedWhileOutstanding && tune->MotorTurning();
                Send("fault 1 none");
                phase = Phase::Answering;
            }
            return false;
        }
        if (phase == Phase::Answering && showing.contains(QStringLiteral("took the stop command"))) {
            phase = Phase::Taken;
        }
        if (phase == Phase::Taken && !tune->MotorTurning()) {
            stoppedUnderTakenBox = true;
            return true;
        }
        return false;
    };

    Send("fault 1 noreply");
    QTest::mouseClick(tune->ProgressBox()->StopButton(), Qt::LeftButton);
    ASSERT_EQ(std::count_if(shown.boxes.begin(), shown.boxes.end(), Refusal), 1);
    EXPECT_TRUE(polledWhileOutstanding) << "the other stations were not polled, or no alarm popped up";
    // At one poll a second, each of the three stations in turn.
    EXPECT_LT(polledAfter, 10000);
    EXPECT_TRUE(turnedWhileOutstanding) << "the motor was drawn stopped while the stop was outstanding";
    EXPECT_TRUE(stoppedUnderTakenBox) << "the motor was drawn turning after the drive took the stop";
    Send("fault 1 none");
    EXPECT_TRUE(QTest::qWaitFor([] { return DriveRuns().Empty(); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([tune] { return tune->ProgressBox() == nullptr; }, 10000));
    EXPECT_TRUE(PollingTimerEnabled());
    // The stop's box spoke for the tuned station: the polling neither showed its own box
    // nor left the station out.
    EXPECT_EQ(GetStationExcluded(kTuned), 0);
    for (const MessageBoxRequest& box : shown.boxes) {
        EXPECT_TRUE(Refusal(box)) << box.message.toStdString();
    }
    alarmAnswers.stop();
}

// With the stop's box answered the tuning's box is the active window when station 02's
// alarm pops up; the drive then takes the stop and the tuning's box closes: the pop-up
// stays up until it is answered.
TEST_F(TuneStopPolling, AnAlarmPopUpStaysUpWhenTheTuningsBoxClosesBeneathIt)
{
    ShownBoxes shown;
    frmMainFlame window;
    frmAutoTune* tune = Tuning(window);
    ASSERT_NE(tune, nullptr);
    Send("fault 1 noreply");
    QTest::mouseClick(tune->ProgressBox()->StopButton(), Qt::LeftButton);
    ASSERT_EQ(std::count_if(shown.boxes.begin(), shown.boxes.end(), Refusal), 1);
    ASSERT_NE(tune->ProgressBox(), nullptr);
    tune->ProgressBox()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tune->ProgressBox()));

    enum class Phase { Waiting, Taking, Done };
    Phase phase = Phase::Waiting;
    QPointer<frmAlarmGo> popUp;
    bool upAfterTheBoxClosed = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (phase == Phase::Waiting) {
            popUp = qobject_cast<frmAlarmGo*>(QApplication::activeModalWidget());
            if (popUp != nullptr) {
                Send("fault 1 none");
                phase = Phase::Taking;
            }
        } else if (phase == Phase::Taking && tune->ProgressBox() == nullptr) {
            upAfterTheBoxClosed = popUp != nullptr && popUp->isVisible();
            if (popUp != nullptr) {
                popUp->NoButton().click();
            }
            phase = Phase::Done;
        }
    });
    look.start(20);
    Send("alarm 2 16");
    ASSERT_TRUE(QTest::qWaitFor([&] { return phase == Phase::Done; }, 30000));
    look.stop();
    EXPECT_TRUE(upAfterTheBoxClosed) << "the pop-up went with the tuning's box";
    EXPECT_TRUE(DriveRuns().Empty());
}

}  // namespace
