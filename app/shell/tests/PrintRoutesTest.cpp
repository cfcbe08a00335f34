// What File > Print runs for each window kind, and the texts its options start with.
#include "app/shell/PrintRoutes.h"
#include "app/core/ReferenceRows.h"
#include "app/core/SystemDataRecord.h"
#include "app/shell/ShellState.h"

#include <gtest/gtest.h>

namespace {

// Checks two lookups by window kind: PrintRouteOf, which gives the print procedure and whether the
// printing window shows, and PrintFormDefaults, which gives the file name and comment the options
// start with. The first is tested on the kind alone; the second draws on the global system data
// and shell state, which its test fills beforehand.
TEST(PrintRoutes, EveryKind)
{
    using P = PrintProcedure;
    struct Case {
        int kind;
        P procedure;
        bool printingWindow;
    };
    // The two basic settings windows differ: the first has its own procedure and no printing
    // window, the second prints as a parameter list with one. Window images go without it as well,
    // and -1 must give the same empty route as a kind that does not print.
    const std::vector<Case> cases = {
        {WkSystemSettings, P::SystemSettings, true},
        {WkAllList, P::ParamList, true},
        {WkFunctionalList, P::FunctionList, true},
        {WkIndividualList1, P::ParamList, true},
        {WkIndividualList2, P::ParamList, true},
        {WkBasicSettings1, P::BasicSettings, false},
        {WkBasicSettings2, P::ParamList, true},
        {WkDataDisplay, P::WindowImage, false},
        {WkMeters, P::WindowImage, false},
        {WkOscilloscope, P::WindowImage, false},
        {WkAlarmHistory, P::AlarmHistory, true},
        {WkHealthCheck, P::HealthCheck, true},
        {WkAlarmDiagnosis, P::None, false},
        {WkNoAlarmDiagnosis, P::None, false},
        {WkTestRun, P::None, false},
        {WkAutoTuning, P::None, false},
        {WkTraceDisplay, P::WindowImage, false},
        {WkTraceSettings1, P::None, false},
        {WkTraceSettings2, P::None, false},
        {WkMachineAnalyzer, P::WindowImage, false},
        {WkTraceReferences, P::None, false},
        {-1, P::None, false},
    };
    for (const Case& c : cases) {
        const PrintRoute route = PrintRouteOf(c.kind);
        EXPECT_EQ(route.Procedure, c.procedure) << c.kind;
        EXPECT_EQ(route.PrintingWindow, c.printingWindow) << c.kind;
    }
}

TEST(PrintRoutes, StartingTexts)
{
    // Both states are global, so values left by an earlier test would show up in the texts.
    ResetSystemData();
    ResetShell();
    SystemData().CurrentSystemFile = QStringLiteral("/data/plant.sys");
    SystemData().StationTable.Comment.Assign(QStringLiteral("line one"));
    Shell().CurrentAlarmFile = QStringLiteral("a.adt");
    Shell().CurrentMonitorFile = QStringLiteral("m.mdt");
    Shell().CurrentMeterFile = QStringLiteral("m.mmt");
    Shell().CurrentOscilloFile = QStringLiteral("o.odt");
    // The stored comment comes back padded with spaces to 64 characters: 8 of text and 56 blanks.
    const QString comment = QStringLiteral("line one") + QString(56, QLatin1Char(' '));
    struct Case {
        int kind;
        std::optional<QString> fileName;
        QString comment;
    };
    // No value means the kind has no starting texts at all; an empty name, as for the health
    // check, means there are texts but no file to name. The comment goes with the kinds that name
    // the system file.
    const std::vector<Case> cases = {
        {WkSystemSettings, "/data/plant.sys", comment},
        {WkAllList, "/data/plant.sys", comment},
        {WkFunctionalList, "/data/plant.sys", comment},
        {WkBasicSettings1, "/data/plant.sys", comment},
        {WkBasicSettings2, "/data/plant.sys", comment},
        {WkAlarmHistory, "a.adt", ""},
        {WkHealthCheck, "", ""},
        {WkDataDisplay, "m.mdt", ""},
        {WkMeters, "m.mmt", ""},
        {WkOscilloscope, "o.odt", ""},
        {WkTraceDisplay, std::nullopt, ""},
        {WkMachineAnalyzer, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const std::optional<PrintTexts> texts = PrintFormDefaults(c.kind);
        // Stops on a mismatch, since the comparison below dereferences the expected name whenever
        // texts exist.
        ASSERT_EQ(texts.has_value(), c.fileName.has_value()) << c.kind;
        if (texts) {
            EXPECT_EQ(texts->FileName, *c.fileName) << c.kind;
            EXPECT_EQ(texts->Comment, c.comment) << c.kind;
        }
    }
    ResetSystemData();
    ResetShell();
}

}  // namespace
