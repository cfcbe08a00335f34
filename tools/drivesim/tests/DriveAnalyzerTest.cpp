// The machine analyzer of a simulated drive, driven as the analyzer run drives
// it: sampling periods, the excitation with the reported rated torque, speed
// words at full torque, and the status, hold and error endings.
#include "tools/drivesim/Analyzer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "tools/drivesim/tests/StationTest.h"

namespace drivesim {
namespace {

using std::chrono::milliseconds;

// A built-in model at another capacity (kW x 100).
StationModel AtCapacity(int capacityCode)
{
    StationModel model = BuiltinModels().front();
    model.capacityCode = capacityCode;
    return model;
}

class DriveAnalyzer : public StationTest {
protected:
    void Send(const std::string& instruction, std::uint32_t word, Clock::duration after = {})
    {
        ASSERT_EQ(Ask(instruction, Hex(word, 4), after).kind, Reply::Kind::Ack) << instruction;
    }
    std::string State(Clock::duration after) { return Ask("0700", "", after).data; }
    // One measurement to its end: stroke, torque in percent and the cycle's start.
    void Measure(int torque, int cycle, Clock::duration at)
    {
        Send("8702", 100, at);
        Send("8701", static_cast<std::uint32_t>(torque), at);
        Send("8700", 0x100u + static_cast<std::uint32_t>(cycle), at);
        ASSERT_EQ(State(at + milliseconds(700)), "0200");
    }
    // Word 0 (torque) or 1 (speed) of sample n.
    std::int16_t SampleWord(int n, std::size_t word)
    {
        const std::string data = Ask("0707", Hex(static_cast<std::uint32_t>(n), 4)).data;
        return static_cast<std::int16_t>(HexValue(data.substr(4 * word, 4)));
    }
    std::int16_t TorqueWord(int n) { return SampleWord(n, 0); }
    std::int16_t SpeedWord(int n) { return SampleWord(n, 1); }
    double RatedTorque() { return HexValue(Ask("0706").data) / 10000.0; }
    std::string StatusLine(Clock::duration after) { return Run("status 0", after); }
};

// The figures the analyzer's runs against simulated drives expect: resonance
// sqrt(K (1/Jm + 1/Jl)) at 30 Hz and anti-resonance sqrt(K/Jl) at 15 Hz.
TEST(DriveAnalyzerMachine, ResonatesAt30HzWithItsAntiResonanceAt15Hz)
{
    constexpr double kTwoPi = 2.0 * 3.14159265358979;
    EXPECT_NEAR(Analyzer::Resonance() / kTwoPi, 30.0, 0.01);
    EXPECT_NEAR(Analyzer::AntiResonance() / kTwoPi, 15.0, 0.01);
}

TEST_F(DriveAnalyzer, CyclesSampleAtTheirPeriods)
{
    EXPECT_DOUBLE_EQ(Analyzer::SamplePeriod(0), 0.00177777777);
    EXPECT_DOUBLE_EQ(Analyzer::SamplePeriod(1), 0.00355555555);
    EXPECT_DOUBLE_EQ(Analyzer::SamplePeriod(2), 0.01422222222);
    // From rest, one period of torque turns the motor as the two-inertia machine
    // answers after that long: w(t) ~ t + (Jl / Jm) sin(wr t) / wr, Jl / Jm = (wr / wa)^2 - 1.
    Add(BuiltinModels().front());
    const double wr = Analyzer::Resonance();
    const double ratio = wr * wr / (Analyzer::AntiResonance() * Analyzer::AntiResonance()) - 1.0;
    const auto answer = [&](double t) { return t + ratio * std::sin(wr * t) / wr; };
    double first[3] = {};
    for (int cycle = 0; cycle < 3; ++cycle) {
        Measure(100, cycle, std::chrono::seconds(cycle));
        EXPECT_EQ(SpeedWord(0), 0);
        first[cycle] = std::abs(SpeedWord(1));
    }
    // Friction and the shaft's damping slow the motor a little more over the
    // longest period (a period of 0.016 s would be a quarter off).
    const double tolerance[3] = {0.0, 0.05, 0.12};
    for (int cycle = 1; cycle < 3; ++cycle) {
        const double expected = answer(Analyzer::SamplePeriod(cycle)) / answer(Analyzer::SamplePeriod(0));
        EXPECT_NEAR(first[cycle] / first[0], expected, tolerance[cycle] * expected) << cycle;
    }
}

TEST_F(DriveAnalyzer, TorqueWordsTimesTheReportedRatingAreTheAppliedTorque)
{
    for (const int capacity : {10, 220, 56000}) {
        SCOPED_TRACE(capacity);
        Add(AtCapacity(capacity));
        const double rating = RatedTorque();
        EXPECT_NEAR(rating, capacity * 10.0 / (2.0 * 3.14159265358979 * 30.0), 1e-4);
        for (const int torque : {100, 30}) {
            Measure(torque, 0, {});
            int positive = 0;
            for (int n = 0; n < 256; ++n) {
                const double applied = Station().MachineAnalyzer().AppliedTorque(n);
                EXPECT_NEAR(TorqueWord(n) * rating / 2000.0, applied, 1e-9 * rating) << n;
                EXPECT_NEAR(std::abs(applied), rating * torque / 100.0, 1e-9 * rating);
                positive += applied > 0 ? 1 : 0;
            }
            EXPECT_GT(positive, 100);
            EXPECT_LT(positive, 156);
        }
    }
}

TEST_F(DriveAnalyzer, NoSpeedWordClipsAtFullTorque)
{
    std::vector<int> speeds[2];
    for (std::size_t k = 0; k < 2; ++k) {
        const int capacity = k == 0 ? 10 : 56000;  // the smallest and the largest shipped capacity
        SCOPED_TRACE(capacity);
        Add(AtCapacity(capacity));
        for (int cycle = 0; cycle < 3; ++cycle) {
            Measure(100, cycle, {});
            int largest = 0;
            for (int n = 0; n < 256; ++n) {
                const int speed = SpeedWord(n);
                speeds[k].push_back(speed);
                EXPECT_GT(speed, -32768);
                EXPECT_LT(speed, 32767);
                largest = std::max(largest, std::abs(speed));
            }
            EXPECT_GT(largest, 1000) << cycle;
        }
    }
    // The machine scales with the motor: both move alike.
    for (std::size_t n = 0; n < speeds[0].size(); ++n)
        EXPECT_NEAR(speeds[0][n], speeds[1][n], 1) << n;
}

TEST_F(DriveAnalyzer, StatusShowsTheAnalyzerAndCommandsHoldOrFailTheNextMeasurement)
{
    Add(BuiltinModels().front());
    const auto has = [&](Clock::duration at, const std::string& part) {
        const std::string status = StatusLine(at);
        EXPECT_NE(status.find(part), std::string::npos) << status;
    };
    has({}, " analyzer state 0 error 0 torque 0 stroke 0 axis 0 filter 0 stops 0 last none ending normal");

    // Held: still measuring long after its time; a stop ends it.
    ASSERT_EQ(Run("analyzer 0 hold"), "ok");
    has({}, " ending hold");
    Send("8704", 3);
    Send("8703", 1);
    Send("8702", 25);
    Send("8701", 60);
    Send("8700", 0x101);
    EXPECT_EQ(State(std::chrono::seconds(10)), "0100");
    has(std::chrono::seconds(10),
        " analyzer state 1 error 0 torque 60 stroke 25 axis 1 filter 3 stops 0 last none ending hold");
    Send("8700", 0, std::chrono::seconds(10));
    Send("8701", 100, std::chrono::seconds(10));  // the user's torque written back
    EXPECT_EQ(State(std::chrono::seconds(10)), "0000");
    has(std::chrono::seconds(10),
        " state 0 error 0 torque 100 stroke 25 axis 1 filter 3 stops 1 last stopped ending normal");
    // The one after it ends as the machine answers.
    Send("8700", 0x100, std::chrono::seconds(11));
    EXPECT_EQ(State(std::chrono::seconds(12)), "0200");
    has(std::chrono::seconds(12), " stops 1 last finished ending normal");

    // An error code for the next measurement: it measures, then ends with it.
    ASSERT_EQ(Run("analyzer 0 error 7", std::chrono::seconds(12)), "ok");
    has(std::chrono::seconds(12), " ending error 7");
    Send("8700", 0x102, std::chrono::seconds(13));
    EXPECT_EQ(State(std::chrono::seconds(13) + milliseconds(100)), "0100");
    EXPECT_EQ(State(std::chrono::seconds(14)), "0307");
    has(std::chrono::seconds(14),
        " state 3 error 7 torque 100 stroke 25 axis 1 filter 3 stops 1 last error ending normal");
    Send("8700", 0, std::chrono::seconds(14));
    EXPECT_EQ(State(std::chrono::seconds(14)), "0000");
    // Given while one runs, it ends that one.
    Send("8700", 0x100, std::chrono::seconds(15));
    ASSERT_EQ(Run("analyzer 0 error 5", std::chrono::seconds(15) + milliseconds(100)), "ok");
    EXPECT_EQ(State(std::chrono::seconds(16)), "0305");
    // A hold lifted while measuring lets it finish.
    ASSERT_EQ(Run("analyzer 0 hold", std::chrono::seconds(16)), "ok");
    Send("8700", 0x100, std::chrono::seconds(17));
    ASSERT_EQ(Run("analyzer 0 normal", std::chrono::seconds(18)), "ok");
    EXPECT_EQ(State(std::chrono::seconds(18)), "0200");

    for (const char* bad :
         {"analyzer 0 error 0", "analyzer 0 error 256", "analyzer 0 error", "analyzer 0 error x", "analyzer 0 hold 1",
          "analyzer 0 bogus", "analyzer 0", "analyzer 9 hold", "analyzer all hold"})
        EXPECT_EQ(Run(bad, std::chrono::seconds(18)).rfind("error", 0), 0u) << bad;
    has(std::chrono::seconds(18), " ending normal");
}

}  // namespace
}  // namespace drivesim
