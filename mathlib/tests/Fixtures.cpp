// Record builders, the reference file reader and the comparisons.
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

namespace plantfit_test {

// Builds, unpacks and compares the flat arrays of doubles that the library functions exchange. A
// record holds rows and columns, then the values; negative dimensions mark a complex record, whose
// real parts all precede the imaginary ones. Tests fill inputs with the builders, hand out
// NaN-filled room for results, and read those back through realPart and imagPart. The comparison
// helpers and the reference lookup report through GoogleTest, so they belong inside a running
// test.
Record real(int rows, int cols, const std::vector<double>& values)
{
    Record r{static_cast<double>(rows), static_cast<double>(cols)};
    r.insert(r.end(), values.begin(), values.end());
    return r;
}

Record complexRecord(int rows, int cols, const std::vector<double>& re, const std::vector<double>& im)
{
    Record r{static_cast<double>(-rows), static_cast<double>(-cols)};
    r.insert(r.end(), re.begin(), re.end());
    r.insert(r.end(), im.begin(), im.end());
    return r;
}

Record room(std::size_t n)
{
    // NaN equals nothing, itself included, so an element the library did not write fails a
    // comparison, and isnan can prove that a buffer was left alone.
    return Record(n, std::numeric_limits<double>::quiet_NaN());
}

Record row(const std::vector<double>& values)
{
    return real(1, static_cast<int>(values.size()), values);
}

std::vector<double> polyMul(const std::vector<std::vector<double>>& factors)
{
    std::vector<double> product{1.0};
    for (const auto& f : factors) {
        // Multiplying polynomials is a convolution: degrees add, so the length is the sum of both
        // minus 1. {1, 1} and {1, 2} give {1, 3, 2}. An empty list of factors leaves the constant
        // 1.
        std::vector<double> next(product.size() + f.size() - 1, 0.0);
        for (std::size_t i = 0; i < product.size(); ++i)
            for (std::size_t j = 0; j < f.size(); ++j)
                next[i + j] += product[i] * f[j];
        product = next;
    }
    return product;
}

double gainDb(const std::vector<double>& num, const std::vector<double>& den, double w)
{
    const auto at = [w](const std::vector<double>& p) {
        // Horner's scheme at s = jw, which needs the highest power first. 100/(s + 100) at 12.57
        // rad/s gives -0.068 dB.
        std::complex<double> v = 0.0;
        for (const double c : p)
            v = v * std::complex<double>(0.0, w) + c;
        return v;
    };
    return 20.0 * std::log10(std::abs(at(num) / at(den)));
}

std::vector<double> sequence(std::size_t count, std::uint64_t seed)
{
    std::vector<double> values(count);
    for (double& v : values) {
        // A linear congruential generator modulo 2^31 repeats the same values for a seed on every
        // platform. Reduced seeds stay below 2^31, so the product fits 64 bits; results lie in
        // [-0.5, 0.5).
        seed = (1103515245 * seed + 12345) % 2147483648;
        v = static_cast<double>(seed) / 2147483648.0 - 0.5;
    }
    return values;
}

namespace {

std::size_t valueCount(const Record& r)
{
    // The signs only mark complex data and are dropped. An error record starts with 0 and
    // therefore counts as empty.
    return static_cast<std::size_t>(std::fabs(r[0]) * std::fabs(r[1]));
}

}  // namespace

std::vector<double> realPart(const Record& r)
{
    return {r.begin() + 2, r.begin() + 2 + static_cast<std::ptrdiff_t>(valueCount(r))};
}

std::vector<double> imagPart(const Record& r)
{
    const auto n = static_cast<std::ptrdiff_t>(valueCount(r));
    if (r[0] >= 0)
        return std::vector<double>(static_cast<std::size_t>(n), 0.0);
    return {r.begin() + 2 + n, r.begin() + 2 + 2 * n};
}

const std::vector<double>& reference(const std::string& name)
{
    // The file is read once, on first use, and kept for the whole run, so returned references stay
    // valid. If it can't be opened the table is empty and each lookup reports its name.
    static const std::map<std::string, std::vector<double>> table = [] {
        std::map<std::string, std::vector<double>> lines;
        const char* source = std::getenv("KELDARE_SOURCE_DIR");
        std::ifstream file(std::string(source != nullptr ? source : ".") + "/mathlib/tests/reference.txt");
        std::string line;
        while (std::getline(file, line)) {
            if (line.empty() || line[0] == '#')
                continue;
            std::istringstream in(line);
            std::string key;
            in >> key;
            // Values are appended, so a key that occurs on several lines collects them all in file
            // order.
            std::vector<double>& values = lines[key];
            for (double v = 0; in >> v;)
                values.push_back(v);
        }
        return lines;
    }();
    static const std::vector<double> none;
    const auto it = table.find(name);
    EXPECT_NE(it, table.end()) << "no reference " << name;
    return it == table.end() ? none : it->second;
}

void expectNear(const std::vector<double>& actual, const std::vector<double>& expected, double tol)
{
    ASSERT_EQ(actual.size(), expected.size());
    // The tolerance is relative for expected values above 1 and absolute below: with 1e-9, an
    // expected 200 allows 2e-7 and an expected 0 allows 1e-9.
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tol * std::max(1.0, std::fabs(expected[i]))) << "at " << i;
}

void expectSameRoots(const std::vector<double>& re, const std::vector<double>& im, const std::vector<double>& refRe,
                     const std::vector<double>& refIm, double tol)
{
    ASSERT_EQ(re.size(), refRe.size());
    std::vector<bool> used(refRe.size(), false);
    for (std::size_t i = 0; i < re.size(); ++i) {
        std::size_t best = refRe.size();
        double bestDistance = 0.0;
        for (std::size_t j = 0; j < refRe.size(); ++j) {
            const double d = std::hypot(re[i] - refRe[j], im[i] - refIm[j]);
            // Each root takes the nearest reference still free, so order does not matter and a
            // double root needs two entries. best equal to the size means none has been chosen
            // yet.
            if (!used[j] && (best == refRe.size() || d < bestDistance)) {
                best = j;
                bestDistance = d;
            }
        }
        ASSERT_LT(best, refRe.size());
        used[best] = true;
        EXPECT_LE(bestDistance, tol * std::max(1.0, std::hypot(refRe[best], refIm[best])))
            << "root " << re[i] << " + j" << im[i];
    }
}

}  // namespace plantfit_test
