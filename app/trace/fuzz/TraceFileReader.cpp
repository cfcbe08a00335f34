// The trace data file reader on any bytes: a record comes back only with a value
// array or raw words of at least two entries, and what it read writes again.
#include "app/trace/TraceFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TraceFileRecord record;
    int errNo = 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (ReadTraceFileBytes(bytes, record, errNo) != DataFileError::None) {
        return 0;
    }
    if (record.RawFormat ? record.RawWords.size() < 2 : record.Rows.size() < 2) {
        std::abort();
    }
    if (!record.RawFormat) {
        const std::optional<std::string> written = WriteTraceFileBytes(record.Info, record.Trigger, record.Rows);
        TraceFileRecord again;
        if (written && ReadTraceFileBytes(*written, again, errNo) != DataFileError::None) {
            std::abort();
        }
    }
    return 0;
}
