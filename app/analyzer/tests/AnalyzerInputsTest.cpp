/*
 * Checks what happens between the operator's entries and a machine analyzer run: turning texts
 * into settings, keeping markers and graph scales in the view, and the checks and questions that
 * come before the run. The start tests replace the safety sheet and the run by hooks that write to
 * a log, so the log shows how far a start got and with which arguments, while the recorded boxes
 * show what the operator was told. Link session, system data and drive registry are shared by the
 * whole process, so each test has to leave them as it found them.
 */
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/link/DriveRuns.h"
#include "app/link/ResultCodes.h"
#include "app/link/LinkSession.h"
#include "app/analyzer/AnalyzerInputs.h"
#include "app/analyzer/AnalyzerStart.h"
#include "app/analyzer/AnalyzerView.h"
#include "app/analyzer/testsupport/BodeFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(AnalyzerInputsTest, TorqueAndStrokeTakeFourCharactersInRangeRoundedHalfToEven)
{
    // Rounding comes before the range check: 0.6 becomes 1 and is taken, while 0.5 goes to the
    // even 0 and is refused as below 1. Likewise 2.5 gives 2 and 3.5 gives 4. Trailing letters are
    // dropped, so "9abc" is 9, and an exponent counts, so "1e3" is 1000.
    const struct {
        const char* text;
        int max;
        std::optional<int> setting;
    } cases[] = {
        {"50", kMaxTorque, 50},      {"0", kMaxTorque, std::nullopt},    {"101", kMaxTorque, std::nullopt},
        {"12345", kMaxTorque, std::nullopt}, {"0.6", kMaxTorque, 1},     {"0.5", kMaxTorque, std::nullopt},
        {"2.5", kMaxTorque, 2},      {"3.5", kMaxTorque, 4},             {" 7", kMaxTorque, 7},
        {"9abc", kMaxTorque, 9},     {"abc", kMaxTorque, std::nullopt},  {"", kMaxTorque, std::nullopt},
        {"100", kMaxTorque, 100},    {"1000", kMaxStroke, 1000},         {"1001", kMaxStroke, std::nullopt},
        {"-5", kMaxStroke, std::nullopt}, {"1e3", kMaxStroke, 1000},     {"1e9", kMaxStroke, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SettingFromText(QString::fromLatin1(c.text), c.max), c.setting) << c.text;
    }
}

TEST(AnalyzerInputsTest, OnlyAnEditedMarkerBoxGivesAFrequency)
{
    // An edited text that is no number counts as 0 and is accepted. The range is 0 to 2000 with
    // both ends included.
    const struct {
        const char* text;
        bool edited;
        MarkerEntry entry;
        double hz;
    } cases[] = {
        {"12", false, MarkerEntry::Unchanged, -1.0},   {"----", false, MarkerEntry::Unchanged, -1.0},
        {"12.34", true, MarkerEntry::Accepted, 12.34}, {"0", true, MarkerEntry::Accepted, 0.0},
        {"abc", true, MarkerEntry::Accepted, 0.0},     {"2000", true, MarkerEntry::Accepted, 2000.0},
        {"1500", true, MarkerEntry::Accepted, 1500.0}, {"2000.5", true, MarkerEntry::Rejected, -1.0},
        {"-1", true, MarkerEntry::Rejected, -1.0},
    };
    for (const auto& c : cases) {
        // A value no accepted text can give, so it shows that `hz` is written only when the entry
        // is accepted.
        double hz = -1.0;
        EXPECT_EQ(CheckMarkerEntry(QString::fromLatin1(c.text), c.edited, hz), c.entry) << c.text;
        EXPECT_EQ(hz, c.hz) << c.text;
    }
}

TEST(AnalyzerViewTest, NothingIsShownOrEditedBeforeAResult)
{
    AnalyzerView view;
    EXPECT_FALSE(view.Shows());
    EXPECT_EQ(view.Readout(AnalyzerMarker::Resonance), MarkerReadout{});
    EXPECT_FALSE(view.StoreMarker(AnalyzerMarker::Resonance, 12.0));
    view.Optimize();
    // In all scales expected here the third number is the first less three times the second: 80 -
    // 3 * 20 = 20 and 135 - 3 * 45 = 0.
    EXPECT_EQ(view.Scale(BodeGraph::Gain), (GraphScale{80, 20, 20}));
    EXPECT_EQ(view.Scale(BodeGraph::Phase), (GraphScale{135, 45, 0}));

    view.TakeResult(TwoInertiaResult());
    EXPECT_TRUE(view.StoreMarker(AnalyzerMarker::AntiResonance, 12.34));
    // The anti-resonance marker lives in the third column of row 0 and keeps its decimals there;
    // only the readout is shortened to "12".
    EXPECT_EQ((*view.Result())[0][2], 12.34);
    EXPECT_EQ(view.Readout(AnalyzerMarker::AntiResonance).Frequency, QStringLiteral("12"));
}

TEST(AnalyzerViewTest, AFlatCurveTakesTheSmallestDivisionsWithTheTopRoundedUp)
{
    AnalyzerView view;
    // Row 0 holds the markers and must not count as a point: its 10 would lie above the expected
    // gain top of 5. The gain 3.3 goes up to the next multiple of 5, and the phase -100 goes up to
    // -90, the next multiple of 30.
    view.TakeResult({{0.0, 10.0, 5.0}, {1.0, 3.3, -100.0}, {2.0, 3.3, -100.0}});
    view.Optimize();
    EXPECT_EQ(view.Scale(BodeGraph::Gain), (GraphScale{5, 5, -10}));
    EXPECT_EQ(view.Scale(BodeGraph::Phase), (GraphScale{-90, 30, -180}));
}

// Sets up an online link with station 3 as the current one, and hooks that record their calls.
// With the defaults, Start passes every check and the fake run succeeds.
class AnalyzerStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Any test that wants the link to be offline sets this to 0; the start takes -1 as online.
        LinkSession().OnlineFlag = -1;
        SystemData().ConfiguredCount = 1;
        SystemData().CurrentStation = 3;
        SystemData().StationTable.Station[3].ModelName.Assign(QStringLiteral("VQ-P340"));
        hooks.Confirm = [this](const QString& target) {
            log.push_back("Confirm");
            sheetTarget = target;
            return confirm;
        };
        // Logs its arguments in the order station, mode, torque, stroke. `result` is filled only
        // on success, so a failing run hands nothing to the view.
        hooks.Analyzer = [this](int station, int mode, int torque, int stroke, AnalyzerResultTable& result) {
            log.push_back("Analyzer " + std::to_string(station) + " " + std::to_string(mode) + " " +
                          std::to_string(torque) + " " + std::to_string(stroke));
            if (succeeds) {
                result = TwoInertiaResult();
            }
            return succeeds;
        };
    }
    // Undoes SetUp, since these objects outlive the fixture and later tests in the same process
    // would see station 3 as configured.
    void TearDown() override
    {
        LinkSession().OnlineFlag = 0;
        SystemData().ConfiguredCount = 0;
        SystemData().CurrentStation = 0;
        SystemData().StationTable = SystemHeader();
    }
    // The torque and stroke go in as text, as typed, so range errors can be provoked here. A
    // vertical start shows up as mode 1 in the log, any other as mode 0.
    AnalyzerStartOutcome Start(bool vertical = false, const char* torque = "50", const char* stroke = "10")
    {
        return StartAnalyzer({vertical, QString::fromLatin1(torque), QString::fromLatin1(stroke),
                              QStringLiteral("Machine Analyzer Operation")},
                             hooks, view);
    }

    BoxRecorder boxes;
    AnalyzerRunHooks hooks;
    AnalyzerView view;
    std::vector<std::string> log;
    QString sheetTarget;
    // What the safety sheet returns: 1 lets the run begin, 2 stops the start.
    int confirm = 1;
    bool succeeds = true;
};

TEST_F(AnalyzerStartTest, TheLineAndTheStationAreCheckedFirst)
{
    LinkSession().OnlineFlag = 0;
    EXPECT_EQ(Start(), AnalyzerStartOutcome::Refused);
    LinkSession().OnlineFlag = -1;
    SystemData().ConfiguredCount = 0;
    EXPECT_EQ(Start(), AnalyzerStartOutcome::Refused);
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_TRUE(boxes.boxes[0].message.startsWith(QStringLiteral("Off line."))) << boxes.boxes[0].message.toStdString();
    EXPECT_TRUE(boxes.boxes[1].message.startsWith(QStringLiteral("The system isn't setup.")));
    // A station the polling left out (here none at all) is refused without a word.
    SystemData().ConfiguredCount = 1;
    SystemData().CurrentStation = -1;
    EXPECT_EQ(Start(), AnalyzerStartOutcome::Refused);
    EXPECT_EQ(boxes.boxes.size(), 2u);
    EXPECT_TRUE(log.empty());
}

// The box that refuses a run on a station whose stop is refused says whether the VFD
// did not take that stop (it answered with a NAK) or the stop did not reach it.
TEST_F(AnalyzerStartTest, TheRefusalOfARunSaysHowTheStationsStopFailed)
{
    const struct {
        std::uint32_t result;
        const char* lead;
    } cases[] = {
        {kResultTimeout, "The stop command did not reach the VFD: the motor of station 03 may still run."},
        {0x8001000Eu, "The VFD did not take the stop command: the motor of station 03 may still run."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lead);
        boxes.boxes.clear();
        std::uint32_t answer = c.result;
        // The stop function reads `answer` by reference, so the test can change the drive's reply
        // later without registering again.
        DriveRuns().Register(3, [&answer] { return answer; });
        ASSERT_EQ(DriveRuns().StopAll().size(), 1u);
        EXPECT_EQ(Start(), AnalyzerStartOutcome::Refused);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_TRUE(boxes.boxes[0].message.startsWith(QString::fromLatin1(c.lead)))
            << boxes.boxes[0].message.toStdString();
        answer = kResultOk;
        // The accepted stop takes the entry out of the shared registry. Otherwise it would keep a
        // reference to a variable that ends with this loop pass, and the next case would start
        // with a refused stop.
        EXPECT_TRUE(DriveRuns().StopAll().empty());
    }
    EXPECT_TRUE(log.empty());
}

// A station whose refused stop is outstanding starts no run; a failed run whose stop
// was refused leaves the telling to the refused-stop box.
TEST_F(AnalyzerStartTest, ARefusedStopOfTheStationIsTheOneReport)
{
    std::uint32_t answer = kResultTimeout;
    hooks.Analyzer = [this, &answer](int station, int, int, int, AnalyzerResultTable&) {
        log.push_back("Analyzer");
        // Registers the station and has its stop refused within the run, which leaves the entry
        // outstanding when the run returns false.
        DriveRuns().Register(station, [&answer] { return answer; });
        (void)DriveRuns().StopAll();
        return false;
    };
    EXPECT_EQ(Start(), AnalyzerStartOutcome::Failed);
    ASSERT_EQ(boxes.boxes.size(), 1u);  // the stop-state question only
    EXPECT_EQ(Start(), AnalyzerStartOutcome::Refused);
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_TRUE(boxes.boxes[1].message.contains(QStringLiteral("station 03 may still run")))
        << boxes.boxes[1].message.toStdString();
    // The second start added nothing, so the outstanding stop was found before the sheet was
    // shown.
    EXPECT_EQ(log, (std::vector<std::string>{"Confirm", "Analyzer"}));

    answer = kResultOk;
    EXPECT_TRUE(DriveRuns().StopAll().empty());
    // This time the run's own stop is taken, so nothing else reports the failure and the abort box
    // has to.
    EXPECT_EQ(Start(), AnalyzerStartOutcome::Failed);
    ASSERT_EQ(boxes.boxes.size(), 4u);  // the question and the abort told
    EXPECT_EQ(boxes.boxes[3].message, QStringLiteral("Operation being cancelled or abnormally aborted."));
}

TEST_F(AnalyzerStartTest, TheOperatorConfirmsTheStopStateTheBrakeAndTheSafetySheet)
{
    // Scripted replies to the boxes in order; 2 declines. Here the first question already ends the
    // start.
    boxes.answers = {2};
    EXPECT_EQ(Start(), AnalyzerStartOutcome::Stopped);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, QStringLiteral("The machine analyzer will vibrate the motor of Node 03 (VQ-P340).\r\n"
                                                     "Make sure the operation is in the stop state."));
    EXPECT_EQ(boxes.boxes[0].style, 33);
    EXPECT_EQ(boxes.boxes[0].helpContext, 8300);
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Machine Analyzer Operation"));

    // The brake question comes second and only for a vertical axis, so the box count goes from 1
    // to 3.
    boxes.answers = {1, 2};
    EXPECT_EQ(Start(true), AnalyzerStartOutcome::Stopped);
    ASSERT_EQ(boxes.boxes.size(), 3u);
    EXPECT_TRUE(boxes.boxes[2].message.startsWith(QStringLiteral("Wire the brake open")));
    EXPECT_EQ(boxes.boxes[2].helpContext, 8300);
    EXPECT_TRUE(log.empty());

    confirm = 2;
    EXPECT_EQ(Start(true), AnalyzerStartOutcome::Stopped);
    EXPECT_EQ(log, (std::vector<std::string>{"Confirm"}));
    EXPECT_FALSE(view.Shows());
}

TEST_F(AnalyzerStartTest, TheRunGetsTheRoundedSettingsAndItsResultIsShown)
{
    // The torque "0.6" must arrive as 1, and the stroke 1000 is the highest one allowed.
    EXPECT_EQ(Start(true, "0.6", "1000"), AnalyzerStartOutcome::Succeeded);
    EXPECT_EQ(log, (std::vector<std::string>{"Confirm", "Analyzer 3 1 1 1000"}));
    EXPECT_TRUE(view.Shows());
    EXPECT_EQ(view.Result()->size(), 301u);

    EXPECT_EQ(Start(false, "101"), AnalyzerStartOutcome::Refused);
    // Two boxes belong to the vertical run above. The refused start adds just the range message,
    // so settings are checked before the operator is asked anything.
    ASSERT_EQ(boxes.boxes.size(), 3u);
    EXPECT_EQ(boxes.boxes[2].message, QStringLiteral("The setting value is out of range."));
}

// The run goes to the station the question and the sheet named, even when another
// station became current while they were open.
TEST_F(AnalyzerStartTest, TheQuestionAndTheSheetNameTheStationTheRunVibrates)
{
    // Takes the recorder's place as presenter but still stores the box in it, and switches the
    // current station while the question is open. The log must nevertheless name station 3.
    SetMessageBoxPresenter([this](const MessageBoxRequest& r) {
        boxes.boxes.push_back(r);
        SystemData().CurrentStation = 0;
        return 1;
    });
    EXPECT_EQ(Start(), AnalyzerStartOutcome::Succeeded);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    const QString target = QStringLiteral("The machine analyzer will vibrate the motor of Node 03 (VQ-P340).");
    EXPECT_TRUE(boxes.boxes[0].message.startsWith(target + QStringLiteral("\r\n")));
    EXPECT_EQ(sheetTarget, target);
    EXPECT_EQ(log, (std::vector<std::string>{"Confirm", "Analyzer 3 0 50 10"}));

    // A station without a model is named by its number alone.
    EXPECT_EQ(AnalyzerTargetText(12), QStringLiteral("The machine analyzer will vibrate the motor of Node 12."));
}

TEST_F(AnalyzerStartTest, AFailedRunSaysSoAndKeepsTheResult)
{
    succeeds = false;
    EXPECT_EQ(Start(), AnalyzerStartOutcome::Failed);
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[1].message, QStringLiteral("Operation being cancelled or abnormally aborted."));
    EXPECT_EQ(boxes.boxes[1].style, 48);
    EXPECT_FALSE(view.Result().has_value());
}

}  // namespace
