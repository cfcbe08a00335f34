/*
 * Steps by which a window benchmark opens a special parameter's dialog from the active list, asks
 * whether the calibration dialog on top has its timer running, and makes a choice in it.
 */
#include "app/shell/bench/SpecialDialogSteps.h"

#include "app/shell/ChildWindowHost.h"
#include "app/shell/bench/OnlineMainWindow.h"
#include "app/transfer/SpecialDialogs.h"
#include "app/transfer/frmPr900.h"
#include "app/transfer/frmPr902.h"

#include <QApplication>
#include <QRadioButton>
#include <QTimer>

namespace {

constexpr int kWithSource = 1;

}  // namespace

void OpenSpecialFromList(const OnlineMainWindow& main, int paramNo)
{
    if (ListWindow* list = main.Host().ActiveList()) {
        OpenSpecialDialog(paramNo, *list);
    }
}

bool MeterDialogReading()
{
    // No modal window gives null, which the cast passes on as null.
    const auto* dialog = qobject_cast<frmPr900*>(QApplication::activeModalWidget());
    return dialog != nullptr && dialog->Timer().isActive();
}

bool AnalogDialogReading()
{
    const auto* dialog = qobject_cast<frmPr902*>(QApplication::activeModalWidget());
    return dialog != nullptr && dialog->Timer().isActive();
}

void ChooseWithSource(QObject& shown)
{
    if (auto* analog = qobject_cast<frmPr902*>(&shown)) {
        // Runs on a later turn of the event loop, and is dropped if the dialog is destroyed first.
        QTimer::singleShot(0, analog, [analog] { analog->Method(kWithSource).setChecked(true); });
    }
}
