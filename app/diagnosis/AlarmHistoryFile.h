// The alarm history of all 32 stations and its file (*.ADT): per station, in
// station order, a 16-bit flag (-1 shown, 0 not) and eight entries, newest first,
// each a 16-bit alarm code, a 16-bit text length and the power-on time text in the
// language's code page. Little-endian, no header; anything after the 32 blocks is
// ignored.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int kAlarmStations = 32;
inline constexpr int kAlarmEntries = 8;

struct AlarmEntry {
    std::int16_t AlarmCode = 0;  // 0: no alarm in this place
    QString PowerOnTime;         // hours, as the drive link formats them
    // Set when the entry could not be read: the failure's short text, or "----" for
    // an entry that a loaded file holds as never read. Such an entry is saved as
    // never read (code 0, no text); an entry read from the drive always has its text.
    QString Failure;

    friend bool operator==(const AlarmEntry&, const AlarmEntry&) = default;
};

using StationAlarms = std::array<AlarmEntry, kAlarmEntries>;
using AlarmHistoryTable = std::array<StationAlarms, kAlarmStations>;
using StationFlagList = std::array<bool, kAlarmStations>;

// The text an entry held as never read shows after a load.
[[nodiscard]] QString NeverReadText();

[[nodiscard]] std::string EncodeAlarmHistory(const StationFlagList& flags, const AlarmHistoryTable& table,
                                             int codePage);

// Decodes a whole file; 0 with both outputs replaced, or the run-time error number
// (input past end) with both unchanged when the bytes hold fewer than 32 complete
// blocks. A flag other than 0 counts as shown.
[[nodiscard]] int DecodeAlarmHistory(std::string_view bytes, int codePage, StationFlagList& flags,
                                     AlarmHistoryTable& table);

// The file through a temporary file and a rename; a failure is shown as message 500
// and answers false (the old file then stays whole).
[[nodiscard]] bool WriteAlarmHistoryFile(const QString& path, const StationFlagList& flags,
                                         const AlarmHistoryTable& table);
// Reads the file into the outputs; a failure is shown as message 500, answers false
// and changes neither.
[[nodiscard]] bool ReadAlarmHistoryFile(const QString& path, StationFlagList& flags, AlarmHistoryTable& table);
