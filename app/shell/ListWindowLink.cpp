/*
 * Creates the list and basic settings windows and gives them their hooks into the main window. The
 * two basic settings windows work as a pair: each can open the other through the child-window
 * host, and the first can make the second recalculate.
 */
#include "app/shell/ListWindowLink.h"

#include "app/core/PendingEvents.h"
#include "app/core/ReferenceRows.h"
#include "app/shell/BusyWindow.h"
#include "app/shell/ShellControls.h"
#include "app/views/ListForms.h"
#include "app/views/frmAutoSet1.h"
#include "app/views/frmAutoSet2.h"

#include <QMdiArea>
#include <QMdiSubWindow>

ChildWindow CreateListWindow(WindowContext& context, int kind)
{
    ListFormBase* list = CreateListForm(kind, {context.Controls.Panel(), context.Controls.Hooks()}).release();
    return ListChildWindow(list, *list);
}

// Like the list windows it follows the announced station change on its own.
ChildWindow CreateBasicSettings1(WindowContext& context, int)
{
    // The hooks capture the host and the controls themselves, not the context, so those two must
    // outlive the hooks while the context need not.
    ChildWindows& host = context.Host;
    BasicSettingsHooks hooks;
    hooks.ShowSecondWindow = [&host] {
        QMdiArea& area = host.Area();
        QMdiSubWindow* first = area.activeSubWindow();
        host.Open(WkBasicSettings2);
        QMdiSubWindow* second = area.activeSubWindow();
        // If opening left the same window active, there is nothing to switch. Otherwise the first
        // window is activated once more, pending events run, and the second ends up active.
        if (first != nullptr && second != first) {
            area.setActiveSubWindow(first);
            RunPendingEvents();
            area.setActiveSubWindow(second);
        }
    };
    hooks.RecalculateSecond = [&host] {
        // The cast gives null when there is no second window, and then nothing is recalculated.
        if (auto* second = qobject_cast<frmAutoSet2*>(host.WindowOf(WkBasicSettings2))) {
            second->Recalculate();
        }
    };
    hooks.SetUiReady = [](int ready) { SetUiReady(ready); };
    hooks.FileSave = [&controls = context.Controls] { return controls.SaveWindow(WkBasicSettings1); };
    return PlainWindow(new frmAutoSet1(std::move(hooks)));
}

ChildWindow CreateBasicSettings2(WindowContext& context, int)
{
    ChildWindows& host = context.Host;
    auto* list = new frmAutoSet2({context.Controls.Panel(), context.Controls.Hooks()}, [&host] {
        host.Open(WkBasicSettings1);
        RunPendingEvents();
    });
    return ListChildWindow(list, *list);
}
