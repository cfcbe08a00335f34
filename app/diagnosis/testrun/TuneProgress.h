// The progress box of a running offline auto-tuning as a state machine over status
// ticks: the stage panels, the Pr.96 panel, the box's text and button, and how the
// tuning ends. Every stop goes through the run's checked stop. The status shown in the
// Pr.96 panel waits for a fresh read once overdue (see ReadingAge). The tuning holds
// the polling until the program sends its stop, and the motor is drawn turning until
// the drive took it.
#pragma once

#include "app/diagnosis/testrun/RunStop.h"
#include "app/link/ReadingAge.h"

#include <QString>

#include <array>
#include <memory>

class TuneProgress {
public:
    enum class Stage { Hidden, Green, Red };
    // The status ticks' interval.
    static constexpr int kTickInterval = 500;

    TuneProgress(std::shared_ptr<TestRunLink> link, int station, std::shared_ptr<RunStop> stop);

    // One status tick (every 500 ms while the box is open): one periodic read.
    void Tick();
    // The box's button: Stop, or Fin. once the tuning finished. A stop the drive refused
    // keeps the box open, saying so, with the stages and Pr.96 as the drive reports them
    // and the motor shown running, until a retry of the stop is taken; the box then
    // closes showing the status the drive reports.
    void Button();
    // The box closes (every way): the stop once more.
    void Close();

    [[nodiscard]] const std::array<Stage, 3>& Stages() const { return stages_; }
    [[nodiscard]] const QString& Pr96Text() const { return pr96_; }
    // The status in the Pr.96 panel waits for a fresh read: it is overdue while the box
    // is open (once it closes, the panel shows the tuning's last status).
    [[nodiscard]] bool Pr96Waiting() const { return !closing_ && pr96Age_.Overdue(kTickInterval); }
    // 0 none, 4111 the motor may rotate, 4112 finished.
    [[nodiscard]] int LabelText() const { return label_; }
    [[nodiscard]] bool Finished() const { return finished_; }
    // The Stop was refused and no retry has been taken yet: the motor may still run.
    [[nodiscard]] bool StopRefused() const { return stopping_ && stop_->Outstanding(); }
    // What the box says meanwhile: the drive refused the stop, or it did not reach it.
    [[nodiscard]] QString RefusalText() const;
    [[nodiscard]] int Station() const { return station_; }
    // The motor is drawn turning: while the tuning runs and, after the Stop, until the
    // drive took a stop (a retry taken inside any box stops it at once).
    [[nodiscard]] bool Animating() const { return animating_ && (!stopping_ || stop_->Outstanding()); }
    // The polling is held while the tuning runs. Once the program sent its stop (the
    // button, an ending status, the box closing) it runs again: a stop the drive did not
    // take is sent again beside it, and the stop's box speaks for the tuned station.
    [[nodiscard]] bool HoldsPolling() const { return !stopping_ && !closing_; }
    // The box is to close (an ending status, or the button).
    [[nodiscard]] bool Closing() const { return closing_; }
    // The ending status whose message is shown after the box closed (8, 9, 91, 92, 93), else 0.
    [[nodiscard]] int EndStatus() const { return endStatus_; }
    // Shows the message of the ending status.
    void ShowEndMessage() const;

private:
    void Store(std::int16_t status);
    // Reads the tuning status as a periodic read of the run's station (see
    // PeriodicReadRule): the time-out at once when the station is not asked,
    // kResultDeferred when the read did not fit in the tick's budget.
    std::uint32_t ReadStatus(std::int16_t& status);
    // The status a read gave with `result` into Pr.96, or the error text; true when read.
    bool Take(std::uint32_t result, std::int16_t status);
    // The stage panel a running status turns green.
    void ShowStage(std::int16_t status);

    std::shared_ptr<TestRunLink> link_;
    int station_;
    std::shared_ptr<RunStop> stop_;
    std::array<Stage, 3> stages_{Stage::Hidden, Stage::Hidden, Stage::Hidden};
    int stage_ = 0;
    QString pr96_;
    ReadingAge pr96Age_;
    int label_ = 0;
    bool finished_ = false;
    bool animating_ = true;
    bool closing_ = false;
    bool stopping_ = false;
    int endStatus_ = 0;
};
