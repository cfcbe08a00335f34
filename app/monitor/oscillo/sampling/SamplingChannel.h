// One oscilloscope channel as a measurement reads it: what kind of read a sample
// takes (from the channel's item and terminal bits) and the read itself, where a
// failed read gives a missing sample and its result code.
#pragma once

#include "app/monitor/oscillo/OsiroState.h"

#include <cstdint>

class MonitorDrive;

inline constexpr int kReadAnalog = 1;
inline constexpr int kReadAnalogUnlessAlarm = 240;
inline constexpr int kReadInputBit = 2;
inline constexpr int kReadOutputBit = 4;

struct SamplingChannel {
    int Kind = 255;  // one of the read kinds above; any other reads nothing
    int Code = 0;    // monitor code of an analog channel
    int Station = -1;
    int Bit = -1;    // terminal bit of a bit channel; -1 tests bit 0
};

// True for the read kinds above: the channel takes a sample at every step.
[[nodiscard]] bool ReadsSomething(const SamplingChannel& channel);

// The read kind of a channel from its item in the monitor-item table for its
// station's series, else from its terminal bits.
[[nodiscard]] SamplingChannel PrepareSamplingChannel(const OsiroChannel& channel);

struct SampleRead {
    float Value = 0.0f;  // a missing sample when the read failed or was not made
    std::uint32_t Result = 0;
    bool Missed = false;  // not made: it would have started after the step's time
};

// One sample of a channel that reads something: the analog value (a kind-240 channel's
// too: whether its drive shows an alarm is read apart, see ReadAlarmState), or 1 and 0
// for a set and a clear bit.
[[nodiscard]] SampleRead ReadSample(const SamplingChannel& channel, MonitorDrive& drive);

// Whether the drive of `station` shows an alarm, from its operation mode; `result` the
// read's result (false when it failed).
[[nodiscard]] bool ReadAlarmState(MonitorDrive& drive, int station, std::uint32_t& result);

// True when the trigger of the measurement conditions reads its station: the alarm
// trigger, or a terminal trigger that names a terminal.
[[nodiscard]] bool TriggerReads(const OsiroSettingRec& setting);

// The trigger level of the measurement conditions: 1 or 0, -1 when the read
// failed (`result` then holds its code). The alarm trigger answers `level` while the
// drive shows an alarm and the other level otherwise; a terminal trigger the bit of
// its input or output word, 0 without a read when it names no terminal.
[[nodiscard]] int ReadTriggerLevel(const OsiroSettingRec& setting, int level, MonitorDrive& drive,
                                   std::uint32_t& result);
