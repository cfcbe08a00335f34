// The rules of the readers' schedule, checked on what a world recorded while faults
// came and went and the window in front changed.
#include "app/shell/testsupport/ScheduleWorld.h"

#include <algorithm>
#include <map>
#include <random>
#include <sstream>

namespace {

using Fault = ScheduleWorld::Fault;
using Front = ScheduleWorld::Front;
using Asker = ScheduleWorld::Asker;

constexpr std::uint32_t kTimeOut = 1000;
constexpr std::uint32_t kLongestGap = 10000;
constexpr std::uint32_t kBoxWithin = 35000;
// A station that begins to answer while other stations stay slow is read within this.
constexpr std::uint32_t kRecoverGap = 20000;
constexpr std::uint32_t kSampleGap = 2000;
constexpr std::uint32_t kMonitorGap = 5000;
constexpr std::uint32_t kBaselineMs = 30000;
constexpr double kLeastPace = 0.5;
// The test run's monitors, the frequency first; how soon after the JOG's press the
// frequency is read, and how soon after the drive stands still after its release the
// window shows 0.
constexpr int kMonitorCodes[] = {1537, 1538, 1539};
constexpr std::uint32_t kFrequencyFirst = 2000;
constexpr std::uint32_t kStandstillShown = 2000;
// A channel whose item reads 0 in an alarm reads the alarm state now and then on a
// slow station: around that read its samples may be two reads apart.
constexpr std::uint32_t kAlarmCheckSampleGap = 4000;

struct Span {
    std::uint32_t From = 0;
    std::uint32_t To = 0;
};

struct Phase {
    Span When;
    Front Window = Front::None;
};

// A station answers at once: its reads are as quick as with no fault.
bool Quick(ScheduleWorld::StationFault f)
{
    return f.Kind == Fault::None || f.Kind == Fault::Nak || f.Kind == Fault::BadSum;
}

// A station gives what is asked within the time-out.
bool Gives(ScheduleWorld::StationFault f)
{
    return f.Kind == Fault::None || (f.Kind == Fault::Late && f.LateMs < kTimeOut);
}

// A station answers within the time-out, however late, what it gives or refuses.
bool Answers(ScheduleWorld::StationFault f)
{
    return Quick(f) || Gives(f);
}

const char* FrontName(Front f)
{
    static const char* const names[] = {"polling alone", "VFD status", "data display", "meters", "oscilloscope",
                                        "test run"};
    return names[static_cast<int>(f)];
}

// What the run of a world went through, and how to check it.
class Run {
public:
    Run(const ScheduleWorld& world, std::vector<FaultStep> steps, std::vector<Phase> phases, std::uint32_t faultsEnd,
        std::uint32_t end)
        : world_(world), steps_(std::move(steps)), phases_(std::move(phases)), faultsEnd_(faultsEnd), end_(end)
    {
        for (const ScheduleWorld::Box& box : world.Boxes()) {
            if (excludedAt_.count(box.Station) == 0) {
                excludedAt_[box.Station] = box.At;
            }
        }
    }

    // The spans of the station's faults that `keep` accepts, within `within`, before its
    // box; spans that meet are one.
    [[nodiscard]] std::vector<Span> FaultSpans(int station, Span within,
                                               const std::function<bool(ScheduleWorld::StationFault)>& keep) const
    {
        std::vector<Span> spans;
        ScheduleWorld::StationFault fault;
        std::uint32_t from = 0;
        const std::uint32_t stop = std::min(within.To, ExcludedAt(station));
        const auto close = [&](std::uint32_t to) {
            const std::uint32_t a = std::max(from, within.From);
            const std::uint32_t b = std::min(to, stop);
            if (keep(fault) && a < b && !spans.empty() && spans.back().To == a) {
                spans.back().To = b;
            } else if (keep(fault) && a < b) {
                spans.push_back({a, b});
            }
        };
        for (const FaultStep& step : steps_) {
            if (step.Station != -1 && step.Station != station) {
                continue;
            }
            close(step.At);
            fault = step.Fault;
            from = step.At;
        }
        close(end_);
        return spans;
    }

    // How soon after `t` a station that answers within the time-out from `t` on is
    // read: within kLongestGap, or kRecoverGap from when it began to answer after being
    // silent or garbled while some station's fault was left: it waits its turn among
    // the slow ones to be found answering again.
    [[nodiscard]] std::uint32_t FirstAfter(int station, std::uint32_t t) const
    {
        std::array<ScheduleWorld::StationFault, ScheduleWorld::kStations> at{};
        std::uint32_t recovered = 0;
        bool recovering = false;
        for (const FaultStep& step : steps_) {
            if (step.At > t) {
                break;
            }
            for (int n = 0; n < ScheduleWorld::kStations; ++n) {
                if (step.Station != -1 && step.Station != n) {
                    continue;
                }
                if (n == station && !Answers(at[static_cast<std::size_t>(n)]) && Answers(step.Fault)) {
                    recovered = step.At;
                }
                at[static_cast<std::size_t>(n)] = step.Fault;
            }
            recovering = std::any_of(at.begin(), at.end(), [](auto f) { return f.Kind != Fault::None; });
        }
        const std::uint32_t since = t - recovered;
        return recovering && since < kRecoverGap ? std::max(kLongestGap, kRecoverGap - since) : kLongestGap;
    }

    [[nodiscard]] std::uint32_t ExcludedAt(int station) const
    {
        const auto it = excludedAt_.find(station);
        return it == excludedAt_.end() ? end_ : it->second;
    }

    // The times of the requests `match` accepts.
    [[nodiscard]] std::vector<std::uint32_t> Times(const std::function<bool(const ScheduleWorld::Request&)>& match) const
    {
        std::vector<std::uint32_t> times;
        for (const ScheduleWorld::Request& r : world_.Requests()) {
            if (match(r)) {
                times.push_back(r.At);
            }
        }
        return times;
    }

    // Within `span`, the first of `times` comes within `first` of its start and none
    // is further than `gap` from the one before or the span's end.
    void Gaps(Span span, const std::vector<std::uint32_t>& times, std::uint32_t first, std::uint32_t gap,
              const std::string& what)
    {
        std::uint32_t last = span.From;
        std::uint32_t allowed = first;
        for (const std::uint32_t t : times) {
            if (t < span.From || t >= span.To) {
                continue;
            }
            if (t - last > allowed) {
                Broken(what, last, t);
            }
            last = t;
            allowed = gap;
        }
        if (span.To - last > allowed) {
            Broken(what, last, span.To);
        }
    }

    void Broken(const std::string& what, std::uint32_t from, std::uint32_t to)
    {
        std::ostringstream line;
        line << what << ": nothing from " << from / 1000.0 << " s to " << to / 1000.0 << " s";
        verdict.Broken.push_back(line.str());
    }

    void CheckGapsAndPace(const std::map<std::pair<Front, Asker>, std::array<double, ScheduleWorld::kStations>>& base)
    {
        for (const Phase& phase : phases_) {
            const bool polling = phase.Window != Front::Oscilloscope;
            const std::vector<int> fronts = FrontStationsOf(phase.Window);
            for (int s = 0; s < ScheduleWorld::kStations; ++s) {
                const bool front = std::find(fronts.begin(), fronts.end(), s) != fronts.end();
                for (const Asker by : {Asker::Polling, Asker::Front}) {
                    if ((by == Asker::Polling && !polling) || (by == Asker::Front && !front)) {
                        continue;
                    }
                    const std::vector<std::uint32_t> times =
                        Times([&](const ScheduleWorld::Request& r) { return r.Station == s && r.By == by; });
                    std::ostringstream what;
                    what << (by == Asker::Polling ? "polling" : FrontName(phase.Window)) << ", station " << s;
                    std::uint32_t quickMs = 0;
                    std::size_t reads = 0;
                    // However late it answers, and whatever the other stations do.
                    for (const Span span : FaultSpans(s, phase.When, Answers)) {
                        Gaps(span, times, FirstAfter(s, span.From), kLongestGap, what.str());
                    }
                    // A refusal changes what a window asks next (no value read after a
                    // refused mode): the pace is that of the stations with no fault, once
                    // they had their time to be read again after a fault.
                    for (Span span : FaultSpans(s, phase.When, [](auto f) { return f.Kind == Fault::None; })) {
                        span.From = std::min(span.To, span.From + kLongestGap);
                        quickMs += span.To - span.From;
                        reads += static_cast<std::size_t>(std::count_if(times.begin(), times.end(), [&](std::uint32_t t) {
                            return t >= span.From && t < span.To;
                        }));
                    }
                    const auto it = base.find({phase.Window, by});
                    if (quickMs < 20000 || it == base.end() || it->second[static_cast<std::size_t>(s)] <= 0) {
                        continue;
                    }
                    const double pace =
                        static_cast<double>(reads) / quickMs * 1000.0 / it->second[static_cast<std::size_t>(s)];
                    verdict.LeastPace = std::min(verdict.LeastPace, pace);
                    if (pace < kLeastPace) {
                        std::ostringstream line;
                        line << what.str() << ": " << pace << " of the pace with no fault";
                        verdict.Broken.push_back(line.str());
                    }
                }
            }
        }
    }

    void CheckBoxes()
    {
        for (int s = 0; s < ScheduleWorld::kStations; ++s) {
            for (const Span span : FaultSpans(s, {0, end_}, [](auto f) { return f.Kind == Fault::NoReply; })) {
                // The polling leaves a station whose run the program drives to the run's
                // stop and its box.
                const Span boxed{span.From, span.From + kBoxWithin};
                if (span.To - span.From < kBoxWithin || PollingPaused(boxed) ||
                    (s == world_.runStation && During(Front::TestRun, boxed))) {
                    continue;
                }
                // The box ends the span (the station is left out from then).
                if (ExcludedAt(s) > span.From + kBoxWithin) {
                    std::ostringstream what;
                    what << "box of silent station " << s;
                    Broken(what.str(), span.From, span.From + kBoxWithin);
                }
            }
        }
    }

    void CheckSettle()
    {
        if (faultsEnd_ >= end_) {
            return;
        }
        const Front window = FrontAt(faultsEnd_);
        const std::vector<int> fronts = FrontStationsOf(window);
        for (int s = 0; s < ScheduleWorld::kStations; ++s) {
            if (ExcludedAt(s) < end_) {
                continue;
            }
            for (const Asker by : {Asker::Polling, Asker::Front}) {
                if ((by == Asker::Polling && window == Front::Oscilloscope) ||
                    (by == Asker::Front && std::find(fronts.begin(), fronts.end(), s) == fronts.end())) {
                    continue;
                }
                const std::vector<std::uint32_t> times = Times(
                    [&](const ScheduleWorld::Request& r) { return r.Station == s && r.By == by && r.Answered; });
                const bool read = std::any_of(times.begin(), times.end(), [&](std::uint32_t t) {
                    return t >= faultsEnd_ && t <= faultsEnd_ + kLongestGap;
                });
                if (!read) {
                    std::ostringstream what;
                    what << "after the faults, " << (by == Asker::Polling ? "polling" : FrontName(window))
                         << ", station " << s;
                    Broken(what.str(), faultsEnd_, faultsEnd_ + kLongestGap);
                }
            }
        }
    }

    void CheckScope()
    {
        for (const Phase& phase : phases_) {
            if (phase.Window == Front::Oscilloscope) {
                for (std::size_t ch = 0; ch < world_.scopeStations.size(); ++ch) {
                    const int s = world_.scopeStations[ch];
                    const int code = ScheduleWorld::kScopeCodes[ch];
                    const std::vector<std::uint32_t> samples = Times([&](const ScheduleWorld::Request& r) {
                        return r.Station == s && r.By == Asker::Front && r.Answered && r.Code == code;
                    });
                    std::ostringstream what;
                    what << "oscilloscope samples, channel " << ch + 1 << " on station " << s;
                    // Beside a channel whose station does not answer, that station is
                    // still asked now and then, for up to a time-out.
                    const int other = world_.scopeStations[1 - ch];
                    const std::uint32_t gap = ch == 0 ? kAlarmCheckSampleGap : kSampleGap;
                    for (const Span span : FaultSpans(s, phase.When, Gives)) {
                        Gaps(span, samples, kLongestGap, gap + kTimeOut, what.str());
                        for (const Span beside : FaultSpans(other, span, Answers)) {
                            Gaps(beside, samples, kLongestGap, gap, what.str());
                        }
                    }
                }
            }
        }
    }

    // The test run: while the JOG is held each monitor of the run's station at least
    // every kMonitorGap, and at each press the frequency first, then the other two in
    // turn; after each release the falling frequency, and 0 within kStandstillShown of
    // the drive's standstill.
    void CheckRun()
    {
        const std::vector<ScheduleWorld::JogEdge>& edges = world_.JogEdges();
        for (std::size_t i = 0; i < edges.size(); ++i) {
            const std::uint32_t next = i + 1 < edges.size() ? edges[i + 1].At : end_;
            if (FrontAt(edges[i].At) != Front::TestRun) {
                continue;
            }
            if (edges[i].Pressed) {
                CheckHeld({edges[i].At, std::min(next, PhaseEnd(edges[i].At))});
            } else {
                CheckRelease(edges[i], next);
            }
        }
    }

    void CheckHeld(Span held)
    {
        const int s = world_.runStation;
        for (const int code : kMonitorCodes) {
            std::ostringstream what;
            what << "test run monitor " << code << ", station " << s;
            const std::vector<std::uint32_t> reads = Times(
                [&](const ScheduleWorld::Request& r) { return r.Station == s && r.By == Asker::Front && r.Code == code; });
            // A press on a station that answered before it is read at once; one on a
            // station that just began to answer waits as any other read.
            const std::vector<Span> before = FaultSpans(s, {held.From - std::min(held.From, kLongestGap), held.From}, Answers);
            const bool answered = before.size() == 1 && before.front().To - before.front().From == std::min(held.From, kLongestGap);
            for (const Span span : FaultSpans(s, held, Answers)) {
                const std::uint32_t first = span.From != held.From || !answered ? kLongestGap
                                            : code == kMonitorCodes[0]          ? kFrequencyFirst
                                                                                : kMonitorGap;
                Gaps(span, reads, first, kMonitorGap, what.str());
            }
        }
        std::vector<ScheduleWorld::Request> reads;
        for (const ScheduleWorld::Request& r : world_.Requests()) {
            if (r.Station == s && r.By == Asker::Front && r.At >= held.From && r.At < held.To &&
                std::find(std::begin(kMonitorCodes), std::end(kMonitorCodes), r.Code) != std::end(kMonitorCodes)) {
                reads.push_back(r);
            }
        }
        if (!Answers(FaultAt(s, held.From)) || reads.empty()) {
            return;
        }
        const bool inTurn = reads.size() < 3 || FaultAt(s, reads[2].At).Kind != FaultAt(s, held.From).Kind ||
                            reads[1].Code + reads[2].Code == kMonitorCodes[1] + kMonitorCodes[2];
        if (reads.front().Code != kMonitorCodes[0] || !inTurn) {
            std::ostringstream what;
            what << "test run, the JOG pressed: the frequency first, then the other monitors (first read "
                 << reads.front().Code << ")";
            Broken(what.str(), held.From, reads.front().At);
        }
    }

    void CheckRelease(const ScheduleWorld::JogEdge& release, std::uint32_t nextPress)
    {
        const int s = world_.runStation;
        const auto standstill =
            release.At + static_cast<std::uint32_t>(release.Hz / ScheduleWorld::kRampHzPerS * 1000.0);
        const std::uint32_t shownBy = standstill + kStandstillShown;
        // The station gave what was asked from well before the release.
        const std::uint32_t since = release.At - std::min(release.At, kLongestGap);
        const std::vector<Span> answering = FaultSpans(s, {since, shownBy}, Gives);
        if (release.Hz <= 0.0 || nextPress < shownBy || PhaseEnd(release.At) < shownBy || answering.size() != 1 ||
            answering.front().From != since || answering.front().To != shownBy) {
            return;
        }
        const ScheduleWorld::Request* zero = nullptr;
        bool falling = standstill - release.At < kStandstillShown;
        for (const ScheduleWorld::Request& r : world_.Requests()) {
            if (r.Station != s || r.By != Asker::Front || r.Code != kMonitorCodes[0] || r.At < release.At) {
                continue;
            }
            falling = falling || r.At < standstill;
            if (r.At >= standstill) {
                zero = &r;
                break;
            }
        }
        if (!falling) {
            Broken("test run, the JOG let go: no falling frequency", release.At, standstill);
        }
        if (zero == nullptr || zero->Ends > shownBy) {
            Broken("test run, the JOG let go: 0 Hz shown", standstill, zero == nullptr ? end_ : zero->Ends);
        }
    }
    void CheckPasses()
    {
        verdict.LongestPass = world_.LongestPass();
        verdict.FreeShare = 1.0 - static_cast<double>(world_.HeldMs()) / static_cast<double>(end_ - phases_.front().When.From);
        if (world_.LongestPass() > kTimeOut + 500) {
            std::ostringstream what;
            what << "a pass of the event loop held " << world_.LongestPass() << " ms";
            Broken(what.str(), world_.LongestPassAt(), world_.LongestPassAt() + world_.LongestPass());
        }
        if (world_.LongestInputWait() > kTimeOut + 500) {
            std::ostringstream what;
            what << "a click waited " << world_.LongestInputWait() << " ms";
            Broken(what.str(), world_.LongestInputWaitAt(), world_.LongestInputWaitAt() + world_.LongestInputWait());
        }
    }

    SoakVerdict verdict;

private:
    // The end of the phase in front at `t`.
    [[nodiscard]] std::uint32_t PhaseEnd(std::uint32_t t) const
    {
        for (const Phase& p : phases_) {
            if (t >= p.When.From && t < p.When.To) {
                return p.When.To;
            }
        }
        return end_;
    }
    // The station's fault at `t`.
    [[nodiscard]] ScheduleWorld::StationFault FaultAt(int station, std::uint32_t t) const
    {
        ScheduleWorld::StationFault fault;
        for (const FaultStep& step : steps_) {
            if (step.At <= t && (step.Station == -1 || step.Station == station)) {
                fault = step.Fault;
            }
        }
        return fault;
    }
    [[nodiscard]] Front FrontAt(std::uint32_t t) const
    {
        for (const Phase& p : phases_) {
            if (t >= p.When.From && t < p.When.To) {
                return p.Window;
            }
        }
        return phases_.back().Window;
    }
    // Whether `window` was in front at any time of `span`.
    [[nodiscard]] bool During(Front window, Span span) const
    {
        return std::any_of(phases_.begin(), phases_.end(), [&](const Phase& p) {
            return p.Window == window && p.When.From < span.To && span.From < p.When.To;
        });
    }
    // The sampling pauses the polling.
    [[nodiscard]] bool PollingPaused(Span span) const { return During(Front::Oscilloscope, span); }
    [[nodiscard]] std::vector<int> FrontStationsOf(Front window) const
    {
        switch (window) {
        case Front::None:
            return {};
        case Front::Oscilloscope:
            return {world_.scopeStations[0], world_.scopeStations[1]};
        case Front::TestRun:
            return {world_.runStation};
        default:
            return {0, 1, 2, 3};
        }
    }

    const ScheduleWorld& world_;
    std::vector<FaultStep> steps_;
    std::vector<Phase> phases_;
    std::uint32_t faultsEnd_;
    std::uint32_t end_;
    std::map<int, std::uint32_t> excludedAt_;
};

// Each window's reads a second of each station with no fault anywhere, and the polling's beside it.
const std::map<std::pair<Front, Asker>, std::array<double, ScheduleWorld::kStations>>& Baseline()
{
    static const auto base = [] {
        std::map<std::pair<Front, Asker>, std::array<double, ScheduleWorld::kStations>> rates;
        for (const Front f : {Front::None, Front::VfdStatus, Front::DataDisplay, Front::Meters, Front::Oscilloscope,
                              Front::TestRun}) {
            ScheduleWorld world;
            world.SetFront(f);
            const std::uint32_t start = world.Now();
            world.RunUntil(start + kBaselineMs);
            for (const Asker by : {Asker::Polling, Asker::Front}) {
                std::array<double, ScheduleWorld::kStations> rate{};
                for (const ScheduleWorld::Request& r : world.Requests()) {
                    if (r.By == by && r.Station >= 0 && r.Station < ScheduleWorld::kStations) {
                        rate[static_cast<std::size_t>(r.Station)] += 1000.0 / kBaselineMs;
                    }
                }
                rates[{f, by}] = rate;
            }
        }
        return rates;
    }();
    return base;
}

SoakVerdict Judge(const ScheduleWorld& world, std::vector<FaultStep> steps, std::vector<Phase> phases,
                  std::uint32_t faultsEnd, std::uint32_t end)
{
    Run run(world, std::move(steps), std::move(phases), faultsEnd, end);
    run.CheckGapsAndPace(Baseline());
    run.CheckBoxes();
    run.CheckSettle();
    run.CheckScope();
    run.CheckRun();
    run.CheckPasses();
    return run.verdict;
}

}  // namespace

SoakVerdict RunFaultSoak(const FaultSoak& soak)
{
    (void)Baseline();
    std::mt19937 random(soak.Seed);
    const auto between = [&](std::uint32_t a, std::uint32_t b) {
        return std::uniform_int_distribution<std::uint32_t>(a, b)(random);
    };
    ScheduleWorld world;
    const std::uint32_t start = world.Now();
    const std::uint32_t faultsEnd = start + soak.Ms;
    const std::uint32_t end = faultsEnd + soak.SettleMs;
    std::vector<FaultStep> steps{{start, -1, {}}};
    for (std::uint32_t t = start + between(15000, 40000); t < faultsEnd; t += between(15000, 40000)) {
        ScheduleWorld::StationFault fault;
        fault.Kind = static_cast<Fault>(between(0, 6));
        fault.LateMs = fault.Kind == Fault::Late ? between(300, 950) : 0;
        steps.push_back({t, static_cast<int>(between(0, ScheduleWorld::kStations - 1)), fault});
    }
    steps.push_back({faultsEnd, -1, {}});
    static const Front kFronts[] = {Front::VfdStatus, Front::DataDisplay, Front::Meters, Front::Oscilloscope,
                                    Front::TestRun};
    std::vector<Phase> phases;
    for (std::uint32_t t = start, k = soak.Seed; t < end; t += soak.FrontMs, ++k) {
        phases.push_back({{t, std::min(t + soak.FrontMs, end)}, kFronts[k % std::size(kFronts)]});
    }
    std::size_t next = 0;
    for (const Phase& phase : phases) {
        world.SetFront(phase.Window);
        for (; next < steps.size() && steps[next].At < phase.When.To; ++next) {
            world.RunUntil(steps[next].At);
            world.SetFault(steps[next].Station, steps[next].Fault);
        }
        world.RunUntil(phase.When.To);
    }
    return Judge(world, std::move(steps), std::move(phases), faultsEnd, end);
}

SoakVerdict RunFaultSteps(ScheduleWorld::Front front, const std::vector<FaultStep>& steps, std::uint32_t ms)
{
    (void)Baseline();
    ScheduleWorld world;
    world.SetFront(front);
    const std::uint32_t start = world.Now();
    std::vector<FaultStep> at{{start, -1, {}}};
    std::uint32_t faultsEnd = start + ms;
    for (const FaultStep& step : steps) {
        at.push_back({start + step.At, step.Station, step.Fault});
        world.RunUntil(start + step.At);
        world.SetFault(step.Station, step.Fault);
        if (step.Station == -1 && step.Fault.Kind == Fault::None) {
            faultsEnd = start + step.At;
        }
    }
    world.RunUntil(start + ms);
    return Judge(world, std::move(at), {{{start, start + ms}, front}}, faultsEnd, start + ms);
}
