// What the alarm history window keeps while it is closed: the history of every
// station and the station flags of its last load or activation. The window object
// goes when it closes; this record lives to the end of the run.
#pragma once

#include "app/diagnosis/AlarmHistoryFile.h"

struct AlarmHistoryRecord {
    AlarmHistoryTable History{};
    StationFlagList StationFlags{};
};

[[nodiscard]] AlarmHistoryRecord& AlarmHistoryState();
// Back to a new record: every entry code 0 with no text (tests).
void ResetAlarmHistoryState();
