// The ground of the sampling tests: a stand-in drive whose reads can take time on
// the test's clock and whose trigger sources follow a script, and a state with the
// bus voltage of station 0 on channel 1, sampled every 200 ms without a trigger.
#pragma once

#include "app/link/DriveRuns.h"
#include "app/link/LinkSession.h"
#include "app/link/PeriodicReads.h"
#include "app/link/ResultCodes.h"
#include "app/monitor/oscillo/sampling/SamplingEngine.h"
#include "app/monitor/testsupport/MonitorFixture.h"

#include <functional>
#include <set>
#include <vector>

inline constexpr int kBusVoltage = 1543;

// A stand-in whose analog value counts its monitor reads (or, as a ramp, is the
// clock at the read's start), whose reads may take time on the test's clock, and
// whose trigger terminal and alarm state follow a script over the number of their reads.
class TimedDrive : public ScriptedMonitorDrive {
public:
    explicit TimedDrive(std::uint32_t& clock) : clock_(clock) {}

    std::set<int> slowReads;  // monitor reads (from 1) that take kSlowReadMs
    std::set<int> slowStations;  // stations whose every monitor read takes kSlowReadMs
    std::set<int> slowModeReads;  // operation mode reads (from 1) that take kSlowReadMs
    bool ramp = false;            // a monitor read answers the clock at its start
    static constexpr int kTriggerStation = 0;
    std::function<std::int32_t(int)> inputScript;  // the trigger station's inputs
    std::function<std::int16_t(int)> alarmScript;
    std::set<int> failingTriggerReads;
    std::uint32_t triggerFailure = kResultTimeout;  // what a failing trigger read gives
    int monitorReads = 0;
    int inputReads = 0;
    int modeReads = 0;
    static constexpr std::uint32_t kSlowReadMs = 450;

    std::uint32_t ReadMonitor(int station, int code, MonitorReading& reading) override
    {
        ++monitorReads;
        const std::uint32_t start = clock_;
        if (slowReads.count(monitorReads) != 0 || slowStations.count(station) != 0) {
            clock_ += kSlowReadMs;
        }
        const std::uint32_t result = ScriptedMonitorDrive::ReadMonitor(station, code, reading);
        if (result == 0) {
            reading.value = static_cast<float>(ramp ? start : static_cast<std::uint32_t>(monitorReads));
        }
        return result;
    }
    std::uint32_t ReadInputTerminals(int station, std::int32_t& bits) override
    {
        if (!inputScript || station != kTriggerStation) {
            return ScriptedMonitorDrive::ReadInputTerminals(station, bits);
        }
        ++inputReads;
        if (failingTriggerReads.count(inputReads) != 0) {
            return triggerFailure;
        }
        bits = inputScript(inputReads);
        return 0;
    }
    std::uint32_t ReadOperationMode(int station, OperationModeReading& reading) override
    {
        ++modeReads;
        if (slowModeReads.count(modeReads) != 0) {
            clock_ += kSlowReadMs;
        }
        if (!alarmScript) {
            return ScriptedMonitorDrive::ReadOperationMode(station, reading);
        }
        reading.runState = alarmScript(modeReads);
        return 0;
    }

private:
    std::uint32_t& clock_;
};

class SamplingFixture : public MonitorFixture {
protected:
    void SetUp() override
    {
        MonitorFixture::SetUp();
        LinkSession().PeriodicReads = PeriodicReadState{};
        timed.monitors[{0, kBusVoltage}] = MonitorReading{};
        timed.inputs[0] = 0;
        // Channel 1 the bus voltage of station 0, the others empty.
        Analog(0, "Bus voltage", 0);
        state.Setting.SamplingTime = 200;
        state.Setting.TrigerKind = kTriggerOutside;
        state.Setting.TrigerStation = 0;
        state.Setting.TrigerInputBit = 0;
        state.Setting.TrigerOutputBit = -1;
    }

    void Analog(int ch, const char* item, int station)
    {
        OsiroChannel& c = state.Channels[ch];
        c.ItemName = QString::fromLatin1(item);
        c.Station = static_cast<std::int16_t>(station);
        c.MonitorNo = static_cast<std::int16_t>(GetMonitorCode(item) - 1536);
    }
    static int GetMonitorCode(const char* item)
    {
        for (const MonitorItem& row : References().MonitorItems) {
            if (row.Name == QLatin1String(item)) {
                return row.MonitorCode;
            }
        }
        return 1536;
    }
    void InputBitChannel(int ch, int station, int bit)
    {
        OsiroChannel& c = state.Channels[ch];
        c.ItemName = QStringLiteral("STF");
        c.Station = static_cast<std::int16_t>(station);
        c.InputBit = static_cast<std::int16_t>(bit);
    }
    // Trigger on input bit 0 of station 0 with the given timing.
    void Trigger(std::uint8_t kind, SamplingMode timing, bool rise = true)
    {
        OsiroSettingRec& s = state.Setting;
        s.TrigerKind = kind;
        s.TrigerRise = rise ? -1 : 0;
        s.TrigerBefore = timing == SamplingMode::Before ? -1 : 0;
        s.TrigerAfter = timing == SamplingMode::After ? -1 : 0;
        s.TrigerDuring = timing == SamplingMode::During ? -1 : 0;
    }

    SamplingEngine Engine() { return SamplingEngine(state, timed, Clock()); }
    SamplingEngine::Clock Clock() { return [this] { return now; }; }

    // Calls the engine as the dialog's timer does, the clock moving 1 ms between
    // calls that ran nothing, until it stops or `steps` steps ran; the start of
    // every step.
    std::vector<std::uint32_t> Run(SamplingEngine& engine, std::uint32_t steps = 0xFFFFFFFF)
    {
        std::vector<std::uint32_t> starts;
        while (!engine.Stopped() && engine.Steps() < steps) {
            if (engine.RunDueStep()) {
                starts.push_back(engine.LastStepStart());
            } else {
                ++now;
            }
        }
        return starts;
    }

    // Calls the engine as the dialog's timer does, each call a tick of the periodic
    // reads (the engine the reader) followed by the program's return to its event
    // loop; the registry of drive runs goes by the test's clock, so the ticks' budget
    // sees what each read took. `before` runs at the start of each tick.
    void RunInTicks(SamplingEngine& engine, std::uint32_t steps, const std::function<void()>& before = {})
    {
        DriveRuns().SetClock([this] { return now; });
        while (!engine.Stopped() && engine.Steps() < steps) {
            bool ran = false;
            {
                const PeriodicTick tick(LinkSession().PeriodicReads, &engine, {});
                if (before) {
                    before();
                }
                ran = engine.RunDueStep();
            }
            LinkSession().PeriodicReads.Budget.Close();
            now += ran ? 0 : 1;
        }
    }

    std::uint32_t now = 1000;
    TimedDrive timed{now};
    OsiroState state;
};
