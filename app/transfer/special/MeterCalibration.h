// The meter calibration of Pr.900 (FM, DA1 on series 37) or Pr.901 (AM, DA2): the
// running frequency set with Selected, which loads the drive's calibration value; a
// forward or reverse run; adjustment steps that double within a burst (2, 4, ... 100)
// and start again at 2 after a key release or a timer tick; the final store; and a
// stop on every way out of the dialog once a run command was sent, reported when it
// fails. Every failed drive operation but the monitor read is reported.
#pragma once

#include <QString>

#include <cstdint>

class MeterLink;

inline constexpr int kRunForward = 0x21;
inline constexpr int kRunReverse = 0x31;
inline constexpr int kRunStop = 0x41;

// The texts of the dialog that depend on the parameter and the series.
struct MeterTexts {
    int Caption = 0;
    int Attention = 0;
    int FrequencyLabel = 0;
    QString Unit;
    int FullScale = 0;
    int Checking = 0;
};
[[nodiscard]] MeterTexts MeterTextsFor(int paramNo, int series);

// The monitored item: its code (0 none) and name, from the selector parameter (Pr.54,
// or Pr.158 for Pr.901 outside series 85 and 170) of the current station.
struct MeterItem {
    int Code = 0;
    QString Name;
};
[[nodiscard]] MeterItem ChooseMeterItem(int paramNo, int series);

class MeterCalibration {
public:
    MeterCalibration(MeterLink& link, int paramNo);

    enum class Selected { NotANumber, Failed, Loaded };
    // Writes the frequency (a failure is reported and the step goes on) and loads the
    // calibration value and the limit flag; `text` becomes the number with two decimals.
    [[nodiscard]] Selected Select(QString& text);

    // A run command (forward or reverse); only after Selected has loaded the value.
    void Run(bool reverse);

    // One adjustment step up or down; nothing before Selected has loaded the value.
    void StepUp();
    void StepDown();
    // A key was released, or the 500 ms timer ticked: the next step is 2 again.
    void EndBurst() { spinStep_ = 1; }
    // The timer's monitor read: true with the texts on success (a failure is silent).
    [[nodiscard]] bool ReadMonitor(int code, QString& text, QString& unit);

    // Fin.[Stop]: the final store (PC copy and message 103 on success), then the stop.
    // True when the dialog may close: no stop was due, or it was answered.
    [[nodiscard]] bool Finish();
    // Cancel and Esc: the stop when one is due; true when the dialog may close.
    [[nodiscard]] bool Cancel();
    // The close box: the stop when one is due, a failure reported; the dialog closes.
    void Close() { (void)StopIfDue(); }

    [[nodiscard]] std::int32_t CalibValue() const { return calibValue_; }
    [[nodiscard]] int SpinStep() const { return spinStep_; }
    [[nodiscard]] bool AtLimit() const { return limitFlag_ != 0; }
    [[nodiscard]] bool Loaded() const { return loaded_; }
    // -1 while the drive runs on a command of this dialog (or its stop failed), else 0.
    [[nodiscard]] int DriveRunning() const { return driveRunning_; }
    // True from a run command sent until a stop is answered.
    [[nodiscard]] bool StopDue() const { return stopDue_; }
    // The direction of the last answered run command: 1 forward, 2 reverse; 0 stopped.
    [[nodiscard]] int Direction() const { return direction_; }

private:
    [[nodiscard]] bool ReadLimit();
    void NextStep();
    void WriteStep();
    [[nodiscard]] bool StopIfDue();

    MeterLink& link_;
    int paramNo_;
    std::int32_t calibValue_ = 0;
    int spinStep_ = 1;
    std::int16_t limitFlag_ = 0;
    int driveRunning_ = 0;
    bool stopDue_ = false;
    int direction_ = 0;
    bool loaded_ = false;
};
