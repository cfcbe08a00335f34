#include "app/shell/MonitorWindowLink.h"

#include "app/monitor/MonitorView.h"

void MonitorWindowLink::EnableStart(bool enabled)
{
    window_.EnableStart(enabled);
}

bool MonitorWindowLink::LoadFile(FileKind kind, const QString& path)
{
    return kind == kind_ ? window_.LoadFile(path) : ChildFiles::LoadFile(kind, path);
}

bool MonitorWindowLink::SaveFile(FileKind kind, const QString& path, int oldFormat)
{
    return kind == kind_ ? window_.SaveFile(path) : ChildFiles::SaveFile(kind, path, oldFormat);
}
