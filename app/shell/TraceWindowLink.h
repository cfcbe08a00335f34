// The trace window's link to the main window: what it asks of the main window (busy
// state, font, command state, the File items and their commands, the shortcut keys,
// the station spin button, the trace-data flag) and the main window's calls into it
// (activation, the trace data file).
#pragma once

#include "app/shell/ChildWindow.h"
#include "app/trace/TraceSetupHooks.h"

#include <functional>

class QWidget;
class ShellControls;
class frmTrace;

// What every trace window asks of the main window: its busy state and busy window,
// its font and its station spin button.
[[nodiscard]] TraceHooks ShellTraceHooks(ShellControls& controls);
// What the trace set-up windows ask: those, and `openSheet` bringing up the trace parameter sheet.
[[nodiscard]] TraceSetupHooks ShellTraceSetupHooks(ShellControls& controls, std::function<void()> openSheet);

class TraceWindowLink : public ChildCommands, public OwnFileKind {
public:
    // `updateCommandState` refreshes the main window's commands for the active child.
    TraceWindowLink(QWidget& frame, ShellControls& controls, std::function<void()> updateCommandState)
        : OwnFileKind(FileKind::Trace),
          frame_(frame),
          controls_(controls),
          updateCommandState_(std::move(updateCommandState))
    {
    }

    // The trace window (kind 16) and the trace parameter sheet (kind 18) with their links.
    [[nodiscard]] static ChildWindow Create(WindowContext& context, int kind);
    [[nodiscard]] static ChildWindow CreateSheet(WindowContext& context, int kind);
    // The trace set-up (kind 17) and references (kind 20) dialogs are modal, never child
    // windows. With the trace window open they open through its commands, as it prepares
    // and follows them; without it the settings dialog opens over the main window, and
    // the references dialog, which needs a trace on display, not at all.
    static void ShowDialog(WindowContext& context, int kind);

    void Attach(frmTrace& window) { window_ = &window; }
    // The trace window's hooks: the set-up hooks, with the File items and their
    // commands, the command state, the shortcut keys and the trace-data flag.
    [[nodiscard]] TraceSetupHooks Hooks(std::function<void()> openSheet);

    // ChildCommands
    void Activated() override;

private:
    // The trace data file.
    [[nodiscard]] bool ReadOwnFile(const QString& path) override;
    [[nodiscard]] bool WriteOwnFile(const QString& path) override;

    QWidget& frame_;
    ShellControls& controls_;
    std::function<void()> updateCommandState_;
    frmTrace* window_ = nullptr;
};
