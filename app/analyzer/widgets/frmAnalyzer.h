// The machine analyzer window: the start button with the torque, stroke and mode
// inputs, the read-outs of the resonance and anti-resonance markers, the Bode graphs
// with their scales, and the analyzer file's load and save. It is never smaller than its
// right-hand column needs. Its decisions live in AnalyzerView, AnalyzerInputs and
// AnalyzerStart; this class forwards events.
#pragma once

#include "app/analyzer/AnalyzerStart.h"
#include "app/analyzer/AnalyzerView.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class AnalyzerGraphPanel;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// What the window asks of the main window around it.
struct AnalyzerWindowHooks {
    // The main window's shortcuts for a key pressed in the window; true when taken.
    std::function<bool(int qtKey, Qt::KeyboardModifiers modifiers)> CommonKeyDown;
    // A result is present (or, at load, none): the File menu's Save items follow.
    std::function<void(bool)> ResultPresent;
    // The safety sheet and the run dialog; without them the start button does nothing.
    AnalyzerRunHooks Run;
};

class frmAnalyzer : public QWidget {
public:
    explicit frmAnalyzer(AnalyzerWindowHooks hooks, QWidget* parent = nullptr);
    ~frmAnalyzer() override;
    frmAnalyzer(const frmAnalyzer&) = delete;
    frmAnalyzer& operator=(const frmAnalyzer&) = delete;

    // The analyzer file: true when it was written (a window without a result writes
    // none), or read and shown. Failures are reported to the user.
    [[nodiscard]] bool SaveAnalyzerData(const QString& path);
    [[nodiscard]] bool LoadAnalyzerData(const QString& path);

    // The start command (the start button's click).
    void Start();
    // Validation of a box as the focus leaves it; false when the entry was rejected
    // (message 0 shown, the focus back in the box with its text selected).
    bool ValidateTorque();
    bool ValidateStroke();
    bool ValidateMarker(int j);
    // Both marker boxes, anti-resonance first.
    void ValidateMarkerInputs();

    [[nodiscard]] const AnalyzerView& View() const { return view_; }
    [[nodiscard]] AnalyzerGraphPanel* GraphPanel() const { return panel_; }
    [[nodiscard]] QPushButton* StartButton() const { return cmdAnalyze_; }
    [[nodiscard]] QPushButton* OptimizeButton() const { return cmdOptimize_; }
    [[nodiscard]] QTabWidget* InputTabs() const { return SSTab1_; }
    [[nodiscard]] QLineEdit* TorqueBox() const { return txtTorque_; }
    [[nodiscard]] QLineEdit* StrokeBox() const { return txtStroke_; }
    [[nodiscard]] QRadioButton* ModeButton(int i) const { return optMode_[static_cast<std::size_t>(i)]; }
    [[nodiscard]] QLabel* CautionLabel() const { return lblCaution_; }
    [[nodiscard]] QLineEdit* FreqBox(int j) const { return txtFreq_[static_cast<std::size_t>(j)]; }
    [[nodiscard]] QLabel* GainLabel(int j) const { return lblGain_[static_cast<std::size_t>(j)]; }
    [[nodiscard]] QLabel* PhaseLabel(int j) const { return lblPhase_[static_cast<std::size_t>(j)]; }
    [[nodiscard]] QLabel* FileNameLabel() const { return lblFileName_; }
    [[nodiscard]] QFrame* ReadoutPanel() const { return fraReadout_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* BuildConditionTab();
    QWidget* BuildModeTab();
    void BuildReadout();
    void WatchKeys(QWidget& root);
    // After a run or a load: the Save items, the read-outs and both graphs.
    void ShowResult();
    // The start button is off while the stop of the last run's station is refused.
    void FollowRuns();
    void ShowMarkerReadout(AnalyzerMarker marker);
    void ShowFileName(const QString& path);
    void Shift(BodeGraph g, bool up);
    void ChooseDivision(BodeGraph g, int index);
    void Optimize();
    bool Reject(QLineEdit& box);
    [[nodiscard]] bool ValidatesOnLeaving(const QObject* watched) const;
    void ValidateLeft(const QObject* box);

    AnalyzerWindowHooks hooks_;
    AnalyzerView view_;
    std::optional<int> runStation_;
    int runsListener_ = 0;

    QPushButton* cmdAnalyze_ = nullptr;
    QTabWidget* SSTab1_ = nullptr;
    QLineEdit* txtTorque_ = nullptr;
    QLineEdit* txtStroke_ = nullptr;
    std::array<QRadioButton*, 2> optMode_{};
    QLabel* lblCaution_ = nullptr;
    QFrame* fraReadout_ = nullptr;
    std::array<QLineEdit*, 2> txtFreq_{};
    std::array<QLabel*, 2> lblGain_{};
    std::array<QLabel*, 2> lblPhase_{};
    QPushButton* cmdOptimize_ = nullptr;
    QLabel* Label2_ = nullptr;
    QLabel* lblFileName_ = nullptr;
    AnalyzerGraphPanel* panel_ = nullptr;
};
