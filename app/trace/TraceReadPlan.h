// Reading a drive's trace memory back, one 16-bit word per step: the header and the
// settings stored with the trace, the ring's flags and pointers, then the sample
// words unrolled into time order. Plain code: the window that runs it decides when
// each step happens and shows what it reports.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

// Trace-memory addresses (byte addresses of 16-bit words).
inline constexpr int kTraceTriggerFlag = 0x6002;
inline constexpr int kTraceWritePointer = 0x6006;
inline constexpr int kTraceWrapFlag = 0x6008;
inline constexpr int kTraceTriggerPointer = 0x6012;
inline constexpr int kTraceSampleArea = 0x6020;
inline constexpr int kTraceSettingArea = 0x7FA0;
inline constexpr int kTraceHeaderArea = 0x7FD0;

// Reads the word at a trace-memory address: 0, or the drive link's result code.
using TraceWordReader = std::function<std::uint32_t(int address, std::int16_t& word)>;

// Words indexed from Lower on (the settings by parameter number, the header from 0).
struct IndexedWords {
    int Lower = 0;
    std::vector<std::int16_t> Words;
};

// The size of the sample area in words and the channel count of a sampling mode;
// false for a mode outside 1 to 4.
[[nodiscard]] bool TraceAreaOfMode(int mode, int& words, int& channels);

class TraceReadPlan {
public:
    enum class Outcome { Running, Succeeded, Failed, Cancelled, BadMode };

    // `params` must hold index 531, the sampling mode; `warn` shows a warning text.
    TraceReadPlan(IndexedWords params, IndexedWords info, TraceWordReader read,
                  std::function<void(const QString&)> warn);

    // Does the next step: at most one word request. False once the read has ended.
    bool Step();
    // Stops the read before its next sample word.
    void Cancel() { cancelRequested_ = true; }

    [[nodiscard]] Outcome Result() const { return outcome_; }
    // The result of the last word request (0 when none failed).
    [[nodiscard]] std::uint32_t LastResult() const { return lastResult_; }
    // The progress: words read of the sample area of the mode (0 before the mode is known).
    [[nodiscard]] int Progress() const { return static_cast<int>(raw_.size()); }
    [[nodiscard]] int ProgressMaximum() const { return progressMax_; }

    // What a successful read gives.
    [[nodiscard]] const std::vector<std::int16_t>& RawWords() const { return raw_; }
    [[nodiscard]] int TriggerSample() const { return triggerSample_; }
    [[nodiscard]] const IndexedWords& ParamWords() const { return params_; }
    [[nodiscard]] const IndexedWords& InfoWords() const { return info_; }

    // The warning of a pointer naming a word outside the sample area.
    [[nodiscard]] static QString PointerWarning(int address, int pointer);

private:
    enum class Stage { Header, Settings, TriggerFlag, WrapFlag, WritePointer, TriggerPointer, Samples, Done };

    bool Read(int address, std::int16_t& word);
    void Fail(Outcome outcome);
    void StartArea();
    void StartSamples();
    [[nodiscard]] int WordOf(int pointer) const;

    IndexedWords params_;
    IndexedWords info_;
    TraceWordReader read_;
    std::function<void(const QString&)> warn_;

    Stage stage_ = Stage::Header;
    Outcome outcome_ = Outcome::Running;
    std::uint32_t lastResult_ = 0;
    bool cancelRequested_ = false;
    std::size_t next_ = 0;
    int words_ = 0;     // W of this read
    int channels_ = 0;
    int progressMax_ = 0;
    bool triggered_ = false;
    bool wrapped_ = false;
    int start_ = 0;     // the word of the oldest sample
    int triggerSample_ = -1;
    std::vector<std::int16_t> raw_;
    int sampleStep_ = 0;  // sample words read so far
};
