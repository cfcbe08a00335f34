// The test run window: the running frequency, the hold-to-run JOG buttons and their
// keys, and the output monitor with the turning motor. The jog and the monitor's
// decisions live in TestDriveJog and TestDriveMonitor; this form forwards its events.
// A monitor value waiting for a fresh read shows faded (see WaitingLook), also while
// the window is inactive and its monitor does not read.
#pragma once

#include "app/diagnosis/testrun/TestDriveJog.h"
#include "app/diagnosis/testrun/TestDriveMonitor.h"
#include "app/diagnosis/testrun/widgets/DrivePictures.h"
#include "app/link/LateTickGate.h"
#include "app/link/ReadingAge.h"

#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;

class frmTestDrive : public QWidget {
    Q_OBJECT
public:
    explicit frmTestDrive(std::shared_ptr<TestRunLink> link, QWidget* parent = nullptr);
    ~frmTestDrive() override;

    // The main window's calls.
    void SetDriveButton(bool enabled);
    void N300_check();
    void SetInverterType();
    void SetMonitorInterval(int milliseconds);
    // The window became the active child window (the model and the monitor follow the
    // current station), or another child did (the jog stops).
    void Activated();
    void Deactivated();

    // For tests: the jog, the controls and the timers.
    [[nodiscard]] TestDriveJog& Jog() { return *jog_; }
    [[nodiscard]] QLineEdit* Entry() const { return txt_TstDrv_Seteiti_; }
    [[nodiscard]] QPushButton* JogButton(int index) const { return index == 0 ? jogFwd_ : jogRev_; }
    [[nodiscard]] QToolButton* SpinButton(bool up) const { return up ? spinUp_ : spinDown_; }
    [[nodiscard]] QTimer* MonitorTimer() const { return tmrMonitor_; }
    [[nodiscard]] QTimer* AnimationTimer() const { return tmr_TstDrv_Moter_; }
    [[nodiscard]] QString PanelText(int index) const;
    [[nodiscard]] QLabel& PanelLabel(int index) const { return *panels_[index]; }
    // The monitor panels in the looks their values' ages give them.
    void ShowAges();
    [[nodiscard]] int MotorFrame() const { return frame_; }
    void MonitorTickNow() { OnMonitorTick(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    // Sets the window up for the current station and reads the drive's set frequency
    // (the entry shows `failedText` when the read fails); true when the drive was asked.
    bool SetupTestDrive(const QString& failedText);
    bool ReadSetFrequency(const QString& failedText);
    void Spin(bool up);
    void OnMonitorTick();
    // The monitor panels emptied: no value, none waiting.
    void ClearPanels();
    void OnAnimationTick();
    void ShowFrame(int frame);
    void StopAnimation();
    void FocusChanged(QWidget* old, QWidget* now);
    bool KeyDown(QObject* watched, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat);
    void EntryEnter();

    std::shared_ptr<TestRunLink> link_;
    std::shared_ptr<TestDriveJog> jog_;
    MotorFrames motorFrames_;
    int frame_ = -1;

    QLineEdit* txt_TstDrv_Seteiti_ = nullptr;
    QToolButton* spinUp_ = nullptr;
    QToolButton* spinDown_ = nullptr;
    QLabel* lblSetFHz_ = nullptr;
    QPushButton* jogFwd_ = nullptr;
    QPushButton* jogRev_ = nullptr;
    QLabel* panels_[3] = {};
    std::array<ReadingAge, 3> ages_{};
    QLabel* units_[3] = {};
    QLabel* captions_[3] = {};
    QLabel* lblSetting_ = nullptr;
    QLabel* lblHzSet_ = nullptr;
    QLabel* lblPrMtr2_ = nullptr;
    QLabel* lblInvType_ = nullptr;
    QLabel* imgInv_ = nullptr;
    QLabel* imgMotor_ = nullptr;
    QTimer* tmrMonitor_ = nullptr;
    LateTickGate monitorGate_;
    // Where the monitor's turn stands.
    MonitorTurn monitorTurn_;
    // The window read the set frequency as it opened: the main window's first set-up of
    // it on the same station (its activation) reads it no second time.
    bool readAtOpening_ = false;
    // The main window's set-up of the window stands: activated again on the same station
    // without having been left nor the line gone OFFLINE (the program became the active
    // one again), the window reads nothing anew.
    bool setUp_ = false;
    QTimer* tmr_TstDrv_Moter_ = nullptr;
};
