/*
 * Wraps an hourglass pass with the busy report of a window's opening. busy_ pairs a report of true
 * with a single one of false, whether the pass's end, Cancel or the destructor comes first.
 */
#include "app/diagnosis/widgets/DiagnosisPass.h"

#include <utility>

DiagnosisPass::DiagnosisPass(DiagnosisHooks::BusyFunction openingBusy) : openingBusy_(std::move(openingBusy)) {}

DiagnosisPass::~DiagnosisPass()
{
    Cancel();
}

void DiagnosisPass::Start(bool opening, const QString& title, ReadPassSteps::StepFunction step,
                          std::function<void()> done)
{
    // A restart while busy_ is set reports nothing new, so one EndBusy still closes it.
    if (opening && openingBusy_ && !busy_) {
        busy_ = true;
        openingBusy_(true, title);
    }
    // The busy state ends before `done`, which may start another pass or close the window.
    hourglass_.Start(std::move(step), [this, done = std::move(done)] {
        EndBusy();
        if (done) {
            done();
        }
    });
}

void DiagnosisPass::Cancel()
{
    hourglass_.Cancel();
    EndBusy();
}

void DiagnosisPass::EndBusy()
{
    if (busy_) {
        busy_ = false;
        openingBusy_(false, QString());
    }
}
