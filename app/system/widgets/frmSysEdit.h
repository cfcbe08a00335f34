// The system settings window: the 32 stations in two grids (00 to 15, 16 to 31)
// on a centred panel with New, System Read and Confirmed. Every change goes
// through the model dialog into the edit buffer and reaches the station table only
// with Confirmed; System Read compares the connected drives with the stations. The
// cursor follows the station the main window chooses, so becoming active again never
// hands another station back.
#pragma once

#include "app/system/SysEditCommands.h"
#include "app/system/SysEditFocus.h"
#include "app/system/SysEditSurface.h"
#include "grid/GridModel.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class GridView;
class QPushButton;
class SystemWindowHost;

class frmSysEdit : public QWidget, public SysEditSurface {
public:
    explicit frmSysEdit(SystemWindowHost& host, QWidget* parent = nullptr);
    ~frmSysEdit() override;

    [[nodiscard]] GridView* Grid(int g) const { return vaspdSysList_.at(static_cast<std::size_t>(g)); }
    [[nodiscard]] GridModel& GridData(int g) { return models_.at(static_cast<std::size_t>(g)); }
    [[nodiscard]] QPushButton* NewButton() const { return sscmdShinki_; }
    [[nodiscard]] QPushButton* ReadButton() const { return sscmdAllRead_; }
    [[nodiscard]] QPushButton* ConfirmedButton() const { return sscmdKakutei_; }
    [[nodiscard]] QWidget* Panel() const { return sspnlSys_; }
    [[nodiscard]] SysEditCommands& Commands() { return *commands_; }

    // The station table into the grids with the regional capacity forms (after a
    // system file was read).
    void LoadSystemGrid();
    // The main window's line state: System Read follows it.
    void SetSystemReadEnabled(bool enabled);
    // The main window chose another station while this window is the active one.
    void FollowStation();
    // The window became the active one, or stopped being it.
    void Activated();
    void Deactivated();

    // Tests answer the modal dialogs here instead of showing them.
    std::function<void()> modelDialogHook;
    std::function<void(const QStringList&)> checkLinesHook;

    // SysEditSurface
    void EnableButton(SysEditButton button, bool enabled) override;
    void FocusGridFrom(SysEditButton button) override;
    void FocusGridRow(int g, int row) override;
    void ResetSystemGrids() override;
    void SetBusy(bool busy) override;
    void RefreshCaption() override;
    void ShowNewSystemCaption() override;
    void RunModelDialog() override;
    void ShowCheckLines(const QStringList& lines) override;
    [[nodiscard]] int RunSystemBlockRead() override;

    // The station panel whole: less than this scrolls.
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The window sees the keys of its grids and buttons first.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectGrid(int g);
    void GridFocused(int g);
    // Grid g gets the focus and the highlight, as the control the user works in.
    void FocusGrid(int g);
    // The focus came to `control`: true when it was handed on to the user's control.
    bool FocusCameTo(QWidget& control, Qt::FocusReason reason);
    void Advance(int g, bool forward);
    void CenterSystemPanel();
    // The active child window of the main window, or a window on its own.
    [[nodiscard]] bool ActiveChild() const;
    [[nodiscard]] int HighlightedGrid() const;
    [[nodiscard]] QPushButton* Button(SysEditButton button) const;

    SystemWindowHost& host_;
    std::array<GridModel, 2> models_;
    QWidget* sspnlSys_;
    std::array<GridView*, 2> vaspdSysList_{};
    QPushButton* sscmdShinki_;
    QPushButton* sscmdAllRead_;
    QPushButton* sscmdKakutei_;
    std::unique_ptr<SysEditCommands> commands_;
    bool hooked_ = false;
    bool active_ = false;
    // How the focus came to a control of the window last; whether Tab was pressed in the
    // window since; the control the user put the focus on last, which it is given back to.
    FocusArrival arrival_ = FocusArrival::Elsewhere;
    bool tabKey_ = false;
    QPointer<QWidget> userFocus_;
};
