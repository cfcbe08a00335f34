// The MDI main window of the program: the frame every child window opens in, the
// ONLINE/OFFLINE switch, the operation-mode label of the status line and the
// error-check timer that drives the cyclic status polling.
#pragma once

#include <QMainWindow>

#include <memory>

class LineControlSequence;
class MainPollingHost;
class OnlineProgress;
class QAction;
class QLabel;
class QMdiArea;
class QTimer;

class frmMainFlame : public QMainWindow {
public:
    explicit frmMainFlame(QWidget* parent = nullptr);
    ~frmMainFlame() override;

    [[nodiscard]] QMdiArea* MdiArea() const { return mdiArea_; }
    [[nodiscard]] QLabel* DriveModeLabel() const { return lblDriveMode_; }
    [[nodiscard]] QTimer* ErrCheckTimer() const { return tmrErrCheck_; }

    // Toggles OFFLINE and ONLINE (going ONLINE shows its progress and can be cancelled).
    void LineControl();
    // The System menu's communication settings: the dialog, with this window disabled until it closes.
    void ShowCommSettingsDialog();
    // Ctrl+Shift+F2: the debug window, modally.
    void ShowDebugWindow();

private:
    void LoadSystemFile();
    void ShowLineState(bool online);

    QMdiArea* mdiArea_ = nullptr;
    QLabel* lblDriveMode_ = nullptr;
    QTimer* tmrErrCheck_ = nullptr;
    QAction* lineAction_ = nullptr;
    MainPollingHost* pollingHost_ = nullptr;
    std::unique_ptr<OnlineProgress> lineHost_;
    std::unique_ptr<LineControlSequence> lineSequence_;
};
