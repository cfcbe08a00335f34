/*
 * Joins the byte format to the disk helpers: a save builds all its bytes before touching the disk,
 * and a load passes the decoder as a callback.
 */
#include "app/trace/TraceFileIo.h"

bool SaveTraceFile(const QString& path, const TraceInfo& info, int trigger, const std::vector<TraceValueRow>& rows)
{
    const std::optional<std::string> bytes = WriteTraceFileBytes(info, trigger, rows);
    return bytes && SaveDataFile(path, *bytes);
}

bool LoadTraceFile(const QString& path, TraceFileRecord& record)
{
    return LoadDataFile(path, kTraceFileLimit, [&record](std::string_view bytes, int& errNo) {
        return ReadTraceFileBytes(bytes, record, errNo);
    });
}
