// The trace window's drive calls over the drive link.
#include "app/trace/widgets/TraceWindowDrive.h"

#include "app/link/MonitorProcedures.h"
#include "app/link/ParameterProcedures.h"
#include "app/trace/widgets/frmTraceRead.h"

namespace {
constexpr int kTraceStartParam = 538;
}  // namespace

// `value` changes only on result 0; after a failed read the caller keeps its former value and gets
// the link's result.
std::uint32_t TraceWindowDrive::ReadStatus(int station, int code, float& value)
{
    MonitorReading reading;
    const std::uint32_t result = ReadMonitor(station, code, reading);
    if (result == 0) {
        value = reading.value;
    }
    return result;
}

std::uint32_t TraceWindowDrive::WriteTraceStart(int station, float value)
{
    return WriteParameter(station, kTraceStartParam, value);
}

int TraceWindowDrive::ReadTrace(QWidget* parent, const TraceHooks& hooks, std::vector<std::int16_t>& words,
                                int& trigger, IndexedWords& params, IndexedWords& info)
{
    // The empty second argument is the place where a caller can pass its own memory reader. The
    // form lives only for this call, so the results leave through the reference parameters.
    frmTraceRead form(hooks, {}, parent);
    // Set before ReadTraceData, which starts the read.
    form.TraceCount = 0;
    return form.ReadTraceData(words, trigger, params, info);
}
