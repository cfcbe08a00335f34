// What the main window asks of the alarm and diagnosis windows, and what they ask
// of it: the calls of the command state (buttons by line state, the symptom rows),
// activation, the alarm history file, and the main window's shortcut keys.
#pragma once

#include <QString>
#include <Qt>

#include <functional>

class DiagnosisWindow {
public:
    virtual ~DiagnosisWindow() = default;
    // The drive buttons follow the line state.
    virtual void SetButton(bool /*online*/) {}
    // The symptom rows follow the line state.
    virtual void ModeChange() {}
    // The window became the main window's active child, or another child did.
    virtual void Activated() {}
    virtual void Deactivated() {}
    // The alarm history file: true when it was read and shown, or written.
    [[nodiscard]] virtual bool AlarmDataRead(const QString& /*path*/) { return false; }
    [[nodiscard]] virtual bool AlarmDataWrite(const QString& /*path*/) { return false; }
};

struct DiagnosisHooks {
    // The main window's shortcuts for a key pressed in the window; true when taken.
    std::function<bool(int qtKey, Qt::KeyboardModifiers modifiers)> CommonKeyDown;
    // The program busy, with its busy window titled `title`, while the reads of the
    // window's opening go on after it opened; false when they ended.
    using BusyFunction = std::function<void(bool busy, const QString& title)>;
    BusyFunction OpeningBusy;
};
