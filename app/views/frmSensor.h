// The sensor and control-method dialog of series 37, shown after the vector control
// was chosen: the encoder's pulses, its rotation direction and the control method.
// The motor kind, pulse output type and second control choice are hidden controls
// that carry their values. No close box; Enter and Esc press no button.
#pragma once

#include "app/views/SensorChoice.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;

class frmSensor : public QDialog {
    Q_OBJECT
public:
    explicit frmSensor(QWidget* parent = nullptr);

    [[nodiscard]] QLineEdit& Pulses() const { return *txtPulse_; }
    [[nodiscard]] QButtonGroup& Directions() const { return *direction_; }
    [[nodiscard]] QButtonGroup& Controls() const { return *control1_; }
    [[nodiscard]] QButtonGroup& Motors() const { return *motor_; }
    [[nodiscard]] QPushButton& OkButton() const { return *ok_; }
    [[nodiscard]] QPushButton& CancelButton() const { return *cancel_; }
    [[nodiscard]] bool MotorGroupEnabled(int motor) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Show(const SensorChoices& choices);
    void SelectMotor(int motor);
    // The pulse box left: false (message 0 shown, focus kept) when out of range.
    bool LeavePulses();
    void Ok();
    void Cancel();
    [[nodiscard]] SensorChoices Chosen() const;

    QLineEdit* txtPulse_;
    QButtonGroup* direction_;
    QButtonGroup* control1_;
    QButtonGroup* motor_;
    QButtonGroup* plg_;
    QButtonGroup* control2_;
    std::array<QGroupBox*, 2> fraMotor_{};
    QPushButton* ok_;
    QPushButton* cancel_;
    bool pulsesRefused_ = false;
    bool closing_ = false;
};
