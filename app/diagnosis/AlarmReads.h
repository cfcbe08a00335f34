// The alarm reads of the alarm windows over the diagnosis link: a history entry, the
// running data at a station's newest alarm, the newest alarm of the pop-up, and what
// the cells and detail labels show of them.
#pragma once

#include "app/diagnosis/AlarmHistoryFile.h"

#include <QString>

#include <array>
#include <optional>

class DiagnosisLink;

// True for every configured station.
[[nodiscard]] StationFlagList ConfiguredStationFlags();

// Entry `entry` (1 newest to 8) of a station's history with its power-on time; a
// failed read gives code 0 with no text, holding the failure's short text.
[[nodiscard]] AlarmEntry ReadAlarmEntry(DiagnosisLink& link, int station, int entry);

// A history cell: the failure's text, "" for no alarm, else the alarm's short name.
[[nodiscard]] QString AlarmCellText(const AlarmEntry& entry);

struct AlarmDetails {
    QString Time;         // short name ":" name, a line break, the power-on time sentence
    QString Explanation;  // the alarm's explanation
};
// The detail labels of an entry; nothing (both emptied) for no alarm or a failed read.
[[nodiscard]] std::optional<AlarmDetails> AlarmDetailsOf(const AlarmEntry& entry);

// The running data stored with a station's newest alarm: column 1 (short name ":"
// name; nothing when the kind 1 read failed, so the cell keeps its text) and the
// value texts of kinds 1 to 4 (a failed read shows its short text).
struct AlarmRunData {
    std::optional<QString> Latest;
    std::array<QString, 4> Values;
};
inline constexpr int kAlarmRunKinds = 4;
// Reads kind `kind` (1 to 4) of the station's running data into `data`.
void ReadAlarmRunKind(DiagnosisLink& link, int station, int kind, AlarmRunData& data);

// The newest alarm of a tripped station for the pop-up. When it cannot be read,
// code and name show the failure's short text, there is no help, and the alarm
// text is that short text in parentheses.
struct NewestAlarm {
    bool Read = false;
    QString ShortName;
    QString Name;
    int HelpId = 0;
    QString AlarmText;  // "(" short name ")"
};
[[nodiscard]] NewestAlarm ReadNewestAlarm(DiagnosisLink& link, int station);
