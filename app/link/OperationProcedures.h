// The drive procedures of operation: reset, operation mode, run command, set
// frequency, alarm history and trace memory. Conventions as for the parameter
// procedures.
#pragma once

#include <QString>

#include <cstdint>

inline constexpr int kModeExt = 0;
inline constexpr int kModePu = 1;
inline constexpr int kModeLnk = 2;

[[nodiscard]] std::uint32_t InvReset(int station);
// mode 0 EXT, 1 PU, 2 LNK; 2007 when no station is configured, 0x80010050 for another mode.
[[nodiscard]] std::uint32_t SetOperationMode(int station, int mode);

struct OperationModeReading {
    std::int16_t mode = 0;
    std::int16_t statusLow = 0;   // status And 3
    std::int16_t runState = 0;    // 1 and 2 the directions of rotation, 3 alarm
    std::int16_t statusCode = 0;  // the alarm field: index of the status suffix
};
[[nodiscard]] std::uint32_t ReadOperationMode(int station, OperationModeReading& reading);

// '!' (0x21) forward run, '1' (0x31) reverse run, any other code stop.
[[nodiscard]] std::uint32_t SendRunCommand(int station, int command);

struct FrequencyReading {
    QString text;
    QString unitText;
    std::int16_t decimals = 0;
};
// frequencyKind 0 reads the first of the drive's two set frequencies, else the second.
[[nodiscard]] std::uint32_t ReadFrequency(int station, int frequencyKind, FrequencyReading& reading);
// Reads the frequency's decimals (2 when that read fails), then writes it with them.
[[nodiscard]] std::uint32_t WriteFrequency(int station, float value);
// The decimals of the frequency as the drive reports them, 2 when the read fails.
[[nodiscard]] int FrequencyDecimals(int station);
// The write of WriteFrequency alone, with the frequency's `decimals`.
[[nodiscard]] std::uint32_t WriteFrequencyWith(int station, float value, int decimals);

[[nodiscard]] std::uint32_t ClearAlarmHistory(int station);
// Alarm `index` (1..8); `valueText` is written only for kinds 1..4.
[[nodiscard]] std::uint32_t ReadAlarmHistory(int station, int index, int kind, std::int16_t* content = nullptr,
                                             QString* valueText = nullptr);
[[nodiscard]] std::uint32_t ReadTraceMemory(int station, int address, std::int16_t& word);
