/*
 * Gathers the list commands' windows behind a set of hooks. TransferHooks builds one drive link
 * and one store of batch results, which the hooks share: a batch fills the results, and
 * ShowFailures later shows them through ShowResultList, so a batch has to run first for there to
 * be entries.
 */
#include "app/transfer/TransferWindows.h"

#include "app/core/PendingEvents.h"
#include "app/core/StringTable.h"
#include "app/transfer/DriveTransferLink.h"
#include "app/transfer/SpecialDialogs.h"
#include "app/transfer/frmAllrw.h"
#include "app/transfer/frmLoadmsg.h"
#include "app/transfer/frmParamInit.h"
#include "app/transfer/frmRWErr.h"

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
    // Painting and running events here puts the text on the screen before the function returns,
    // without waiting for the event loop.
    window->show();
    window->repaint();
    RunPendingEvents();
    return window;
}

}  // namespace

void WaitShow(int kind)
{
    QStringList lines;
    if (kind >= 0 && kind <= 2) {
        // The three kinds have consecutive texts, 1273 to 1275; another kind shows just the two
        // common lines.
        lines.push_back(LoadText(1273 + kind));
    }
    lines << LoadText(1276) << LoadText(1277);
    // The returned window is a temporary, destroyed at the end of this statement.
    BusyWindow(QString(), lines)->close();
}

ListHooks TransferHooks()
{
    // Captured by value in the lambdas, the shared pointers keep the link and the results alive as
    // long as a copy of the hooks needs them.
    auto results = std::make_shared<BatchResults>();
    auto link = std::make_shared<DriveTransferLink>();
    ListHooks hooks;
    hooks.WaitShow = WaitShow;
    hooks.LetEventsThrough = [] { RunPendingEvents(); };
    hooks.AskInitChoice = [] { return frmParamInit::Ask(); };
    hooks.OpenDialog = OpenSpecialDialog;
    hooks.ReadOne = [link](int paramNo, int row, ListWindow& window, GridModel& grid) {
        frmLoadmsg::Reading(*link, paramNo, row, window, grid);
    };
    hooks.WriteOne = [link](int paramNo, int row, ListWindow& window, GridModel& grid) {
        frmLoadmsg::Writing(*link, paramNo, row, window, grid);
    };
    hooks.Batch = [results, link](ListWindow& window, BatchOperation op, bool present) {
        return AllrwSet(*link, *results, window, op, present);
    };
    hooks.ShowFailures = [results](BatchOperation op, int count) { ShowResultList(*results, op, count); };
    return hooks;
}

void ShowResultList(const BatchResults& results, BatchOperation op, int count)
{
    frmRWErr list;
    switch (op) {
    case BatchOperation::Check:
        list.SetCheckErrors(results.CheckErrors, count);
        break;
    case BatchOperation::Read:
        list.SetReadErrors(results.ReadErrors, count);
        break;
    case BatchOperation::Write:
        list.SetWriteErrors(results.WriteErrors, count);
        break;
    }
    (void)list.exec();
}
