/*
 * Joins the system settings window and the main window in both directions. Commands of the shell
 * go to the window through window_, which is null until Attach, and they do nothing before that.
 * Requests of the window go to the shell's state or to controls of the frame, looked up by object
 * name at each call.
 */
#include "app/shell/SystemWindowLink.h"

#include "app/core/widgets/KeyShortcuts.h"
#include "app/core/widgets/WindowHelpersUi.h"
#include "app/link/LinkSession.h"
#include "app/shell/BusyWindow.h"
#include "app/shell/MainKeys.h"
#include "app/shell/ShellState.h"
#include "app/shell/UiFont.h"
#include "app/system/widgets/frmSysEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>

SystemWindowLink::SystemWindowLink(QWidget& frame, std::function<bool()> otherWindows)
    : frame_(frame), otherWindows_(std::move(otherWindows))
{
}

ChildWindow SystemWindowLink::Create(WindowContext& context, int)
{
    ChildWindows& host = context.Host;
    // The link is made before the window because the window's constructor takes it. The lambda
    // holds a reference to the host, which must outlive the link; a count of 1 is this window
    // itself.
    auto link = std::make_unique<SystemWindowLink>(context.Frame, [&host] { return host.Count() > 1; });
    auto* window = new frmSysEdit(*link);
    link->Attach(*window);
    return LinkedWindow(window, std::move(link));
}

template <typename Control>
Control* SystemWindowLink::Find(const char* name) const
{
    // Searches the frame's descendants at all levels and gives null when no object has both this
    // name and this type. Callers test for null, so renaming a control in the frame silently ends
    // its updates.
    return frame_.findChild<Control*>(QString::fromLatin1(name));
}

void SystemWindowLink::SetSystemReadEnabled(bool enabled)
{
    if (window_ != nullptr) {
        window_->SetSystemReadEnabled(enabled);
    }
}

void SystemWindowLink::SystemFileLoaded()
{
    if (window_ == nullptr) {
        return;
    }
    window_->LoadSystemGrid();
    // Runs while Confirmed is still enabled: Qt moves the focus on by itself when a focused widget
    // is disabled.
    window_->FocusGridFrom(SysEditButton::Confirmed);
    window_->EnableButton(SysEditButton::New, true);
    window_->EnableButton(SysEditButton::Confirmed, false);
}

void SystemWindowLink::FollowStation()
{
    if (window_ != nullptr) {
        window_->FollowStation();
    }
}

bool SystemWindowLink::Online()
{
    return LinkSession().OnlineFlag == -1;
}

int& SystemWindowLink::SystemLoaded()
{
    // Hands out a reference into the shell's record, so what the window assigns is at once the
    // shell's flag.
    return Shell().SystemLoaded;
}

// Translates to the shell's -1 for ready and 0 for busy. The leading :: is needed, since the plain
// name would find this method and call it again without end.
void SystemWindowLink::SetUiReady(bool ready)
{
    ::SetUiReady(ready ? -1 : 0);
}

void SystemWindowLink::SetStationBox(const QString& text)
{
    if (auto* box = Find<QLineEdit>("txtKyokuban")) {
        box->setText(text);
    }
}

void SystemWindowLink::EnableStationSelector(bool enabled)
{
    for (const char* name : {"txtKyokuban", "spbkyokuSelect"}) {
        if (auto* control = Find<QWidget>(name)) {
            control->setEnabled(enabled);
        }
    }
}

void SystemWindowLink::EnableSystemMenus(bool parameter, bool lineMenus)
{
    if (auto* menu = Find<QMenu>("mnuParameter")) {
        // A menu is opened from its menuAction, so that entry is what gets enabled or greyed.
        menu->menuAction()->setEnabled(parameter);
    }
    if (auto* menu = Find<QMenu>("mnuTest")) {
        menu->menuAction()->setEnabled(lineMenus);
    }
    for (const char* name : {"mnuVfdStatus", "mnuDiagnosisAlarm"}) {
        if (auto* item = Find<QAction>(name)) {
            item->setEnabled(lineMenus);
        }
    }
}

void SystemWindowLink::EnableFileSaveItems(bool enabled)
{
    auto* save = Find<QMenu>("mnuFileSave");
    auto* saveAs = Find<QMenu>("mnuFileSaveAs");
    auto* print = Find<QAction>("mnuFilePrint");
    // All three must be found; with one missing, none of them changes.
    if (save != nullptr && saveAs != nullptr && print != nullptr) {
        ::EnableFileSaveItems(save->menuAction(), saveAs->menuAction(), print, enabled);
    }
}

QString SystemWindowLink::TitleBarText()
{
    const auto* bar = Find<QLabel>("sspnlTitleBar1");
    return bar != nullptr ? bar->text() : QString();
}

void SystemWindowLink::ClearDriveModeLabel()
{
    if (auto* label = Find<QLabel>("lblDriveMode")) {
        label->clear();
    }
}

void SystemWindowLink::ApplyUiFont(QWidget& form)
{
    ::ApplyUiFont(form);
}

bool SystemWindowLink::CommonKeyDown(int qtKey, Qt::KeyboardModifiers modifiers)
{
    auto* host = dynamic_cast<ShortcutHost*>(&frame_);
    int key = ClassicKeyCode(qtKey, modifiers);
    // A key without a classic code must be turned away here: its 0 would look like a handled key
    // at the end.
    if (host == nullptr || key == 0) {
        return false;
    }
    ::CommonKeyDown(key, ShiftState(modifiers), *host);
    // The shared handler sets the key to 0 when it has used it, and that is reported as true.
    return key == 0;
}
