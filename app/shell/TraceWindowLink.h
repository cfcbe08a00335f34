// The trace window's link to the main window: what it asks of the main window (busy
// state, font, command state, the File items and their commands, the shortcut keys,
// the station spin button, the trace-data flag) and the main window's calls into it
// (activation, the trace data file).
#pragma once

#include "app/shell/ChildCommands.h"
#include "app/shell/ChildFiles.h"
#include "app/trace/TraceHooks.h"

#include <functional>

class QWidget;
class ShellControls;
class frmTrace;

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

    void Attach(frmTrace& window) { window_ = &window; }
    [[nodiscard]] TraceHooks Hooks();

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
