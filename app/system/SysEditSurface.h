// What the system settings commands ask of their own window: buttons, grids,
// caption, busy state and the modal dialogs. frmSysEdit implements it over its
// controls; tests record the calls.
#pragma once

#include <QStringList>

enum class SysEditButton { New, Confirmed };

class SysEditSurface {
public:
    virtual ~SysEditSurface() = default;

    virtual void EnableButton(SysEditButton button, bool enabled) = 0;
    // When `button` has the focus it goes to the highlighted grid (errors ignored).
    virtual void FocusGridFrom(SysEditButton button) = 0;
    // Grid g gets the focus and becomes the highlighted one, with the cursor on row
    // `row` of its current column.
    virtual void FocusGridRow(int g, int row) = 0;
    // Both grids blank, the left one highlighted with the cursor on its first row.
    virtual void ResetSystemGrids() = 0;
    // Hourglass and the left grid disabled while a read is adopted.
    virtual void SetBusy(bool busy) = 0;
    // The caption again: the window's title and the system file.
    virtual void RefreshCaption() = 0;
    // New: the caption as the main window's title strip shows it, the mode label emptied.
    virtual void ShowNewSystemCaption() = 0;

    // frmKisyuSet, modally, over SystemConfig().Chosen.
    virtual void RunModelDialog() = 0;
    // frmSysSyogoErr with the difference lines, modally.
    virtual void ShowCheckLines(const QStringList& lines) = 0;
    // The System Block Read into SystemConfig().DriveIdentity; -1 when it ran.
    [[nodiscard]] virtual int RunSystemBlockRead() = 0;
};
