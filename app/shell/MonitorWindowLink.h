// The main window's calls on a monitoring window (data display, meters, oscilloscope):
// the Start button of the command state, and File Open and Save of its own file kind.
#pragma once

#include "app/shell/ChildCommands.h"
#include "app/shell/ChildFiles.h"

class MonitorView;

class MonitorWindowLink : public ChildCommands, public ChildFiles {
public:
    // `kind` the file kind the window reads and writes; the window must outlive the link.
    MonitorWindowLink(MonitorView& window, FileKind kind) : window_(window), kind_(kind) {}

    void EnableStart(bool enabled) override;
    [[nodiscard]] bool LoadFile(FileKind kind, const QString& path) override;
    [[nodiscard]] bool SaveFile(FileKind kind, const QString& path, int oldFormat) override;

private:
    MonitorView& window_;
    FileKind kind_;
};
