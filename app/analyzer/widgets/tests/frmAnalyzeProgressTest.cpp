/*
 * Runs the measurement dialog from start to end against a fake drive, with either a fake math
 * library or a real one opened from a folder. Each drive call reaches a test's callback while the
 * run is in progress, and the callback can queue an action on the dialog, such as a cancel click,
 * for after that call. The tests then judge the run by its return value, the result table, the
 * drive's call log, the recorded message boxes and what the dialog showed.
 */
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/ReferenceData.h"
#include "app/core/Settings.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/link/DriveRuns.h"
#include "app/link/testsupport/RunsClock.h"
#include "app/link/widgets/WaitingLook.h"
#include "app/analyzer/AnalyzerState.h"
#include "app/analyzer/PlantfitMath.h"
#include "app/trace/widgets/ProgressBar.h"
#include "app/analyzer/widgets/frmAnalyzeProgress.h"
#include "app/analyzer/testsupport/AnalyzerFakes.h"
#include "platform/testsupport/TempDir.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <link.h>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using Log = std::vector<std::string>;

constexpr int kStation = 3;
// Two rows, where a completed run leaves 301, so a table still equal to this one shows that a
// failed run wrote nothing into it.
const AnalyzerResultTable kEarlier{{0.0, 1.0, 2.0}, {5.0, 6.0, 7.0}};

class frmAnalyzeProgressTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Settings().LanguageBase = kLanguageEnglish;
        BuildConstantTables();
        ResetAnalyzerState();
        SystemData().CurrentStation = kStation;
    }
    void TearDown() override
    {
        // The registry of runs outlives the fixture, so a run left in it would carry over into the
        // next test.
        EXPECT_TRUE(DriveRuns().Empty());
        ResetAnalyzerState();
        ResetSystemData();
        ResetReferences();
        ResetSettings();
    }

    // One run as the analyzer window starts it; `onCall` sees every drive call.
    bool Run(const std::function<void(const std::string& call)>& onCall = {},
             AnalyzerMathOpener openMath = [] { return std::make_unique<FakeAnalyzerMath>(); })
    {
        // The hook stays in the drive after Run returns, so it holds its own copy of onCall.
        // Returning 0 lets the call go through without a fault.
        drive.fault = [onCall](const std::string& call, int) {
            if (onCall) {
                onCall(call);
            }
            return 0u;
        };
        frmAnalyzeProgress dialog(TraceHooks(), drive, std::move(openMath));
        // Callbacks reach the dialog through this pointer, which is valid only while Analyzer
        // runs; it is cleared before the dialog is destroyed.
        form = &dialog;
        const bool ok = dialog.Analyzer(kStation, 0, 50, 10, result);
        // Caption and bars are copied while the dialog still exists. The bars are appended, so a
        // second Run in the same test adds four more pairs.
        caption = dialog.windowTitle();
        for (int row = 0; row < 4; ++row) {
            bars.push_back({dialog.Bar(row).Value(), dialog.Bar(row).max()});
        }
        form = nullptr;
        return ok;
    }
    // Queues `act` on the dialog for the moment the current drive call has returned.
    void Later(const std::function<void(frmAnalyzeProgress&)>& act)
    {
        // The pointer is copied because Run clears form, and as the timer's context it drops the
        // action if the dialog is destroyed first. Call this only from within a Run, when form is
        // set.
        frmAnalyzeProgress* target = form;
        QTimer::singleShot(0, target, [target, act] { act(*target); });
    }
    [[nodiscard]] long Count(const std::string& call) const
    {
        return std::count(drive.log.begin(), drive.log.end(), call);
    }

    FakeAnalyzerDrive drive;
    BoxRecorder boxes;
    AnalyzerResultTable result = kEarlier;
    frmAnalyzeProgress* form = nullptr;
    QString caption;
    std::vector<std::pair<double, double>> bars;
};

TEST_F(frmAnalyzeProgressTest, ARunFillsTheResultTheBarsAndTheMeasurement)
{
    drive.pollsPerStep = 40;
    int otherTicks = 0;
    QTimer other;
    // This timer has no tie to the dialog, so it ticks only when the run lets the event loop work.
    // With 40 polls in each of three steps, at least 120 ticks must have come by the last poll.
    QObject::connect(&other, &QTimer::timeout, [&otherTicks] { ++otherTicks; });
    other.start(0);
    int ticksDuringPolls = 0;
    EXPECT_TRUE(Run([&](const std::string& call) {
        if (call == "Status") {
            ticksDuringPolls = otherTicks;
        }
    }));
    // Events get through between the status polls.
    EXPECT_GE(ticksDuringPolls, 3 * 40);
    EXPECT_EQ(caption, QStringLiteral("Machine Analyzer Operation"));
    ASSERT_EQ(result.size(), 301u);
    EXPECT_NEAR(result[0][1], 35.0, 1e-9);
    EXPECT_NEAR(result[300][0], 200.0, 1e-9);
    EXPECT_EQ(bars, (std::vector<std::pair<double, double>>{{255, 255}, {255, 255}, {255, 255}, {4, 4}}));
    EXPECT_EQ(drive.log.front(), "Axis 0");
    EXPECT_EQ(drive.log.back(), "Start 0 2");
    const AnalyzerCondRecord& cond = AnalyzerState().AnalyzerCond;
    EXPECT_EQ(cond.Stroke, 10);
    EXPECT_EQ(cond.Step[1].Torque, 30);
    EXPECT_EQ(cond.Data[2][7], (AnalyzerSample{21, -7}));
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(frmAnalyzeProgressTest, CancelInTheFirstOscillationStopsAndKeepsTheEarlierResult)
{
    // So many polls that the step cannot finish by itself before the cancel.
    drive.pollsPerStep = 100000;
    int polls = 0;
    int pollsAtCancel = 0;
    EXPECT_FALSE(Run([&](const std::string& call) {
        if (call == "Status" && ++polls == 5) {
            Later([&](frmAnalyzeProgress& f) {
                pollsAtCancel = polls;
                f.CancelButton().click();
            });
        }
    }));
    // The count was taken just before the click, so equality means that no status poll followed
    // the cancel.
    EXPECT_EQ(polls, pollsAtCancel);
    EXPECT_EQ(Log(drive.log.end() - 3, drive.log.end()), (Log{"Start 0 0", "Start 0 0", "Torque 50"}));
    EXPECT_EQ(result, kEarlier);
    EXPECT_TRUE(boxes.boxes.empty());
}

// While a step oscillates, its indicator shows what the last status poll reported:
// once that poll is more than three seconds old the indicator is faded until the next
// poll reports again.
TEST_F(frmAnalyzeProgressTest, AnOscillationWhoseStatusPollIsOverdueShowsWaiting)
{
    // The test moves this clock by hand, so the poll becomes overdue at once, without a real wait
    // of three seconds.
    RunsClock clock;
    drive.pollsPerStep = 10;
    int polls = 0;
    std::vector<bool> waiting;  // 3 s after poll 2, and after poll 4
    QColor shown;
    QColor faded;
    EXPECT_TRUE(Run([&](const std::string& call) {
        if (call != "Status") {
            return;
        }
        if (++polls == 2) {
            Later([&](frmAnalyzeProgress& f) {
                clock.now += 3001;
                waiting.push_back(f.IndicatorWaiting(0));
                auto* indicator = f.findChild<QWidget*>(QStringLiteral("picStep0"));
                ASSERT_NE(indicator, nullptr);
                // Grabbing paints the indicator immediately, so the centre pixel shows the faded
                // state before the next poll can end it.
                shown = indicator->grab().toImage().pixelColor(indicator->width() / 2, indicator->height() / 2);
                faded = WaitingColour(QColor(255, 0, 0), indicator->palette().color(QPalette::Window));
            });
        } else if (polls == 4) {
            Later([&](frmAnalyzeProgress& f) { waiting.push_back(f.IndicatorWaiting(0)); });
        }
    }));
    // Comparing the whole list also proves that both queued checks ran, and in this order.
    EXPECT_EQ(waiting, (std::vector<bool>{true, false}));
    EXPECT_EQ(shown, faded);
}

TEST_F(frmAnalyzeProgressTest, EscAndTheCloseBoxDoNotEndTheRun)
{
    drive.pollsPerStep = 20;
    int polls = 0;
    EXPECT_TRUE(Run([&](const std::string& call) {
        if (call == "Status" && ++polls == 3) {
            Later([](frmAnalyzeProgress& f) {
                QTest::keyClick(&f, Qt::Key_Escape);
                f.close();
            });
        }
    }));
    EXPECT_EQ(result.size(), 301u);
    // Cancelled and failed runs log this call, so a count of zero shows that neither Esc nor
    // closing led to a stop.
    EXPECT_EQ(Count("Start 0 0"), 0);
}

TEST_F(frmAnalyzeProgressTest, ADriveErrorBoxShowsTheStepYellowAndTheReactivatedDialogDoesNotRestart)
{
    drive.pollsPerStep = 2;
    drive.finalState = 0;
    drive.finalError = 7;
    std::uint32_t colourUnderBox = 0;
    // This presenter takes over from the recorder, so it stores the box itself. It runs while
    // Analyzer is still on the stack, hence form is valid here.
    SetMessageBoxPresenter([&](const MessageBoxRequest& r) {
        boxes.boxes.push_back(r);
        colourUnderBox = form->IndicatorColour(0);
        QEvent activate(QEvent::WindowActivate);
        // Activates the dialog while the box is up and handles whatever that queues, which would
        // bring out a second start of the run.
        QCoreApplication::sendEvent(form, &activate);
        QCoreApplication::processEvents();
        return 1;
    });
    EXPECT_FALSE(Run());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].helpContext, 8400);
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Machine Analyzer Operation"));
    // Red is the low byte here: 0x00FFFF is red 255, green 255 and blue 0, which is yellow.
    EXPECT_EQ(colourUnderBox, 0x00FFFFu);
    // A run begins with this call, so a restart would have logged it twice.
    EXPECT_EQ(Count("Axis 0"), 1);
    EXPECT_EQ(Log(drive.log.end() - 2, drive.log.end()), (Log{"Start 0 0", "Torque 50"}));
    EXPECT_EQ(result, kEarlier);
}

// The path of a loaded library whose name holds `part`.
std::string LoadedLibrary(const std::string& part)
{
    // The callback is a plain function pointer and cannot capture, so the search text and the
    // answer travel through its data pointer.
    struct Search {
        std::string part;
        std::string found;
    } search{part, {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto& s = *static_cast<Search*>(data);
            if (info->dlpi_name != nullptr && std::string(info->dlpi_name).find(s.part) != std::string::npos) {
                s.found = info->dlpi_name;
                // A non-zero value ends the walk at the first match; without a match the returned
                // path stays empty.
                return 1;
            }
            return 0;
        },
        &search);
    return search.found;
}

TEST_F(frmAnalyzeProgressTest, AMathLibraryThatCannotBeUsedIsNamedAndNothingIsSent)
{
    TempDir empty;
    TempDir foreign;
    const std::string other = LoadedLibrary("libQt6Core");
    ASSERT_FALSE(other.empty());
    // A genuine shared library under the expected name: it can be loaded but lacks the math
    // functions, so the message has to name mch_anlz1.
    std::filesystem::create_symlink(other, foreign.File("libplantfit.so"));
    const struct {
        const TempDir& folder;
        const char* reason;
    } cases[] = {{empty, ""}, {foreign, "mch_anlz1"}};
    for (const auto& c : cases) {
        boxes.boxes.clear();
        const QString folder = QString::fromStdString(c.folder.Path().string());
        EXPECT_FALSE(Run({}, [folder] { return OpenPlantfitMath(folder); }));
        // The log is not cleared between the cases, so it must stay empty through both runs.
        EXPECT_TRUE(drive.log.empty());
        EXPECT_EQ(result, kEarlier);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        const QString& message = boxes.boxes[0].message;
        EXPECT_TRUE(message.contains(folder + QStringLiteral("/libplantfit.so"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(c.reason))) << message.toStdString();
    }
}

TEST_F(frmAnalyzeProgressTest, TheShippedLibraryOpensBeforeTheFirstCall)
{
    drive.pollsPerStep = 0;
    bool openedFirst = false;
    EXPECT_TRUE(Run({}, [&] {
        // The opener looks at the log at the moment it is called: an empty log means that nothing
        // had gone to the drive yet. The flag starts false, so an opener that is never called
        // fails the test too.
        openedFirst = drive.log.empty();
        return OpenPlantfitMath(QStringLiteral(PLANTFIT_DIR));
    }));
    EXPECT_TRUE(openedFirst);
    EXPECT_EQ(result.size(), 301u);
}

}  // namespace
