/*
 * Looks up, by the kind of a child window, how it is printed and which texts its print options
 * start with. The two lookups are independent: the route comes from a table, the texts from a
 * switch over the current file names, so a new kind of window has to be considered in both.
 */
#include "app/shell/PrintRoutes.h"

#include "app/core/ReferenceRows.h"
#include "app/core/SystemDataRecord.h"
#include "app/shell/ShellState.h"

#include <array>

namespace {

struct KindRoute {
    int Kind;
    PrintRoute Route;
};

// The array size goes with the rows: one row too many does not compile, and one too few leaves an
// entry of kind 0 with the default route.
constexpr std::array<KindRoute, 14> kRoutes = {{
    {WkAllList, {PrintProcedure::ParamList, true}},
    {WkIndividualList1, {PrintProcedure::ParamList, true}},
    {WkIndividualList2, {PrintProcedure::ParamList, true}},
    {WkBasicSettings2, {PrintProcedure::ParamList, true}},
    {WkFunctionalList, {PrintProcedure::FunctionList, true}},
    {WkBasicSettings1, {PrintProcedure::BasicSettings, false}},
    {WkSystemSettings, {PrintProcedure::SystemSettings, true}},
    {WkAlarmHistory, {PrintProcedure::AlarmHistory, true}},
    {WkHealthCheck, {PrintProcedure::HealthCheck, true}},
    {WkDataDisplay, {PrintProcedure::WindowImage, false}},
    {WkMeters, {PrintProcedure::WindowImage, false}},
    {WkOscilloscope, {PrintProcedure::WindowImage, false}},
    {WkTraceDisplay, {PrintProcedure::WindowImage, false}},
    {WkMachineAnalyzer, {PrintProcedure::WindowImage, false}},
}};

}  // namespace

PrintRoute PrintRouteOf(int kind)
{
    for (const KindRoute& row : kRoutes) {
        if (row.Kind == kind) {
            return row.Route;
        }
    }
    // A kind without a row gets PrintProcedure::None and no printing window.
    return {};
}

std::optional<PrintTexts> PrintFormDefaults(int kind)
{
    const ShellStateRecord& shell = Shell();
    switch (kind) {
    case WkAllList:
    case WkIndividualList1:
    case WkIndividualList2:
    case WkBasicSettings2:
    case WkFunctionalList:
    case WkBasicSettings1:
    case WkSystemSettings:
        // The 64 characters of the comment field; a field never written holds code 0, shown as blanks.
        return PrintTexts{SystemData().CurrentSystemFile,
                          SystemData().StationTable.Comment.Text().replace(QChar(0), QLatin1Char(' '))};
    case WkAlarmHistory:
        return PrintTexts{shell.CurrentAlarmFile, {}};
    case WkHealthCheck:
        // Blank texts are still a value: they clear the options, whereas nullopt keeps those of
        // the last print.
        return PrintTexts{};
    case WkDataDisplay:
        return PrintTexts{shell.CurrentMonitorFile, {}};
    case WkMeters:
        return PrintTexts{shell.CurrentMeterFile, {}};
    case WkOscilloscope:
        return PrintTexts{shell.CurrentOscilloFile, {}};
    default:
        // WkTraceDisplay and WkMachineAnalyzer end here too, although they have a route.
        return std::nullopt;
    }
}
