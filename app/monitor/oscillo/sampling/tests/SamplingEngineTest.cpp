#include "app/link/CommLine.h"
#include "app/link/PeriodicReads.h"
#include "app/monitor/oscillo/sampling/tests/SamplingFixture.h"

#include <array>
#include <cmath>
#include <set>

namespace {

using SamplingEngineTest = SamplingFixture;

TEST_F(SamplingEngineTest, ChannelsReadByTheirItemOrTerminal)
{
    struct Case {
        const char* item;
        int input;
        int output;
        int kind;
        int bit;
    };
    const Case cases[] = {
        {"Output frequency", -1, -1, kReadAnalogUnlessAlarm, -1},
        {"Output voltage", -1, -1, kReadAnalogUnlessAlarm, -1},
        {"Bus voltage", -1, -1, kReadAnalog, -1},
        {"Input terminal", -1, -1, kReadInputBit, -1},
        {"Output terminal", -1, -1, kReadOutputBit, -1},
        {"STF", 2, -1, kReadInputBit, 2},
        {"RUN", -1, 3, kReadOutputBit, 3},
        {"(none)", -1, -1, 255, -1},
        {"", -1, -1, 255, -1},
    };
    for (const Case& c : cases) {
        OsiroChannel channel;
        channel.ItemName = QString::fromLatin1(c.item);
        channel.Station = 0;
        channel.InputBit = static_cast<std::int16_t>(c.input);
        channel.OutputBit = static_cast<std::int16_t>(c.output);
        const SamplingChannel prepared = PrepareSamplingChannel(channel);
        EXPECT_EQ(prepared.Kind, c.kind) << c.item;
        EXPECT_EQ(prepared.Bit, c.bit) << c.item;
    }
}

TEST_F(SamplingEngineTest, AlarmZeroItemReadsZeroWhileTheDriveShowsAnAlarm)
{
    Analog(0, "Output frequency", 0);
    timed.monitors[{0, 1537}] = MonitorReading{};
    timed.alarmScript = [](int read) { return static_cast<std::int16_t>(read >= 3 ? 3 : 1); };
    SamplingEngine engine = Engine();
    Run(engine, 4);
    OsiroState out;
    engine.HandOver(out);
    EXPECT_EQ(out.Channels[0].Samples[0], 1.0f);
    EXPECT_EQ(out.Channels[0].Samples[1], 2.0f);
    EXPECT_EQ(out.Channels[0].Samples[2], 0.0f);
    EXPECT_EQ(out.Channels[0].Samples[3], 0.0f);
    EXPECT_EQ(timed.monitorReads, 2);
}

// On a station too slow for the alarm state and the value in one sampling time, the
// alarm state is read apart, every few seconds: the value reads between keep their
// pace, and an alarm still makes the samples 0 from the next alarm check on.
TEST_F(SamplingEngineTest, AnAlarmZeroItemOnASlowStationReadsItsAlarmStateApart)
{
    Analog(0, "Output frequency", 0);
    timed.monitors[{0, 1537}] = MonitorReading{};
    timed.slowStations = {0};
    timed.slowModeReads = {1, 2, 3, 4, 5, 6, 7, 8};
    // The drive shows an alarm from its fourth operation mode read on.
    timed.alarmScript = [](int read) { return static_cast<std::int16_t>(read >= 4 ? 3 : 1); };
    SamplingEngine engine = Engine();
    RunInTicks(engine, 120);
    OsiroState out;
    engine.HandOver(out);
    // 24 s of sampling: an alarm check about every 5 s, a value read in between.
    EXPECT_GE(timed.modeReads, 4);
    EXPECT_LE(timed.modeReads, 6);
    EXPECT_GE(timed.monitorReads, 8);
    // The samples read before the fourth alarm check are values; those after it are 0.
    int values = 0;
    bool zeroSince = false;
    for (int k = 0; k < 120; ++k) {
        const float sample = out.Channels[0].Samples[static_cast<std::size_t>(k)];
        if (std::isnan(sample)) {
            continue;
        }
        if (sample == 0.0f) {
            zeroSince = true;
        } else {
            EXPECT_FALSE(zeroSince) << "a value after the alarm, sample " << k;
            ++values;
        }
    }
    EXPECT_GE(values, 6);
    EXPECT_TRUE(zeroSince);
}

TEST_F(SamplingEngineTest, DirectTakes8192SamplesOnTheSamplingTime)
{
    Analog(1, "Output current", 0);
    timed.monitors[{0, 1538}] = MonitorReading{};
    timed.modes[0] = OperationModeReading{};
    SamplingEngine engine = Engine();
    EXPECT_EQ(engine.Lamps().LabelText(0), 2110);
    EXPECT_EQ(engine.Lamps().LabelText(1), 2113);
    EXPECT_EQ(engine.Lamps().LabelText(2), 0);
    EXPECT_EQ(engine.Lamps().HeightTwips(), 2580);
    EXPECT_EQ(engine.Lamps().Blinking(), 0);
    const std::vector<std::uint32_t> starts = Run(engine);
    ASSERT_EQ(starts.size(), 8192u);
    for (std::size_t k = 0; k < starts.size(); ++k) {
        ASSERT_EQ(starts[k], k * 200) << k;
    }
    EXPECT_EQ(engine.StopReason(), SamplingStop::Finished);
    EXPECT_EQ(engine.Progress(), 1.0);
    EXPECT_TRUE(engine.ProgressExact());
    EXPECT_EQ(engine.Lamps().Blinking(), 1);
    EXPECT_FALSE(engine.Lamps().Green(0));
    EXPECT_FALSE(engine.RunDueStep());
    engine.HandOver(state);
    EXPECT_EQ(state.TrigerPoint, 0);
    EXPECT_EQ(state.Channels[0].Samples[0], 1.0f);
    EXPECT_EQ(state.Channels[1].Samples[0], 2.0f);
    EXPECT_EQ(state.Channels[0].Samples[8191], 16383.0f);
    EXPECT_EQ(state.Channels[2].Samples[100], 0.0f);
}

TEST_F(SamplingEngineTest, AStepLateByLessThanASamplingTimeStillReads)
{
    // Read 4 (step 3) takes 450 ms: at 400 ms step 4 is 50 ms late and runs at once.
    state.Setting.SamplingTime = 400;
    timed.slowReads = {4};
    SamplingEngine engine = Engine();
    const std::vector<std::uint32_t> starts = Run(engine, 8);
    const std::vector<std::uint32_t> expected = {0, 400, 800, 1200, 1650, 2000, 2400, 2800};
    EXPECT_EQ(starts, expected);
    EXPECT_EQ(engine.MissedSteps(), 0u);
    EXPECT_EQ(engine.FailedReads(0), 0);
    OsiroState out;
    engine.HandOver(out);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(out.Channels[0].Samples[k], static_cast<float>(k + 1)) << k;
    }
}

TEST_F(SamplingEngineTest, AStepWhoseTimePassedDuringABlockedReadIsMissingOnEveryChannel)
{
    // Read 4 (step 3) takes 450 ms at 200 ms: it ends at 1050, after the whole time of
    // step 4 (800 to 1000); step 5 is 50 ms late and reads.
    // The bit channel's read in step 3 would start at 1050, after step 3's time: missed too.
    InputBitChannel(1, 5, 1);
    timed.inputs[5] = 2;
    timed.slowReads = {4};
    SamplingEngine engine = Engine();
    const std::vector<std::uint32_t> starts = Run(engine, 10);
    const std::vector<std::uint32_t> expected = {0, 200, 400, 600, 1050, 1050, 1200, 1400, 1600, 1800};
    EXPECT_EQ(starts, expected);
    EXPECT_EQ(engine.SampleCount(), 10);
    EXPECT_EQ(engine.MissedSteps(), 1u);
    EXPECT_EQ(timed.monitorReads, 9);
    EXPECT_EQ(engine.FailedReads(0), 1);
    EXPECT_EQ(engine.FailedReads(1), 2);
    EXPECT_EQ(engine.MissedReads(1), 2);
    EXPECT_EQ(engine.FailedReads(2), 0);
    EXPECT_EQ(engine.LastReadError(0), 0u);
    EXPECT_EQ(engine.LastReadError(1), 0u);
    OsiroState out;
    engine.HandOver(out);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(IsMissingSample(out.Channels[0].Samples[k]), k == 4) << k;
        EXPECT_EQ(IsMissingSample(out.Channels[1].Samples[k]), k == 3 || k == 4) << k;
        if (k != 4) {
            EXPECT_EQ(out.Channels[0].Samples[k], static_cast<float>(k < 4 ? k + 1 : k)) << k;
        }
        if (k != 3 && k != 4) {
            EXPECT_EQ(out.Channels[1].Samples[k], 1.0f) << k;
        }
    }
}

TEST_F(SamplingEngineTest, AChannelWhoseReadWouldStartAfterItsStepsTimeIsMissingAndCounted)
{
    // Three analog channels read one after another, each value the clock at the read's
    // start. One read of step 3 (600 to 800) waits 450 ms: the channels after it in
    // step 3 and the whole of step 4 (800 to 1000) are missed; step 5 reads at 1050.
    // An output frequency channel reads the operation mode first: when that read waits,
    // its own value is not read either.
    struct Case {
        const char* first;  // channel 1's item
        int slowRead;
        int slowModeRead;
        std::array<int, 3> missed;
    };
    const Case cases[] = {
        {"Bus voltage", 10, 0, {1, 2, 2}},
        {"Bus voltage", 11, 0, {1, 1, 2}},
        {"Bus voltage", 12, 0, {1, 1, 1}},
        {"Output frequency", 0, 4, {2, 2, 2}},
    };
    timed.monitors[{0, 1537}] = MonitorReading{};
    timed.modes[0] = OperationModeReading{};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slowRead << " " << c.slowModeRead);
        Analog(0, c.first, 0);
        for (int ch = 1; ch < 3; ++ch) {
            Analog(ch, "Bus voltage", 0);
        }
        now = 1000;
        timed.monitorReads = 0;
        timed.modeReads = 0;
        timed.ramp = true;
        timed.slowReads = {c.slowRead};
        timed.slowModeReads = {c.slowModeRead};
        SamplingEngine engine = Engine();
        (void)Run(engine, 10);
        EXPECT_EQ(engine.MissedSteps(), 1u);
        OsiroState out;
        engine.HandOver(out);
        for (int ch = 0; ch < 3; ++ch) {
            SCOPED_TRACE(ch);
            EXPECT_EQ(engine.FailedReads(ch), c.missed[ch]);
            EXPECT_EQ(engine.MissedReads(ch), c.missed[ch]);
            EXPECT_EQ(engine.LastReadError(ch), 0u);
            int missing = 0;
            for (int k = 0; k < 10; ++k) {
                const float value = out.Channels[ch].Samples[k];
                if (IsMissingSample(value)) {
                    ++missing;
                    continue;
                }
                EXPECT_GE(value, 1000.0f + 200.0f * k) << k;
                EXPECT_LT(value, 1000.0f + 200.0f * (k + 1)) << k;
            }
            EXPECT_EQ(missing, c.missed[ch]);
        }
    }
}

// A channel whose read is not made in its step (the step's time passed while another
// channel's read waited, or the tick's budget held it back) ends the step's turn, and
// the next step reads it first: a station that answers late, or reads that do not fit
// in one tick together, leave no channel without samples. Each kept value (the clock
// at its read's start) was read within its step, and no missing one is a time-out.
TEST_F(SamplingEngineTest, AChannelNotReadInItsStepIsReadFirstAtTheNext)
{
    struct Case {
        const char* name;
        int samplingTime;
        std::set<int> slowStations;
        std::array<int, 3> stations;  // of channels 1 to 3
        bool inTicks;
    };
    const Case cases[] = {
        // Station 1 answers 450 ms late, over two sampling times, and comes first.
        {"a late station", 200, {1}, {1, 0, 0}, false},
        // Two reads of 450 ms fit in a tick's reply time-out, the third does not.
        {"the tick's budget", 2000, {1, 2}, {1, 2, 1}, true},
    };
    constexpr std::uint32_t kSteps = 12;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinkSession().PeriodicReads = PeriodicReadState{};
        LinkSession().CommSettings.TimeOut = 1000;
        state.Setting.SamplingTime = c.samplingTime;
        for (int ch = 0; ch < 3; ++ch) {
            Analog(ch, "Bus voltage", c.stations[ch]);
            timed.monitors[{c.stations[ch], kBusVoltage}] = MonitorReading{};
        }
        timed.ramp = true;
        timed.slowStations = c.slowStations;
        now = 1000;
        SamplingEngine engine = Engine();
        if (c.inTicks) {
            RunInTicks(engine, kSteps);
        } else {
            (void)Run(engine, kSteps);
        }
        OsiroState out;
        engine.HandOver(out);
        const auto stepStart = [&c](std::uint32_t k) { return 1000.0f + static_cast<float>(c.samplingTime * k); };
        for (int ch = 0; ch < 3; ++ch) {
            SCOPED_TRACE(ch);
            int kept = 0;
            for (std::uint32_t k = 0; k < kSteps; ++k) {
                const float value = out.Channels[ch].Samples[k];
                if (IsMissingSample(value)) {
                    continue;
                }
                ++kept;
                EXPECT_GE(value, stepStart(k)) << k;
                EXPECT_LT(value, stepStart(k + 1)) << k;
            }
            EXPECT_GE(kept, static_cast<int>(kSteps / 4));
            EXPECT_EQ(engine.FailedReads(ch), static_cast<int>(kSteps) - kept);
            EXPECT_EQ(engine.MissedReads(ch), engine.FailedReads(ch));
            EXPECT_EQ(engine.LastReadError(ch), 0u);
        }
    }
}

// A read the tick's budget holds back is not sent: the channel's sample is missing and
// counted as missed, never as a time-out of its station, and a trigger held back is not
// tested; however many steps in a row, sampling goes on. Once the ticks have time again
// the channels and the trigger are read.
TEST_F(SamplingEngineTest, ADeferredReadIsAMissingSampleAndNeverATimeOut)
{
    struct Case {
        std::uint8_t kind;
        SamplingMode timing;
        bool samples;  // the steps read the channels
        bool trigger;  // the steps read the trigger
    };
    const Case cases[] = {
        {kTriggerOutside, SamplingMode::Direct, true, false},
        {kTriggerInside, SamplingMode::Before, true, true},
        {kTriggerInside, SamplingMode::After, false, true},
    };
    constexpr std::uint32_t kSampling = 2000;
    const std::uint32_t held = static_cast<std::uint32_t>(RetryAttempts()) + 1;
    InputBitChannel(1, 5, 1);
    timed.inputs[5] = 2;
    timed.inputScript = [](int) { return 0; };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.timing));
        LinkSession().PeriodicReads = PeriodicReadState{};
        LinkSession().CommSettings.TimeOut = 1000;
        state.Setting.SamplingTime = static_cast<std::int32_t>(kSampling);
        Trigger(c.kind, c.timing);
        now = 1000;
        SamplingEngine engine = Engine();
        RunInTicks(engine, 2);
        const int reads = timed.monitorReads + timed.inputReads;
        for (std::uint32_t k = 2; k < 2 + held; ++k) {
            // Another read of the step's tick, of a station not read before, takes the
            // whole budget first.
            now = 1000 + k * kSampling;
            RunInTicks(engine, k + 1, [this, k] {
                (void)PeriodicReads().Read(static_cast<int>(7 + k), [this] {
                    now += static_cast<std::uint32_t>(GetCommSettings().TimeOut);
                    return kResultOk;
                });
            });
        }
        ASSERT_EQ(engine.Steps(), 2 + held);
        EXPECT_EQ(timed.monitorReads + timed.inputReads, reads);
        EXPECT_FALSE(engine.Stopped());
        EXPECT_EQ(engine.TriggerError(), 0u);
        for (int ch = 0; ch < 2; ++ch) {
            SCOPED_TRACE(ch);
            EXPECT_EQ(engine.FailedReads(ch), c.samples ? static_cast<int>(held) : 0);
            EXPECT_EQ(engine.MissedReads(ch), engine.FailedReads(ch));
            EXPECT_EQ(engine.LastReadError(ch), 0u);
        }
        for (int station : {0, 5}) {
            EXPECT_FALSE(PeriodicReads().Silent(station)) << station;
        }

        const int monitorReads = timed.monitorReads;
        const int inputReads = timed.inputReads;
        while (timed.monitorReads + timed.inputReads == reads && engine.Steps() < 2 * held + 4) {
            RunInTicks(engine, engine.Steps() + 1);
        }
        EXPECT_EQ(timed.monitorReads > monitorReads, c.samples);
        EXPECT_EQ(timed.inputReads > inputReads, c.trigger);
        EXPECT_EQ(engine.FailedReads(0), c.samples ? static_cast<int>(held) : 0);
        EXPECT_EQ(engine.FailedReads(1), engine.FailedReads(0));
    }
}

TEST_F(SamplingEngineTest, ATriggerWhoseReadWouldStartAfterItsStepsTimeIsNotTested)
{
    // Step 1's channel read waits 450 ms; the terminal is set from its second read on.
    // Step 1 tests no trigger, step 2 is missed, step 3 sees the level at 650.
    for (SamplingMode timing : {SamplingMode::Before, SamplingMode::During}) {
        SCOPED_TRACE(static_cast<int>(timing));
        Trigger(kTriggerInside, timing);
        timed.monitorReads = 0;
        timed.inputReads = 0;
        timed.slowReads = {2};
        timed.inputScript = [](int read) { return read == 1 ? 0 : 1; };
        SamplingEngine engine = Engine();
        Run(engine, 2);
        EXPECT_EQ(timed.inputReads, 1);
        EXPECT_EQ(engine.Mode(), timing);
        EXPECT_FALSE(engine.Stopped());
        Run(engine, 4);
        EXPECT_EQ(timed.inputReads, 2);
        EXPECT_EQ(engine.TriggerPosition(), 3);
        EXPECT_TRUE(engine.Stopped() || engine.Mode() == SamplingMode::Direct);
    }
}

TEST_F(SamplingEngineTest, AMissedStepTestsNoTrigger)
{
    // A rising edge on a terminal clear at the first read and set from then on; step 1's
    // whole time passes before it runs, so step 2 is the first to see the set level.
    for (SamplingMode timing : {SamplingMode::Before, SamplingMode::During, SamplingMode::After}) {
        SCOPED_TRACE(static_cast<int>(timing));
        Trigger(kTriggerInside, timing);
        timed.inputReads = 0;
        timed.inputScript = [](int read) { return read == 1 ? 0 : 1; };
        SamplingEngine engine = Engine();
        Run(engine, 1);
        now += 2 * 200;
        ASSERT_TRUE(engine.RunDueStep());
        EXPECT_EQ(engine.MissedSteps(), 1u);
        EXPECT_EQ(timed.inputReads, 1);
        EXPECT_EQ(engine.Mode(), timing);
        EXPECT_FALSE(engine.Stopped());
        ASSERT_TRUE(engine.RunDueStep());
        EXPECT_EQ(timed.inputReads, 2);
        EXPECT_TRUE(engine.Stopped() || engine.Mode() == SamplingMode::Direct);
        EXPECT_EQ(engine.TriggerPosition(), timing == SamplingMode::After ? 0 : 2);
    }
}

TEST_F(SamplingEngineTest, SamplesNeverTakenAreMissingAndAChannelThatReadsNothingKeepsZero)
{
    struct Case {
        std::uint8_t kind;
        SamplingMode timing;
        int taken;
    };
    // Without a trigger 10 samples; After never fires; Before keeps a ring of 10.
    const Case cases[] = {
        {kTriggerOutside, SamplingMode::Direct, 10},
        {kTriggerInside, SamplingMode::After, 0},
        {kTriggerInside, SamplingMode::Before, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.timing));
        Trigger(c.kind, c.timing);
        timed.inputScript = [](int) { return 0; };
        SamplingEngine engine = Engine();
        Run(engine, 10);
        OsiroState out;
        engine.HandOver(out);
        for (int k = 0; k < kOsiroSampleCount; ++k) {
            ASSERT_EQ(IsMissingSample(out.Channels[0].Samples[k]), k >= c.taken) << k;
            ASSERT_EQ(out.Channels[2].Samples[k], 0.0f) << k;
        }
    }
}

TEST_F(SamplingEngineTest, TheMaskedTickCountWrapsWithoutAJump)
{
    for (std::uint32_t start : {0x7FFFFF00u, 0xFFFFFF00u}) {
        now = start;
        SamplingEngine engine = Engine();
        const std::vector<std::uint32_t> starts = Run(engine, 6);
        const std::vector<std::uint32_t> expected = {0, 200, 400, 600, 800, 1000};
        EXPECT_EQ(starts, expected) << start;
    }
}

TEST_F(SamplingEngineTest, AfterArmsOnlyOnceTheLevelWasSeenClear)
{
    Trigger(kTriggerInside, SamplingMode::After);
    state.Setting.SamplingTime = 50;
    // Set on reads 1 to 5, clear on 6 to 9, set from 10 on.
    timed.inputScript = [](int read) { return read <= 5 || read >= 10 ? 1 : 0; };
    SamplingEngine engine = Engine();
    EXPECT_EQ(engine.Lamps().LabelText(0), 2111);
    EXPECT_EQ(engine.Lamps().LabelText(2), 2110);
    EXPECT_EQ(engine.Lamps().HeightTwips(), 3240);
    Run(engine, 10);
    EXPECT_EQ(engine.Mode(), SamplingMode::Direct);
    EXPECT_EQ(timed.monitorReads, 0);
    EXPECT_TRUE(engine.Lamps().Green(1));
    EXPECT_EQ(engine.Lamps().Blinking(), 2);
    Run(engine);
    EXPECT_EQ(engine.Steps(), 10u + 8192u);
    EXPECT_EQ(engine.Lamps().Blinking(), 3);
    EXPECT_FALSE(engine.Lamps().Green(1));
    engine.HandOver(state);
    EXPECT_EQ(state.TrigerPoint, 0);
    EXPECT_EQ(state.Channels[0].Samples[0], 1.0f);
    EXPECT_EQ(state.Channels[0].Samples[8191], 8192.0f);
}

TEST_F(SamplingEngineTest, BeforeHandsOverTheSamplesUpToTheTrigger)
{
    for (int fireAt : {10000, 100}) {
        Trigger(kTriggerInside, SamplingMode::Before);
        state.Setting.SamplingTime = 1;
        timed.monitorReads = 0;
        timed.inputReads = 0;
        timed.inputScript = [fireAt](int read) { return read == fireAt ? 1 : 0; };
        SamplingEngine engine = Engine();
        EXPECT_TRUE(engine.Lamps().Green(1));
        Run(engine);
        EXPECT_EQ(engine.StopReason(), SamplingStop::Finished);
        EXPECT_EQ(engine.Lamps().Blinking(), 3);
        OsiroState out;
        engine.HandOver(out);
        const int kept = std::min(fireAt, 8192);
        EXPECT_EQ(out.TrigerPoint, kept - 1) << fireAt;
        EXPECT_EQ(out.Channels[0].Samples[0], static_cast<float>(fireAt - kept + 1)) << fireAt;
        EXPECT_EQ(out.Channels[0].Samples[kept - 1], static_cast<float>(fireAt)) << fireAt;
        if (kept < 8192) {
            EXPECT_TRUE(IsMissingSample(out.Channels[0].Samples[kept]));
        }
    }
}

TEST_F(SamplingEngineTest, DuringKeeps4096BeforeAndFollowsWithoutAGap)
{
    Trigger(kTriggerInside, SamplingMode::During);
    state.Setting.SamplingTime = 1;
    timed.inputScript = [](int read) { return read == 5000 ? 1 : 0; };
    SamplingEngine engine = Engine();
    Run(engine, 4096);
    EXPECT_TRUE(engine.Lamps().Green(0));
    EXPECT_EQ(engine.Lamps().Blinking(), 1);
    Run(engine, 5000);
    EXPECT_EQ(engine.Mode(), SamplingMode::Direct);
    EXPECT_EQ(engine.TriggerPosition(), 4095);
    EXPECT_TRUE(engine.Lamps().Green(2));
    EXPECT_EQ(engine.Lamps().Blinking(), 0);
    Run(engine);
    EXPECT_EQ(engine.Steps(), 5000u + 4096u);
    engine.HandOver(state);
    EXPECT_EQ(state.TrigerPoint, 4095);
    for (int k = 0; k < 8192; ++k) {
        ASSERT_EQ(state.Channels[0].Samples[k], static_cast<float>(5000 - 4095 + k)) << k;
    }
}

TEST_F(SamplingEngineTest, AFallingEdgeOnAClearTerminalFiresOnTheFirstSample)
{
    for (SamplingMode timing : {SamplingMode::Before, SamplingMode::During}) {
        Trigger(kTriggerInside, timing, false);
        timed.inputs[0] = 0;
        SamplingEngine engine = Engine();
        Run(engine, 1);
        EXPECT_EQ(engine.TriggerPosition(), 0);
        EXPECT_EQ(engine.Mode() == SamplingMode::Direct, timing == SamplingMode::During);
        EXPECT_EQ(engine.Stopped(), timing == SamplingMode::Before);
    }
}

TEST_F(SamplingEngineTest, TheAlarmTriggerFiresWhileTheDriveShowsAnAlarm)
{
    state.Setting.SamplingTime = 50;
    // Before and During fire at the first alarm; After needs a step without one first.
    struct Case {
        SamplingMode timing;
        std::vector<int> alarmAt;
        std::uint32_t firedAfter;
    };
    const Case cases[] = {
        {SamplingMode::Before, {4}, 4},
        {SamplingMode::During, {4}, 4},
        {SamplingMode::After, {1, 2, 4}, 4},
    };
    for (const Case& c : cases) {
        Trigger(kTriggerAlarm, c.timing, false);
        timed.modeReads = 0;
        const std::set<int> alarms(c.alarmAt.begin(), c.alarmAt.end());
        timed.alarmScript = [alarms](int read) { return static_cast<std::int16_t>(alarms.count(read) != 0 ? 3 : 1); };
        SamplingEngine engine = Engine();
        for (std::uint32_t step = 1; step <= c.firedAfter; ++step) {
            EXPECT_NE(engine.Mode(), SamplingMode::Direct) << step;
            EXPECT_FALSE(engine.Stopped()) << step;
            Run(engine, step);
        }
        EXPECT_TRUE(engine.Mode() == SamplingMode::Direct || engine.Stopped()) << static_cast<int>(c.timing);
    }
}

TEST_F(SamplingEngineTest, AnInsideTriggerWithoutATerminalReadsNothingAndStaysLow)
{
    state.Setting.TrigerInputBit = -1;
    for (bool rise : {true, false}) {
        Trigger(kTriggerInside, SamplingMode::Before, rise);
        timed.log.clear();
        SamplingEngine engine = Engine();
        Run(engine, 300);
        EXPECT_EQ(engine.Stopped(), !rise);
        for (const std::string& line : timed.log) {
            EXPECT_EQ(line.rfind("inputs", 0), std::string::npos);
        }
    }
}

TEST_F(SamplingEngineTest, ATriggerWithoutATimingSamplesAsBefore)
{
    Trigger(kTriggerInside, SamplingMode::Direct);
    SamplingEngine engine = Engine();
    EXPECT_EQ(engine.Mode(), SamplingMode::Before);
    EXPECT_EQ(engine.Lamps().LabelText(1), 2111);
    EXPECT_TRUE(engine.Lamps().Green(1));
}

TEST_F(SamplingEngineTest, TheLampRowsFollowTheTimingThatRuns)
{
    Trigger(kTriggerInside, SamplingMode::After);
    state.Setting.TrigerDuring = -1;
    SamplingEngine engine = Engine();
    EXPECT_EQ(engine.Mode(), SamplingMode::After);
    EXPECT_EQ(engine.Lamps().LabelText(0), 2111);
    EXPECT_EQ(engine.Lamps().LabelText(2), 2110);
}

TEST_F(SamplingEngineTest, OkBeforeTheTriggerHandsTheRingOverOldestFirst)
{
    Trigger(kTriggerInside, SamplingMode::Before);
    SamplingEngine engine = Engine();
    Run(engine, 100);
    engine.HandOver(state);
    EXPECT_EQ(state.TrigerPoint, 0);
    EXPECT_EQ(state.Channels[0].Samples[0], 1.0f);
    EXPECT_EQ(state.Channels[0].Samples[99], 100.0f);
    EXPECT_TRUE(IsMissingSample(state.Channels[0].Samples[100]));
}

TEST_F(SamplingEngineTest, CancelEndsTheSteps)
{
    SamplingEngine engine = Engine();
    Run(engine, 3);
    engine.Cancel();
    EXPECT_EQ(engine.StopReason(), SamplingStop::Cancelled);
    now += 10000;
    EXPECT_FALSE(engine.RunDueStep());
    EXPECT_EQ(engine.Steps(), 3u);
}

// A failed read is a missing sample, counted. A station whose attempt timed out is not
// asked again until its wait is over: its samples meanwhile are missing at once, with
// the time-out; a read that failed otherwise leaves the station asked every step.
TEST_F(SamplingEngineTest, FailedReadsAreMissingSamplesAndCounted)
{
    InputBitChannel(1, 5, 1);
    timed.inputs[5] = 2;
    SamplingEngine engine = Engine();
    Run(engine, 3);
    timed.failures[0] = kResultTimeout;
    timed.failures[5] = kResultLinkFailure;
    Run(engine, 5);
    timed.failures.clear();
    Run(engine, 6);
    EXPECT_EQ(timed.monitorReads, 4) << "station 0 was asked while it waited";
    clock.PastSilentWait();
    Run(engine, 8);
    EXPECT_EQ(engine.FailedReads(0), 3);
    EXPECT_EQ(engine.FailedReads(1), 2);
    EXPECT_EQ(engine.FailedReads(2), 0);
    EXPECT_EQ(engine.LastReadError(0), kResultTimeout);
    EXPECT_EQ(engine.LastReadError(1), kResultLinkFailure);
    EXPECT_FALSE(engine.Stopped());
    engine.HandOver(state);
    const auto& analog = state.Channels[0].Samples;
    const auto& bit = state.Channels[1].Samples;
    EXPECT_EQ(analog[2], 3.0f);
    EXPECT_TRUE(IsMissingSample(analog[3]));
    EXPECT_TRUE(IsMissingSample(analog[4]));
    EXPECT_TRUE(IsMissingSample(analog[5]));
    EXPECT_EQ(analog[6], 5.0f);
    EXPECT_EQ(bit[2], 1.0f);
    EXPECT_TRUE(IsMissingSample(bit[3]));
    EXPECT_TRUE(IsMissingSample(bit[4]));
    EXPECT_EQ(bit[5], 1.0f);
}

// A trigger read that times out is not tested in its step, and its station is asked
// again only after its wait: sampling stops once as many attempts in a row missed as a
// read has, as a read whose attempts all timed out stopped it. Any other failure stops
// it at once. What was sampled can still be handed over.
TEST_F(SamplingEngineTest, AFailedTriggerReadStopsAndOkStillHandsOver)
{
    const int attempts = RetryAttempts();
    ASSERT_GT(attempts, 1);
    struct Case {
        const char* name;
        std::uint32_t failure;
        int asks;  // trigger reads that failed when sampling stopped
    };
    const Case cases[] = {
        {"time-out", kResultTimeout, attempts},
        {"link failure", kResultLinkFailure, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PeriodicReads().Forget();
        timed.inputReads = 0;
        timed.monitorReads = 0;
        // The bus voltage from station 1, the trigger from station 0.
        Analog(0, "Bus voltage", 1);
        timed.monitors[{1, kBusVoltage}] = MonitorReading{};
        Trigger(kTriggerInside, SamplingMode::Before);
        timed.inputScript = [](int) { return 0; };
        timed.failingTriggerReads = {};
        timed.triggerFailure = c.failure;
        for (int read = 4; read < 4 + attempts; ++read) {
            timed.failingTriggerReads.insert(read);
        }
        SamplingEngine engine = Engine();
        Run(engine, 3);
        for (int failed = 1; failed <= c.asks; ++failed) {
            // The step that asks, and two while the station waits.
            Run(engine, engine.Steps() + 3);
            EXPECT_EQ(timed.inputReads, 3 + failed) << failed;
            EXPECT_EQ(engine.Stopped(), failed == c.asks) << failed;
            clock.PastSilentWait();
        }
        EXPECT_EQ(engine.StopReason(), SamplingStop::TriggerReadFailed);
        EXPECT_EQ(engine.TriggerError(), c.failure);
        const std::uint32_t steps = engine.Steps();
        engine.HandOver(state);
        EXPECT_EQ(state.Channels[0].Samples[steps - 1], static_cast<float>(steps));
        EXPECT_EQ(state.TrigerPoint, 0);
    }
}

}  // namespace
