#include "editor/windows/PrintDocument.h"

#include "editor/EditorTexts.h"
#include "editor/GridPrintPlan.h"
#include "editor/MachinePage.h"
#include "editor/windows/EditorMessage.h"
#include "editor/windows/EditorSession.h"
#include "editor/windows/frmPrFile.h"
#include "editor/windows/frmPrint.h"
#include "grid/print/GridPrint.h"
#include "grid/print/LinePrint.h"

#include <QPrinter>

namespace {

constexpr int kCouldNotPrint = 211;

PrintOutcome PrintMachineInfo(QPrinter& printer, const frmPrFile& document, const MachineInfo& info)
{
    const QFont& font = document.Grid().Font();
    LineDocument page = NewLineDocument(printer, font);
    for (const QString& line : MachinePageLines(info, document.windowTitle(), document.Grid().MaxRows())) {
        page.Print(line);
    }
    return PrintLineDocument(printer, font, page);
}

PrintOutcome PrintParamGrid(QPrinter& printer, const frmPrFile& document, const PrintSettings& print)
{
    const GridPrintSpan span = GridPrintSpanOf(print, document.PrintView());
    GridPrintSettings settings;
    settings.Header = GridPrintHeader(document.windowTitle());
    settings.Footer = GridPrintFooter();
    settings.UseDataMax = false;
    settings.Shadows = true;
    settings.Colour = true;
    settings.FirstRow = span.FirstRow;
    settings.LastRow = span.LastRow;
    settings.FirstCol = span.FirstCol;
    settings.LastCol = span.LastCol;
    settings.ByPages = span.ByPages;
    settings.PageFrom = span.PageFrom;
    settings.PageTo = span.PageTo;
    printer.setDocName(document.windowTitle());
    return PrintGrid(printer, document.Grid(), settings);
}

}  // namespace

void PrintDocument(EditorSession& session, frmPrFile& document, bool noDialog)
{
    if (!noDialog && !PrintShow(session, &document, document.windowTitle(), document.BlockSelected())) {
        return;
    }
    EditorPrinter& holder = *session.Printer;
    QPrinter& printer = holder.Printer();
    const QString file = printer.outputFileName();
    int job = 0;
    const auto run = [&](auto&& part) {
        if (!file.isEmpty()) {
            printer.setOutputFileName(JobFile(file, job));
        }
        ++job;
        if (part() == PrintOutcome::Failed) {
            ShowBox(&document, {ExpandMessage(kCouldNotPrint, {QStringLiteral("|1"), holder.Destination()}),
                                document.windowTitle()});
            return false;
        }
        return true;
    };
    const MachineInfo& info = session.Slots.Info(document.Slot());
    const bool printed = session.Print.Parts[0] != 1 || run([&] { return PrintMachineInfo(printer, document, info); });
    if (printed && session.Print.Parts[1] == 1) {
        run([&] { return PrintParamGrid(printer, document, session.Print); });
    }
    printer.setOutputFileName(file);
}
