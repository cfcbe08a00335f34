#include "app/diagnosis/AlarmHistoryState.h"

namespace {

AlarmHistoryRecord& Record()
{
    static AlarmHistoryRecord record;
    return record;
}

}  // namespace

AlarmHistoryRecord& AlarmHistoryState()
{
    return Record();
}

void ResetAlarmHistoryState()
{
    Record() = AlarmHistoryRecord();
}
