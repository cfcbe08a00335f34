// The progress box of a running offline auto-tuning: reads the tuning status every
// 500 ms through TuneProgress, shows it through its owner, and closes at the end of
// the tuning or by its button (Stop, later Fin.), Esc or the close box, each of which
// stops the drive. A Stop the drive refused keeps the box open, saying that the motor
// may still run, until a retry of the stop is taken. A stop may show a box, whose event
// loop runs this box's timer: no tick reads the drive while a box is open, and the box
// closes from the outermost of its calls alone.
#pragma once

#include "app/diagnosis/testrun/TuneProgress.h"
#include "app/link/LateTickGate.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QTimer;

class frmAutoTuning : public QDialog {
    Q_OBJECT
public:
    // `shown` is told after every change, so the auto-tuning window shows the stages.
    frmAutoTuning(TuneProgress& progress, std::function<void()> shown, QWidget* parent = nullptr);

    [[nodiscard]] QPushButton* StopButton() const { return cmdStop_; }
    [[nodiscard]] QTimer* StatusTimer() const { return timer_; }
    void TickNow() { OnTick(); }

    void done(int result) override;

private:
    void OnTick();
    // One call of the progress (each may send the stop), then what it shows.
    void Call(void (TuneProgress::*call)());
    // Closes once the progress says so, unless a call is still under way.
    void CloseWhenDone();
    void Refresh();

    TuneProgress& progress_;
    std::function<void()> shown_;
    QLabel* label1_ = nullptr;
    QPushButton* cmdStop_ = nullptr;
    QTimer* timer_ = nullptr;
    LateTickGate gate_;
    bool closed_ = false;
    int calls_ = 0;
};
