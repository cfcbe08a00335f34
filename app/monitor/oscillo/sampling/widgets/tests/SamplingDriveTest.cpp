// A measurement against simulated drives through the drive link: an inside trigger
// from drivesim's input terminals for each timing and an alarm trigger from a trip
// (each step on its time), a station that stops answering mid-run (asked one attempt,
// then not until its wait is over, its samples missing meanwhile; on a clock that moves
// by what each read cost, each kept sample of a ramp traced to a read that began within
// its step), a trigger station that falls silent (sampling stops after as many missed
// attempts as a read has), no step while a box is open, and the polling off while the
// dialog is open and back on every way out.
#include "app/link/CommLine.h"
#include "app/link/DriveRuns.h"
#include "app/link/DrivePollingHost.h"
#include "app/link/LinkSession.h"
#include "app/link/OperationProcedures.h"
#include "app/link/PeriodicReads.h"
#include "app/link/PollingService.h"
#include "app/link/ResultTexts.h"
#include "app/link/testsupport/RunsClock.h"
#include "app/core/MessageBox.h"
#include "app/link/testsupport/LinkDrive.h"
#include "app/monitor/oscillo/sampling/widgets/frmSampling.h"
#include "app/monitor/testsupport/MonitorFixture.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace {

// The drive link on a clock that moves only by what each read costs (a station told
// to answer late costs that much more); each value a monitor read gives is logged with
// the clock at the start of its channel's read (an output frequency channel reads the
// operation mode first).
class ClockedLink : public LinkMonitorDrive {
public:
    static constexpr std::uint32_t kAnsweredReadMs = 10;

    struct Read {
        int Station = 0;
        float Value = 0.0f;
        std::uint32_t Start = 0;
    };

    std::uint32_t ReadOperationMode(int station, OperationModeReading& reading) override
    {
        modeStarts_[station] = now;
        return Timed(station, [&] { return LinkMonitorDrive::ReadOperationMode(station, reading); });
    }
    std::uint32_t ReadMonitor(int station, int code, MonitorReading& reading) override
    {
        const auto mode = modeStarts_.find(station);
        const std::uint32_t start = mode != modeStarts_.end() ? mode->second : now;
        modeStarts_.erase(station);
        const std::uint32_t result =
            Timed(station, [&] { return LinkMonitorDrive::ReadMonitor(station, code, reading); });
        if (result == 0) {
            reads.push_back({station, reading.value, start});
        }
        return result;
    }
    // True when a read of the station with this value began within [from, to).
    [[nodiscard]] bool ReadWithin(int station, float value, std::uint32_t from, std::uint32_t to) const
    {
        for (const Read& read : reads) {
            if (read.Station == station && read.Value == value && read.Start >= from && read.Start < to) {
                return true;
            }
        }
        return false;
    }

    std::uint32_t now = 0;
    std::map<int, std::uint32_t> lateMs;  // how late each station answers
    std::vector<Read> reads;
    std::function<void()> afterFailure;  // called once, after the first failed read

private:
    std::uint32_t Timed(int station, const std::function<std::uint32_t()>& read)
    {
        const std::uint32_t result = read();
        // A read that answered costs the test clock a fixed time (and its station's
        // lateness), and one that failed its waits for a reply (each attempt's
        // time-out), so how busy the machine is cannot move a read into or out of its step.
        const auto late = lateMs.find(station);
        now += result == 0 ? kAnsweredReadMs + (late != lateMs.end() ? late->second : 0)
                           : static_cast<std::uint32_t>(RetryAttempts() * GetCommSettings().TimeOut);
        if (result != 0 && afterFailure) {
            std::exchange(afterFailure, nullptr)();
        }
        return result;
    }

    // The start of an operation mode read, until the value read after it.
    std::map<int, std::uint32_t> modeStarts_;
};

// The main window's side of the polling: its timer as two recorded values.
class RecordingHost : public DrivePollingHost {
public:
    AlarmAnswer DispAlarmForm(int, QString&) override { return AlarmAnswer::No; }
    void OpenAlarmWindow() override {}
    void SetModeCaption(const QString&) override {}
    void SetModeColour(ModeColour) override {}
    void SetTimerInterval(int ms) override { interval_ = ms; }
    void SetTimerEnabled(bool enabled) override { enabled_ = enabled; }
    int TimerInterval() override { return interval_; }
    bool TimerEnabled() override { return enabled_; }

private:
    int interval_ = 0;
    bool enabled_ = false;
};

class SamplingDrive : public LinkDrive {
protected:
    void SetUp() override
    {
        LinkDrive::SetUp();
        UseTestMonitorItems();
        Configure({0, 1, 2});
        Open();
        LinkSession().OnlineFlag = -1;
        InstallPolling(std::make_unique<RecordingHost>());
        EnablePolling(true);
        ASSERT_EQ(drive_->Command("inputs 1 1").rfind("ok", 0), 0u);
        ASSERT_EQ(drive_->Command("inputs 2 0").rfind("ok", 0), 0u);
        // Channel 1 the bus voltage of station 0, channel 2 input terminal 0 of station 1,
        // the trigger input terminal 1 of station 2.
        OsiroChannel& analog = state.Channels[0];
        analog.ItemName = QStringLiteral("Bus voltage");
        analog.Station = 0;
        analog.MonitorNo = 7;
        OsiroChannel& bit = state.Channels[1];
        bit.ItemName = QStringLiteral("STF");
        bit.Station = 1;
        bit.InputBit = 0;
        OsiroSettingRec& s = state.Setting;
        s.SamplingTime = 20;
        s.TrigerKind = kTriggerOutside;
        s.TrigerStation = 2;
        s.TrigerInputBit = 1;
        s.TrigerOutputBit = -1;
    }
    void TearDown() override
    {
        LinkSession().OnlineFlag = 0;
        LinkDrive::TearDown();
    }

    void Trigger(std::uint8_t kind, SamplingMode timing)
    {
        OsiroSettingRec& s = state.Setting;
        s.TrigerKind = kind;
        s.TrigerRise = -1;
        s.TrigerBefore = timing == SamplingMode::Before ? -1 : 0;
        s.TrigerAfter = timing == SamplingMode::After ? -1 : 0;
        s.TrigerDuring = timing == SamplingMode::During ? -1 : 0;
    }

    void Command(const std::string& line) { ASSERT_EQ(drive_->Command(line).rfind("ok", 0), 0u) << line; }

    // Runs the engine until `steps` steps were taken or it stopped, each step at its time.
    void Run(SamplingEngine& engine, std::uint32_t steps)
    {
        while (engine.Steps() < steps && !engine.Stopped()) {
            now = engine.Steps() * static_cast<std::uint32_t>(state.Setting.SamplingTime);
            (void)engine.RunDueStep();
        }
    }

    SamplingEngine Engine() { return SamplingEngine(state, link, [this] { return now; }); }

    // Runs steps 0 to 3; what station `n` received in step 3.
    long ReceivedInStepThree(SamplingEngine& engine, int n)
    {
        Run(engine, 3);
        Command("traffic reset");
        Run(engine, 4);
        return ReceivedBy(n);
    }

    LinkMonitorDrive link;
    OsiroState state;
    std::uint32_t now = 0;
    // The waits of the periodic reads.
    RunsClock clock;
};

TEST_F(SamplingDrive, AnInsideTriggerFromTheInputTerminalsForEachTiming)
{
    for (SamplingMode timing : {SamplingMode::After, SamplingMode::Before, SamplingMode::During}) {
        SCOPED_TRACE(static_cast<int>(timing));
        Command("inputs 2 0");
        Trigger(kTriggerInside, timing);
        SamplingEngine engine = Engine();
        Run(engine, 3);
        EXPECT_EQ(engine.Mode(), timing);
        EXPECT_FALSE(engine.Stopped());
        Command("inputs 2 2");
        Run(engine, 4);
        Command("inputs 2 0");
        if (timing == SamplingMode::Before) {
            EXPECT_EQ(engine.StopReason(), SamplingStop::Finished);
            EXPECT_EQ(engine.TriggerPosition(), 3);
        } else {
            EXPECT_EQ(engine.Mode(), SamplingMode::Direct);
            EXPECT_EQ(engine.TriggerPosition(), timing == SamplingMode::During ? 3 : 0);
            Run(engine, 9);
        }
        OsiroState out;
        engine.HandOver(out);
        const int last = timing == SamplingMode::Before ? 3 : timing == SamplingMode::During ? 8 : 4;
        for (int k = 0; k <= last; ++k) {
            EXPECT_FALSE(IsMissingSample(out.Channels[0].Samples[k])) << k;
            EXPECT_EQ(out.Channels[1].Samples[k], 1.0f) << k;
        }
        EXPECT_TRUE(IsMissingSample(out.Channels[1].Samples[last + 1]));
        EXPECT_EQ(engine.FailedReads(0) + engine.FailedReads(1), 0);
    }
}

TEST_F(SamplingDrive, AnAlarmTriggerFiresOnTheTrip)
{
    Trigger(kTriggerAlarm, SamplingMode::Before);
    SamplingEngine engine = Engine();
    Run(engine, 3);
    EXPECT_FALSE(engine.Stopped());
    Command("alarm 2 5");
    Run(engine, 4);
    Command("alarm 2 0");
    EXPECT_EQ(engine.StopReason(), SamplingStop::Finished);
    EXPECT_EQ(engine.TriggerPosition(), 3);
    EXPECT_EQ(engine.Lamps().Blinking(), 3);
}

// A step asks a silent station one attempt; until its wait is over the steps ask it
// nothing and its samples are missing at once, with the time-out, while the other
// station is read every step; after the wait it is asked again.
TEST_F(SamplingDrive, ASilentStationIsAskedOneAttemptAndGivesGapsUntilItsWaitIsOver)
{
    ASSERT_GT(RetryAttempts(), 1);
    SamplingEngine engine = Engine();
    const long request = ReceivedInStepThree(engine, 0);
    ASSERT_GT(request, 0);

    Command("fault 0 noreply");
    Command("traffic reset");
    Run(engine, 5);
    EXPECT_EQ(ReceivedBy(0), request) << "step 4: one attempt";
    EXPECT_EQ(engine.FailedReads(0), 1);
    EXPECT_EQ(CommErrMsg(engine.LastReadError(0)), "TimeOut");
    Command("traffic reset");
    Run(engine, 7);
    EXPECT_EQ(ReceivedBy(0), 0) << "asked before its wait";
    EXPECT_GT(ReceivedBy(1), 0);
    EXPECT_EQ(engine.FailedReads(0), 3);
    Command("fault 0 none");
    Run(engine, 8);
    clock.PastSilentWait();
    Command("traffic reset");
    Run(engine, 10);
    EXPECT_EQ(ReceivedBy(0), 2 * request) << "after its wait, every step";
    EXPECT_FALSE(engine.Stopped());
    EXPECT_EQ(engine.FailedReads(0), 4);
    EXPECT_EQ(engine.FailedReads(1), 0);
    OsiroState out;
    engine.HandOver(out);
    const auto& analog = out.Channels[0].Samples;
    EXPECT_FALSE(IsMissingSample(analog[3]));
    for (int k = 4; k < 8; ++k) {
        EXPECT_TRUE(IsMissingSample(analog[k])) << k;
        EXPECT_EQ(out.Channels[1].Samples[k], 1.0f) << k;
    }
    EXPECT_FALSE(IsMissingSample(analog[8]));
    EXPECT_FALSE(IsMissingSample(analog[9]));
    EXPECT_TRUE(IsMissingSample(analog[10]));
    EXPECT_TRUE(IsMissingSample(out.Channels[1].Samples[10]));
}

// The trigger's station falls silent while a timing waits for it: each ask is one
// attempt, none goes during the station's wait, and sampling stops once as many
// attempts as a read has missed (a read that timed out stopped it as soon).
TEST_F(SamplingDrive, ASilentTriggerStationStopsSamplingAfterAsManyMissedAttemptsAsAReadHas)
{
    const int attempts = RetryAttempts();
    ASSERT_GT(attempts, 1);
    Trigger(kTriggerInside, SamplingMode::Before);
    SamplingEngine engine = Engine();
    const long request = ReceivedInStepThree(engine, 2);
    ASSERT_GT(request, 0);
    Command("fault 2 noreply");
    for (int missed = 1; missed <= attempts; ++missed) {
        SCOPED_TRACE(missed);
        Command("traffic reset");
        Run(engine, engine.Steps() + 3);
        EXPECT_EQ(ReceivedBy(2), request) << "one attempt, then none during the wait";
        EXPECT_EQ(engine.Stopped(), missed == attempts);
        clock.PastSilentWait();
    }
    Command("fault 2 none");
    EXPECT_EQ(engine.StopReason(), SamplingStop::TriggerReadFailed);
    EXPECT_EQ(CommErrMsg(engine.TriggerError()), "TimeOut");
    EXPECT_EQ(engine.FailedReads(0) + engine.FailedReads(1), 0);
}

// A box's event loop runs the sampling timer: no step asks a drive while it is open;
// the steps whose time passed meanwhile are missing.
TEST_F(SamplingDrive, NoStepAsksADriveWhileABoxIsOpen)
{
    frmSampling dialog(state, link, [this] { return now; });
    dialog.SamplingTick();
    now += 20;
    dialog.SamplingTick();
    ASSERT_EQ(dialog.Engine().Steps(), 2u);
    long inBox = -1;
    std::uint32_t stepsInBox = 0;
    SetMessageBoxPresenter([&](const MessageBoxRequest&) {
        Command("traffic reset");
        for (int tick = 0; tick < 3; ++tick) {
            now += 20;
            dialog.SamplingTick();
        }
        inBox = ReceivedBy(0) + ReceivedBy(1);
        stepsInBox = dialog.Engine().Steps() - 2;
        return 1;
    });
    (void)DisplayMsgbox(QStringLiteral("box"));
    SetMessageBoxPresenter({});
    EXPECT_EQ(inBox, 0);
    EXPECT_EQ(stepsInBox, 0u);
    while (dialog.Engine().Steps() < 5) {
        dialog.SamplingTick();
    }
    EXPECT_EQ(dialog.Engine().MissedSteps(), 2u);
    dialog.OkButton().click();
    EXPECT_FALSE(IsMissingSample(state.Channels[0].Samples[1]));
    EXPECT_TRUE(IsMissingSample(state.Channels[0].Samples[2]));
    EXPECT_TRUE(IsMissingSample(state.Channels[0].Samples[3]));
    EXPECT_FALSE(IsMissingSample(state.Channels[0].Samples[4]));
}

TEST_F(SamplingDrive, StepsWhoseTimePassedDuringATimeOutAreMissingOnEveryChannel)
{
    // The time-out of its one attempt (a wait of 200 ms) takes over two sampling times.
    constexpr std::uint32_t kSampling = 90;
    state.Setting.SamplingTime = kSampling;
    ClockedLink clocked;
    SamplingEngine engine(state, clocked, [&clocked] { return clocked.now; });
    std::vector<std::uint32_t> starts;
    const auto run = [&](std::uint32_t steps) {
        while (engine.Steps() < steps && !engine.Stopped()) {
            if (engine.RunDueStep()) {
                starts.push_back(engine.LastStepStart());
            } else {
                ++clocked.now;
            }
        }
    };
    run(3);
    Command("fault 0 noreply");
    run(4);
    Command("fault 0 none");
    clock.PastSilentWait();
    run(12);
    ASSERT_EQ(starts.size(), 12u);
    OsiroState out;
    engine.HandOver(out);
    const auto missedAt = [&](std::size_t k) { return starts[k] >= (k + 1) * kSampling; };
    ASSERT_FALSE(missedAt(3)) << "step 3 read";
    EXPECT_TRUE(missedAt(4));
    int missed = 0;
    int missingBits = 0;
    for (std::size_t k = 0; k < starts.size(); ++k) {
        SCOPED_TRACE(k);
        const float analog = out.Channels[0].Samples[k];
        const float bit = out.Channels[1].Samples[k];
        missingBits += IsMissingSample(bit) ? 1 : 0;
        if (missedAt(k)) {
            ++missed;
            EXPECT_TRUE(IsMissingSample(analog));
            EXPECT_TRUE(IsMissingSample(bit));
        } else {
            // Step 3's bit read would have started after the time-out, past its step;
            // in a step that began late the analog read may take it past its time too.
            EXPECT_EQ(IsMissingSample(analog), k == 3);
            EXPECT_TRUE(IsMissingSample(bit) ? k == 3 || starts[k] > k * kSampling : bit == 1.0f);
            EXPECT_TRUE(k != 3 || IsMissingSample(bit));
        }
    }
    EXPECT_EQ(engine.MissedSteps(), static_cast<std::uint32_t>(missed));
    EXPECT_EQ(engine.FailedReads(0), missed + 1);
    EXPECT_EQ(engine.MissedReads(0), missed);
    EXPECT_EQ(engine.FailedReads(1), missingBits);
    EXPECT_EQ(engine.MissedReads(1), missingBits);
    EXPECT_FALSE(engine.Stopped());
}

TEST_F(SamplingDrive, EachChannelKeepsOnlyAReadThatBeganWithinItsStep)
{
    // Output frequency on channels 1 and 2 (station 0) and 4 (station 2) while both
    // drives ramp up by 6 Hz a second. Station 0 falls silent and answers again while
    // channel 1's read waits (its time-out longer than a sampling time), and is asked
    // again once its wait is over; later station 2 is silent for a while.
    for (int ch : {0, 1, 3}) {
        OsiroChannel& channel = state.Channels[ch];
        channel = OsiroChannel{};
        channel.ItemName = QStringLiteral("Output frequency");
        channel.Station = static_cast<std::int16_t>(ch == 3 ? 2 : 0);
        channel.MonitorNo = 1;
    }
    constexpr std::uint32_t kSampling = 150;
    state.Setting.SamplingTime = kSampling;
    for (int station : {0, 2}) {
        Command("set " + std::to_string(station) + " 7 100");
        ASSERT_EQ(SendRunCommand(station, 0x21), 0u);
    }
    ClockedLink clocked;
    SamplingEngine engine(state, clocked, [&clocked] { return clocked.now; });
    const auto run = [&](std::uint32_t steps) {
        while (engine.Steps() < steps && !engine.Stopped()) {
            if (!engine.RunDueStep()) {
                ++clocked.now;
            }
        }
    };
    run(3);
    Command("fault 0 noreply");
    clocked.afterFailure = [this] { Command("fault 0 none"); };
    run(8);
    clock.PastSilentWait();
    Command("fault 2 noreply");
    run(12);
    Command("fault 2 none");
    clock.PastSilentWait();
    run(16);
    for (int station : {0, 2}) {
        (void)SendRunCommand(station, 0);
    }
    ASSERT_EQ(engine.Steps(), 16u);
    EXPECT_FALSE(clocked.afterFailure) << "station 0 was silent once";

    OsiroState out;
    engine.HandOver(out);
    for (int ch : {0, 1, 3}) {
        SCOPED_TRACE(ch);
        int missing = 0;
        for (std::uint32_t k = 0; k < 16; ++k) {
            const float value = out.Channels[ch].Samples[k];
            if (IsMissingSample(value)) {
                ++missing;
                continue;
            }
            EXPECT_TRUE(clocked.ReadWithin(state.Channels[ch].Station, value, k * kSampling, (k + 1) * kSampling))
                << "slot " << k << " holds " << value;
        }
        EXPECT_EQ(engine.FailedReads(ch), missing);
    }
    // Channel 1's read waited: channels 2 and 4 missed that step, and the next read
    // them first, channel 1 after them. So the steps went on reading channel 1 last:
    // when station 2 fell silent, channel 4's read waited in turn, and channel 1 missed
    // that step.
    EXPECT_EQ(engine.MissedSteps(), 0u);
    const int missedReads[] = {1, 1, 0, 1};
    for (int ch : {0, 1, 3}) {
        EXPECT_EQ(engine.MissedReads(ch), missedReads[ch]) << ch;
    }
    EXPECT_GT(engine.FailedReads(3), engine.MissedReads(3)) << "station 2's time-outs";
}

// Stations that answer late, within a reply time-out of a second.
class LateSamplingDrive : public SamplingDrive {
protected:
    LateSamplingDrive() { replyTimeOut_ = 1000; }
};

// Channel 1 reads station 1, which answers 0.8 s late (four sampling times); channels 2
// (the output frequency: the operation mode, then the value) and 3 read station 0, which
// answers at once. Each step runs in a tick of the periodic reads, as the dialog's timer
// runs it: every channel keeps being sampled, the answering station's after the late
// one's read as well, each kept value read within its step and none a time-out.
TEST_F(LateSamplingDrive, EveryChannelIsSampledWhileAnotherChannelsStationAnswersLate)
{
    constexpr std::uint32_t kSampling = 200;
    constexpr int kFresh = 3;
    constexpr std::uint32_t kMostSteps = 80;
    state.Setting.SamplingTime = kSampling;
    const std::pair<const char*, int> items[] = {{"Bus voltage", 1}, {"Output frequency", 0}, {"STF", 0}};
    for (int ch = 0; ch < 3; ++ch) {
        OsiroChannel& channel = state.Channels[ch];
        channel = OsiroChannel{};
        channel.ItemName = QString::fromLatin1(items[ch].first);
        channel.Station = static_cast<std::int16_t>(items[ch].second);
        channel.InputBit = static_cast<std::int16_t>(ch == 2 ? 0 : -1);
    }
    Command("inputs 0 1");
    Command("set 0 7 100");
    ASSERT_EQ(SendRunCommand(0, 0x21), 0u);
    Command("fault 1 late 800");
    ClockedLink clocked;
    clocked.lateMs[1] = 800;
    DriveRuns().SetClock([&clocked] { return clocked.now; });
    SamplingEngine engine(state, clocked, [&clocked] { return clocked.now; });
    const auto sampled = [&engine](int ch) { return static_cast<int>(engine.Steps()) - engine.FailedReads(ch); };
    while (engine.Steps() < kMostSteps && std::min({sampled(0), sampled(1), sampled(2)}) < kFresh) {
        bool ran = false;
        {
            const PeriodicTick tick(LinkSession().PeriodicReads, &engine, {});
            ran = engine.RunDueStep();
        }
        LinkSession().PeriodicReads.Budget.Close();
        clocked.now += ran ? 0 : 1;
    }
    Command("fault 1 none");
    (void)SendRunCommand(0, 0);
    const std::uint32_t steps = engine.Steps();
    OsiroState out;
    engine.HandOver(out);
    for (int ch = 0; ch < 3; ++ch) {
        SCOPED_TRACE(ch);
        EXPECT_GE(sampled(ch), kFresh) << "in " << steps << " steps";
        EXPECT_EQ(engine.MissedReads(ch), engine.FailedReads(ch));
        EXPECT_EQ(engine.LastReadError(ch), 0u);
        for (std::uint32_t k = 0; k < steps && ch < 2; ++k) {
            const float value = out.Channels[ch].Samples[k];
            EXPECT_TRUE(IsMissingSample(value) || clocked.ReadWithin(items[ch].second, value, k * kSampling,
                                                                     (k + 1) * kSampling))
                << "slot " << k << " holds " << value;
        }
    }
}

TEST_F(SamplingDrive, PollingIsOffWhileTheDialogIsOpenAndBackOnEveryWayOut)
{
    const std::pair<const char*, std::function<void(frmSampling&)>> ways[] = {
        {"OK", [](frmSampling& d) { d.OkButton().click(); }},
        {"Cancel", [](frmSampling& d) { d.CancelButton().click(); }},
        {"close box", [](frmSampling& d) { d.close(); }},
    };
    for (const auto& [name, way] : ways) {
        ASSERT_TRUE(PollingTimerEnabled()) << name;
        frmSampling dialog(state, link);
        dialog.show();
        EXPECT_FALSE(PollingTimerEnabled()) << name;
        while (dialog.Engine().Steps() < 3) {
            QCoreApplication::processEvents();
        }
        EXPECT_FALSE(PollingTimerEnabled()) << name;
        way(dialog);
        EXPECT_TRUE(PollingTimerEnabled()) << name;
        EXPECT_EQ(dialog.HandedOver(), std::string(name) == "OK") << name;
    }
}

}  // namespace
