/*
 * Reads which function the current station assigns to a terminal, turns its number into a name,
 * and joins that with the terminal's own name according to the station's series. The current
 * station must be set beforehand.
 */
#include "app/shell/TerminalLabel.h"

#include "app/core/MonitorLookups.h"
#include "app/core/StationSeries.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/MonitorProcedures.h"
#include "app/link/ResultCodes.h"

#include <cstdint>

namespace {

constexpr int kInputKind = -1;

QString AssignedFunction(int kind, int locationIndex, int terminal)
{
    std::int16_t function = 0;
    if (kind == kInputKind) {
        // The number is used only after a successful read; otherwise its initial 0 would be named
        // as if the drive had assigned it.
        return ReadInputAssignment(SystemData().CurrentStation, locationIndex, terminal, function) == kResultOk
                   ? InputTerminalFunctionName(function)
                   : QStringLiteral("Unk");
    }
    return ReadOutputAssignment(SystemData().CurrentStation, locationIndex, terminal, function) == kResultOk
               ? OutputTerminalFunctionName(function)
               : QStringLiteral("Unk");
}

}  // namespace

QString GetTerminalLabel(int kind, const QString& terminalName, int locationIndex, int terminal)
{
    return MakeTerminalLabel(terminalName, AssignedFunction(kind, locationIndex, terminal),
                             StationSeries(SystemData().CurrentStation));
}
