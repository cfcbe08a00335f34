// The meter calibration of Pr.900 (FM, DA1 on series 37) or Pr.901 (AM, DA2): the
// running frequency set with Selected, which loads the drive's calibration value; a
// forward or reverse run; adjustment steps that double within a burst (2, 4, ... 100)
// and start again at 2 after a key release or a timer tick; the final store; and a
// stop on every way out of the dialog once a run command was sent. Every failed drive
// operation but the monitor read is reported. The run is recorded in the registry of
// drive runs until a stop is taken: a refused stop is reported there, once, and sent
// again until taken, also after the dialog closed. The timer's monitor reads are
// periodic reads of the station (see PeriodicReadRule): one attempt each, a few
// seconds apart while the station is silent, none while its run's stop is outstanding.
#pragma once

#include "app/link/PeriodicReads.h"
#include "app/link/ReadingAge.h"
#include "app/link/RunCommands.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class DriveRunRegistry;
class MeterLink;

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
    // Works on the current station; the runs are recorded in `runs`, and the monitor
    // reads go through `reads`, the rule over `runs`.
    MeterCalibration(std::shared_ptr<MeterLink> link, int paramNo, DriveRunRegistry& runs, PeriodicReadRule reads);
    // The program's registry and rule.
    MeterCalibration(std::shared_ptr<MeterLink> link, int paramNo);

    enum class Selected { NotANumber, Failed, Loaded };
    // Selected, one request a step: NotANumber when `text` is none; else `text`
    // becomes the number with two decimals and the steps are ready. SelectStep reads the
    // frequency's decimals, writes the frequency (a failure is reported and the steps go on, but for a station that
    // did not answer: one failed action, one box), then loads the calibration value and
    // the limit flag; false when no step is left, SelectResult then telling the outcome.
    [[nodiscard]] std::optional<Selected> BeginSelect(QString& text);
    [[nodiscard]] bool SelectStep();
    [[nodiscard]] Selected SelectResult() const { return selected_; }

    // A run command (forward or reverse); only after Selected has loaded the value, and
    // not while a stop of the dialog's is refused (its retries would stop the run). The
    // run is recorded whatever the answer; one that timed out may have reached the
    // drive and is stopped at once, its failure told unless that stop was refused.
    void Run(bool reverse);

    // One adjustment step up or down; nothing before Selected has loaded the value.
    void StepUp();
    void StepDown();
    // A key was released, or the 500 ms timer ticked: the next step is 2 again.
    void EndBurst() { spinStep_ = 1; }
    // The timer's monitor read, a periodic read of the station: true with the texts to
    // show, the drive's, or the time-out text and no unit when the read missed or was
    // not sent (the station waits); false when the drive refused it (nothing changes).
    // `age` as ShowsTimerRead has it.
    [[nodiscard]] bool ReadMonitor(int code, QString& text, QString& unit, ReadingAge& age);

    // Fin.[Stop]: the final store (PC copy and message 103 on success), then the stop.
    // A store that failed is told after the stop, in a box saying that the value was not
    // stored; to a station whose run does not answer the store goes once, and after a
    // store that timed out so does the stop.
    // True when the dialog may close: no stop was due, or it was taken.
    [[nodiscard]] bool Finish();
    // Cancel and Esc: the stop when one is due; true when the dialog may close.
    [[nodiscard]] bool Cancel();
    // The close box: the stop when one is due; the dialog closes, a refused stop stays
    // with the registry.
    void Close() { (void)StopIfDue(false); }

    [[nodiscard]] std::int32_t CalibValue() const { return calibValue_; }
    [[nodiscard]] int SpinStep() const { return spinStep_; }
    [[nodiscard]] bool AtLimit() const { return limitFlag_ != 0; }
    [[nodiscard]] bool Loaded() const { return loaded_; }
    // -1 while the drive runs on a command of this dialog (or its stop failed), else 0.
    [[nodiscard]] int DriveRunning() const;
    // True from a run command sent until a stop is taken (the run is recorded).
    [[nodiscard]] bool StopDue() const;
    // The last stop was refused, and none was taken since: no run command goes.
    [[nodiscard]] bool StopRefused() const;
    // The direction of the last answered run command: 1 forward, 2 reverse; 0 stopped.
    [[nodiscard]] int Direction() const;
    // The station the dialog works on.
    [[nodiscard]] int Station() const { return station_; }

private:
    [[nodiscard]] bool ReadLimit();
    void NextStep();
    void WriteStep();
    // Records the run unless it is recorded still.
    void Record();
    // Sends the stop when one is due, through the registry (`once`: as one attempt);
    // true when none is due any more.
    [[nodiscard]] bool StopIfDue(bool once);

    std::shared_ptr<MeterLink> link_;
    int paramNo_;
    DriveRunRegistry& runs_;
    PeriodicReadRule reads_;
    int station_;
    std::int32_t calibValue_ = 0;
    int spinStep_ = 1;
    std::int16_t limitFlag_ = 0;
    // The recorded run, and whether the drive took a run command of it.
    std::optional<int> run_;
    bool runTaken_ = false;
    int direction_ = 0;
    bool loaded_ = false;
    // Selected's steps: the frequency to write, its decimals once read, whether it was
    // written, the outcome.
    float frequency_ = 0.0f;
    std::optional<int> decimals_;
    bool frequencySent_ = false;
    Selected selected_ = Selected::Failed;
};
