// The main window's calls on a monitoring window (data display, meters, oscilloscope):
// the Start button of the command state, and File Open and Save of its own file kind.
#pragma once

#include "app/shell/ChildWindow.h"

class MonitorView;

class MonitorWindowLink : public ChildCommands, public OwnFileKind {
public:
    // `kind` the file kind the window reads and writes; the window must outlive the link.
    MonitorWindowLink(MonitorView& window, FileKind kind) : OwnFileKind(kind), window_(window) {}
    // The data display, meter or oscilloscope window (kind 7, 8 or 9) with its link.
    [[nodiscard]] static ChildWindow Create(WindowContext& context, int kind);

    void EnableStart(bool enabled) override;

private:
    [[nodiscard]] bool ReadOwnFile(const QString& path) override;
    [[nodiscard]] bool WriteOwnFile(const QString& path) override;

    MonitorView& window_;
};
