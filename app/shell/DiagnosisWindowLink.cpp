#include "app/shell/DiagnosisWindowLink.h"

#include "app/shell/FrameKeys.h"

DiagnosisHooks DiagnosisWindowLink::Hooks()
{
    DiagnosisHooks hooks;
    hooks.CommonKeyDown = FrameKeyHook(frame_);
    return hooks;
}

bool DiagnosisWindowLink::LoadFile(FileKind kind, const QString& path)
{
    return kind == FileKind::Alarm ? window_->AlarmDataRead(path) : ChildFiles::LoadFile(kind, path);
}

bool DiagnosisWindowLink::SaveFile(FileKind kind, const QString& path, int oldFormat)
{
    return kind == FileKind::Alarm ? window_->AlarmDataWrite(path) : ChildFiles::SaveFile(kind, path, oldFormat);
}
