// The main window's shortcut keys for a key pressed in one of its child windows.
#pragma once

#include <Qt>

#include <functional>

class QWidget;

// Hands a key to the shortcuts of `frame` (the main window); the hook answers true
// when they took it. `frame` must outlive the hook.
[[nodiscard]] std::function<bool(int qtKey, Qt::KeyboardModifiers modifiers)> FrameKeyHook(QWidget& frame);
