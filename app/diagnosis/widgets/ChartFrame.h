// What the fault charts and hint sheets share: the modal frame titled with the
// chosen symptom and its OK button, the "VFD Status" block of 17 terminal lamps with
// its value rows, the running-mode frame and the "Possible Reasons" box.
#pragma once

#include "app/diagnosis/FaultCharts.h"
#include "app/diagnosis/SteppedDiagnosis.h"

#include <QDialog>
#include <QGroupBox>

#include <array>
#include <functional>

class DiagnosisLink;
class HourglassPass;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

class ChartFrame : public QDialog {
    Q_OBJECT
public:
    // `okDefault`: Enter closes the chart.
    ChartFrame(const QString& title, bool okDefault, QWidget* parent = nullptr);

    [[nodiscard]] QPushButton& OkButton() const { return *ok_; }
    // The chart's diagnosis reads the drive still.
    [[nodiscard]] bool Reading() const;

protected:
    // The body of the chart, above the OK button.
    [[nodiscard]] QVBoxLayout& Body() const { return *body_; }
    // Runs the diagnosis `run` on `link` one request at a time under the hourglass (a
    // run under way starts afresh), the chart drawn before the first request once it is
    // shown, then hands its readings to `show`.
    void Diagnose(DiagnosisLink& link, SteppedDiagnosis::Run run, std::function<void(const ChartReadings&)> show);

private:
    QVBoxLayout* body_;
    QPushButton* ok_;
    HourglassPass* pass_;
};

// The status block of charts 1, 2 and 4.
class StatusBlock : public QGroupBox {
    Q_OBJECT
public:
    // `rows`: the value rows shown (setting, output, output current), by series.
    StatusBlock(int series, int rows, QWidget* parent = nullptr);

    // The lamps and value rows a run touched.
    void Apply(const ChartReadings& readings);

    [[nodiscard]] QLabel& LampAt(int index) const { return *lamps_[static_cast<std::size_t>(index)]; }
    [[nodiscard]] QLabel& CaptionAt(int index) const { return *captions_[static_cast<std::size_t>(index)]; }
    [[nodiscard]] QLabel& Value(int row) const { return *values_[static_cast<std::size_t>(row)]; }

private:
    std::array<QLabel*, kLampCount> lamps_{};
    std::array<QLabel*, kLampCount> captions_{};
    std::array<QLabel*, 3> values_{};
};

// The "Possible Reasons" frame with its locked, scrolling text box.
class ReasonsBox : public QGroupBox {
    Q_OBJECT
public:
    explicit ReasonsBox(QWidget* parent = nullptr);
    void Show(const QString& reasons);
    [[nodiscard]] QPlainTextEdit& Text() const { return *text_; }

private:
    QPlainTextEdit* text_;
};

// The frame showing the running mode ("The present running condition ...").
class ModeFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit ModeFrame(QWidget* parent = nullptr);
    void Apply(const ChartReadings& readings);
    [[nodiscard]] QLabel& Mode() const { return *mode_; }

private:
    QLabel* mode_;
};
