// The scale dialog: the full scale of each drawable channel and the span of the
// oscilloscope window, edited as copies and written into the shared state only when
// OK finds every value in range.
#pragma once

#include "app/monitor/oscillo/ScaleEdit.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SpinButton;

class frmScale : public QDialog {
    Q_OBJECT
public:
    frmScale(OsiroState& state, QWidget* parent = nullptr);

    [[nodiscard]] QRadioButton& ChannelOption(int channel) const { return *optChannel_[static_cast<std::size_t>(channel)]; }
    [[nodiscard]] QRadioButton& SpanOption() const { return *optYokojiku_; }
    [[nodiscard]] QLineEdit& ValueBox() const { return *txtValue_; }
    [[nodiscard]] QLabel& UnitLabel() const { return *lblTanni_; }
    [[nodiscard]] SpinButton& Spin() const { return *spnValue_; }
    [[nodiscard]] QPushButton& OkButton() const { return *cmdOK_; }
    [[nodiscard]] QPushButton& CancelButton() const { return *cmdCancel_; }

    // OK as the user presses it: the dialog closes when every value is in range, else
    // it says so and shows the value out of range.
    void PressOk();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The value box's text taken into the value shown, then `target` shown.
    void Choose(int target);
    void ShowTarget();
    void SpinUp();
    void SpinDown();

    OsiroState& state_;
    ScaleEdit edit_;
    std::array<QRadioButton*, kOsiroChannelCount> optChannel_{};
    QRadioButton* optYokojiku_ = nullptr;
    QLineEdit* txtValue_ = nullptr;
    SpinButton* spnValue_ = nullptr;
    QLabel* lblTanni_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};
