// Record builders, reference values (computed by gen_reference.py) and
// comparisons shared by the plantfit tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plantfit_test {

using Record = std::vector<double>;

[[nodiscard]] Record real(int rows, int cols, const std::vector<double>& values);
[[nodiscard]] Record complexRecord(int rows, int cols, const std::vector<double>& re, const std::vector<double>& im);
// A caller-sized output of exactly n doubles, filled with NaN so that stale
// values show.
[[nodiscard]] Record room(std::size_t n);
// A 1 x n polynomial record.
[[nodiscard]] Record row(const std::vector<double>& values);
// The product of polynomials (coefficients highest power first).
[[nodiscard]] std::vector<double> polyMul(const std::vector<std::vector<double>>& factors);
// Gain in dB of num(jw)/den(jw).
[[nodiscard]] double gainDb(const std::vector<double>& num, const std::vector<double>& den, double w);
// The first value block (real parts) and the second (imaginary parts) as the
// header declares them.
[[nodiscard]] std::vector<double> realPart(const Record& r);
[[nodiscard]] std::vector<double> imagPart(const Record& r);
// count values of the linear congruential sequence of gen_reference.py from
// seed, each in [-0.5, 0.5): the same doubles on both sides.
[[nodiscard]] std::vector<double> sequence(std::size_t count, std::uint64_t seed);
// One line of the reference file.
[[nodiscard]] const std::vector<double>& reference(const std::string& name);

// Element-wise |a - e| <= tol * max(1, |e|).
void expectNear(const std::vector<double>& actual, const std::vector<double>& expected, double tol);
// Two lists of complex values equal as multisets (matched greedily).
void expectSameRoots(const std::vector<double>& re, const std::vector<double>& im, const std::vector<double>& refRe,
                     const std::vector<double>& refIm, double tol);

}  // namespace plantfit_test
