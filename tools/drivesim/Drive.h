// One simulated drive station: its parameters and run state, and the answer it
// gives to each instruction code.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/drivesim/Analyzer.h"
#include "tools/drivesim/Motion.h"
#include "tools/drivesim/Reply.h"
#include "tools/drivesim/RequestReader.h"
#include "tools/drivesim/StationModel.h"
#include "tools/drivesim/TraceMemory.h"

namespace drivesim {

class Drive {
public:
    Drive(StationModel model, Clock::time_point now);

    [[nodiscard]] Reply Handle(const Request& request, Clock::time_point now);

    // Run-time control of the simulation.
    void Trip(int alarmCode, Clock::time_point now);
    // An entry in the alarm history as if the drive had tripped and been reset.
    void AddHistory(int alarmCode, Clock::time_point now);
    void SetInputBits(std::uint16_t bits) { inputBits_ = bits; }
    void SetTroubleMask(std::uint32_t mask) { troubleA1_ = mask; }
    // The trouble diagnosis A2 word and the frequency (0.01 Hz) reported with it;
    // until it is set the word is 0 and the frequency the set frequency.
    void SetTroubleA2(std::uint16_t word, std::uint32_t frequency)
    {
        troubleA2_ = word;
        troubleA2Frequency_ = frequency;
    }
    // An E2ROM word, whatever the access levels.
    void SetE2RomWord(std::uint16_t address, std::uint16_t word) { e2rom_[address] = word; }
    // Ends a running offline auto-tuning with this status; false when none runs.
    [[nodiscard]] bool EndTuning(int status, Clock::time_point now);
    // A parameter's raw value (Pr.538 starts or stops the trace as a write does).
    [[nodiscard]] bool SetParameterRaw(int number, std::uint32_t raw, Clock::time_point now);
    // A parameter's raw value as the drive holds it; nothing when the model lacks it.
    [[nodiscard]] std::optional<std::uint32_t> ParameterRaw(int number) const;
    // A programme step (Pr.201 to 230) as the drive holds it: "raw F decimals 1
    // direction D time I D", the frequency in tenths of a hertz; nothing for another number.
    [[nodiscard]] std::optional<std::string> StepText(int number) const;
    // The meter calibration value (Pr.900 or 901) from which the drive reports its
    // meter at the upper limit; 0 never.
    [[nodiscard]] bool SetMeterLimit(int number, std::uint32_t limit);
    // The input now present at a calibration parameter's terminal (902 to 939), in
    // tenths of a percent.
    [[nodiscard]] bool SetAnalogInput(int number, std::uint32_t tenths);
    // The ring flags and pointers of the trace memory; the recording is kept.
    void SetTraceRing(const TraceMemory::Ring& ring);
    // The recorded sample words in time order, as the flags and pointers place them.
    [[nodiscard]] std::vector<std::uint16_t> TraceWords();
    // How the running analyzer measurement, else the next one, ends.
    void EndAnalyzerWith(Analyzer::Ending ending, int errorCode, Clock::time_point now);
    [[nodiscard]] const Analyzer& MachineAnalyzer() const { return analyzer_; }
    [[nodiscard]] const StationModel& Model() const { return model_; }
    [[nodiscard]] std::string Describe(Clock::time_point now);

private:
    struct ProgramStep {
        int direction = 0;
        std::uint32_t frequency = 0;
        int timeInt = 0;
        int timeDec = 0;
    };
    struct Adjustment {
        std::uint16_t analog = 0;
        std::uint32_t offsetGain = 0;
    };
    struct HistoryEntry {
        int code = 0;
        std::uint32_t frequency = 0;
        std::uint32_t current = 0;
        std::uint32_t voltage = 0;
        std::uint32_t hours = 0;
    };

    // Instruction families (DriveParameters.cpp).
    [[nodiscard]] Reply ReadParameter(int number, const std::string& data);
    [[nodiscard]] Reply ReadInitValue(int number) const;
    [[nodiscard]] Reply WriteParameter(int number, const std::string& data, Clock::time_point now);
    // A write of the maximum frequency (Pr.1) sets the high-speed maximum (Pr.18) to the
    // same frequency and the reverse, whatever the other's range, as the drive links them.
    void LinkMaximumFrequencies(int written, std::uint32_t raw, Clock::time_point now);
    [[nodiscard]] Reply ClearList(const std::string& data);
    [[nodiscard]] Reply ReadClearList(const std::string& data) const;
    [[nodiscard]] Reply ParameterClear(int code, const std::string& data);
    [[nodiscard]] Reply E2Rom(bool write, const std::string& data);
    // The answer to an instruction code through the dispatch table (DriveDispatch.cpp).
    [[nodiscard]] Reply Dispatch(int code, const std::string& data, Clock::time_point now);
    // Operation, monitor, identity, analyzer and trace (DriveOperation.cpp).
    [[nodiscard]] Reply SetMode(int mode);
    [[nodiscard]] Reply Setting(int code) const;
    [[nodiscard]] Reply WriteFrequency(const std::string& data);
    [[nodiscard]] Reply SetPuCode(const std::string& data);
    [[nodiscard]] Reply Control(int bits, Clock::time_point now);
    [[nodiscard]] Reply Monitor(int item, Clock::time_point now);
    [[nodiscard]] Reply History(int index, const std::string& data) const;
    [[nodiscard]] Reply Location(bool outputs, int index) const;
    [[nodiscard]] Reply AnalyzerCommand(int code, const std::string& data, Clock::time_point now);
    [[nodiscard]] Reply Release(int level, const std::string& data);
    // One or two memory words from `data` = the address (trace memory area, else E2ROM).
    [[nodiscard]] Reply Memory(int words, const std::string& data);
    [[nodiscard]] std::uint16_t ModeWord(Clock::time_point now);
    [[nodiscard]] std::uint16_t StatusWord() const;
    [[nodiscard]] std::uint16_t OutputBits() const;
    [[nodiscard]] int AutoTuneStatus(Clock::time_point now);
    [[nodiscard]] std::uint32_t AnalogInput(int number) const;
    // A parameter's raw value as held, 0 for one never set; the read adds no entry.
    [[nodiscard]] std::uint32_t Value(int number) const;
    void Advance(Clock::time_point now);
    void Reset();
    // The trace (DriveTrace.cpp): Pr.538 = 1 starts a recording, 0 stops it.
    enum TraceState { kTraceStopped = 0, kTraceWaiting = 1, kTraceTracing = 2, kTraceCompleted = 3 };
    void TraceCommand(std::uint32_t value, Clock::time_point now);
    [[nodiscard]] int TraceStatus(Clock::time_point now);
    // The trace memory, recorded afresh from the settings until a recording is kept.
    [[nodiscard]] TraceMemory& Trace();
    void KeepRecording();
    void RecordTrace();

    StationModel model_;
    std::map<int, std::uint32_t> values_;
    std::array<ProgramStep, 31> program_{};  // steps 201..231
    std::array<std::uint32_t, 2> fmAm_{};
    std::array<int, 2> fmAmKind_{};  // the kind of the last write: 0 an adjustment step, 1 the store
    std::array<std::uint32_t, 2> meterLimit_{};
    std::map<int, std::uint32_t> analogInput_;
    std::map<int, Adjustment> adjust_;
    std::set<int> clearList_;
    std::map<std::uint16_t, std::uint16_t> e2rom_;
    Motion motion_;
    Analyzer analyzer_;
    TraceMemory trace_;
    bool traceDirty_ = true;
    bool traceKept_ = false;
    int traceState_ = kTraceStopped;
    Clock::time_point traceStart_{};
    int mode_ = 0;
    int alarm_ = 0;
    int statusSuffix_ = 0;
    std::vector<HistoryEntry> history_;
    std::uint16_t inputBits_ = 0;
    std::uint32_t troubleA1_ = 0;
    std::uint16_t troubleA2_ = 0;
    std::optional<std::uint32_t> troubleA2Frequency_;
    bool level2_ = false;
    bool level3_ = false;
    int puCode_ = 0;
    std::string puVersion_ = "0000";
    char puSubNumber_ = '0';
    bool tuning_ = false;
    Clock::time_point tuneStart_{};
};

// Upper-case hexadecimal of exactly `width` digits (the low digits of value).
[[nodiscard]] std::string Hex(std::uint32_t value, int width);
// The whole text as a hexadecimal number; false when it is empty or not one.
[[nodiscard]] bool ParseHex(const std::string& text, std::uint32_t& value);

}  // namespace drivesim
