#include "app/shell/TerminalLabel.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/ModelFiles.h"
#include "app/core/MonitorLookups.h"
#include "app/core/SystemData.h"
#include "app/link/MonitorProcedures.h"
#include "app/link/ResultCodes.h"

#include <cstdint>

namespace {

constexpr int kInputKind = -1;

QString AssignedFunction(int kind, int locationIndex, int terminal)
{
    std::int16_t function = 0;
    if (kind == kInputKind) {
        return drivelink::ReadInputAssignment(CurrentStation, locationIndex, terminal, function) == drivelink::kResultOk
                   ? InputTerminalFunctionName(function)
                   : QStringLiteral("Unk");
    }
    return drivelink::ReadOutputAssignment(CurrentStation, locationIndex, terminal, function) == drivelink::kResultOk
               ? OutputTerminalFunctionName(function)
               : QStringLiteral("Unk");
}

int CurrentSeries()
{
    if (CurrentStation < 0 || CurrentStation >= kStationCount) {
        return 0;
    }
    return GetSeriesCode(StationTable.Station[static_cast<std::size_t>(CurrentStation)].ModelName.Trimmed());
}

}  // namespace

QString GetTerminalLabel(int kind, const QString& terminalName, int locationIndex, int terminal)
{
    return MakeTerminalLabel(terminalName, AssignedFunction(kind, locationIndex, terminal), CurrentSeries());
}
