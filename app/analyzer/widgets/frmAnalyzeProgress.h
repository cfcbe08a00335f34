// The machine analyzer's run dialog: drives a run on its station from a timer, one
// piece of work a tick, back to back except while the drive oscillates (then one
// status request a tick, as far apart as the drive takes to answer one), and shows
// each step's oscillation and reading and the analysis. A late tick goes by, and no
// tick asks the drive while a box is open. Only Cancel ends it early; the close box
// and Esc do nothing. The math library is opened when the dialog opens, before
// anything is sent to the drive. A step's oscillation whose status read is overdue
// shows faded (see WaitingLook), also while a box holds the ticks.
#pragma once

#include "app/analyzer/AnalyzerData.h"
#include "app/analyzer/AnalyzerDrive.h"
#include "app/analyzer/AnalyzerMath.h"
#include "app/analyzer/AnalyzerRun.h"
#include "app/link/LateTickGate.h"
#include "app/trace/TraceHooks.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class ProgressBar;
class QPushButton;
class QTimer;

// Opens the math library; nullptr after telling the user why it cannot be used.
using AnalyzerMathOpener = std::function<std::unique_ptr<AnalyzerMath>()>;

// The colour a step's indicator shows (0x00BBGGRR).
[[nodiscard]] std::uint32_t StepIndicatorColour(StepColour colour);

class frmAnalyzeProgress : public QDialog {
    Q_OBJECT
public:
    // `openMath` empty: the library file in the program's folder.
    explicit frmAnalyzeProgress(const TraceHooks& hooks, AnalyzerDrive& drive = AnalyzerLink(),
                                AnalyzerMathOpener openMath = {}, QWidget* parent = nullptr);
    ~frmAnalyzeProgress() override;

    // Runs the measurement and the analysis on `station` in the modal dialog with the
    // axis mode (0 normal, 1 vertical axis), the torque (%) and the stroke
    // (revolutions). True with `result` replaced by the marker row and the 300 points;
    // false after a failure or Cancel, `result` untouched.
    bool Analyzer(int station, int mode, int torque, int stroke, AnalyzerResultTable& result);

    // The Cancel button: the run stops at its next status poll, fifth sample or
    // library call.
    void Cancel();

    [[nodiscard]] ProgressBar& Bar(int row) const { return *bars_[static_cast<std::size_t>(row)]; }
    [[nodiscard]] std::uint32_t IndicatorColour(int step) const;
    // The step's indicator shows an oscillation waiting for a fresh status read.
    [[nodiscard]] bool IndicatorWaiting(int step) const;
    [[nodiscard]] QPushButton& CancelButton() const { return *cancel_; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void Activate();
    void Step();
    void ShowProgress();
    // The indicators painted again, in the looks their status reads' ages give them.
    void ShowIndicators();
    void Finish();

    class Indicator;

    AnalyzerDrive& drive_;
    AnalyzerMathOpener openMath_;
    std::array<ProgressBar*, kAnalyzerSteps + 1> bars_{};
    std::array<Indicator*, kAnalyzerSteps> indicators_{};
    QPushButton* cancel_;
    QTimer* timer_;
    LateTickGate stepGate_;
    AnalyzerRun::Inputs inputs_;
    std::unique_ptr<AnalyzerMath> math_;
    std::unique_ptr<AnalyzerRun> run_;
    std::optional<AnalyzerResultTable> result_;
    bool started_ = false;
    bool cancelRequested_ = false;
};
