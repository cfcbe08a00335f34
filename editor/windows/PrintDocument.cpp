/*
 * Prints a document in up to two separate jobs, first the machine information as text lines, then
 * the parameter grid. The settings come from the session, confirmed in the print dialog unless the
 * caller skips it. Both jobs run through one local helper that names the output file, counts the
 * jobs and reports a failure. The printer belongs to the session and outlives the print, so its
 * output file name is put back at the end.
 */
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

#include <QFileInfo>
#include <QPrinter>

namespace {

constexpr int kCouldNotPrint = 211;
constexpr int kNothingChosen = 334;
constexpr int kFileNotWritable = 335;
constexpr int kPrinterRefused = 336;

// The file the job-th print job (from 0) of one print writes when the printer writes
// `file`: the first the file itself, a later one "-2", "-3" ... before the extension.
QString JobFile(const QString& file, int job)
{
    if (job == 0) {
        return file;
    }
    const QFileInfo info(file);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    // The suffix keeps its dot, so "out.pdf" splits into "out" and ".pdf", and job 1 writes
    // "out-2.pdf".
    const QString base = file.left(file.size() - suffix.size());
    return base + QStringLiteral("-%1").arg(job + 1) + suffix;
}

// Why a print could not start, for its box.
QString CouldNotPrint(const ChosenPrinter& printer)
{
    switch (printer.Trouble()) {
    case PrinterTrouble::NothingChosen:
        return EditorText(kNothingChosen);
    case PrinterTrouble::FileNotWritable:
        return ExpandMessage(kCouldNotPrint, {QStringLiteral("|1"), printer.Destination()}) + QLatin1Char('\n') +
               EditorText(kFileNotWritable);
    case PrinterTrouble::PrinterRefused:
        // Leaves the switch for the ending below, which names the destination and adds the refusal
        // text.
        break;
    }
    return ExpandMessage(kCouldNotPrint, {QStringLiteral("|1"), printer.Destination()}) + QLatin1Char('\n') +
           EditorText(kPrinterRefused);
}

PrintOutcome PrintMachineInfo(QPrinter& printer, const frmPrFile& document, const MachineInfo& info)
{
    const QFont& font = document.Grid().Font();
    LineDocument page = NewLineDocument(printer, font);
    for (const QString& line : MachinePageLines(info, document.windowTitle(), document.Grid().MaxRows())) {
        page.Print(line);
    }
    // Printing gets the same font the page was laid out with.
    return PrintLineDocument(printer, font, page);
}

PrintOutcome PrintParamGrid(QPrinter& printer, const frmPrFile& document, const PrintSettings& print)
{
    // The settings and the document's print view together decide the rows, columns and pages
    // copied below.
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
    ChosenPrinter& chosen = *session.Printer;
    const QString file = chosen.Printer().outputFileName();
    int job = 0;
    const auto run = [&](auto&& part) {
        if (!file.isEmpty()) {
            // Under one name the second job would write over the first. With both parts chosen,
            // "out.pdf" is followed by "out-2.pdf"; the grid alone is job 0 and keeps "out.pdf".
            chosen.Printer().setOutputFileName(JobFile(file, job));
        }
        ++job;
        if (part(chosen.Printer()) == PrintOutcome::Failed) {
            // The text is made before Renew because it reads the trouble and the destination from
            // the printer that failed.
            const QString why = CouldNotPrint(chosen);
            chosen.Renew();
            ShowBox(&document, {why, document.windowTitle()});
            return false;
        }
        return true;
    };
    const MachineInfo& info = session.Slots.Info(document.Slot());
    // A part that was not chosen counts as printed, so the grid can still follow; a failed first
    // job stops it.
    const bool printed = session.Print.Parts[0] != 1 ||
                         run([&](QPrinter& printer) { return PrintMachineInfo(printer, document, info); });
    if (printed && session.Print.Parts[1] == 1) {
        run([&](QPrinter& printer) { return PrintParamGrid(printer, document, session.Print); });
    }
    // Otherwise the next print would start from "out-2.pdf" and build its names on that.
    chosen.Printer().setOutputFileName(file);
}
