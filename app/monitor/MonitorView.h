// What the main window asks of a monitoring window (data display, meters,
// oscilloscope): its Start button enabled or stopped, and its file read or written.
#pragma once

#include <QString>

class MonitorView {
public:
    virtual ~MonitorView() = default;
    // The main window's command state: enabling leaves monitoring as it is; disabling stops it.
    virtual void EnableStart(bool enabled) = 0;
    // True when the file was read (written) and shown; a failure was reported.
    [[nodiscard]] virtual bool LoadFile(const QString& path) = 0;
    [[nodiscard]] virtual bool SaveFile(const QString& path) = 0;
};
