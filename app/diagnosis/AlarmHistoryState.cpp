/*
 * Keeps one record, built on first use; a reset assigns over it, so references to it stay valid.
 */
#include "app/diagnosis/AlarmHistoryState.h"

AlarmHistoryRecord& AlarmHistoryState()
{
    static AlarmHistoryRecord record;
    return record;
}

void ResetAlarmHistoryState()
{
    AlarmHistoryState() = AlarmHistoryRecord();
}
