// Machine analyzer runs against a simulated VQ-P340 station through both servers and the
// shipped math library: the identified machine, the drive left stopped with the torque
// it should keep, Cancel, and a drive that stops answering in the middle of a run: its
// status asked one attempt a tick after each wait, one box after as many attempts as a
// request makes, and the stop sent again until the drive takes it; no tick asks the
// drive while a box is open.
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/ModelFiles.h"
#include "app/core/testsupport/DataFolder.h"
#include "app/link/CommLine.h"
#include "app/link/DriveRuns.h"
#include "app/link/LinkSession.h"
#include "app/link/testsupport/LoopProbe.h"
#include "app/link/testsupport/RunsClock.h"
#include "app/analyzer/AnalyzerFile.h"
#include "app/analyzer/AnalyzerState.h"
#include "app/analyzer/PlantfitMath.h"
#include "app/analyzer/widgets/frmAnalyzeProgress.h"
#include "app/analyzer/widgets/frmAnalyzeStart.h"
#include "app/analyzer/widgets/frmAnalyzer.h"
#include "app/trace/testsupport/TraceDrive.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace {

// The program's link calls, each first shown to the test.
class ObservedLink final : public AnalyzerDrive {
public:
    std::function<void(const std::string&)> onCall;

    std::uint32_t SetAxisDirection(int station, int mode) override
    {
        return See("axis"), AnalyzerLink().SetAxisDirection(station, mode);
    }
    std::uint32_t SetStrokeLimit(int station, int stroke) override
    {
        return See("stroke"), AnalyzerLink().SetStrokeLimit(station, stroke);
    }
    std::uint32_t SetFilterTime(int station, int filter) override
    {
        return See("filter"), AnalyzerLink().SetFilterTime(station, filter);
    }
    std::uint32_t SetTorque(int station, int torque) override
    {
        return See("torque"), AnalyzerLink().SetTorque(station, torque);
    }
    std::uint32_t Start(int station, int code, int cycle) override
    {
        return See(code == 1 ? "start" : "stop"), AnalyzerLink().Start(station, code, cycle);
    }
    std::uint32_t GetStatus(int station, std::int16_t& state, std::int16_t& error) override
    {
        return See("status"), AnalyzerLink().GetStatus(station, state, error);
    }
    std::uint32_t GetRatingTorque(int station, std::int32_t& torque) override
    {
        return See("rating"), AnalyzerLink().GetRatingTorque(station, torque);
    }
    std::uint32_t GetData(int station, int index, std::int16_t& torque, std::int16_t& speed) override
    {
        return See("data"), AnalyzerLink().GetData(station, index, torque, speed);
    }

private:
    void See(const std::string& call) const
    {
        if (onCall) {
            onCall(call);
        }
    }
};

// drivesim's account of its analyzer: state, torque setting, stops taken and how the
// last measurement ended.
struct AnalyzerStatus {
    int State = -1;
    int Torque = -1;
    int Stops = -1;
    std::string Last;
};

// The math library the tests use.
std::unique_ptr<AnalyzerMath> TestMath()
{
    return OpenPlantfitMath(QStringLiteral(PLANTFIT_DIR));
}

class AnalyzerRunDrive : public TraceDrive {
protected:
    void SetUp() override
    {
        TraceDrive::SetUp();
        // The dialogs load the station's parameter definitions as every analyzer window does.
        ASSERT_TRUE(data.CopyShippedData());
        DataFolder::LoadModels();
        const int model = FindModel(QStringLiteral("VQ-P340"));
        ASSERT_NE(model, 99);
        SystemData().StationTable.Station[0].ParamCount =
            static_cast<std::int16_t>(ModelTable().Models[static_cast<std::size_t>(model)].Paramater);
        ResetAnalyzerState();
    }
    void TearDown() override
    {
        Send("fault 0 none");
        (void)DriveRuns().StopAll();
        ResetAnalyzerState();
        TraceDrive::TearDown();
    }

    // The dialog's step timer, while a run is on.
    [[nodiscard]] QTimer& StepTimer() const { return *form->findChild<QTimer*>(QStringLiteral("tmrStep")); }

    bool Run(int torque, int stroke)
    {
        frmAnalyzeProgress dialog(TraceHooks(), link, TestMath);
        form = &dialog;
        const bool ok = dialog.Analyzer(0, 0, torque, stroke, result);
        form = nullptr;
        return ok;
    }
    std::string Messages() const
    {
        std::string text;
        for (const MessageBoxRequest& box : boxes.boxes) {
            text += (box.title + QStringLiteral(": ") + box.message + QLatin1Char('\n')).toStdString();
        }
        return text;
    }
    AnalyzerStatus Status()
    {
        const std::string line = drive_->CommandWithOutput("status 0");
        static const std::regex pattern(R"(analyzer state (\d+) error \d+ torque (\d+) .* stops (\d+) last (\w+))");
        std::smatch m;
        AnalyzerStatus status;
        if (std::regex_search(line, m, pattern)) {
            status = {std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), m[4]};
        }
        return status;
    }

    // The drive stands with `torque` set, its last measurement ended as `last`, and no
    // stop is left to send.
    void ExpectLeftStopped(int torque, const std::string& last)
    {
        const AnalyzerStatus status = Status();
        EXPECT_EQ(status.State, 0);
        EXPECT_EQ(status.Torque, torque);
        EXPECT_EQ(status.Last, last);
        EXPECT_TRUE(DriveRuns().Empty());
    }

    DataFolder data;
    ObservedLink link;
    BoxRecorder boxes;
    AnalyzerResultTable result;
    frmAnalyzeProgress* form = nullptr;
};

const QString kStopRefused =
    QStringLiteral("The stop command did not reach the VFD: the motor of station 00 may still run.");

// Resonance and anti-resonance of drivesim's two-inertia machine.
constexpr double kResonanceHz = 30.0;
constexpr double kAntiResonanceHz = 15.0;

TEST_F(AnalyzerRunDrive, ARunIdentifiesTheMachineAndLeavesTheDriveStoppedWithTheLastStepsTorque)
{
    ASSERT_TRUE(Run(50, 10));
    EXPECT_TRUE(boxes.boxes.empty()) << Messages();
    ASSERT_EQ(result.size(), 301u);
    EXPECT_NEAR(result[0][1], kResonanceHz, 0.1 * kResonanceHz);
    EXPECT_NEAR(result[0][2], kAntiResonanceHz, 0.1 * kAntiResonanceHz);
    EXPECT_NEAR(result[1][0], 0.1, 1e-6);
    EXPECT_NEAR(result[300][0], 200.0, 1e-3);
    for (std::size_t k = 2; k < result.size(); ++k) {
        ASSERT_GT(result[k][0], result[k - 1][0]) << k;
        ASSERT_TRUE(std::isfinite(result[k][1]) && std::isfinite(result[k][2])) << k;
    }
    const AnalyzerStatus status = Status();
    EXPECT_EQ(status.State, 0);
    EXPECT_EQ(status.Torque, 20);
    EXPECT_EQ(status.Stops, 1);
    EXPECT_EQ(status.Last, "finished");
    EXPECT_TRUE(DriveRuns().Empty());
    const AnalyzerCondRecord& cond = AnalyzerState().AnalyzerCond;
    EXPECT_GT(cond.Step[0].RatingTorque, 0.0);
    EXPECT_NE(cond.Data[2][100], AnalyzerSample{});
}

TEST_F(AnalyzerRunDrive, WhileTheDriveOscillatesTheStatusRequestsWaitAsLongAsItTakesToAnswer)
{
    // The drive answers 20 ms late while it oscillates: a status request follows the
    // one before it no sooner than that.
    std::string last;
    std::vector<int> waits;
    link.onCall = [&](const std::string& call) {
        if (call == "start") {
            Send("fault 0 late 20");
        } else if (call == "rating") {
            Send("fault 0 none");
        }
        if (call == "status" && last == "status") {
            waits.push_back(form->findChild<QTimer*>(QStringLiteral("tmrStep"))->interval());
        }
        last = call;
    };
    ASSERT_TRUE(Run(50, 10));
    EXPECT_TRUE(boxes.boxes.empty()) << Messages();
    ASSERT_FALSE(waits.empty());
    for (const int wait : waits) {
        EXPECT_GE(wait, 20);
    }
}

TEST_F(AnalyzerRunDrive, CancelLeavesTheDriveStoppedWithTheUsersTorque)
{
    Send("analyzer 0 hold");
    int polls = 0;
    link.onCall = [&](const std::string& call) {
        if (call == "status" && ++polls == 5) {
            QTimer::singleShot(0, form, [this] { form->CancelButton().click(); });
        }
    };
    EXPECT_FALSE(Run(50, 10));
    EXPECT_TRUE(boxes.boxes.empty()) << Messages();
    EXPECT_TRUE(result.empty());
    ExpectLeftStopped(50, "stopped");
}

TEST_F(AnalyzerRunDrive, AMeasurementEndingInAnErrorIsShownWithItsHelpAndTheDriveStoppedWithTheUsersTorque)
{
    int starts = 0;
    link.onCall = [&](const std::string& call) {
        if (call == "start" && ++starts == 2) {
            Send("analyzer 0 error 7");
        }
    };
    EXPECT_FALSE(Run(50, 10));
    ASSERT_EQ(boxes.boxes.size(), 1u) << Messages();
    EXPECT_EQ(boxes.boxes[0].helpContext, 8400);
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Machine Analyzer Operation"));
    EXPECT_TRUE(result.empty());
    EXPECT_EQ(starts, 2);
    const AnalyzerStatus status = Status();
    EXPECT_EQ(status.State, 0);
    EXPECT_EQ(status.Torque, 50);
    EXPECT_EQ(status.Last, "error");
    EXPECT_TRUE(DriveRuns().Empty());
}

TEST_F(AnalyzerRunDrive, ADriveThatStopsAnsweringIsReportedAndItsStopKeptForOffline)
{
    int starts = 0;
    int polls = 0;
    // Step 2's measurement holds, and the drive falls silent while it oscillates.
    link.onCall = [&](const std::string& call) {
        if (call == "start" && ++starts == 2) {
            Send("analyzer 0 hold");
        }
        if (starts == 2 && call == "status" && ++polls == 3) {
            Send("fault 0 noreply");
        }
    };
    EXPECT_FALSE(Run(50, 10));
    // One box for the one failure: the refused stop, with the communication error.
    ASSERT_EQ(boxes.boxes.size(), 1u) << Messages();
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Communication Error"));
    EXPECT_TRUE(boxes.boxes[0].message.startsWith(kStopRefused)) << Messages();
    EXPECT_EQ(DriveRuns().Stations(), std::vector<int>{0});
    EXPECT_TRUE(DriveRuns().RefusedOn(0));
    EXPECT_EQ(Status().State, 1);

    // Going offline sends the stop and the torque again once the drive answers.
    Send("fault 0 none");
    EXPECT_TRUE(DriveRuns().StopAll().empty());
    const AnalyzerStatus status = Status();
    EXPECT_EQ(status.State, 0);
    EXPECT_EQ(status.Torque, 50);
    EXPECT_EQ(status.Last, "stopped");
}

TEST_F(AnalyzerRunDrive, ASilentStationIsAskedOneAttemptATickAfterItsWaitAndReportedAfterARequestsAttempts)
{
    ASSERT_GT(RetryAttempts(), 1);
    RunsClock clock;
    Send("analyzer 0 hold");
    long request = 0;
    int polls = 0;
    int silentPolls = 0;
    // What the station received at each tick once silent, until the box.
    std::vector<long> ticks;
    long beforeStop = -1;
    int waited = 0;
    const auto tick = [&] {
        if (!boxes.boxes.empty()) {
            return;
        }
        ticks.push_back(ReceivedBy(0));
        Send("traffic reset");
        // Two ticks within the station's wait, then past it.
        if (ticks.back() == 0 && ++waited == 2) {
            waited = 0;
            clock.PastSilentWait();
        }
    };
    link.onCall = [&](const std::string& call) {
        if (call == "stop" && silentPolls > 0) {
            beforeStop = ReceivedBy(0);
        }
        if (call != "status") {
            return;
        }
        if (silentPolls > 0) {
            ++silentPolls;
        } else if (++polls == 2) {
            Send("traffic reset");
        } else if (polls == 3) {
            request = ReceivedBy(0);
            Send("fault 0 noreply");
            Send("traffic reset");
            silentPolls = 1;
            QObject::connect(&StepTimer(), &QTimer::timeout, form, tick);
        }
    };
    EXPECT_FALSE(Run(50, 10));
    ASSERT_GT(request, 0);
    EXPECT_EQ(silentPolls, RetryAttempts()) << "status requests sent once silent";
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks.front(), request) << "the first tick's one attempt";
    for (std::size_t k = 0; k < ticks.size(); ++k) {
        EXPECT_TRUE(ticks[k] == 0 || ticks[k] == request) << "tick " << k << ": " << ticks[k];
    }
    EXPECT_EQ(std::count(ticks.begin(), ticks.end(), request), RetryAttempts());
    EXPECT_EQ(beforeStop, 0) << "the stop goes at a tick of its own";
    // One box for the one failure: the refused stop, with the communication error.
    ASSERT_EQ(boxes.boxes.size(), 1u) << Messages();
    EXPECT_TRUE(boxes.boxes[0].message.startsWith(kStopRefused)) << Messages();
    EXPECT_TRUE(DriveRuns().RefusedOn(0));
}

TEST_F(AnalyzerRunDrive, NoTickAsksTheDriveWhileABoxIsOpen)
{
    Send("analyzer 0 hold");
    int polls = 0;
    int ticksInBox = 0;
    long receivedInBox = -1;
    link.onCall = [&](const std::string& call) {
        if (call != "status" || ++polls != 3) {
            return;
        }
        QTimer::singleShot(0, form, [&] {
            SetMessageBoxPresenter([&](const MessageBoxRequest&) {
                Send("traffic reset");
                QObject::connect(&StepTimer(), &QTimer::timeout, form, [&ticksInBox] { ++ticksInBox; });
                const bool ticked = QTest::qWaitFor([&ticksInBox] { return ticksInBox >= 3; }, 10000);
                receivedInBox = ReceivedBy(0);
                return ticked ? 1 : 2;
            });
            EXPECT_EQ(DisplayMsgbox(QStringLiteral("box")), 1);
            SetMessageBoxPresenter([this](const MessageBoxRequest& box) {
                boxes.boxes.push_back(box);
                return 1;
            });
            form->CancelButton().click();
        });
    };
    EXPECT_FALSE(Run(50, 10));
    EXPECT_GE(ticksInBox, 3);
    EXPECT_EQ(receivedInBox, 0);
    EXPECT_TRUE(boxes.boxes.empty()) << Messages();
    EXPECT_EQ(Status().Last, "stopped");
    EXPECT_TRUE(DriveRuns().Empty());
}

TEST_F(AnalyzerRunDrive, ACancelledRunsRefusedStopIsSentAgainUntilTheDriveTakesIt)
{
    Send("analyzer 0 hold");
    int polls = 0;
    bool silent = false;
    std::vector<std::string> beforeBox;
    link.onCall = [&](const std::string& call) {
        if (silent && boxes.boxes.empty()) {
            beforeBox.push_back(call);
        }
        if (call == "status" && ++polls == 3) {
            Send("fault 0 noreply");
            silent = true;
            QTimer::singleShot(0, form, [this] { form->CancelButton().click(); });
        }
    };
    EXPECT_FALSE(Run(50, 10));
    ASSERT_EQ(boxes.boxes.size(), 1u) << Messages();
    EXPECT_TRUE(boxes.boxes[0].message.startsWith(kStopRefused)) << Messages();
    // The stop to the silent station is sent once before its refusal is shown.
    EXPECT_EQ(std::count(beforeBox.begin(), beforeBox.end(), "stop"), 1);
    EXPECT_TRUE(DriveRuns().RefusedOn(0));
    EXPECT_TRUE(DriveRuns().RetryActive());
    EXPECT_EQ(Status().State, 1);
    // Sent again to the silent station: the stop alone, a few seconds apart.
    EXPECT_EQ(DriveRuns().RetryInterval(), DriveRunRegistry::kSilentRetryInterval);
    std::vector<std::string> resent;
    link.onCall = [&resent](const std::string& call) { resent.push_back(call); };
    DriveRuns().Retry();
    EXPECT_EQ(resent, std::vector<std::string>{"stop"});
    EXPECT_EQ(boxes.boxes.size(), 1u);
    link.onCall = {};
    const std::string before = drive_->CommandWithOutput("traffic 0");

    // The retries reach the drive once it answers: it stops exciting, with the user's torque.
    Send("fault 0 none");
    EXPECT_TRUE(QTest::qWaitFor([] { return DriveRuns().Empty(); }, 20000));
    EXPECT_NE(drive_->CommandWithOutput("traffic 0"), before);
    const AnalyzerStatus status = Status();
    EXPECT_EQ(status.State, 0);
    EXPECT_EQ(status.Torque, 50);
    EXPECT_EQ(status.Last, "stopped");
    EXPECT_FALSE(DriveRuns().RetryActive());
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].Follow(), QStringLiteral("The VFD of station 00 took the stop command: the motor stops."));
}

TEST_F(AnalyzerRunDrive, TheWindowsStartIdentifiesShowsAndSavesTheMachine)
{
    LinkSession().OnlineFlag = -1;
    AnalyzerWindowHooks hooks;
    hooks.Run.Confirm = [](const QString& target) {
        frmAnalyzeStart sheet{TraceHooks()};
        QTimer::singleShot(0, &sheet, [&sheet] { sheet.OkButton().click(); });
        return sheet.Confirm(target);
    };
    hooks.Run.Analyzer = [](int station, int mode, int torque, int stroke, AnalyzerResultTable& table) {
        frmAnalyzeProgress dialog(TraceHooks(), AnalyzerLink(), TestMath);
        return dialog.Analyzer(station, mode, torque, stroke, table);
    };
    frmAnalyzer window(hooks);
    window.TorqueBox()->setText(QStringLiteral("50"));
    window.StrokeBox()->setText(QStringLiteral("10"));
    window.Start();
    LinkSession().OnlineFlag = 0;

    ASSERT_TRUE(window.View().Shows()) << Messages();
    const AnalyzerResultTable& shown = *window.View().Result();
    ASSERT_EQ(shown.size(), 301u);
    EXPECT_NEAR(shown[0][1], kResonanceHz, 0.1 * kResonanceHz);
    EXPECT_NEAR(shown[0][2], kAntiResonanceHz, 0.1 * kAntiResonanceHz);
    EXPECT_NEAR(window.FreqBox(1)->text().toDouble(), kResonanceHz, 0.1 * kResonanceHz);
    EXPECT_NEAR(window.FreqBox(0)->text().toDouble(), kAntiResonanceHz, 0.1 * kAntiResonanceHz);
    // Only the start's confirmation before the sheet.
    ASSERT_EQ(boxes.boxes.size(), 1u) << Messages();
    EXPECT_EQ(boxes.boxes[0].helpContext, 8300);
    EXPECT_EQ(Status().Torque, 20);
    EXPECT_TRUE(DriveRuns().Empty());

    // The file holds the result shown and the samples the run read.
    const std::string path = data.dir.File("run.hdt");
    ASSERT_TRUE(window.SaveAnalyzerData(QString::fromStdString(path)));
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 559);
    AnalyzerFileContent content;
    int errNo = 0;
    ASSERT_EQ(ReadAnalyzerFileBytes(bytes, content, errNo), DataFileError::None);
    EXPECT_EQ(content.Raw, AnalyzerState().AnalyzerCond.Data);
    ASSERT_EQ(content.Result.size(), shown.size());
    for (std::size_t k = 0; k < shown.size(); ++k) {
        for (std::size_t c = 0; c < 3; ++c) {
            ASSERT_NEAR(content.Result[k][c], shown[k][c], 1e-12 * std::max(1.0, std::abs(shown[k][c]))) << k;
        }
    }
}

// A reply time-out above the 0.9 s a late station takes.
class SlowAnalyzerRunDrive : public AnalyzerRunDrive {
protected:
    SlowAnalyzerRunDrive() { replyTimeOut_ = 1200; }
};

// The run's settings (axis, stroke, filter time, torque, start) on a station 0.9 s late
// go one request a tick, so the program is held one request at a time; the same
// requests go and Cancel leaves the drive as beside a station that answers at once.
TEST_F(SlowAnalyzerRunDrive, TheSettingsHoldTheProgramOneRequestAtATime)
{
    const std::vector<std::string> settings = {"axis", "stroke", "filter", "torque", "start", "status"};
    for (const char* fault : {"fault 0 none", "fault 0 late 900"}) {
        SCOPED_TRACE(fault);
        boxes.boxes.clear();
        Send("analyzer 0 hold");
        Send(fault);
        std::vector<std::string> calls;
        LoopProbe probe;
        link.onCall = [&](const std::string& call) {
            if (calls.size() < settings.size()) {
                calls.push_back(call);
            }
            if (calls.size() == settings.size() && call == "status") {
                probe.Stop();
                Send("fault 0 none");
                QTimer::singleShot(0, form, [this] { form->CancelButton().click(); });
                link.onCall = {};
            }
        };
        probe.Start();
        EXPECT_FALSE(Run(50, 10));
        EXPECT_EQ(calls, settings);
        if (std::string(fault) != "fault 0 none") {
            EXPECT_EQ(probe.MostInATurn(drive_->FaultedTimes(0)), 1)
                << "longest stall " << probe.LongestStallMs() << " ms";
        }
        EXPECT_TRUE(boxes.boxes.empty()) << Messages();
        ExpectLeftStopped(50, "stopped");
    }
}

// A silent station is asked the axis with the configured attempts, the program painted
// between them: the run ends with the time-out box after them.
TEST_F(SlowAnalyzerRunDrive, ASilentStationCostsTheRunOneRequestsAttempts)
{
    Send("fault 0 noreply");
    Send("traffic reset");
    LoopProbe probe;
    probe.Start();
    EXPECT_FALSE(Run(50, 10));
    probe.Stop();
    EXPECT_EQ(AskedOf(0), GetCommSettings().RetryCount);
    EXPECT_EQ(probe.MostInATurn(drive_->FaultedTimes(0)), 1) << "longest stall " << probe.LongestStallMs() << " ms";
    ASSERT_EQ(boxes.boxes.size(), 1u) << Messages();
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Communication Error"));
    EXPECT_TRUE(DriveRuns().Empty());
}

}  // namespace
