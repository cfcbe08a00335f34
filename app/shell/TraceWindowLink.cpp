/*
 * Supplies the callbacks through which the trace windows reach the main window, and opens those
 * windows. The callbacks come in layers: ShellTraceHooks has the common ones, ShellTraceSetupHooks
 * adds the sheet opener, and TraceWindowLink::Hooks adds what only the trace window gets. In the
 * other direction activation and file access go through window_, so Attach must come before them.
 */
#include "app/shell/TraceWindowLink.h"

#include "app/core/ReferenceRows.h"
#include "app/shell/BusyWindow.h"
#include "app/shell/FrameKeys.h"
#include "app/shell/ShellControls.h"
#include "app/shell/ShellState.h"
#include "app/shell/UiFont.h"
#include "app/trace/widgets/frmTrace.h"
#include "app/trace/widgets/frmTraceSet1.h"
#include "app/trace/widgets/frmTraceSet2.h"

#include <QWidget>

TraceHooks ShellTraceHooks(ShellControls& controls)
{
    TraceHooks hooks;
    hooks.SetUiReady = [](int ready) { SetUiReady(ready); };
    hooks.ShowBusyWindow = [](int show, const QString& caption, const QString& message) {
        ShowBusyWindow(show, caption, message);
    };
    hooks.ApplyUiFont = [](QWidget& form) { ApplyUiFont(form); };
    // This lambda and the next keep a reference to the controls, which must outlive the hooks. The
    // spin button is asked for at each call, and a missing one counts as disabled.
    hooks.StationSpinEnabled = [&controls] {
        const QWidget* spin = controls.StationSpin();
        return spin != nullptr && spin->isEnabled();
    };
    hooks.SetStationSpinEnabled = [&controls](bool enabled) {
        if (QWidget* spin = controls.StationSpin()) {
            spin->setEnabled(enabled);
        }
    };
    return hooks;
}

TraceSetupHooks ShellTraceSetupHooks(ShellControls& controls, std::function<void()> openSheet)
{
    return {ShellTraceHooks(controls), std::move(openSheet)};
}

namespace {

// Brings up the trace parameter sheet, opening it when it is not open.
std::function<void()> SheetOpener(ChildWindows& host)
{
    // Nothing is opened here; the returned function opens the sheet when a trace window calls it,
    // so the host must still exist then.
    return [&host] { host.Open(WkTraceSettings2); };
}

}  // namespace

ChildWindow TraceWindowLink::Create(WindowContext& context, int)
{
    ChildWindows& host = context.Host;
    auto link = std::make_unique<TraceWindowLink>(context.Frame, context.Controls, [&host] { host.UpdateCommandState(); });
    // The hooks hold the address of the link. Moving the unique_ptr afterwards does not move the
    // link itself, so they stay valid as long as the link lives.
    auto* window = new frmTrace(link->Hooks(SheetOpener(host)));
    link->Attach(*window);
    return LinkedWindow(window, std::move(link));
}

ChildWindow TraceWindowLink::CreateSheet(WindowContext& context, int)
{
    // The sheet gets the set-up hooks without the additions of TraceWindowLink::Hooks, so it needs
    // no link object.
    auto* list = new frmTraceSet2({context.Controls.Panel(), context.Controls.Hooks()},
                                  ShellTraceSetupHooks(context.Controls, SheetOpener(context.Host)));
    return ListChildWindow(list, *list);
}

void TraceWindowLink::ShowDialog(WindowContext& context, int kind)
{
    // The cast gives null both when no trace window is open and when the object is of another
    // class.
    auto* trace = qobject_cast<frmTrace*>(context.Host.WindowOf(WkTraceDisplay));
    if (trace != nullptr) {
        // Any kind other than WkTraceSettings1 is taken as the references dialog.
        if (kind == WkTraceSettings1) {
            trace->ClickSetUp();
        } else {
            trace->ClickScale();
        }
    } else if (kind == WkTraceSettings1) {
        ShowTraceSettings(ShellTraceSetupHooks(context.Controls, SheetOpener(context.Host)), &context.Frame);
    }
}

TraceSetupHooks TraceWindowLink::Hooks(std::function<void()> openSheet)
{
    TraceSetupHooks setup = ShellTraceSetupHooks(controls_, std::move(openSheet));
    // A reference into the set-up record, so the assignments below end up in the value returned.
    TraceHooks& hooks = setup.Window;
    // The widget passed in is ignored, because the refresh works on whichever child is active.
    hooks.UpdateCommandState = [this](QWidget&) { updateCommandState_(); };
    hooks.FileItemEnabled = [this](int item) { return controls_.FileItemEnabled(item); };
    hooks.FileOpen = [this] { controls_.OpenFile(); };
    // The result of SaveWindow is dropped, so this hook does not tell the trace window whether the
    // file was saved.
    hooks.FileSave = [this](bool knownName) { (void)controls_.SaveWindow(WkTraceDisplay, knownName); };
    hooks.PrintActiveWindow = [this](QWidget& window) { controls_.PrintWindow(window); };
    hooks.CommonKeyDown = FrameKeyHook(frame_);
    hooks.SetTraceDataLoaded = [](bool loaded) { Shell().TraceDataLoaded = loaded; };
    return setup;
}

void TraceWindowLink::Activated()
{
    window_->Activated();
}

bool TraceWindowLink::ReadOwnFile(const QString& path)
{
    return window_->LoadTraceData(path);
}

bool TraceWindowLink::WriteOwnFile(const QString& path)
{
    return window_->SaveTraceData(path);
}
