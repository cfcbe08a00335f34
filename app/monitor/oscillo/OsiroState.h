// The oscilloscope's shared state as one plain object: the four channels with their
// samples, the measurement conditions, the trigger point and the view (span and
// scroll position) that the oscilloscope file keeps. A missing sample (a read that
// failed) is a quiet NaN, never a made-up value.
#pragma once

#include <QString>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

inline constexpr int kOsiroChannelCount = 4;
inline constexpr int kOsiroSampleCount = 8192;
// The sampling run's buffer holds one sample more than a channel keeps.
inline constexpr int kOsiroBufferCount = kOsiroSampleCount + 1;
inline constexpr int kOsiroLastSample = kOsiroSampleCount - 1;

inline constexpr float kMissingSample = std::numeric_limits<float>::quiet_NaN();
[[nodiscard]] inline bool IsMissingSample(float sample) { return std::isnan(sample); }

struct OsiroChannel {
    std::array<float, kOsiroSampleCount> Samples{};
    float Reserve1 = 0.0f;
    float FullScale = 200.0f;
    float Reserve2 = 0.0f;
    QString ItemName;
    std::int16_t MonitorNo = -1;
    std::int16_t Station = -1;
    std::int16_t Reserve3 = -1;
    std::int16_t InputBit = -1;
    std::int16_t OutputBit = -1;

    [[nodiscard]] bool IsEmpty() const { return MonitorNo == -1 && InputBit == -1 && OutputBit == -1; }
    [[nodiscard]] bool IsAnalog() const { return MonitorNo != -1; }
    [[nodiscard]] bool IsBit() const { return MonitorNo == -1 && (InputBit != -1 || OutputBit != -1); }
};

// Booleans keep the stored form: -1 true, 0 false.
struct OsiroSettingRec {
    std::int32_t SamplingTime = 0;
    std::uint8_t TrigerKind = 0;
    std::int16_t TrigerStation = 0;
    QString TrigerItem;
    std::int16_t TrigerIndex = 0;
    std::int16_t TrigerRise = -1;
    std::int16_t TrigerBefore = -1;
    std::int16_t TrigerDuring = -1;
    std::int16_t TrigerAfter = -1;
    std::int16_t Reserve = 0;
    std::int16_t TrigerInputBit = 0;
    std::int16_t TrigerOutputBit = 0;
};

inline constexpr std::uint8_t kTriggerOutside = 0;
inline constexpr std::uint8_t kTriggerInside = 1;
inline constexpr std::uint8_t kTriggerAlarm = 2;

inline constexpr std::int32_t kSamplingTimeMin = 50;
inline constexpr std::int32_t kSamplingTimeMax = 60000;

// The window's view as the file keeps it.
struct OsiroViewRec {
    std::int16_t WaveTimeSpan = 400;
    std::int16_t WaveScroll = -200;
};

struct OsiroState {
    std::array<OsiroChannel, kOsiroChannelCount> Channels;
    OsiroSettingRec Setting;
    std::int16_t TrigerPoint = 0;
    OsiroViewRec View;
};

// Every channel back to a new window's record, samples all 0.
void InitOsiroChannels(OsiroState& state);

// The eight condition fields a newly opened window resets; the sampling time, the
// trigger index and the trigger bits keep their values.
void InitOsiroSetting(OsiroSettingRec& setting, std::int16_t firstStation, const QString& firstItemName);

// Takes a finished run: samples 0 to 8191 of each channel's buffer (the buffer's last
// sample is not kept) and the trigger sample's index.
using OsiroSamplingBuffer = std::array<std::array<float, kOsiroBufferCount>, kOsiroChannelCount>;
void SamplingDataCopy(OsiroState& state, const OsiroSamplingBuffer& buffer, std::int16_t trigger);

// The one state the oscilloscope window and its dialogs share; it lives for the whole
// run (the conditions and the trigger point outlast the window).
[[nodiscard]] OsiroState& Oscillo();
// Back to the state at program start (tests).
void ResetOscillo();
