// A system settings window and its main window for the command tests: records what the commands set
// and answers the model dialog and the system read with scripted results.
#pragma once

#include "app/system/SysEditSurface.h"
#include "app/system/SystemConfig.h"
#include "app/system/SystemWindowHost.h"

#include <functional>
#include <map>
#include <vector>

// Plays both the window and the main window around it, so a test can pass one object for both
// references that SysEditCommands takes. Most fields keep the last value set; the overrides with
// empty bodies leave no trace, so a test cannot see those calls.
class FakeSysEditSurface : public SysEditSurface, public SystemWindowHost {
public:
    bool otherWindows = false;
    bool online = false;
    int systemLoaded = 0;
    // Keeps each call in order, so a test can check that the flag went down and came up again, not
    // just how it ended.
    std::vector<bool> uiReady;
    std::map<SysEditButton, bool> buttons{{SysEditButton::New, true}, {SysEditButton::Confirmed, true}};
    int gridResets = 0;
    std::vector<std::pair<int, int>> focusedRows;  // grid, row
    QString stationBox;
    bool stationSelector = false;
    std::pair<bool, bool> menus{false, false};
    bool fileSaveItems = false;
    int newCaptions = 0;
    // Stands for the user in the model dialog: it changes SystemConfig().Chosen in place. When
    // unset, the dialog leaves the choice as the command prepared it.
    std::function<void(ModelChoice&)> dialog;
    std::vector<QStringList> shownLines;
    std::function<int(DriveIdentityTable&)> read;

    bool OtherWindowsOpen() override { return otherWindows; }
    bool Online() override { return online; }
    // Hands out the field itself, so whatever the commands assign through the reference shows up
    // in systemLoaded.
    int& SystemLoaded() override { return systemLoaded; }
    void SetUiReady(bool ready) override { uiReady.push_back(ready); }
    void EnableButton(SysEditButton button, bool enabled) override { buttons[button] = enabled; }
    void FocusGridFrom(SysEditButton) override {}
    void FocusGridRow(int g, int row) override { focusedRows.emplace_back(g, row); }
    void ResetSystemGrids() override { ++gridResets; }
    void SetBusy(bool) override {}
    void RefreshCaption() override {}
    void ShowNewSystemCaption() override { ++newCaptions; }
    QString TitleBarText() override { return QString(); }
    void ClearDriveModeLabel() override {}
    void ApplyUiFont(QWidget&) override {}
    bool CommonKeyDown(int, Qt::KeyboardModifiers) override { return false; }
    void SetStationBox(const QString& text) override { stationBox = text; }
    void EnableStationSelector(bool enabled) override { stationSelector = enabled; }
    void EnableSystemMenus(bool parameter, bool lineMenus) override { menus = {parameter, lineMenus}; }
    void EnableFileSaveItems(bool enabled) override { fileSaveItems = enabled; }
    void RunModelDialog() override
    {
        if (dialog) {
            dialog(SystemConfig().Chosen);
        }
    }
    void ShowCheckLines(const QStringList& lines) override { shownLines.push_back(lines); }
    // Without a script the read reports -1, meaning it ran, and leaves DriveIdentity as the test
    // filled it.
    int RunSystemBlockRead() override { return read ? read(SystemConfig().DriveIdentity) : -1; }
};
