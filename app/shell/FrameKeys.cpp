/*
 * Builds a callback that offers a child window's key presses to the main window's shortcuts.
 */
#include "app/shell/FrameKeys.h"

#include "app/core/KeyCodes.h"
#include "app/core/widgets/KeyShortcuts.h"

#include <QWidget>

std::function<bool(int, Qt::KeyboardModifiers)> FrameKeyHook(QWidget& frame)
{
    return [&frame](int qtKey, Qt::KeyboardModifiers modifiers) {
        auto* host = dynamic_cast<ShortcutHost*>(&frame);
        int key = ClassicKeyCode(qtKey, modifiers);
        if (host == nullptr || key == 0) {
            return false;
        }
        ::CommonKeyDown(key, ShiftState(modifiers), *host);
        // The key was not 0 before the call, so 0 here means the shortcuts cleared it to mark it
        // as taken.
        return key == 0;
    };
}
