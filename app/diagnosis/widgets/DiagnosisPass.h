// A diagnosis window's pass of reads run as steps under the hourglass (HourglassPass),
// so the program repaints and answers between its reads; the pass of the window's
// opening also keeps the program busy with its busy window shown (the hooks'
// OpeningBusy) until it ends, is cancelled or the window goes.
#pragma once

#include "app/diagnosis/widgets/DiagnosisWindow.h"
#include "app/link/widgets/HourglassPass.h"

#include <functional>

class DiagnosisPass {
public:
    explicit DiagnosisPass(DiagnosisHooks::BusyFunction openingBusy);
    ~DiagnosisPass();
    DiagnosisPass(const DiagnosisPass&) = delete;
    DiagnosisPass& operator=(const DiagnosisPass&) = delete;

    // Starts a pass of `step`s, `done` running after the last; a pass under way is left
    // unfinished (its done does not run), its busy state going on with the new one.
    void Start(bool opening, const QString& title, ReadPassSteps::StepFunction step, std::function<void()> done);
    void Cancel();
    [[nodiscard]] bool Running() const { return hourglass_.Running(); }

private:
    void EndBusy();

    DiagnosisHooks::BusyFunction openingBusy_;
    HourglassPass hourglass_;
    bool busy_ = false;
};
