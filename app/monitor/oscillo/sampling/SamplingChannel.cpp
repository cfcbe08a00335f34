/*
 * Turns a configured channel into a prepared read kind, then makes single reads for it through the
 * drive. PrepareSamplingChannel runs first, and ReadSample switches on the kind it chose. Failed
 * reads pass the drive's result code back beside the returned value, so a caller judges success by
 * the code. The trigger functions work from the measurement conditions in the same way, and
 * nothing here keeps state between calls.
 */
#include "app/monitor/oscillo/sampling/SamplingChannel.h"

#include "app/core/MonitorLookups.h"
#include "app/core/StationSeries.h"
#include "app/monitor/MonitorDrive.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kAllMasks = 255;
constexpr int kNumericMode = 1;
constexpr std::int16_t kAlarmRunState = 3;

// Analog items that read 0 while the drive shows an alarm.
constexpr std::array<int, 12> kAlarmZeroCodes = {1537, 1538, 1539, 1568, 1569, 1570,
                                                 1654, 1655, 1661, 1662, 1665, 1666};

SampleRead Analog(MonitorDrive& drive, int station, int code)
{
    SampleRead read{kMissingSample, 0};
    MonitorReading reading;
    read.Result = drive.ReadMonitor(station, code, reading);
    // The value is taken only on result 0; after any other code the sample stays missing, whatever
    // the read left in the reading.
    if (read.Result == 0) {
        read.Value = reading.value;
    }
    return read;
}

// A bit number below 0 tests bit 0.
SampleRead Bit(MonitorDrive& drive, const SamplingChannel& channel)
{
    std::int32_t word = 0;
    const std::uint32_t result = channel.Kind == kReadInputBit ? drive.ReadInputTerminals(channel.Station, word)
                                                              : drive.ReadOutputTerminals(channel.Station, word);
    if (result != 0) {
        return {kMissingSample, result};
    }
    return {static_cast<float>(IsBitSet(word, std::max(channel.Bit, 0))), 0};
}

}  // namespace

bool ReadAlarmState(MonitorDrive& drive, int station, std::uint32_t& result)
{
    OperationModeReading reading;
    result = drive.ReadOperationMode(station, reading);
    return result == 0 && reading.runState == kAlarmRunState;
}

bool ReadsSomething(const SamplingChannel& channel)
{
    return channel.Kind == kReadAnalog || channel.Kind == kReadAnalogUnlessAlarm || channel.Kind == kReadInputBit ||
           channel.Kind == kReadOutputBit;
}

SamplingChannel PrepareSamplingChannel(const OsiroChannel& channel)
{
    SamplingChannel prepared;
    prepared.Station = channel.Station;
    const int series = StationSeries(channel.Station);
    const int mode = GetMonitorItemModeOr255(channel.ItemName, kAllMasks, series);
    // A numeric item wins over the terminal bits, and an input bit over an output bit. Code 1537
    // is in the zero list and gives kind 240; code 1540 is not and gives kind 1.
    if (mode == kNumericMode) {
        prepared.Code = GetMonitorItemCodeOr255(channel.ItemName, kAllMasks, series);
        const bool alarmZero = std::find(kAlarmZeroCodes.begin(), kAlarmZeroCodes.end(), prepared.Code) !=
                               kAlarmZeroCodes.end();
        prepared.Kind = alarmZero ? kReadAnalogUnlessAlarm : kReadAnalog;
    } else if (channel.InputBit != -1) {
        prepared.Kind = kReadInputBit;
        prepared.Bit = channel.InputBit;
    } else if (channel.OutputBit != -1) {
        prepared.Kind = kReadOutputBit;
        prepared.Bit = channel.OutputBit;
    } else {
        // The table's mode becomes the kind unchanged: 255 reads nothing, while 2 or 4 reads
        // terminal bit 0, because Bit is still -1.
        prepared.Kind = mode;
    }
    return prepared;
}

SampleRead ReadSample(const SamplingChannel& channel, MonitorDrive& drive)
{
    switch (channel.Kind) {
    case kReadAnalog:
    case kReadAnalogUnlessAlarm:
        return Analog(drive, channel.Station, channel.Code);
    case kReadInputBit:
    case kReadOutputBit:
        return Bit(drive, channel);
    default:
        // Value 0 with result 0 looks like a good sample, so callers ask ReadsSomething first.
        return {};
    }
}

bool TriggerReads(const OsiroSettingRec& setting)
{
    return setting.TrigerKind == kTriggerAlarm || setting.TrigerInputBit != -1 || setting.TrigerOutputBit != -1;
}

int ReadTriggerLevel(const OsiroSettingRec& setting, int level, MonitorDrive& drive, std::uint32_t& result)
{
    result = 0;
    std::int32_t word = 0;
    if (setting.TrigerKind == kTriggerAlarm) {
        const bool alarm = ReadAlarmState(drive, setting.TrigerStation, result);
        // ReadAlarmState also answers false when its read failed, so the code is tested before the
        // level; otherwise a failure would pass for "no alarm".
        if (result != 0) {
            return -1;
        }
        // With level 0 an alarm gives 0 and no alarm gives 1, so an alarm matches whichever level
        // the caller waits for.
        return alarm ? level : 1 - level;
    }
    if (setting.TrigerInputBit != -1) {
        result = drive.ReadInputTerminals(setting.TrigerStation, word);
        return result != 0 ? -1 : IsBitSet(word, std::max<int>(setting.TrigerInputBit, 0));
    }
    if (setting.TrigerOutputBit != -1) {
        result = drive.ReadOutputTerminals(setting.TrigerStation, word);
        return result != 0 ? -1 : IsBitSet(word, std::max<int>(setting.TrigerOutputBit, 0));
    }
    return 0;
}
