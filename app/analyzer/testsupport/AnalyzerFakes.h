// Recording stand-ins for the drive and the math library of an analyzer run: each call
// is logged as a line; the drive answers by a script and the math writes every output
// to the full room the library states, so a record sized too small shows under ASan.
#pragma once

#include "app/analyzer/AnalyzerDrive.h"
#include "app/analyzer/AnalyzerMath.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <utility>
#include <string>
#include <vector>

// Plays the drive's side of a run. Each override builds a text line and passes it to Call, which
// records it and asks `fault` for the result; the axis number is ignored and never logged. A start
// with code 1 opens the next step, and the status and data answers depend on that step, so a test
// sets the public fields first and reads `log` and `dataReads` afterwards.
class FakeAnalyzerDrive final : public AnalyzerDrive {
public:
    std::vector<std::string> log;
    // Status polls answering "oscillating" before the step's final state.
    int pollsPerStep = 2;
    // The state reported once the polls are used up; `finalError` is handed out only together with
    // it.
    std::int16_t finalState = 2;
    std::int16_t finalError = 0;
    std::int32_t rating = 20000;
    // The result of a logged call ("Start 0 0"), 0 unless the script says otherwise;
    // `step` counts the starts sent (1 to 3).
    std::function<std::uint32_t(const std::string& call, int step)> fault;

    std::uint32_t SetAxisDirection(int, int mode) override { return Call("Axis " + std::to_string(mode)); }
    std::uint32_t SetStrokeLimit(int, int stroke) override { return Call("Stroke " + std::to_string(stroke)); }
    std::uint32_t SetFilterTime(int, int filter) override { return Call("Filter " + std::to_string(filter)); }
    std::uint32_t SetTorque(int, int torque) override { return Call("Torque " + std::to_string(torque)); }
    // Only code 1 begins a step. The counters move before Call, so `fault` sees the first start as
    // step 1, and calls made before it as step 0.
    std::uint32_t Start(int, int code, int cycle) override
    {
        if (code == 1) {
            ++step_;
            polls_ = 0;
        }
        return Call("Start " + std::to_string(code) + " " + std::to_string(cycle));
    }
    std::uint32_t GetStatus(int, std::int16_t& state, std::int16_t& error) override
    {
        const std::uint32_t result = Call("Status");
        if (result == 0) {
            // With pollsPerStep 2 the first and second polls answer 1 and the third answers
            // finalState. A poll that fails by script is not counted and leaves both outputs
            // untouched.
            state = ++polls_ > pollsPerStep ? finalState : 1;
            error = state == finalState ? finalError : 0;
        }
        return result;
    }
    std::uint32_t GetRatingTorque(int, std::int32_t& torque) override
    {
        const std::uint32_t result = Call("Rating");
        if (result == 0) {
            torque = rating;
        }
        return result;
    }
    std::uint32_t GetData(int, int index, std::int16_t& torque, std::int16_t& speed) override
    {
        const std::uint32_t result = Call("Data " + std::to_string(index), false);
        if (result == 0) {
            // Torque differs from step to step while speed does not: sample 100 of step 3 reads
            // 300 and -100. Mixed-up steps therefore show in the torque record.
            torque = static_cast<std::int16_t>(index * step_);
            speed = static_cast<std::int16_t>(-index);
        }
        return result;
    }

    // The log without the data reads, which are counted instead.
    int dataReads = 0;

private:
    // Data reads skip the log but still reach `fault`, so a script can fail "Data 5" as well.
    // `dataReads` counts failed reads too. With no script set, the result is 0.
    std::uint32_t Call(const std::string& call, bool logged = true)
    {
        if (logged) {
            log.push_back(call);
        } else {
            ++dataReads;
        }
        return fault ? fault(call, step_) : 0;
    }
    int step_ = 0;
    int polls_ = 0;
};

// Answers the four math calls with made-up numbers, logging the name of each with some of its
// arguments. Records are flat arrays: rows, columns, then the values from index 2. The outputs
// belong to the caller and must have the room worked out from `orders` or `n`.
class FakeAnalyzerMath final : public AnalyzerMath {
public:
    std::vector<std::string> log;
    std::int32_t anlz1Result = 0;
    std::int32_t anlz2Result = 0;
    std::int32_t bodeResult = 0;
    // What the first torque and speed records held (1 x 256 header, two values).
    std::vector<double> firstInputs;

    // Fills a record to its whole room: a 1 x (room - 2) polynomial.
    static void Fill(double* record, int room)
    {
        // For a room of 5 this writes 1, 3, 2, 3, 4: the header and three values, each equal to
        // its own index.
        record[0] = 1.0;
        record[1] = room - 2;
        for (int i = 2; i < room; ++i) {
            record[i] = i;
        }
    }

    std::int32_t Anlz1(const double* t1, const double* s1, const double*, const double*, const double*,
                       const double*, const double* tolZeta, const double* tolOmega, double x,
                       const std::int32_t* orders, std::int32_t n, double* gmax, double* numL, double* denL,
                       double* numM, double* denM, double* numH, double* denH, double* numLM, double* denLM) override
    {
        // The chosen entries of `orders`, `tolZeta` and `tolOmega` show whether the arrays arrive
        // in the right order. std::to_string writes the tolerances with six decimals, while `x` is
        // cut to a whole number.
        log.push_back("mch_anlz1 " + std::to_string(orders[4]) + " " + std::to_string(n) + " " +
                      std::to_string(static_cast<int>(x)) + " " + std::to_string(tolZeta[2]) + " " +
                      std::to_string(tolOmega[5]));
        // Index 2 + 10 is the eleventh value after the header, so both records need at least 13
        // elements.
        firstInputs = {t1[0], t1[1], t1[2 + 10], s1[0], s1[1], s1[2 + 10]};
        *gmax = 3.0;
        // A polynomial of order k has k + 1 coefficients, and the header adds two: order 4 needs
        // 7. The product of two polynomials has the sum of their orders, hence `lm`.
        const int l = orders[4] + 3, m = orders[3] + 3, h = orders[2] + 3, lm = orders[3] + orders[4] + 3;
        for (auto [record, room] : std::initializer_list<std::pair<double*, int>>{{numL, l}, {denL, l}, {numM, m}, {denM, m}, {numH, h}, {denH, h},
                                    {numLM, lm}, {denLM, lm}}) {
            Fill(record, room);
        }
        return anlz1Result;
    }
    std::int32_t Anlz2(const double*, const double*, const double*, const double*, const double*, const double*,
                       const double*, const double*, const double*, const double*, const std::int32_t* orders,
                       double* numF, double* denF) override
    {
        log.push_back("mch_anlz2");
        // One more than a polynomial of the summed orders needs: orders 2, 3 and 4 give 13, not
        // 12.
        const int room = orders[2] + orders[3] + orders[4] + 4;
        Fill(numF, room);
        Fill(denF, room);
        return anlz2Result;
    }
    std::int32_t Anlz3(const double*, const double*, const double*, const double*, double, const std::int32_t* orders,
                       std::int32_t n, double gmax, double* numD, double* denD, double* T, double* gain,
                       double* phase, double* omega, double* resonance, double* antiResonance, double* inertia,
                       double* loopGain) override
    {
        // Anlz1 sets gmax to 3, so this line ends in 3 when the caller hands that value on.
        log.push_back("mch_anlz3 " + std::to_string(static_cast<int>(gmax)));
        // Room for two orders above the sum, one more than in Anlz2.
        const int room = orders[2] + orders[3] + orders[4] + 5;
        Fill(numD, room);
        Fill(denD, room);
        for (double* block : {gain, phase, omega}) {
            Fill(block, n + 2);
        }
        *T = 0.00177777777;
        *resonance = 2.0 * std::numbers::pi * 35.0;
        *antiResonance = 2.0 * std::numbers::pi * 21.0;
        *inertia = 1.0;
        *loopGain = 1.0;
        // A fixed 1, unlike the other calls, whose results a test can set and which start at 0.
        // The resonances set above are angular: 35 and 21 Hz times 2 pi.
        return 1;
    }
    std::int32_t Bode(const double*, const double*, const double*, const double*, const double*, const double*,
                      const std::int32_t*, std::int32_t n, double* gain, double* phase, double* omega) override
    {
        log.push_back("dbode_cmp " + std::to_string(n));
        for (double* block : {gain, phase, omega}) {
            block[0] = 1.0;
            block[1] = n;
        }
        for (int k = 0; k < n; ++k) {
            // Spaced evenly on a logarithmic axis from 0.1 Hz at k = 0 to 0.1 * 2000 = 200 Hz at k
            // = n - 1, so n must be at least 2. Omega is stored in radians per second.
            const double f = 0.1 * std::pow(2000.0, k / (n - 1.0));
            omega[2 + k] = 2.0 * std::numbers::pi * f;
            // Simple ramps make each point recognisable: k = 10 has gain -10 and phase -5.
            gain[2 + k] = -k;
            phase[2 + k] = -0.5 * k;
        }
        return bodeResult;
    }
};
