// The machine analyzer window against a simulated VQ-P340 station through both servers
// and the shipped math library: Start runs the measurement, the window draws the
// identified machine with its markers and read-outs, and its file keeps it; a stop the
// drive refused (silent, or refusing the stop alone) is one box and is sent again until taken;
// taken while that box is up, no other box of the failure follows.
#include "app/core/ModelFiles.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/testsupport/DataFolder.h"
#include "app/link/DriveRuns.h"
#include "app/link/LinkSession.h"
#include "app/analyzer/AnalyzerFile.h"
#include "app/analyzer/widgets/AnalyzerGraphPainter.h"
#include "app/analyzer/widgets/AnalyzerGraphPanel.h"
#include "app/analyzer/AnalyzerState.h"
#include "app/analyzer/PlantfitMath.h"
#include "app/analyzer/widgets/frmAnalyzeProgress.h"
#include "app/analyzer/widgets/frmAnalyzer.h"
#include "app/trace/testsupport/TraceDrive.h"
#include "platform/testsupport/TempDir.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <regex>
#include <string>

namespace {

// Resonance and anti-resonance of drivesim's two-inertia machine.
constexpr double kResonanceHz = 30.0;
constexpr double kAntiResonanceHz = 15.0;

class AnalyzerWindowDrive : public TraceDrive {
protected:
    void SetUp() override
    {
        TraceDrive::SetUp();
        ASSERT_TRUE(data.CopyShippedData());
        DataFolder::LoadModels();
        const int model = FindModel(QStringLiteral("VQ-P340"));
        ASSERT_NE(model, 99);
        SystemData().StationTable.Station[0].ParamCount =
            static_cast<std::int16_t>(ModelTable().Models[static_cast<std::size_t>(model)].Paramater);
        LinkSession().OnlineFlag = -1;
        ResetAnalyzerState();
    }
    void TearDown() override
    {
        Send("fault 0 none");
        (void)DriveRuns().StopAll();
        LinkSession().OnlineFlag = 0;
        ResetAnalyzerState();
        TraceDrive::TearDown();
    }

    std::unique_ptr<frmAnalyzer> Open()
    {
        AnalyzerWindowHooks hooks;
        hooks.Run.Confirm = [](const QString&) { return 1; };
        hooks.Run.Analyzer = [this](int station, int mode, int torque, int stroke, AnalyzerResultTable& result) {
            frmAnalyzeProgress dialog(TraceHooks(), AnalyzerLink(),
                                      [] { return OpenPlantfitMath(QStringLiteral(PLANTFIT_DIR)); });
            if (onRun) {
                onRun(dialog);
            }
            return dialog.Analyzer(station, mode, torque, stroke, result);
        };
        auto form = std::make_unique<frmAnalyzer>(std::move(hooks));
        form->resize(1000, 700);
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return form;
    }
    int AnalyzerState0()
    {
        static const std::regex pattern(R"(analyzer state (\d+))");
        const std::string line = drive_->CommandWithOutput("status 0");
        std::smatch m;
        return std::regex_search(line, m, pattern) ? std::stoi(m[1]) : -1;
    }

    // The window after a measurement on station 0 that drivesim holds running: once the
    // drive excites, `refuse` goes to drivesim and the run is cancelled.
    std::unique_ptr<frmAnalyzer> CancelledWithTheStopRefused(const std::string& refuse)
    {
        Send("analyzer 0 hold");
        QTimer watch;
        watch.setInterval(20);
        onRun = [this, &watch, &refuse](frmAnalyzeProgress& dialog) {
            QObject::connect(&watch, &QTimer::timeout, &dialog, [this, &watch, &dialog, &refuse] {
                if (AnalyzerState0() == 1) {
                    watch.stop();
                    Send(refuse);
                    dialog.Cancel();
                }
            });
            watch.start();
        };
        std::unique_ptr<frmAnalyzer> window = Open();
        window->TorqueBox()->setText(QStringLiteral("50"));
        window->Start();
        onRun = nullptr;
        return window;
    }

    DataFolder data;
    BoxRecorder boxes;
    TempDir dir;
    // Told of each run dialog before it runs.
    std::function<void(frmAnalyzeProgress&)> onRun;
};

TEST_F(AnalyzerWindowDrive, StartDrawsTheIdentifiedMachineAndItsFileKeepsIt)
{
    std::unique_ptr<frmAnalyzer> window = Open();
    window->Start();
    ASSERT_EQ(boxes.boxes.size(), 1u) << boxes.boxes.back().message.toStdString();
    EXPECT_EQ(boxes.boxes[0].helpContext, 8300);
    ASSERT_TRUE(window->View().Shows());
    const AnalyzerResultTable result = *window->View().Result();
    ASSERT_EQ(result.size(), 301u);
    EXPECT_NEAR(result[0][1], kResonanceHz, 0.1 * kResonanceHz);
    EXPECT_NEAR(result[0][2], kAntiResonanceHz, 0.1 * kAntiResonanceHz);
    EXPECT_EQ(AnalyzerState0(), 0) << "the drive is stopped";
    EXPECT_EQ(window->FreqBox(1)->text(), QString::number(std::round(result[0][1])));
    EXPECT_TRUE(window->GainLabel(0)->text().endsWith(QStringLiteral("dB")));

    const QImage picture = window->GraphPanel()->grab().toImage();
    for (const BodeGraph g : {BodeGraph::Gain, BodeGraph::Phase}) {
        const AnalyzerGraphPlace at = PlaceAnalyzerGraph(window->GraphPanel()->size(), g);
        EXPECT_EQ(picture.pixelColor(at.Plot.left() + FreqToX(result[0][1], at.Graph.width()), at.Plot.top()),
                  kResonanceColour);
        EXPECT_EQ(picture.pixelColor(at.Plot.left() + FreqToX(result[0][2], at.Graph.width()), at.Plot.top()),
                  kAntiResonanceColour);
    }

    const QString path = QString::fromStdString(dir.File("machine.hdt"));
    ASSERT_TRUE(window->SaveAnalyzerData(path));
    const std::string bytes = dir.Read("machine.hdt");
    EXPECT_EQ(bytes, WriteAnalyzerFileBytes(result, AnalyzerState().AnalyzerCond.Data));
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 559);

    window = Open();
    ResetAnalyzerState();
    ASSERT_TRUE(window->LoadAnalyzerData(path));
    ASSERT_TRUE(window->SaveAnalyzerData(QString::fromStdString(dir.File("again.hdt"))));
    EXPECT_EQ(dir.Read("again.hdt"), bytes);
}

// Cancel while the station is silent, or while it refuses the stop alone and answers
// everything else: one box (the refused stop), no report of an aborted run besides it,
// Start off and the drive still exciting while the stop is outstanding; the stop is sent
// again, also after the window closed, until the drive takes it and stops exciting.
TEST_F(AnalyzerWindowDrive, ARefusedStopIsOneBoxKeepsStartOffAndIsSentUntilTakenAfterTheWindowCloses)
{
    struct Case {
        const char* refuse;
        const char* take;
        bool closeWindow;
    };
    const Case cases[] = {
        {"fault 0 noreply", "fault 0 none", false},
        {"fault 0 noreply", "fault 0 none", true},
        {"stopfault 0 nak", "stopfault 0 none", false},
        {"stopfault 0 nak", "stopfault 0 none", true},
    };
    for (const Case& c : cases) {
        const bool closeWindow = c.closeWindow;
        SCOPED_TRACE(std::string(c.refuse) + (closeWindow ? ", window closed" : ", window open"));
        boxes.boxes.clear();
        std::unique_ptr<frmAnalyzer> window = CancelledWithTheStopRefused(c.refuse);
        ASSERT_EQ(boxes.boxes.size(), 2u) << boxes.boxes.back().message.toStdString();
        EXPECT_EQ(boxes.boxes[0].helpContext, 8300);  // the start's question
        EXPECT_EQ(boxes.boxes[1].title, QStringLiteral("Communication Error"));
        EXPECT_TRUE(boxes.boxes[1].message.contains(QStringLiteral("station 00 may still run")))
            << boxes.boxes[1].message.toStdString();
        EXPECT_TRUE(DriveRuns().RefusedOn(0));
        EXPECT_FALSE(window->StartButton()->isEnabled());
        EXPECT_EQ(AnalyzerState0(), 1) << "the drive still excites";

        if (closeWindow) {
            window.reset();
        }
        Send(c.take);
        EXPECT_TRUE(QTest::qWaitFor([] { return DriveRuns().Empty(); }, 20000));
        EXPECT_EQ(AnalyzerState0(), 0) << "the drive stopped";
        EXPECT_EQ(boxes.boxes[1].Follow(), QStringLiteral("The VFD of station 00 took the stop command: the motor stops."));
        EXPECT_EQ(boxes.boxes.size(), 2u);
        if (window) {
            EXPECT_TRUE(window->StartButton()->isEnabled());
        }
    }
}

// A stop the drive takes while the box of its refusal is up: the box says so, and once
// it is answered no other box of that failure follows (neither the time-out of the
// request nor the run's abort).
TEST_F(AnalyzerWindowDrive, AStopTakenWhileItsBoxIsUpLeavesNoOtherBoxOfThatFailure)
{
    struct Case {
        const char* refuse;
        const char* take;
    };
    const Case cases[] = {
        {"fault 0 noreply", "fault 0 none"},
        {"stopfault 0 nak", "stopfault 0 none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refuse);
        boxes.boxes.clear();
        QString followed;
        SetMessageBoxPresenter([&](const MessageBoxRequest& box) {
            boxes.boxes.push_back(box);
            if (box.message.contains(QStringLiteral("may still run"))) {
                Send(c.take);
                EXPECT_TRUE(QTest::qWaitFor([] { return DriveRuns().Empty(); }, 20000));
                followed = box.Follow();
            }
            return 1;
        });
        std::unique_ptr<frmAnalyzer> window = CancelledWithTheStopRefused(c.refuse);
        ASSERT_GE(boxes.boxes.size(), 2u);
        EXPECT_TRUE(boxes.boxes[1].message.contains(QStringLiteral("station 00 may still run")))
            << boxes.boxes[1].message.toStdString();
        EXPECT_EQ(followed, QStringLiteral("The VFD of station 00 took the stop command: the motor stops."));
        EXPECT_EQ(boxes.boxes.size(), 2u) << boxes.boxes.back().message.toStdString();
        EXPECT_EQ(AnalyzerState0(), 0) << "the drive stopped";
        EXPECT_TRUE(window->StartButton()->isEnabled());
    }
}

}  // namespace
