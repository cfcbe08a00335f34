// The readers' schedule as a whole: seeded sequences of faults that come and go with
// each window in front in turn, and the fixed mixes users met, checked against the
// rules every stretch must keep.
#include "app/shell/testsupport/ScheduleWorld.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Fault = ScheduleWorld::Fault;
using Front = ScheduleWorld::Front;

std::string Lines(const SoakVerdict& verdict)
{
    std::ostringstream out;
    for (std::size_t i = 0; i < verdict.Broken.size() && i < 12; ++i) {
        out << verdict.Broken[i] << "\n";
    }
    out << "least pace " << verdict.LeastPace << ", longest pass " << verdict.LongestPass << " ms, free share "
        << verdict.FreeShare;
    return out.str();
}

class SeededSoak : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(SeededSoak, EveryRuleHoldsAtEveryStretch)
{
    FaultSoak soak;
    soak.Seed = GetParam();
    soak.Ms = 300000;
    const SoakVerdict verdict = RunFaultSoak(soak);
    EXPECT_TRUE(verdict.Broken.empty()) << Lines(verdict);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededSoak, ::testing::Range(1u, 13u));

struct Mix {
    const char* Name;
    Front Window;
    std::vector<FaultStep> Steps;
    std::uint32_t Ms;
};

ScheduleWorld::StationFault F(Fault kind, std::uint32_t late = 0)
{
    return {kind, late};
}

class FixedMix : public ::testing::TestWithParam<Mix> {};

TEST_P(FixedMix, EveryRuleHolds)
{
    const Mix& mix = GetParam();
    const SoakVerdict verdict = RunFaultSteps(mix.Window, mix.Steps, mix.Ms);
    EXPECT_TRUE(verdict.Broken.empty()) << mix.Name << "\n" << Lines(verdict);
}

INSTANTIATE_TEST_SUITE_P(
    Mixes, FixedMix,
    ::testing::Values(
        // A silent and a garbling station set again 8 s after the same pair was lifted,
        // the VFD status in front, then every fault lifted.
        Mix{"silent and garbling again", Front::VfdStatus,
            {{5000, 0, F(Fault::NoReply)}, {5000, 3, F(Fault::Garbage)}, {20000, -1, F(Fault::None)},
             {28000, 0, F(Fault::NoReply)}, {28000, 3, F(Fault::Garbage)}, {120000, -1, F(Fault::None)}},
            150000},
        Mix{"silent, garbling, refusing", Front::VfdStatus,
            {{5000, 0, F(Fault::NoReply)}, {5000, 1, F(Fault::Garbage)}, {5000, 2, F(Fault::Nak)},
             {5000, 3, F(Fault::Garbage)}, {120000, -1, F(Fault::None)}},
            150000},
        Mix{"silent beside a slow station", Front::VfdStatus,
            {{5000, 0, F(Fault::NoReply)}, {5000, 3, F(Fault::Late, 900)}, {90000, -1, F(Fault::None)}}, 110000},
        Mix{"silent, garbling, slow: data display", Front::DataDisplay,
            {{5000, 0, F(Fault::NoReply)}, {5000, 2, F(Fault::Garbage)}, {5000, 3, F(Fault::Late, 900)},
             {90000, -1, F(Fault::None)}},
            110000},
        Mix{"silent, garbling, slow: meters", Front::Meters,
            {{5000, 0, F(Fault::NoReply)}, {5000, 2, F(Fault::Garbage)}, {5000, 3, F(Fault::Late, 900)},
             {90000, -1, F(Fault::None)}},
            110000},
        // A station that answers late beside a silent and a garbling one is asked by the
        // polling and the window in front every 10 s: the current station in the VFD
        // status, another in the data display, and in the meters beside every fault.
        Mix{"current station slow beside silent and garbling", Front::VfdStatus,
            {{5000, 1, F(Fault::Late, 800)}, {5000, 0, F(Fault::NoReply)}, {5000, 3, F(Fault::Garbage)},
             {90000, -1, F(Fault::None)}},
            110000},
        Mix{"slow beside garbling and silent: data display", Front::DataDisplay,
            {{5000, 0, F(Fault::Late, 900)}, {5000, 2, F(Fault::Garbage)}, {5000, 3, F(Fault::NoReply)},
             {90000, -1, F(Fault::None)}},
            110000},
        Mix{"slow beside garbling, wrong station, silent: meters", Front::Meters,
            {{5000, 0, F(Fault::Garbage)}, {5000, 1, F(Fault::WrongStation)}, {5000, 2, F(Fault::NoReply)},
             {5000, 3, F(Fault::Late, 917)}, {90000, -1, F(Fault::None)}},
            110000},
        Mix{"two slow stations, the polling alone", Front::None,
            {{5000, 2, F(Fault::Late, 900)}, {5000, 3, F(Fault::Late, 900)}, {90000, -1, F(Fault::None)}}, 110000},
        // Several stations fail in the same second: no pass holds the program longer
        // than one time-out and a half, in the first seconds as after.
        Mix{"several faults at once: data display", Front::DataDisplay,
            {{5000, 0, F(Fault::NoReply)}, {5000, 2, F(Fault::Late, 900)}, {5000, 3, F(Fault::Late, 900)},
             {90000, -1, F(Fault::None)}},
            110000},
        Mix{"several faults at once: VFD status", Front::VfdStatus,
            {{5000, 0, F(Fault::NoReply)}, {5000, 2, F(Fault::Late, 900)}, {5000, 3, F(Fault::Late, 900)},
             {90000, -1, F(Fault::None)}},
            110000},
        Mix{"oscilloscope on a slow station", Front::Oscilloscope, {{5000, 0, F(Fault::Late, 800)}}, 40000},
        // The JOG held 20 s, let go and pressed again: the frequency first at each press,
        // falling after the release, 0 within 2 s of the standstill.
        Mix{"jog on a slow station", Front::TestRun, {{5000, 0, F(Fault::Late, 900)}}, 70000},
        Mix{"jog pressed on a slow station", Front::TestRun, {{0, 0, F(Fault::Late, 900)}}, 70000}),
    [](const ::testing::TestParamInfo<Mix>& info) {
        std::string name = info.param.Name;
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

}  // namespace
