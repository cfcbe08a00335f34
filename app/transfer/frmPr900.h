// The meter calibration dialog (Pr.900 FM or DA1, Pr.901 AM or DA2): the running
// frequency with Selected, forward and reverse run, the accelerating adjustment
// spin (also Ctrl+Up and Ctrl+Down), the monitored value read every 500 ms (a late
// tick goes by, none while a box is open; a read that missed shows the time-out; a
// value waiting for a fresh read shows faded), and Fin.[Stop] and Cancel, each
// stopping a run this dialog started.
// The run buttons follow the registry of drive runs: a stop taken by its retries
// shows at once. Selected sends its write and its read one a turn under the hourglass;
// the monitor's reads and the other buttons but Cancel wait until it is done.
#pragma once

#include "app/link/LateTickGate.h"
#include "app/link/ReadingAge.h"
#include "app/link/widgets/HourglassPass.h"
#include "app/transfer/special/MeterCalibration.h"

#include <QDialog>

#include <memory>

class MeterLink;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;

class frmPr900 : public QDialog {
    Q_OBJECT
public:
    frmPr900(int paramNo, std::unique_ptr<MeterLink> link, QWidget* parent = nullptr);
    ~frmPr900() override;

    [[nodiscard]] MeterCalibration& Meter() { return meter_; }
    [[nodiscard]] QLineEdit& Frequency() const { return *frequency_; }
    [[nodiscard]] QPushButton& SelectButton() const { return *select_; }
    [[nodiscard]] QPushButton& RunButton(int i) const { return *run_[static_cast<std::size_t>(i)]; }
    [[nodiscard]] QToolButton& SpinButton(bool up) const { return *spin_[up ? 0 : 1]; }
    [[nodiscard]] QPushButton& FinishButton() const { return *finish_; }
    [[nodiscard]] QPushButton& CancelButton() const { return *cancel_; }
    [[nodiscard]] QLabel& ScaleLabel() const { return *scale_; }
    [[nodiscard]] QLabel& MonitorName() const { return *name_; }
    [[nodiscard]] QLabel& MonitorValue() const { return *value_; }
    [[nodiscard]] QLabel& MonitorUnit() const { return *unit_; }
    [[nodiscard]] QTimer& Timer() const { return *timer_; }

    void Select();
    // Selected's requests go on.
    [[nodiscard]] bool Selecting() const { return selecting_->Running(); }
    void Run(int i);
    void Finish();
    // Cancel and Esc.
    void reject() override;
    // The 500 ms tick's monitor read; nothing while a box is open.
    void Tick();
    // The monitored value in the look its age gives it.
    void ShowAges();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Step(bool up);
    void ShowState();

    MeterCalibration meter_;
    MeterItem item_;
    QLineEdit* frequency_ = nullptr;
    QPushButton* select_ = nullptr;
    std::array<QPushButton*, 2> run_{};
    std::array<QToolButton*, 2> spin_{};
    QPushButton* finish_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLabel* scale_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* value_ = nullptr;
    ReadingAge valueAge_;
    QLabel* unit_ = nullptr;
    QTimer* timer_ = nullptr;
    LateTickGate gate_;
    int runsListener_ = 0;
    HourglassPass* selecting_;
};
