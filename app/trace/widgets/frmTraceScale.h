// "Trace Data Display Reference Value Settings" (window kind 20): the modal dialog
// that edits the display references of the trace on display: speed (series 37) or
// frequency, current and torque, each box pulled into its range; OK stores them.
#pragma once

#include "app/trace/TraceHooks.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class SpinButton;

class frmTraceScale : public QDialog {
    Q_OBJECT
public:
    explicit frmTraceScale(TraceHooks hooks, QWidget* parent = nullptr);
    ~frmTraceScale() override;

    [[nodiscard]] QLineEdit& ScaleBox(int i) const { return *txtScale_[static_cast<std::size_t>(i)]; }
    [[nodiscard]] SpinButton& Spin(int i) const { return *spnScale_[static_cast<std::size_t>(i)]; }
    [[nodiscard]] QLabel& Label(int i) const { return *label1_[static_cast<std::size_t>(i)]; }
    [[nodiscard]] QLabel& Unit(int i) const { return *lblUnit_[static_cast<std::size_t>(i)]; }
    [[nodiscard]] QPushButton& OkButton() const { return *cmdOK_; }
    [[nodiscard]] QPushButton& CancelButton() const { return *cmdCancel_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetReferenceTexts();
    void FillReferences();
    // Box i checked and shown in its form; the number it now shows.
    double Clamp(int i);
    void Step(int i, bool up);
    void Ok();

    TraceHooks hooks_;
    int model_ = 0;
    std::array<QLabel*, 10> label1_{};
    std::array<QLineEdit*, 3> txtScale_{};
    std::array<SpinButton*, 3> spnScale_{};
    std::array<QLabel*, 3> lblUnit_{};
    QPushButton* cmdOK_;
    QPushButton* cmdCancel_;
};
