/*
 * Makes a monitoring window together with its link, and passes the Start button state and file
 * calls on to that window.
 */
#include "app/shell/MonitorWindowLink.h"

#include "app/core/ReferenceRows.h"
#include "app/monitor/MonitorView.h"
#include "app/monitor/oscillo/widgets/frmOsiro.h"
#include "app/monitor/widgets/frmMater.h"
#include "app/monitor/widgets/frmMoniData.h"

// Every kind other than data display and meters ends in the default and makes an oscilloscope
// window, so callers must pass one of the three monitoring kinds.
ChildWindow MonitorWindowLink::Create(WindowContext&, int kind)
{
    switch (kind) {
    case WkDataDisplay: {
        auto* window = new frmMoniData;
        return LinkedWindow(window, std::make_unique<MonitorWindowLink>(*window, FileKind::Monitor));
    }
    case WkMeters: {
        auto* window = new frmMater;
        return LinkedWindow(window, std::make_unique<MonitorWindowLink>(*window, FileKind::Meter));
    }
    default: {
        auto* window = new frmOsiro;
        return LinkedWindow(window, std::make_unique<MonitorWindowLink>(*window, FileKind::Oscillo));
    }
    }
}

void MonitorWindowLink::EnableStart(bool enabled)
{
    window_.EnableStart(enabled);
}

bool MonitorWindowLink::ReadOwnFile(const QString& path)
{
    return window_.LoadFile(path);
}

bool MonitorWindowLink::WriteOwnFile(const QString& path)
{
    return window_.SaveFile(path);
}
