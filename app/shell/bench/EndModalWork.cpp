/*
 * Finds the active modal window and ends it by the way out its type offers.
 */
#include "app/shell/bench/EndModalWork.h"

#include "app/analyzer/widgets/frmAnalyzeProgress.h"
#include "app/monitor/oscillo/sampling/widgets/frmSampling.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>

bool EndModalWork()
{
    QWidget* modal = QApplication::activeModalWidget();
    // The first cast that fits decides, so the particular windows are tried before QDialog.
    // Without a modal window each cast gives null.
    if (auto* run = qobject_cast<frmAnalyzeProgress*>(modal)) {
        run->Cancel();
    } else if (auto* sampling = qobject_cast<frmSampling*>(modal)) {
        sampling->CancelButton().click();
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    } else if (modal != nullptr) {
        modal->close();
    }
    return modal != nullptr;
}
