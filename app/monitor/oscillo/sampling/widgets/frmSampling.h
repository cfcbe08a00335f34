// "Sampling": the modal dialog of one oscilloscope measurement. It runs the sampling
// engine from a 0 ms timer (each timeout takes the step that is due and returns; a late
// timeout goes by once, and none reads while a box is open), shows
// the progress, the state lamps, each channel's failed reads and why sampling stopped,
// and on OK hands the samples and the trigger position to the oscilloscope's state.
// The cyclic status polling is off from opening to every way of closing.
#pragma once

#include "app/link/LateTickGate.h"
#include "app/monitor/oscillo/sampling/SamplingEngine.h"

#include <QDialog>

#include <array>
#include <memory>

class MonitorDrive;
class QLabel;
class QPushButton;
class QTimer;

class frmSampling : public QDialog {
    Q_OBJECT
public:
    // Samples the channels of `state` by its conditions; `clock` is the millisecond
    // tick count (the system's when empty).
    frmSampling(OsiroState& state, MonitorDrive& drive, SamplingEngine::Clock clock = {}, QWidget* parent = nullptr);
    ~frmSampling() override;

    // True once OK handed the samples over.
    [[nodiscard]] bool HandedOver() const { return handedOver_; }
    [[nodiscard]] const SamplingEngine& Engine() const { return *engine_; }

    [[nodiscard]] QPushButton& OkButton() const { return *ok_; }
    [[nodiscard]] QPushButton& CancelButton() const { return *cancel_; }
    [[nodiscard]] QLabel& Bar() const { return *bar_; }
    [[nodiscard]] QLabel& Lamp(int i) const { return *lamps_[i]; }
    [[nodiscard]] QLabel& LampLabel(int i) const { return *lampLabels_[i]; }
    [[nodiscard]] QLabel& FailedReads(int channel) const { return *failed_[channel]; }
    [[nodiscard]] QLabel& StopText() const { return *stopText_; }
    [[nodiscard]] QTimer& SamplingTimer() const { return *samplingTimer_; }
    [[nodiscard]] QTimer& LampTimer() const { return *lampTimer_; }

    // One timeout of the sampling timer: the due step, if any, and what it changed;
    // nothing while a box is open.
    void SamplingTick();
    // One period of the lamp timer: the blinking lamp changes.
    void LampTick();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Ok();
    void ShowLamps();
    void ShowLayout();
    void ShowProgress();
    void ShowFailures();
    void ReleasePolling();

    OsiroState& state_;
    std::unique_ptr<SamplingEngine> engine_;
    QLabel* bar_;
    std::array<QLabel*, SamplingLamps::kCount> lamps_{};
    std::array<QLabel*, SamplingLamps::kCount> lampLabels_{};
    std::array<QLabel*, kOsiroChannelCount> failed_{};
    QLabel* stopText_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QTimer* samplingTimer_;
    QTimer* lampTimer_;
    LateTickGate samplingGate_;
    std::array<int, kOsiroChannelCount> shownFailures_{};
    int shownPercent_ = -1;
    bool pollingOff_ = false;
    bool handedOver_ = false;
};
