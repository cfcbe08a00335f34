#include "app/shell/DiagnosisWindowLink.h"

#include "app/core/KeyCodes.h"
#include "app/core/widgets/KeyShortcuts.h"

#include <QWidget>

DiagnosisHooks DiagnosisWindowLink::Hooks()
{
    DiagnosisHooks hooks;
    hooks.CommonKeyDown = [this](int qtKey, Qt::KeyboardModifiers modifiers) {
        auto* host = dynamic_cast<ShortcutHost*>(&frame_);
        int key = ClassicKeyCode(qtKey, modifiers);
        if (host == nullptr || key == 0) {
            return false;
        }
        ::CommonKeyDown(key, ShiftState(modifiers), *host);
        return key == 0;
    };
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
