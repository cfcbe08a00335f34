#include "app/shell/TraceWindowLink.h"

#include "app/core/ReferenceRows.h"
#include "app/shell/BusyWindow.h"
#include "app/shell/FrameKeys.h"
#include "app/shell/ShellControls.h"
#include "app/shell/ShellState.h"
#include "app/shell/UiFont.h"
#include "app/trace/frmTrace.h"

#include <QWidget>

TraceHooks TraceWindowLink::Hooks()
{
    TraceHooks hooks;
    hooks.SetUiReady = [](int ready) { SetUiReady(ready); };
    hooks.ShowBusyWindow = [](int show, const QString& caption, const QString& message) {
        ShowBusyWindow(show, caption, message);
    };
    hooks.ApplyUiFont = [](QWidget& form) { ApplyUiFont(form); };
    hooks.UpdateCommandState = [this](QWidget&) { updateCommandState_(); };
    hooks.FileItemEnabled = [this](int item) { return controls_.FileItemEnabled(item); };
    hooks.FileOpen = [this] { controls_.OpenFile(); };
    hooks.FileSave = [this](bool knownName) { (void)controls_.SaveWindow(WkTraceDisplay, knownName); };
    hooks.PrintActiveWindow = [this](QWidget& window) { controls_.PrintWindow(window); };
    hooks.CommonKeyDown = FrameKeyHook(frame_);
    hooks.StationSpinEnabled = [this] {
        const QWidget* spin = controls_.StationSpin();
        return spin != nullptr && spin->isEnabled();
    };
    hooks.SetStationSpinEnabled = [this](bool enabled) {
        if (QWidget* spin = controls_.StationSpin()) {
            spin->setEnabled(enabled);
        }
    };
    hooks.SetTraceDataLoaded = [](bool loaded) { Shell().TraceDataLoaded = loaded; };
    return hooks;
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
