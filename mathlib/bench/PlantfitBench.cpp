// Timings of the heaviest calls at the largest sizes a record holds, on inputs
// that side_by_side.py hands to plantfit and to numpy/scipy for a comparison.
#include "plantfit.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using Record = std::vector<double>;

// A deterministic value in [-0.5, 0.5) that numpy reproduces.
double hashed(double t)
{
    // The large factor pushes the sine's low digits into the fraction, which scatters neighbouring
    // t. The fraction lies in [0, 1) and is then shifted down by 0.5.
    const double v = std::sin(t * 12.9898) * 43758.5453;
    return v - std::floor(v) - 0.5;
}

Record row(const std::vector<double>& values)
{
    // A record starts with its row and column counts, followed by the values, so data begins at
    // index 2.
    Record r{1.0, static_cast<double>(values.size())};
    r.insert(r.end(), values.begin(), values.end());
    return r;
}

Record squareMatrix(int n)
{
    Record a{static_cast<double>(n), static_cast<double>(n)};
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            a.push_back(std::sin(0.7 * (i * n + j + 1)) + (i == j ? 2.0 : 0.0));
    return a;
}

// Product of ten second-order factors s^2 + 2 zeta w s + w^2, w = base * 1.5^k.
Record order20(double base)
{
    Record p = row({1.0});
    for (int k = 0; k < 10; ++k) {
        const double w = base * std::pow(1.5, k);
        const Record factor = row({1.0, 2.0 * 0.1 * w, w * w});
        // Multiplying by a quadratic adds two coefficients: the record grows from 3 doubles to 5,
        // and after ten factors to 23, which is the header and 21 coefficients.
        Record next(p.size() + 2);
        conv(p.data(), factor.data(), next.data());
        p = next;
    }
    return p;
}

void BM_fft16384(benchmark::State& state)
{
    std::vector<double> x(16384);
    for (std::size_t t = 0; t < x.size(); ++t)
        x[t] = std::sin(0.01 * t) + 0.5 * std::cos(0.37 * t + 0.2) + hashed(t);
    const Record in = row(x);
    // The header and five values for each sample.
    Record out(2 + 5 * 16384);
    for (auto _ : state)
        benchmark::DoNotOptimize(fft(out.data(), in.data(), 0.001));
}

void BM_arx25x25on16384(benchmark::State& state)
{
    const std::size_t n = 16384;
    std::vector<double> u(n);
    std::vector<double> y(n, 0.0);
    for (std::size_t t = 0; t < n; ++t) {
        u[t] = hashed(static_cast<double>(t));
        // The noise draws its arguments from 100000 upwards, beyond the range used for u, so it
        // does not repeat the input's values. The recursion below needs y in ascending order of t.
        y[t] = u[t] + 0.01 * hashed(t + 100000.0);
        if (t >= 1)
            y[t] += 1.5 * y[t - 1] + 0.5 * u[t - 1];
        if (t >= 2)
            y[t] -= 0.7 * y[t - 2];
    }
    const Record out = row(y);
    const Record in = row(u);
    // Two rows of 26, since order 25 has 26 coefficients.
    Record model(2 + 2 * 26);
    for (auto _ : state)
        benchmark::DoNotOptimize(arx(model.data(), out.data(), in.data(), 25, 25));
}

void BM_bodeOrder20on1000(benchmark::State& state)
{
    // Different bases keep numerator and denominator from being the same polynomial.
    Record num = order20(12.0);
    Record den = order20(10.0);
    Record out(2 + 3 * 1000);
    for (auto _ : state)
        benchmark::DoNotOptimize(bode(out.data(), num.data(), den.data(), -1, 4, 1000));
}

void BM_inv180(benchmark::State& state)
{
    const Record a = squareMatrix(180);
    // Inputs and result buffers are set up outside the loop, so only the call itself is timed;
    // DoNotOptimize keeps its result in use.
    Record out(2 + 180 * 180);
    for (auto _ : state)
        benchmark::DoNotOptimize(inv(out.data(), a.data()));
}

void BM_eig180(benchmark::State& state)
{
    const Record a = squareMatrix(180);
    Record out(2 + 2 * 180);
    for (auto _ : state)
        benchmark::DoNotOptimize(eig(out.data(), a.data()));
}

}  // namespace

BENCHMARK(BM_fft16384)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_arx25x25on16384)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_bodeOrder20on1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_inv180)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_eig180)->Unit(benchmark::kMillisecond);
// Defines main, so an executable can contain this line only once; AnalyzerBench.cpp registers its
// benchmark without it.
BENCHMARK_MAIN();
