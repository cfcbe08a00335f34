#include "app/shell/MonitorWindowLink.h"

#include "app/monitor/MonitorView.h"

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
