// What the main window's strips and menus show: the shared controls for a command state
// and for a child window's activation or closing, the strips a list window leaves, the
// line button and the menus that need the line.
#pragma once

#include "app/shell/MainMenus.h"
#include "app/shell/MainStrips.h"

#include <QString>

struct ActivationState;
struct CommandState;

void ShowCommandState(const MainStrips& strips, const MainMenus& menus, const CommandState& state);
// `title` is the title of the window's kind ("" when closing).
void ShowActivation(const MainStrips& strips, const MainMenus& menus, const ActivationState& state,
                    const QString& title);
void HideMainStrips(const MainStrips& strips, bool settingArea, bool commandBar);
// The six drive buttons of the command bar.
void EnableCommandButtons(const MainStrips& strips, bool enabled);
// VFD status, diagnosis with alarm and the Test menu.
void EnableLineMenus(const MainMenus& menus, bool enabled);
// Save, Save As and Print.
void EnableSaveItems(const MainMenus& menus, bool enabled);
// The ONLINE/OFFLINE button's caption and colour.
void ShowLineButton(const MainStrips& strips, bool online);
// Whether File item 0 Open, 3 Save, 4 Save As or 5 Print is enabled.
[[nodiscard]] bool FileItemOn(const MainMenus& menus, int item);
