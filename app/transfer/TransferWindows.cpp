#include "app/transfer/TransferWindows.h"

#include "app/core/StringTable.h"
#include "app/params/SingleTransfer.h"
#include "app/transfer/SpecialDialogs.h"
#include "app/transfer/frmAllrw.h"
#include "app/transfer/frmParamInit.h"
#include "app/transfer/frmRWErr.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace {

// A small window with a caption and lines of text, shown and painted at once.
std::unique_ptr<QDialog> BusyWindow(const QString& caption, const QStringList& lines)
{
    auto window = std::make_unique<QDialog>();
    window->setWindowTitle(caption);
    auto* layout = new QVBoxLayout(window.get());
    for (const QString& line : lines) {
        layout->addWidget(new QLabel(line, window.get()));
    }
    window->show();
    window->repaint();
    QApplication::processEvents();
    return window;
}

}  // namespace

void WaitShow(int kind)
{
    QStringList lines;
    if (kind >= 0 && kind <= 2) {
        lines.push_back(LoadText(1273 + kind));
    }
    lines << LoadText(1276) << LoadText(1277);
    BusyWindow(QString(), lines)->close();
}

void ShowSingleTransfer(bool write, int paramNo, int row, ListWindow& window, GridModel& grid)
{
    const auto busy = BusyWindow(LoadText(write ? 76 : 75), {});
    if (write) {
        RunSingleWrite(paramNo, row, window, grid);
    } else {
        RunSingleRead(paramNo, row, window, grid);
    }
    busy->close();
}

ListHooks TransferHooks()
{
    auto failures = std::make_shared<std::vector<BatchFailure>>();
    ListHooks hooks;
    hooks.WaitShow = WaitShow;
    hooks.LetEventsThrough = [] { QApplication::processEvents(); };
    hooks.AskInitChoice = [] { return frmParamInit::Ask(); };
    hooks.OpenDialog = OpenSpecialDialog;
    hooks.ReadOne = [](int n, int row, ListWindow& w, GridModel& g) { ShowSingleTransfer(false, n, row, w, g); };
    hooks.WriteOne = [](int n, int row, ListWindow& w, GridModel& g) { ShowSingleTransfer(true, n, row, w, g); };
    hooks.Batch = [failures](ListWindow& window, BatchOperation op, bool present) {
        frmAllrw batch(op);
        BatchOutcome outcome = batch.Run(window, present);
        *failures = std::move(outcome.Failures);
        return outcome.Result;
    };
    hooks.ShowFailures = [failures](BatchOperation op, int) {
        frmRWErr list(op, *failures);
        (void)list.exec();
    };
    return hooks;
}
