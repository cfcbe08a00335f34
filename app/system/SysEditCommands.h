// The commands of the system settings window as plain steps over its grids and a
// SysEditSurface: loading, following the grid cursor, the model dialog on a row,
// New, Confirmed, System Read with its verification and adoption, and the
// questions on deactivating and closing. Holds the window's unconfirmed-changes
// flag, the station of the row last followed and the last difference lines.
#pragma once

#include "app/system/SystemGrids.h"

#include <QString>
#include <QStringList>

class SysEditSurface;
class SystemWindowHost;

class SysEditCommands {
public:
    SysEditCommands(SystemGrids grids, SysEditSurface& surface, SystemWindowHost& host);

    // Fills the grids from the station table and sets the buttons.
    void Load();
    // The cursor is on row `row` of grid `g`.
    void Follow(int g, int row);
    // The main window chose `station`: the cursor moves to its row, in the grid that
    // holds it, so the row the window follows is the chosen station's.
    void FollowStation(int station);
    // The current station changed while another child window was the active one.
    void StationChosenElsewhere() { chosenElsewhere_ = true; }
    // The window became the active one: a station chosen elsewhere meanwhile moves the
    // cursor to its row, so the activation does not hand the window's own row back.
    void FollowStationChosenElsewhere();
    // The user clicked a row: that row is followed, not a station chosen elsewhere.
    void ForgetStationChosenElsewhere() { chosenElsewhere_ = false; }
    // The model dialog for row `row` of grid `g` (the header row does nothing).
    void OpenModelDialog(int g, int row);
    void New();
    void Confirmed();
    void SystemRead();
    // The window is being deactivated.
    void Deactivated();
    // The window is being closed: true lets it close.
    [[nodiscard]] bool QueryClose();

    [[nodiscard]] bool Changed() const { return changed_; }
    [[nodiscard]] const QString& SelStation() const { return selStation_; }
    [[nodiscard]] const QStringList& CheckLines() const { return checkLines_; }

private:
    void ClearAll();
    void ChooseCurrentStation();
    void AdoptDriveIdentities();
    void UpdateStationSelector();

    SystemGrids grids_;
    SysEditSurface& surface_;
    SystemWindowHost& host_;
    bool changed_ = false;
    bool rebuild_ = false;
    bool chosenElsewhere_ = false;
    QString selStation_;
    QStringList checkLines_;
};
