// The offline auto-tuning window: the motor data the tuning needs, the readiness test
// and its report, the Check, FWD and REV buttons, the three stage panels the progress
// box colours, and the Stop action of a typed key while Pr.96 asks for a rotating
// tuning. The rules live in TuneRules, the progress in TuneProgress. While the
// progress box is open, a status in the Pr.96 panel that waits for a fresh read shows
// faded (see WaitingLook). The polling is held while the tuning runs and given back
// as the progress says (also while a refused stop is sent again); the motor drawing
// follows the progress, told by the run of a stop refused or taken inside any box.
#pragma once

#include "app/diagnosis/testrun/RunStop.h"
#include "app/diagnosis/testrun/TuneProgress.h"
#include "app/diagnosis/testrun/widgets/DrivePictures.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTimer;
class frmAutoTuning;

// What the window asks of the main window.
struct AutoTuneHooks {
    // The tuning parameter dialog, modally; empty: Check only tests readiness.
    std::function<void()> ShowParameterDialog;
    std::function<void(bool)> EnablePolling;
    std::function<void(bool)> EnableStationSelector;
};

class frmAutoTune : public QWidget {
    Q_OBJECT
public:
    frmAutoTune(std::shared_ptr<TestRunLink> link, AutoTuneHooks hooks, QWidget* parent = nullptr);
    ~frmAutoTune() override;

    // The main window's calls.
    void DispParameter();
    void SetInverterType();
    void TuneActivate();
    void SetDriveButton(bool check, bool drive, bool stop);

    // For tests.
    [[nodiscard]] QPushButton* CheckButton() const { return cmdKakunin_; }
    [[nodiscard]] QPushButton* DriveButton(int index) const { return cmdDrive_[index]; }
    [[nodiscard]] QString PanelText(int index) const;
    [[nodiscard]] QLabel& PanelLabel(int index) const { return *panels_[index]; }
    [[nodiscard]] QLabel* StagePanel(int index) const { return gauges_[index]; }
    [[nodiscard]] frmAutoTuning* ProgressBox() const { return box_; }
    [[nodiscard]] bool MotorTurning() const;
    [[nodiscard]] bool RotatesNoteShown() const;
    void Check();
    void Start(int index);
    void StopAction();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    // The stages, Pr.96 and the motor as the progress has them; the polling given back
    // once the progress no longer holds it.
    void ShowProgress();
    // Holds the polling, or gives it back; each once.
    void HoldPolling(bool hold);
    void ProgressClosed();
    void OnAnimationTick();
    [[nodiscard]] int Station() const;
    [[nodiscard]] int Series() const;

    std::shared_ptr<TestRunLink> link_;
    AutoTuneHooks hooks_;
    std::shared_ptr<RunStop> run_;
    std::unique_ptr<TuneProgress> progress_;
    frmAutoTuning* box_ = nullptr;
    bool pollingHeld_ = false;
    bool keyStop_ = false;
    bool justStarted_ = false;
    MotorFrames motorFrames_;
    int frame_ = 1;
    int direction_ = 0;

    QPushButton* cmdKakunin_ = nullptr;
    QPushButton* cmdDrive_[2] = {};
    QLabel* panels_[3] = {};
    QLabel* gauges_[3] = {};
    QLabel* rotates_ = nullptr;
    QLabel* invType_ = nullptr;
    QLabel* imgInv_ = nullptr;
    QLabel* imgMotor_ = nullptr;
    QTimer* animation_ = nullptr;
};
