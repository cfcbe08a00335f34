/*
 * Prints a child window: the print form is asked first, then the window's kind picks a procedure
 * that prints its grid, a page of lines or a picture of the window. PrintActiveWindow leads
 * through these steps and Run carries out the procedure, drawing on the helpers that collect grid,
 * caption, pictures and station data. Grid printouts watch Shell().PrintCancel to stop early. A
 * failure is recorded as a runtime error and shown as a message.
 */
#include "app/shell/PrintCommand.h"

#include "app/core/Language.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/PendingEvents.h"
#include "app/core/ReferenceData.h"
#include "app/core/RuntimeError.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/params/ListWindow.h"
#include "app/shell/BasicSettingsPrintout.h"
#include "app/shell/HardCopy.h"
#include "app/shell/PrintHeaders.h"
#include "app/shell/PrintRoutes.h"
#include "app/shell/ShellState.h"
#include "app/shell/SystemPrintout.h"
#include "app/shell/UiFont.h"
#include "app/shell/WindowCapture.h"
#include "app/shell/frmPrint.h"
#include "app/shell/frmPrintForm.h"
#include "grid/GridMeasure.h"
#include "grid/GridModel.h"
#include "grid/HeaderCodes.h"
#include "grid/print/ChosenPrinter.h"
#include "grid/print/GridPrint.h"
#include "grid/print/LinePrint.h"
#include "grid/print/PrintSource.h"
#include "platform/Units.h"

#include <QApplication>
#include <QPrinter>
#include <QWidget>

namespace {

constexpr int kPrintErrorMessage = 400;
constexpr int kPrinterError = 482;  // the printer refused the job or a page
constexpr int kPictureError = 481;  // a capture without width or height
constexpr int kNoGridError = 91;    // the window has no grid to print
constexpr double kPageFontPoints = 10;
constexpr double kPictureScale = 1.25;  // twips per scale unit of the diagram boxes
constexpr double kListMargin = 500;
constexpr double kNameWidth = 4000;
constexpr double kUpdatedWidth = 1300;
constexpr double kRowHeaderRoom = 700;  // the row numbers of a list of thousands
constexpr double kTwipsPerPoint = 20;
constexpr double kViewColumnWidth = 1000;
constexpr int kNothingChosenText = 4980;
constexpr int kFileNotWritableText = 4981;
constexpr int kPrinterRefusedText = 4982;

// Why the printer refused, as the print error's description.
QString PrinterTroubleText(PrinterTrouble trouble)
{
    switch (trouble) {
    case PrinterTrouble::NothingChosen:
        return LoadText(kNothingChosenText);
    case PrinterTrouble::FileNotWritable:
        return LoadText(kFileNotWritableText);
    case PrinterTrouble::PrinterRefused:
        break;
    }
    return LoadText(kPrinterRefusedText);
}

// A PrintSource decides for itself, even when its answer is null; the list branch serves only
// windows that are none. Null means there is no grid to print.
GridModel* GridOf(QWidget& window)
{
    if (auto* source = dynamic_cast<PrintSource*>(&window)) {
        return source->PrintedGrid();
    }
    if (auto* list = dynamic_cast<ListWindow*>(&window)) {
        return &list->Grid();
    }
    return nullptr;
}

QString CaptionOf(QWidget& window)
{
    const auto* source = dynamic_cast<const PrintSource*>(&window);
    return source ? source->PrintedGridCaption() : QString();
}

// The printout of a parameter list: the number, unit and value columns as wide as
// their widest texts, the name column too (at least its usual width, at most what the
// page leaves), the updated column of its usual width, the page number below.
PrintOutcome PrintListGrid(QPrinter& printer, const GridModel& grid, const QString& header,
                           const PrintAbortQuery& abort)
{
    GridPrintSettings settings;
    settings.Header = header;
    settings.Footer = QStringLiteral("/c /p");
    settings.Shadows = true;
    settings.Colour = true;
    settings.MarginTop = settings.MarginLeft = settings.MarginRight = kListMargin;
    settings.FitWidth = true;
    // Sums up everything beside the name column, which then gets what is left of the page.
    double others = settings.MarginLeft + settings.MarginRight + (grid.Look().RowHeaders ? kRowHeaderRoom : 0);
    for (const int col : {1, 3, 4, 5}) {
        settings.Widths[col] = MaxTextColWidth(grid, col);
        others += settings.Widths[col];
    }
    settings.Widths[6] = kUpdatedWidth;
    others += kUpdatedWidth;
    // The paint area is asked for in points of 20 twips each: 540 points are 10800 twips.
    const double page = printer.pageLayout().paintRect(QPageLayout::Point).width() * kTwipsPerPoint;
    // With 10800 twips of page and 5000 taken by the others, a name 7000 wide is cut to 5800. If
    // the others took 8000, only 2800 would be left, but the usual width of 4000 still holds.
    settings.Widths[2] = std::max(kNameWidth, std::min(MaxTextColWidth(grid, 2), page - others));
    return PrintGrid(printer, grid, settings, abort);
}

// Gives columns 1 to lastCol one width whatever their texts. Footer, right margin, shadows and
// colour are not set and keep the defaults of GridPrintSettings.
GridPrintSettings ViewSettings(const QString& header, int lastCol)
{
    GridPrintSettings settings;
    settings.Header = header;
    settings.MarginTop = settings.MarginLeft = kListMargin;
    settings.FitWidth = true;
    for (int col = 1; col <= lastCol; ++col) {
        settings.Widths[col] = kViewColumnWidth;
    }
    return settings;
}

// A null box gives an empty picture. The size is in units of 1.25 twips: at 96 dpi a box 100
// pixels wide is 1500 twips, so 1200 units.
BasicSettingsPicture PictureOf(QWidget* box)
{
    if (box == nullptr) {
        return {};
    }
    const double dpi = box->logicalDpiX();
    return {DrawWindow(*box), QSizeF(PixelsToTwips(box->width(), dpi) / kPictureScale,
                                          PixelsToTwips(box->height(), dpi) / kPictureScale)};
}

// Collects the page from three sources that may each be absent: the grid's columns 1 and 2, the
// window's pictures and the current station's option names. What is absent keeps the default of
// BasicSettingsPage.
BasicSettingsPage BasicContent(QWidget& window)
{
    BasicSettingsPage page;
    if (const GridModel* grid = GridOf(window)) {
        for (int row = 0; row < kBasicSettingsRows; ++row) {
            page.Rows[static_cast<std::size_t>(row)] = {grid->Text(1, row), grid->Text(2, row)};
        }
    }
    if (const auto* source = dynamic_cast<const PrintSource*>(&window)) {
        const std::vector<QWidget*> pictures = source->PrintedPictures();
        // The order of PrintedPictures counts: first the system picture, then the graph.
        page.System = PictureOf(pictures.size() > 0 ? pictures[0] : nullptr);
        page.Graph = PictureOf(pictures.size() > 1 ? pictures[1] : nullptr);
    }
    const int station = SystemData().CurrentStation;
    // A current station outside the table has no entry to read, so the options stay unset.
    if (station >= 0 && station < kStationCount) {
        const StationInfo& info = SystemData().StationTable.Station[static_cast<std::size_t>(station)];
        for (std::size_t i = 0; i < page.Options.size(); ++i) {
            page.Options[i] = info.OptionName[i].Text();
        }
    }
    return page;
}

}  // namespace

PrintCommand::PrintCommand(ChosenPrinter& printer) : printer_(printer)
{
}

// Defaults of the kind replace both texts; a kind without defaults starts from those passed in.
// The form's texts are written back whatever the answer, so they change even when nothing is
// printed.
int PrintCommand::PrintFormShow(int kind, QString& fileName, QString& comment)
{
    if (const std::optional<PrintTexts> defaults = PrintFormDefaults(kind)) {
        fileName = defaults->FileName;
        comment = defaults->Comment;
    }
    frmPrintForm form(printer_, fileName, comment, QApplication::activeWindow());
    // A runner, when set, takes the place of the modal loop and must leave its answer in the form.
    if (formRunner_) {
        formRunner_(form);
    } else {
        form.exec();
    }
    fileName = form.FileName();
    comment = form.Comment();
    return form.Answer();
}

frmPrint* PrintCommand::PrintingWindow() const
{
    return printing_;
}

// A flag of -1 opens the printing window and any other value closes it, though only while
// PrintCancel is 0. A null caption takes the loaded text, but an empty one is used as it is.
void PrintCommand::PrintShow(int flag, const QString& caption)
{
    if (flag == -1) {
        printing_ = new frmPrint(caption.isNull() ? LoadText(100) : caption, QApplication::activeWindow());
        printing_->show();
        // Paints at once, as the printing that follows may keep the event loop from doing so.
        printing_->repaint();
        return;
    }
    if (Shell().PrintCancel == 0 && printing_) {
        printing_->close();
    }
}

void PrintCommand::PrintActiveWindow(QWidget& window)
{
    bool tagged = false;
    const int kind = window.property("Tag").toString().toInt(&tagged);
    // The Tag property holds the window's kind as text. Without a number inside the window table
    // nothing happens, and the form is not shown.
    if (!tagged || kind < 0 || kind >= kWindowKindCount) {
        return;
    }
    const QString title = References().WindowTable[static_cast<std::size_t>(kind)].Title;
    // The window may be destroyed while the form or the pending events run; the pointer then turns
    // null and the check below stops the print.
    const QPointer<QWidget> target(&window);
    if (PrintFormShow(kind, Shell().PrintFileName, Shell().PrintComment) != 0) {
        return;
    }
    RunPendingEvents();
    const PrintRoute route = PrintRouteOf(kind);
    if (route.Procedure == PrintProcedure::None || !target) {
        return;
    }
    if (route.PrintingWindow) {
        PrintShow(-1, target->windowTitle());
    }
    // Stands for any failure that Run does not explain itself; Run overwrites it for a window
    // without a grid or a picture that cannot be used.
    int error = kPrinterError;
    const PrintOutcome outcome = Run(route.Procedure, *target, title, error);
    if (outcome == PrintOutcome::Failed) {
        // Only a printer error gets a text of its own, and it is taken before Renew, while the
        // printer still holds the trouble of this job.
        SetRuntimeError(error, error == kPrinterError ? PrinterTroubleText(printer_.Trouble()) : QString());
        printer_.Renew();
        ShowMessage(kPrintErrorMessage);
    }
    if (route.PrintingWindow || outcome == PrintOutcome::Failed) {
        PrintShow(0);
    }
}

// The small functions at the top each handle one kind of output, so the switch only picks headers
// and content. `error` is written only for failures that are not the printer's.
PrintOutcome PrintCommand::Run(PrintProcedure procedure, QWidget& window, const QString& title, int& error)
{
    QPrinter& printer = printer_.Printer();
    const PageHeaderFacts facts = CurrentHeaderFacts(title);
    // Handed to the grid printouts only; line pages are printed without it.
    const auto abort = [] { return Shell().PrintCancel == -1; };
    const auto grid = [&](const std::function<PrintOutcome(const GridModel&)>& print) {
        const GridModel* model = GridOf(window);
        if (model == nullptr) {
            error = kNoGridError;
            return PrintOutcome::Failed;
        }
        return print(*model);
    };
    const auto list = [&](const QString& header) {
        return grid([&](const GridModel& model) { return PrintListGrid(printer, model, header, abort); });
    };
    const auto view = [&](const QString& header, int lastCol) {
        return grid(
            [&](const GridModel& model) { return PrintGrid(printer, model, ViewSettings(header, lastCol), abort); });
    };
    const QFont font = UiFont(kPageFontPoints);
    const auto lines = [&](const std::function<bool(LineDocument&)>& write) {
        LineDocument page = NewLineDocument(printer, font);
        // The page is written in full before any of it goes to the printer, so a failed picture
        // prints nothing.
        if (!write(page)) {
            error = kPictureError;
            return PrintOutcome::Failed;
        }
        return PrintLineDocument(printer, font, page);
    };
    switch (procedure) {
    case PrintProcedure::ParamList:
        return list(MakeListHeader(facts));
    case PrintProcedure::FunctionList:
        // The caption goes through HeaderLiteral because a slash begins a code in these header
        // strings.
        return list(MakeListHeader(facts) + QStringLiteral("/n /l") + HeaderLiteral(CaptionOf(window)));
    case PrintProcedure::AlarmHistory:
        return view(MakeViewHeader(facts) + QStringLiteral("/C") + LoadText(84), 8);
    case PrintProcedure::HealthCheck:
        return view(MakeViewHeader(facts) + QStringLiteral("/l") + HeaderLiteral(CaptionOf(window)), 7);
    case PrintProcedure::SystemSettings:
        return lines([&facts](LineDocument& page) {
            PrintSystemSettings(page, CollectSystemPrintRows(), facts);
            // This page has no picture that could fail.
            return true;
        });
    case PrintProcedure::BasicSettings:
        return lines([&](LineDocument& page) {
            return PrintBasicSettings(page, BasicContent(window), facts, LanguageCodePage());
        });
    case PrintProcedure::WindowImage:
        return lines([&](LineDocument& page) { return PrintWindowImage(page, DrawWindow(window), facts); });
    case PrintProcedure::None:
        break;
    }
    // Reached only for None, which PrintActiveWindow has already turned away.
    return PrintOutcome::Printed;
}
