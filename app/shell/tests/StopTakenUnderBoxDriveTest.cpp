// A stop the drive refused and then took, against a simulated VQ-P340 station, with the
// program's own boxes: for the test run, the auto-tuning and the machine analyzer, the
// stop taken while the box of the refusal is still up (its event loop runs the retry
// and the windows' timers) or after it was answered, the run's window open or closed.
// Every way ends with the drive stopped, the box having said so while it was up, the
// window ready for the next run, and nothing deleted under the code that uses it.
// A run's station that falls silent, the meter calibration's run among them, stays in
// the polling without its box while the run's stop is outstanding, is polled again
// once the stop is taken, and falls under the polling's own rule and box afterwards.
#include "app/analyzer/AnalyzerState.h"
#include "app/analyzer/PlantfitMath.h"
#include "app/analyzer/widgets/frmAnalyzeProgress.h"
#include "app/analyzer/widgets/frmAnalyzer.h"
#include "app/core/StringTable.h"
#include "app/core/testsupport/ShownBoxes.h"
#include "app/diagnosis/testrun/testsupport/ShippedStationDrive.h"
#include "app/diagnosis/testrun/widgets/frmAutoTune.h"
#include "app/diagnosis/testrun/widgets/frmAutoTuning.h"
#include "app/diagnosis/testrun/widgets/frmTestDrive.h"
#include "app/link/DriveRuns.h"
#include "app/link/PollingService.h"
#include "app/link/testsupport/RunsClock.h"
#include "app/link/testsupport/WindowlessPollingHost.h"
#include "app/params/StationParamAccess.h"
#include "app/transfer/frmPr900.h"
#include "app/transfer/special/StationLinks.h"

#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <string>

namespace {

enum class Kind { TestRun, Tuning, Analyzer, Calibration };

const QString kTakenText = QStringLiteral("took the stop command");

class StopTakenUnderBox : public ShippedStationDrive {
protected:
    void SetUp() override
    {
        ShippedStationDrive::SetUp();
        ResetAnalyzerState();
    }
    void TearDown() override
    {
        ShippedStationDrive::TearDown();
        ResetAnalyzerState();
    }

    void Ok(const std::string& command) { ASSERT_EQ(drive_->Command(command).rfind("ok", 0), 0u) << command; }
    std::string Status() { return drive_->CommandWithOutput("status 0"); }
    // The motor stands: no run command held, no tuning or measurement under way.
    bool DriveStopped()
    {
        const std::string status = Status();
        return status.find("command stop") != std::string::npos && status.find("tuning 1 ") == std::string::npos &&
               status.find("tuning 2 ") == std::string::npos && status.find("analyzer state 0 ") != std::string::npos;
    }
    static bool Shown(QWidget& window)
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

public:
    // The test run window, jogging forward with the mouse.
    QPointer<QWidget> JogRunning()
    {
        auto* form = new frmTestDrive(std::make_shared<DriveTestRunLink>());
        form->setAttribute(Qt::WA_DeleteOnClose);
        EXPECT_TRUE(Shown(*form));
        QTest::mousePress(form->JogButton(0), Qt::LeftButton);
        return form;
    }
    static void JogReleased(QWidget& window)
    {
        QTest::mouseRelease(static_cast<frmTestDrive&>(window).JogButton(0), Qt::LeftButton);
    }
    static bool JogReady(QWidget& window) { return static_cast<frmTestDrive&>(window).JogButton(0)->isEnabled(); }

    // The auto-tuning window, tuning with its progress box open.
    QPointer<QWidget> Tuning()
    {
        const std::pair<int, float> values[] = {{71, 3.0f}, {80, 3.7f}, {81, 4.0f}, {96, 1.0f}, {800, 0.0f}};
        for (const auto& [paramNo, value] : values) {
            EXPECT_TRUE(SetStationParam(0, paramNo, value));
        }
        Ok("set 0 96 1");
        auto* form = new frmAutoTune(std::make_shared<DriveTestRunLink>(), AutoTuneHooks{});
        form->setAttribute(Qt::WA_DeleteOnClose);
        EXPECT_TRUE(Shown(*form));
        form->TuneActivate();
        form->Check();
        form->DriveButton(0)->click();
        EXPECT_NE(form->ProgressBox(), nullptr);
        if (frmAutoTuning* box = form->ProgressBox()) {
            QObject::connect(box->StatusTimer(), &QTimer::timeout, box, [this] { ticksAfterTaken_ += Taken(); });
        }
        return form;
    }
    static void TuningStopped(QWidget& window) { static_cast<frmAutoTune&>(window).ProgressBox()->StopButton()->click(); }
    static bool TuningReady(QWidget& window)
    {
        auto& form = static_cast<frmAutoTune&>(window);
        return form.ProgressBox() == nullptr && form.CheckButton()->isEnabled();
    }

    // The analyzer window, its measurement held running until a stop.
    QPointer<QWidget> Analyzing()
    {
        Ok("analyzer 0 hold");
        AnalyzerWindowHooks hooks;
        hooks.Run.Confirm = [](const QString&) { return 1; };
        hooks.Run.Analyzer = [this](int station, int mode, int torque, int stroke, AnalyzerResultTable& result) {
            frmAnalyzeProgress dialog(TraceHooks(), AnalyzerLink(),
                                      [] { return OpenPlantfitMath(QStringLiteral(PLANTFIT_DIR)); });
            QTimer watch;
            watch.setInterval(20);
            QObject::connect(&watch, &QTimer::timeout, &dialog, [this, &watch, &dialog] {
                if (Status().find("analyzer state 1 ") != std::string::npos) {
                    watch.stop();
                    refuse_();
                    dialog.Cancel();
                }
            });
            watch.start();
            return dialog.Analyzer(station, mode, torque, stroke, result);
        };
        auto* form = new frmAnalyzer(std::move(hooks));
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->resize(1000, 700);
        EXPECT_TRUE(Shown(*form));
        form->TorqueBox()->setText(QStringLiteral("50"));
        return form;
    }
    static void AnalyzerStarted(QWidget& window) { static_cast<frmAnalyzer&>(window).Start(); }
    static bool AnalyzerReady(QWidget& window) { return static_cast<frmAnalyzer&>(window).StartButton()->isEnabled(); }

    // The meter calibration dialog of Pr.900, its running frequency selected and the
    // drive running forward.
    QPointer<QWidget> Calibrating()
    {
        auto* dialog = new frmPr900(900, std::make_unique<StationMeterLink>());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        EXPECT_TRUE(Shown(*dialog));
        dialog->Frequency().setText(QStringLiteral("10"));
        dialog->SelectButton().click();
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return !dialog->Selecting(); }, 10000));
        EXPECT_TRUE(dialog->RunButton(0).isEnabled());
        dialog->RunButton(0).click();
        return dialog;
    }
    static void CalibrationCancelled(QWidget& window) { static_cast<frmPr900&>(window).CancelButton().click(); }

protected:
    using Start = QPointer<QWidget> (StopTakenUnderBox::*)();
    // Starts a run with `start`, makes the drive refuse its stops with `refuse` (the
    // analyzer's run calls it itself once it measures) and ends the run with `end`; true
    // once the box of the refused stop opened, `window` the run's window.
    bool EndWithStopRefused(Kind kind, Start start, const std::function<void(QWidget&)>& end,
                            std::function<void()> refuse, const ShownBoxes& shown, QPointer<QWidget>& window)
    {
        refuse_ = std::move(refuse);
        window = (this->*start)();
        if (window.isNull()) {
            return false;
        }
        if (kind != Kind::Analyzer) {
            EXPECT_FALSE(DriveStopped()) << Status();
            refuse_();
        }
        end(*window);
        return QTest::qWaitFor(
            [&] { return std::any_of(shown.boxes.begin(), shown.boxes.end(), Refusal); }, 10000);
    }

    static bool Taken() { return DriveRuns().Empty(); }
    static bool Refusal(const MessageBoxRequest& box) { return box.message.contains(QStringLiteral("may still run")); }
    // The polling's box of a station it leaves out.
    static bool LeftOut(const MessageBoxRequest& box) { return box.message.contains(LoadText(2561)); }

    // Makes the drive refuse its stop commands.
    std::function<void()> refuse_;
    int ticksAfterTaken_ = 0;
};

TEST_F(StopTakenUnderBox, EveryRunEndsStoppedWithTheBoxOpenOrAnswered)
{
    struct Row {
        const char* name;
        Kind kind;
        // The run's window, running.
        Start start;
        // What ends the run with the stop refused (the refusal's box opens in it).
        std::function<void(QWidget&)> end;
        // The stop is taken while the box is up; else once it was answered.
        bool boxOpen;
        // The window is closed once the box was answered, before the stop is taken.
        bool closeAfterBox;
        // The window, still open at the end, is ready for the next run.
        bool (*ready)(QWidget&);
    };
    const auto closeWindow = [](QWidget& window) { window.close(); };
    const auto tuningEnds = [this](QWidget&) { Ok("tuneend 0 9"); };
    const Row rows[] = {
        {"test run: JOG released, box up", Kind::TestRun, &StopTakenUnderBox::JogRunning, JogReleased, true, false,
         JogReady},
        {"test run: JOG released, box answered", Kind::TestRun, &StopTakenUnderBox::JogRunning, JogReleased, false,
         false, JogReady},
        {"test run: JOG released, box answered, window closed", Kind::TestRun, &StopTakenUnderBox::JogRunning,
         JogReleased, false, true, nullptr},
        {"test run: window closed while jogging, box up", Kind::TestRun, &StopTakenUnderBox::JogRunning, closeWindow,
         true, false, nullptr},
        {"test run: window closed while jogging, box answered", Kind::TestRun, &StopTakenUnderBox::JogRunning,
         closeWindow, false, false, nullptr},
        {"tuning: Stop, box up", Kind::Tuning, &StopTakenUnderBox::Tuning, TuningStopped, true, false, TuningReady},
        {"tuning: Stop, box answered", Kind::Tuning, &StopTakenUnderBox::Tuning, TuningStopped, false, false,
         TuningReady},
        {"tuning: ended by the drive, box up", Kind::Tuning, &StopTakenUnderBox::Tuning, tuningEnds, true, false,
         TuningReady},
        {"tuning: ended by the drive, box answered, window closed", Kind::Tuning, &StopTakenUnderBox::Tuning,
         tuningEnds, false, true, nullptr},
        {"analyzer: Cancel, box up", Kind::Analyzer, &StopTakenUnderBox::Analyzing, AnalyzerStarted, true, false,
         AnalyzerReady},
        {"analyzer: Cancel, box answered", Kind::Analyzer, &StopTakenUnderBox::Analyzing, AnalyzerStarted, false,
         false, AnalyzerReady},
        {"analyzer: Cancel, box answered, window closed", Kind::Analyzer, &StopTakenUnderBox::Analyzing,
         AnalyzerStarted, false, true, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ShownBoxes shown;
        ticksAfterTaken_ = 0;
        const QDeadlineTimer deadline(20000);
        bool lifted = false;
        // The box of the refusal stays up until it says the drive took a retry and a status
        // tick of the tuning's progress box ran after that; every other box is answered at once.
        shown.answerWhen = [&](const MessageBoxRequest& box, const QString& showing) {
            if (!row.boxOpen || !Refusal(box)) {
                return true;
            }
            if (!lifted) {
                lifted = true;
                Ok("stopfault 0 none");
            }
            return (showing.contains(kTakenText) && (row.kind != Kind::Tuning || ticksAfterTaken_ > 0)) ||
                   deadline.hasExpired();
        };
        QPointer<QWidget> window;
        ASSERT_TRUE(EndWithStopRefused(row.kind, row.start, row.end, [this] { Ok("stopfault 0 nak"); }, shown, window));
        if (row.closeAfterBox) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return shown.answered.size() == shown.boxes.size(); }, 10000));
            if (window) {
                window->close();
            }
        }
        Ok("stopfault 0 none");
        EXPECT_TRUE(QTest::qWaitFor(Taken, 10000));
        EXPECT_TRUE(QTest::qWaitFor([this] { return DriveStopped(); }, 10000)) << Status();
        EXPECT_EQ(std::count_if(shown.boxes.begin(), shown.boxes.end(), Refusal), 1);
        if (row.boxOpen) {
            ASSERT_FALSE(shown.answered.empty());
            const auto said = std::find_if(shown.answered.begin(), shown.answered.end(),
                                           [](const QString& m) { return m.contains(kTakenText); });
            EXPECT_NE(said, shown.answered.end());
        }
        if (row.ready != nullptr) {
            ASSERT_FALSE(window.isNull());
            EXPECT_TRUE(QTest::qWaitFor([&] { return row.ready(*window); }, 10000));
            window->close();
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 10000));
        Ok("analyzer 0 normal");
    }
}

// The station of a run falls silent and the run's stop does not reach it: however long
// the stop is outstanding the polling neither leaves the station out nor shows its own
// box (the stop's box speaks for it). Once the station answers, the stop is taken and
// the station is polled again with no OFFLINE and ONLINE; silent again after that, it
// is reported by the polling's box and left out as any station is.
TEST_F(StopTakenUnderBox, ARunsSilentStationStaysPolledUntilItsStopIsTaken)
{
    struct Row {
        const char* name;
        Kind kind;
        Start start;
        std::function<void(QWidget&)> end;
    };
    const Row rows[] = {
        {"test run: JOG released", Kind::TestRun, &StopTakenUnderBox::JogRunning, JogReleased},
        {"tuning: Stop", Kind::Tuning, &StopTakenUnderBox::Tuning, TuningStopped},
        {"analyzer: Cancel", Kind::Analyzer, &StopTakenUnderBox::Analyzing, AnalyzerStarted},
        {"meter calibration: Cancel", Kind::Calibration, &StopTakenUnderBox::Calibrating, CalibrationCancelled},
    };
    InstallPolling(std::make_unique<WindowlessHost>());
    StatusPoller& polling = *Polling();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ShownBoxes shown;
        RunsClock clock;
        polling.ResetPolling();
        const auto poll = [&clock, &polling] {
            clock.PastSilentWait();
            (void)polling.PollStationStatus(0, true);
        };
        QPointer<QWidget> window;
        ASSERT_TRUE(EndWithStopRefused(row.kind, row.start, row.end, [this] { Ok("fault 0 noreply"); }, shown, window));
        for (int n = 0; n < 8; ++n) {
            poll();
        }
        EXPECT_EQ(GetStationExcluded(0), 0);
        EXPECT_EQ(std::count_if(shown.boxes.begin(), shown.boxes.end(), LeftOut), 0);

        Ok("fault 0 none");
        ASSERT_TRUE(QTest::qWaitFor(Taken, 10000));
        EXPECT_TRUE(DriveStopped()) << Status();
        poll();
        EXPECT_EQ(GetStationExcluded(0), 0);
        EXPECT_GE(polling.PolledMode(0), 0) << "the station is read again";

        Ok("fault 0 noreply");
        for (int n = 0; n < 8 && GetStationExcluded(0) == 0; ++n) {
            poll();
        }
        EXPECT_EQ(GetStationExcluded(0), -1);
        EXPECT_EQ(std::count_if(shown.boxes.begin(), shown.boxes.end(), LeftOut), 1);
        Ok("fault 0 none");
        polling.ResetPolling();
        if (window) {
            window->close();
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 10000));
        Ok("analyzer 0 normal");
    }
}

}  // namespace
