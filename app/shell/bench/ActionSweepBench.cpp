// The sweep of every menu entry of the main window, and every button of the windows
// and dialogs they open, against drivesim (ActionSweep): one benchmark a variant of
// station 3's fault (kSweepVariants: none, 900 ms late, silent, silent and left out by
// the polling's box, and 900 ms late while station 0 falls silent and station 2 answers
// 900 ms late as well), each printing one table row an action: the longest stretch
// without the event loop turning, the longest wait of a requested repaint of the
// window in front and whether it painted, how long a click waited, how long the dialog
// of a button pressed stayed after the press (closed_ms, -1 where it stayed or the
// button was in the main window), the requests to the left-out station (-1 where it is
// not left out), the boxes answered, and goal_met (see ActionSweep::GoalMet). The
// controls met without a case or a reason to skip them are listed after the rows ("no
// case"). The counters give the actions, those that miss a goal and the controls
// without a case. BM_ActionSweepControls only lists the controls without a case (the
// main window's, and those of the windows the entries open), as shell_sweep_tests
// checks them.
// Run with KELDARE_SOURCE_DIR set to the source tree and KELDARE_PROGRAM_DIR to the
// program folder of the build; KELDARE_SWEEP_ONLY set to starts of captions, separated
// by ';', runs only the actions whose caption begins with one of them (or whose key, as
// "mnuWindowMenu/mnuTile"); KELDARE_SWEEP_LANGUAGE=Japanese runs it in Japanese.
#include "app/core/Language.h"
#include "app/shell/bench/ActionSweep.h"
#include "app/shell/bench/OnlineMainWindow.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

void PrintRows(const ActionSweep& sweep)
{
    std::printf("| action | variant | stretch_ms | paint_wait_ms | painted | click_wait_ms | closed_ms | left_out | "
                "boxes | goal_met | note |\n");
    for (const SweepRow& row : sweep.Rows()) {
        const bool painted = row.paints > 0 && row.paintWaitMs <= sweep.StretchGoalMs();
        std::printf("| %s | %s | %.0f | %.0f | %s | %.0f | %.0f | %d | %d | %d | %s |\n", qPrintable(row.action),
                    qPrintable(row.variant), row.stretchMs, row.paintWaitMs, painted ? "yes" : "no", row.clickWaitMs,
                    row.closedMs, row.leftOutRequests, row.boxes, sweep.GoalMet(row) ? 1 : 0, qPrintable(row.note));
    }
    for (const QStringList& control : sweep.Uncovered()) {
        std::printf("no case: %s (%s)\n", qPrintable(control.value(0)), qPrintable(control.value(1)));
    }
    std::fflush(stdout);
}

// One sweep in `variant` (`measure` false: only the controls without a case), printed.
void Sweep(benchmark::State& state, const SweepVariant& variant, bool measure)
{
    std::string error;
    const bool japanese = qEnvironmentVariable("KELDARE_SWEEP_LANGUAGE") == QLatin1String("Japanese");
    OnlineMainWindow main(error, NeedsFourthStation(variant), japanese ? kLanguageJapanese : kLanguageEnglish);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        ActionSweep sweep(main, variant);
        if (!sweep.Run(measure, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        PrintRows(sweep);
        const auto missed = std::count_if(sweep.Rows().begin(), sweep.Rows().end(),
                                          [&](const SweepRow& row) { return !sweep.GoalMet(row); });
        state.counters["actions"] = static_cast<double>(sweep.Rows().size());
        state.counters["goal_missed"] = static_cast<double>(missed);
        state.counters["no_case"] = static_cast<double>(sweep.Uncovered().size());
    }
}

void BM_ActionSweep(benchmark::State& state, const SweepVariant* variant)
{
    Sweep(state, *variant, true);
}

// Only the controls without a case: every entry's window opened with no fault.
void BM_ActionSweepControls(benchmark::State& state)
{
    Sweep(state, kSweepVariants[0], false);
}

[[maybe_unused]] const bool kRegistered = [] {
    benchmark::RegisterBenchmark("BM_ActionSweepControls", BM_ActionSweepControls)->Iterations(1)->Unit(benchmark::kSecond);
    for (const SweepVariant& v : kSweepVariants) {
        const std::string name = std::string("BM_ActionSweep/") + v.name;
        benchmark::RegisterBenchmark(name.c_str(), BM_ActionSweep, &v)->Iterations(1)->Unit(benchmark::kSecond);
    }
    return true;
}();

}  // namespace
