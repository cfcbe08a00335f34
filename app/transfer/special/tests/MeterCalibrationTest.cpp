#include "app/transfer/special/MeterCalibration.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/link/DriveRuns.h"
#include "app/link/ResultCodes.h"
#include "app/link/RunStopTexts.h"
#include "app/link/SingleAttempt.h"
#include "app/params/testsupport/ListModel.h"
#include "app/transfer/special/MeterLink.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

constexpr std::uint32_t kRefused = 0x80010104;

// A drive answering from its fields; each call is recorded (and whether it went as one
// attempt), and a queued result answers the next run or stop command instead of 0.
class FakeMeterLink : public MeterLink {
public:
    std::uint32_t ReadFmAm(int, std::int32_t& v, std::int16_t& limit) override
    {
        ++reads;
        v = value;
        limit = atLimit ? -1 : 0;
        return readResult;
    }
    std::uint32_t WriteFmAm(int, int kind, std::int32_t v) override
    {
        writes.emplace_back(kind, v);
        calls.push_back({kind == 1 ? "store" : "step", SingleAttempt::Active()});
        return writeResult;
    }
    int FrequencyDecimals() override { return 2; }
    std::uint32_t WriteFrequency(float f, int) override
    {
        frequency = f;
        return 0;
    }
    std::uint32_t SendRunCommand(int station, int command) override
    {
        stations.push_back(station);
        commands.push_back(command);
        calls.push_back({command == kRunStop ? "stop" : "run", SingleAttempt::Active()});
        if (runResults.empty()) {
            return 0;
        }
        const std::uint32_t r = runResults.front();
        runResults.pop_front();
        return r;
    }
    std::uint32_t ReadMonitor(int, QString& text, QString& unit) override
    {
        calls.push_back({"monitor", SingleAttempt::Active()});
        text = QStringLiteral("12.34");
        unit = QStringLiteral("Hz");
        return monitorResult;
    }

    std::int32_t value = 500;
    bool atLimit = false;
    std::uint32_t readResult = 0;
    std::uint32_t writeResult = 0;
    std::uint32_t monitorResult = 0;
    int reads = 0;
    float frequency = -1.0f;
    std::vector<std::pair<int, std::int32_t>> writes;
    std::vector<int> stations;
    std::vector<int> commands;
    std::deque<std::uint32_t> runResults;
    struct Call {
        std::string what;
        bool once;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
};

// Selected as the dialog runs it: its steps one after the other.
MeterCalibration::Selected SelectAll(MeterCalibration& meter, QString& text)
{
    if (const auto bad = meter.BeginSelect(text)) {
        return *bad;
    }
    while (meter.SelectStep()) {
    }
    return meter.SelectResult();
}

class MeterCalibrationTest : public ::testing::Test {
protected:
    void SetUp() override { model.Configure(); }
    void Select()
    {
        QString text = QStringLiteral("60");
        ASSERT_EQ(SelectAll(meter, text), MeterCalibration::Selected::Loaded);
        EXPECT_EQ(text, QStringLiteral("60.00"));
    }
    ListModelFixture model;
    BoxRecorder boxes;
    DriveRunRegistry runs;
    PeriodicReadState readState{};
    std::shared_ptr<FakeMeterLink> drive = std::make_shared<FakeMeterLink>();
    FakeMeterLink& link = *drive;
    MeterCalibration meter{drive, 900, runs, {runs, readState}};
};

TEST(MeterTexts, FollowParameterAndSeries)
{
    struct Case {
        int paramNo;
        int series;
        int caption;
        int attention;
        const char* unit;
    };
    for (const Case& c : {Case{900, 165, 1331, 1330, "Hz"}, Case{901, 165, 1332, 1334, "Hz"},
                          Case{900, 37, 1372, 1371, "r/min"}, Case{901, 37, 1373, 1374, "r/min"}}) {
        const MeterTexts t = MeterTextsFor(c.paramNo, c.series);
        EXPECT_EQ(t.Caption, c.caption);
        EXPECT_EQ(t.Attention, c.attention);
        EXPECT_EQ(t.Unit, QString::fromLatin1(c.unit));
        EXPECT_EQ(t.FrequencyLabel, c.series == 37 ? 1370 : 1325);
    }
}

TEST_F(MeterCalibrationTest, NothingIsSentForAFrequencyThatIsNoNumber)
{
    QString text = QStringLiteral("6x");
    EXPECT_EQ(SelectAll(meter, text), MeterCalibration::Selected::NotANumber);
    EXPECT_EQ(link.reads, 0);
    EXPECT_EQ(link.frequency, -1.0f);
    EXPECT_FALSE(meter.Loaded());
}

TEST_F(MeterCalibrationTest, TheSpinWaitsForSelected)
{
    meter.StepUp();
    meter.StepDown();
    meter.Run(false);
    EXPECT_EQ(link.reads, 0);
    EXPECT_TRUE(link.writes.empty());
    EXPECT_TRUE(link.commands.empty());
}

TEST_F(MeterCalibrationTest, StepsDoubleUpToAHundredWithinABurst)
{
    Select();
    const std::vector<int> steps = {2, 4, 8, 16, 32, 64, 100, 100};
    std::int32_t expected = 500;
    for (int step : steps) {
        meter.StepUp();
        expected += step;
        EXPECT_EQ(meter.SpinStep(), step);
        ASSERT_FALSE(link.writes.empty());
        EXPECT_EQ(link.writes.back(), std::make_pair(0, expected));
    }
    meter.EndBurst();
    meter.StepUp();
    EXPECT_EQ(meter.SpinStep(), 2);
}

TEST_F(MeterCalibrationTest, DownStepsStopAtZeroAndAreWrittenAtTheLimit)
{
    link.value = 5;
    Select();
    link.atLimit = true;
    meter.StepDown();
    EXPECT_EQ(meter.CalibValue(), 3);
    meter.StepDown();
    EXPECT_EQ(meter.CalibValue(), 0);
    meter.StepDown();
    EXPECT_EQ(meter.CalibValue(), 0);
    EXPECT_EQ(link.writes.size(), 3u);
    EXPECT_TRUE(meter.AtLimit());
}

TEST_F(MeterCalibrationTest, NoUpStepIsWrittenAtTheLimit)
{
    Select();
    link.atLimit = true;
    meter.StepUp();
    EXPECT_TRUE(link.writes.empty());
    EXPECT_TRUE(meter.AtLimit());
    EXPECT_EQ(meter.CalibValue(), 500);
}

TEST_F(MeterCalibrationTest, FinishStoresKindOneInTheDriveAndThePcCopy)
{
    Select();
    meter.StepUp();
    EXPECT_TRUE(meter.Finish());
    EXPECT_EQ(link.writes.back(), std::make_pair(1, 502));
    EXPECT_EQ(model.Value(900).Present, 502.0f);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(link.commands.empty());
}

// Every way out sends the stop once a run was sent, answered or not; a refused stop
// is reported, and Finish and Cancel keep the dialog open for another try.
TEST_F(MeterCalibrationTest, EveryWayOutStopsARunAndReportsAFailedStop)
{
    enum class Exit { Finish, Cancel, Close };
    struct Case {
        Exit exit;
        bool runAnswered;
        bool stopAnswered;
    };
    for (Exit exit : {Exit::Finish, Exit::Cancel, Exit::Close}) {
        for (bool runAnswered : {true, false}) {
            for (bool stopAnswered : {true, false}) {
                DriveRunRegistry registry;
                PeriodicReadState readState{};
                const auto fake = std::make_shared<FakeMeterLink>();
                FakeMeterLink& drive = *fake;
                MeterCalibration m(fake, 901, registry, {registry, readState});
                QString text = QStringLiteral("10");
                ASSERT_EQ(SelectAll(m, text), MeterCalibration::Selected::Loaded);
                drive.runResults = {runAnswered ? 0 : kRefused, stopAnswered ? 0 : kRefused};
                boxes.boxes.clear();
                m.Run(true);
                bool mayClose = true;
                switch (exit) {
                case Exit::Finish:
                    mayClose = m.Finish();
                    break;
                case Exit::Cancel:
                    mayClose = m.Cancel();
                    break;
                case Exit::Close:
                    m.Close();
                    break;
                }
                ASSERT_EQ(drive.commands.size(), 2u);
                EXPECT_EQ(drive.commands[0], kRunReverse);
                EXPECT_EQ(drive.commands[1], kRunStop);
                const std::size_t reports =
                    (runAnswered ? 0 : 1) + (stopAnswered ? 0 : 1) + (exit == Exit::Finish ? 1 : 0);
                EXPECT_EQ(boxes.boxes.size(), reports);
                EXPECT_EQ(mayClose, stopAnswered || exit == Exit::Close);
                EXPECT_EQ(m.DriveRunning(), stopAnswered ? 0 : -1);
                EXPECT_EQ(m.StopDue(), !stopAnswered);
                if (!stopAnswered && exit != Exit::Close) {
                    EXPECT_TRUE(m.Cancel());
                    EXPECT_EQ(drive.commands.back(), kRunStop);
                    EXPECT_EQ(m.DriveRunning(), 0);
                }
            }
        }
    }
}

// A run is recorded on the dialog's station until a stop is taken; a refused stop is
// the registry's: reported once (the motor may still run), sent again to the run's
// station, no run command meanwhile, and the dialog may close once a retry took it.
TEST_F(MeterCalibrationTest, ARunIsRecordedAndItsRefusedStopSentAgainUntilTaken)
{
    const int station = meter.Station();
    Select();
    meter.Run(false);
    EXPECT_EQ(runs.Stations(), std::vector<int>{station});
    EXPECT_EQ(meter.Direction(), 1);
    link.runResults = {kRefused, kRefused};
    EXPECT_FALSE(meter.Cancel());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.startsWith(StopRefusedText(station, kRefused)))
        << boxes.boxes[0].message.toStdString();
    EXPECT_TRUE(meter.StopRefused());
    EXPECT_EQ(meter.DriveRunning(), -1);
    meter.Run(true);
    EXPECT_EQ(link.commands, (std::vector<int>{kRunForward, kRunStop}));
    EXPECT_FALSE(meter.Cancel());
    EXPECT_EQ(boxes.boxes.size(), 1u);
    // Another station made current meanwhile: the stop goes to the run's.
    SystemData().CurrentStation = station + 1;
    runs.Retry();
    SystemData().CurrentStation = station;
    EXPECT_EQ(link.stations, std::vector<int>(4, station));
    EXPECT_TRUE(runs.Empty());
    EXPECT_FALSE(meter.StopDue());
    EXPECT_EQ(meter.DriveRunning(), 0);
    EXPECT_EQ(meter.Direction(), 0);
    EXPECT_TRUE(meter.Cancel());
    EXPECT_EQ(link.commands.size(), 4u);
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

// Fin.[Stop]: with a drive that answers the store, "Finished writing." and then the
// stop; a store that fails is told after the stop, which goes as one attempt after a
// store that timed out; to a run's station that does not answer both go once.
TEST_F(MeterCalibrationTest, FinishStoresThenStopsAndAFailedStoreIsToldAfterTheStop)
{
    using Call = FakeMeterLink::Call;
    struct Case {
        const char* name;
        std::uint32_t store;
        bool silent;  // a monitor read of the run's station timed out before
        std::vector<Call> calls;
    };
    const Case cases[] = {
        {"answered", kResultOk, false, {{"run", false}, {"store", false}, {"stop", false}}},
        {"store refused", kRefused, false, {{"run", false}, {"store", false}, {"stop", false}}},
        {"store timed out", kResultTimeout, false, {{"run", false}, {"store", false}, {"stop", true}}},
        {"silent station",
         kResultTimeout,
         true,
         {{"run", false}, {"monitor", true}, {"store", true}, {"stop", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriveRunRegistry registry;
        PeriodicReadState readState{};
        const auto fake = std::make_shared<FakeMeterLink>();
        MeterCalibration m(fake, 900, registry, {registry, readState});
        QString text = QStringLiteral("10");
        ASSERT_EQ(SelectAll(m, text), MeterCalibration::Selected::Loaded);
        m.Run(false);
        if (c.silent) {
            fake->monitorResult = kResultTimeout;
            QString value;
            QString unit;
            ReadingAge age;
            EXPECT_TRUE(m.ReadMonitor(1, value, unit, age));
            EXPECT_EQ(value, QStringLiteral("TimeOut"));
        }
        fake->writeResult = c.store;
        std::vector<std::size_t> callsAtBox;
        QString told;
        SetMessageBoxPresenter([&](const MessageBoxRequest& box) {
            callsAtBox.push_back(fake->calls.size());
            told = box.message;
            return 1;
        });
        EXPECT_TRUE(m.Finish());
        EXPECT_EQ(fake->calls, c.calls);
        // The box (message 103 or the store's failure) came between store and stop, or after the stop.
        ASSERT_EQ(callsAtBox.size(), 1u);
        EXPECT_EQ(callsAtBox[0], c.store == kResultOk ? c.calls.size() - 1 : c.calls.size());
        // The store's failure says the value was not stored.
        EXPECT_EQ(told.startsWith(QStringLiteral("The calibration value of Pr.900 was not stored in the VFD.\r\n")),
                  c.store != kResultOk)
            << told.toStdString();
        EXPECT_TRUE(registry.Empty());
    }
}

// A run command that timed out may have reached the drive: its stop goes at once, as
// one attempt; the time-out is told when the stop was taken, else the refused stop's
// box is the one box.
TEST_F(MeterCalibrationTest, ARunCommandThatTimedOutIsStoppedAtOnce)
{
    for (const bool stopTaken : {true, false}) {
        SCOPED_TRACE(stopTaken ? "stop taken" : "stop refused");
        DriveRunRegistry registry;
        PeriodicReadState readState{};
        const auto fake = std::make_shared<FakeMeterLink>();
        MeterCalibration m(fake, 900, registry, {registry, readState});
        QString text = QStringLiteral("10");
        ASSERT_EQ(SelectAll(m, text), MeterCalibration::Selected::Loaded);
        fake->runResults = {kResultTimeout, stopTaken ? kResultOk : kResultTimeout};
        boxes.boxes.clear();
        m.Run(true);
        EXPECT_EQ(fake->calls, (std::vector<FakeMeterLink::Call>{{"run", false}, {"stop", true}}));
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].message.startsWith(StopRefusedText(m.Station(), kResultTimeout)), !stopTaken);
        EXPECT_EQ(m.StopDue(), !stopTaken);
        EXPECT_EQ(m.Direction(), 0);
    }
}

// The monitor reads are periodic reads of the station, with a run or without: each
// goes once; one that missed shows the time-out at once, without a unit, and the next
// waits without sending; a refused one changes nothing.
TEST_F(MeterCalibrationTest, TheMonitorReadsFollowThePeriodicReadRule)
{
    std::uint32_t now = 1000;
    runs.SetClock([&now] { return now; });
    using Call = FakeMeterLink::Call;
    struct Step {
        const char* name;
        std::uint32_t result;
        bool pastWait;
        bool run;  // a run is started first
        bool sent;
        bool shows;
        const char* text;
        const char* unit;
        bool aged;  // the value shown carries the time of a read
    };
    const Step steps[] = {
        {"answered", kResultOk, false, false, true, true, "12.34", "Hz", true},
        {"missed", kResultTimeout, false, false, true, true, "TimeOut", "", false},
        {"within the wait", kResultOk, false, false, false, true, "TimeOut", "", false},
        {"running, within the wait", kResultOk, false, true, false, true, "TimeOut", "", false},
        {"running, after the wait", kResultTimeout, true, false, true, true, "TimeOut", "", false},
        {"after the next wait", kResultOk, true, false, true, true, "12.34", "Hz", true},
        {"refused", kRefused, false, false, true, false, "kept", "kept", true},
    };
    ReadingAge age;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.run) {
            Select();
            meter.Run(false);
        }
        if (step.pastWait) {
            now += PeriodicReadRule::kSilentInterval;
        }
        link.calls.clear();
        link.monitorResult = step.result;
        QString text = QStringLiteral("kept");
        QString unit = QStringLiteral("kept");
        EXPECT_EQ(meter.ReadMonitor(1, text, unit, age), step.shows);
        EXPECT_EQ(age.Stamped(), step.aged);
        const std::vector<Call> sent = step.sent ? std::vector<Call>{{"monitor", true}} : std::vector<Call>{};
        EXPECT_EQ(link.calls, sent);
        if (step.shows) {
            EXPECT_EQ(text, QString::fromLatin1(step.text));
            EXPECT_EQ(unit, QString::fromLatin1(step.unit));
        }
    }
}

TEST_F(MeterCalibrationTest, WithoutARunNoStopIsSent)
{
    Select();
    EXPECT_TRUE(meter.Cancel());
    meter.Close();
    EXPECT_TRUE(link.commands.empty());
}

TEST_F(MeterCalibrationTest, AFailedSelectedReadIsReportedAndLoadsNothing)
{
    link.readResult = kRefused;
    QString text = QStringLiteral("60");
    EXPECT_EQ(SelectAll(meter, text), MeterCalibration::Selected::Failed);
    EXPECT_FALSE(meter.Loaded());
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

}  // namespace
