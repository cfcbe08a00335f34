// The alarm and diagnosis windows' link to the main window: the main window's calls
// (command state, activation, the alarm history file) forwarded to the window, and
// the main window's shortcut keys for the window.
#pragma once

#include "app/diagnosis/widgets/DiagnosisWindow.h"
#include "app/shell/ChildWindow.h"

class QWidget;

class DiagnosisWindowLink : public ChildCommands, public OwnFileKind {
public:
    explicit DiagnosisWindowLink(QWidget& frame) : OwnFileKind(FileKind::Alarm), frame_(frame) {}
    // The alarm history, VFD status or diagnosis window (kind 10 to 13) with its link.
    [[nodiscard]] static ChildWindow Create(WindowContext& context, int kind);

    void Attach(DiagnosisWindow& window) { window_ = &window; }
    // What the window gets of the main window.
    [[nodiscard]] DiagnosisHooks Hooks();

    // ChildCommands
    void SetButton(bool online) override { window_->SetButton(online); }
    void ModeChange() override { window_->ModeChange(); }
    void Activated() override { window_->Activated(); }
    void Deactivated() override { window_->Deactivated(); }

private:
    // The alarm history file.
    [[nodiscard]] bool ReadOwnFile(const QString& path) override { return window_->AlarmDataRead(path); }
    [[nodiscard]] bool WriteOwnFile(const QString& path) override { return window_->AlarmDataWrite(path); }

    QWidget& frame_;
    DiagnosisWindow* window_ = nullptr;
};
