// A run's three analyzer measurements of a simulated drive, scaled as the
// analyzer run scales them, identify the drive's machine: the math library finds
// its resonance and anti-resonance.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "plantfit.h"
#include "tools/drivesim/Drive.h"
#include "tools/drivesim/tests/StationTest.h"

namespace drivesim {
namespace {

using Record = std::vector<double>;

// An array of n NaNs for the library to fill. NaN carries through arithmetic, so an element left
// unwritten but used later spoils the result, where a zero might pass.
Record Room(std::size_t n)
{
    return Record(n, std::numeric_limits<double>::quiet_NaN());
}

// Indexed by step. Each record holds 1 and the sample count 256, then the samples, so sample n is
// at index n + 2.
struct Measurements {
    Record torque[3];
    Record speed[3];
};

// The three steps of a run with torque input 50 %: filter, torque and cycle per
// step, the rated torque read when a step is done, and the samples scaled to
// N m and rad/s.
Measurements Measure(const StationModel& model)
{
    // The drive sees only this variable as its time; adding a second to it completes a step
    // without any real waiting.
    auto now = Clock::now();
    Drive drive(model, now);
    const auto send = [&](const char* instruction, std::uint32_t word) {
        EXPECT_EQ(drive.Handle(Long(instruction, Hex(word, 4)), now).kind, Reply::Kind::Ack) << instruction;
    };
    send("8703", 0);
    send("8702", 100);
    struct Step {
        std::uint32_t filter;
        std::uint32_t torque;
    };
    const Step steps[3] = {{1, 50}, {3, 30}, {10, 20}};
    Measurements run;
    for (std::uint32_t s = 0; s < 3; ++s) {
        send("8704", steps[s].filter);
        send("8701", steps[s].torque);
        // The three steps are started with 0100, 0101 and 0102: the step number is in the low
        // byte.
        send("8700", 0x100 + s);
        now += std::chrono::seconds(1);
        // The samples are read only after this state has been checked, and the clock must have
        // been moved on first.
        EXPECT_EQ(drive.Handle(Long("0700"), now).data, "0200");
        const double rating = HexValue(drive.Handle(Long("0706"), now).data) / 10000.0;
        run.torque[s] = {1.0, 256.0};
        run.speed[s] = {1.0, 256.0};
        for (std::uint32_t n = 0; n < 256; ++n) {
            const std::string data = drive.Handle(Long("0707", Hex(n, 4)), now).data;
            // The reply packs two 16-bit words, torque first, then speed. The cast restores the
            // sign: FFFF becomes -1.
            const auto torque = static_cast<std::int16_t>(HexValue(data.substr(0, 4)));
            const auto speed = static_cast<std::int16_t>(HexValue(data.substr(4, 4)));
            // A raw 2000 stands for the rated torque: 1000 at a rating of 0.7 gives 0.35 N m.
            run.torque[s].push_back(torque * rating / 2000.0);
            // Raw speed counts tenths of a revolution per minute: 600 is 60 r/min, or about 6.28
            // rad/s.
            run.speed[s].push_back(speed * 2.0 * 3.14159265358979 / 10.0 / 60.0);
        }
    }
    send("8700", 0);
    return run;
}

// The parameter is the capacity code in kW x 100, so 10, 220 and 56000 mean 0.1, 2.2 and 560 kW.
class AnalyzerIdentification : public testing::TestWithParam<int> {};

TEST_P(AnalyzerIdentification, FindsTheMachinesResonanceAndAntiResonance)
{
    StationModel model = BuiltinModels().front();
    model.capacityCode = GetParam();
    Measurements run = Measure(model);
    const int32_t orders[5] = {1, 3, 15, 20, 25};
    // As in the records, 1 and the number of values come first, here 4.
    Record zeta = {1.0, 4.0, 0.3, 0.045, 0.045, 0.045};
    Record omega = {1.0, 4.0, 0.05, 0.15, 0.15, 0.15};
    // The lengths go with the orders above: 28, 23 and 18 are 25, 20 and 15 plus 3, and 48 is 25 +
    // 20 + 3.
    Record numL = Room(28), denL = Room(28), numM = Room(23), denM = Room(23), numH = Room(18), denH = Room(18);
    Record numLM = Room(48), denLM = Room(48), numF = Room(64), denF = Room(64), numD = Room(65), denD = Room(65);
    Record gain(303, 0.0), phase(303, 0.0), freq(303, 0.0);
    double peak = 0.0;
    // The following calls work on the arrays and the peak filled here, so a failure ends the test
    // at once.
    ASSERT_EQ(mch_anlz1(run.torque[0].data(), run.speed[0].data(), run.torque[1].data(), run.speed[1].data(),
                        run.torque[2].data(), run.speed[2].data(), zeta.data(), omega.data(), 10.0, orders, 300, &peak,
                        numL.data(), denL.data(), numM.data(), denM.data(), numH.data(), denH.data(), numLM.data(),
                        denLM.data()),
              0);
    ASSERT_EQ(mch_anlz2(numL.data(), denL.data(), numM.data(), denM.data(), numH.data(), denH.data(), numLM.data(),
                        denLM.data(), zeta.data(), omega.data(), orders, numF.data(), denF.data()),
              0);
    double period = 0.0, resonance = 0.0, antiResonance = 0.0, inertia = 0.0, loop = 0.0;
    static_cast<void>(mch_anlz3(numF.data(), denF.data(), zeta.data(), omega.data(), 10.0, orders, 300, peak,
                                numD.data(), denD.data(), &period, gain.data(), phase.data(), freq.data(), &resonance,
                                &antiResonance, &inertia, &loop));
    // Both results start at 0, so a value the library leaves untouched falls outside the 10 %
    // tolerance. The expected frequencies take no capacity, so they are the same for each
    // parameter.
    EXPECT_NEAR(resonance, Analyzer::Resonance(), 0.1 * Analyzer::Resonance());
    EXPECT_NEAR(antiResonance, Analyzer::AntiResonance(), 0.1 * Analyzer::AntiResonance());
}

// The smallest shipped capacity, the built-in one and the largest (kW x 100).
INSTANTIATE_TEST_SUITE_P(Capacities, AnalyzerIdentification, testing::Values(10, 220, 56000));

}  // namespace
}  // namespace drivesim
