/*
 * Puts states decided elsewhere onto the main window's strips and menus and keeps nothing itself.
 * ShowCommandState and ShowActivation are the two broad entry points: each copies a state
 * structure to the controls and hands groups of controls to the smaller helpers below. Where a
 * state field is optional, an absent value leaves its control as it was, so the result depends on
 * what earlier calls set. FileItemOn goes the other way and reads the enabled state back from the
 * menus.
 */
#include "app/shell/MainControlStates.h"

#include "app/core/StringTable.h"
#include "app/core/widgets/WindowHelpersUi.h"
#include "app/shell/CommandState.h"
#include "platform/Units.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

constexpr std::uint32_t kOfflineColour = 0xFF0000;  // &HBBGGRR: blue
constexpr std::uint32_t kOnlineColour = 0x0000FF;   // red

void SetTextColour(QWidget& control, std::uint32_t bgr)
{
    const Rgb rgb = ColorFromBgr(bgr);
    // Starting from the control's own palette keeps its other colour roles; only the button text
    // changes.
    QPalette palette = control.palette();
    palette.setColor(QPalette::ButtonText, QColor(rgb.red, rgb.green, rgb.blue));
    control.setPalette(palette);
}

}  // namespace

void ShowCommandState(const MainStrips& strips, const MainMenus& menus, const CommandState& state)
{
    // The test asks whether a value is present, not whether it is true: a present false hides both
    // widgets, an absent one leaves them alone.
    if (state.SettingPanel) {
        strips.SettingArea->setVisible(*state.SettingPanel);
        strips.SettingPanel->setVisible(*state.SettingPanel);
    }
    if (state.EditButton) {
        strips.Edit->setVisible(*state.EditButton);
    }
    if (state.CommandBar) {
        strips.CommandBar->setVisible(*state.CommandBar);
        strips.CommandPanel->setVisible(*state.CommandBar);
    }
    if (state.Buttons) {
        EnableCommandButtons(strips, *state.Buttons);
    }
    if (state.Open) {
        menus.Open->setEnabled(*state.Open);
    }
    if (state.SaveItems) {
        EnableSaveItems(menus, *state.SaveItems);
    }
    if (state.Print) {
        menus.Print->setEnabled(*state.Print);
    }
    // Close, Parameter and the line menus have no "leave alone" case and are set on each call.
    menus.Close->setEnabled(state.Close);
    menus.Parameter->menuAction()->setEnabled(state.ParameterMenu);
    EnableLineMenus(menus, state.LineMenus);
}

void ShowActivation(const MainStrips& strips, const MainMenus& menus, const ActivationState& state,
                    const QString& title)
{
    if (state.SpinVisible) {
        strips.StationSpin->setVisible(*state.SpinVisible);
    }
    strips.TitleBar->setText(title);
    if (state.HidePanels) {
        HideMainStrips(strips, true, true);
    }
    menus.Close->setEnabled(state.AnyOpen);
    menus.Window->menuAction()->setEnabled(state.AnyOpen);
    // While a window is open, Open, the save items, Parameter and the line menus keep the state
    // they had; they are reset here once none is left.
    if (!state.AnyOpen) {
        menus.Open->setEnabled(false);
        EnableSaveItems(menus, false);
        menus.Parameter->menuAction()->setEnabled(state.ParameterMenu);
        EnableLineMenus(menus, state.LineMenus);
    }
}

void HideMainStrips(const MainStrips& strips, bool settingArea, bool commandBar)
{
    if (settingArea) {
        strips.SettingArea->hide();
        strips.SettingPanel->hide();
    }
    if (commandBar) {
        strips.CommandBar->hide();
        strips.CommandPanel->hide();
    }
}

void EnableCommandButtons(const MainStrips& strips, bool enabled)
{
    // Buttons not named here keep their enabled state.
    for (CommandButton b : {kCmdInit, kCmdBlockRead, kCmdRead, kCmdBlockCheck, kCmdBlockWrite, kCmdWrite}) {
        strips.Buttons[static_cast<std::size_t>(b)]->setEnabled(enabled);
    }
}

void EnableLineMenus(const MainMenus& menus, bool enabled)
{
    menus.VfdStatus->setEnabled(enabled);
    menus.DiagnosisAlarm->setEnabled(enabled);
    menus.Test->menuAction()->setEnabled(enabled);
}

void EnableSaveItems(const MainMenus& menus, bool enabled)
{
    ::EnableFileSaveItems(menus.Save->menuAction(), menus.SaveAs->menuAction(), menus.Print, enabled);
}

void ShowLineButton(const MainStrips& strips, bool online)
{
    // Caption and colour must change together: online is text 6 in red, offline text 5 in blue.
    strips.LineButton->setText(LoadText(online ? 6 : 5));
    SetTextColour(*strips.LineButton, online ? kOnlineColour : kOfflineColour);
}

bool FileItemOn(const MainMenus& menus, int item)
{
    switch (item) {
    case 0:
        return menus.Open->isEnabled();
    case 3:
        return menus.Save->menuAction()->isEnabled();
    case 4:
        return menus.SaveAs->menuAction()->isEnabled();
    case 5:
        return menus.Print->isEnabled();
    default:
        return false;
    }
}
