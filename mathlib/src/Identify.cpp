// Least-squares identification: the ARX model through its normal equations,
// and the general fit (X X^T)^-1 X Y.
#include "Lapack.h"
#include "Matrix.h"
#include "Record.h"
#include "plantfit.h"

#include <algorithm>

namespace plantfit {

namespace {

// The sum of a[t] * b[t] for t < n, in eight interleaved partial sums so
// that the products stream without waiting on one running total.
double dot(const double* a, const double* b, std::size_t n)
{
    constexpr std::size_t kLanes = 8;
    double partial[kLanes] = {};
    std::size_t t = 0;
    for (; t + kLanes <= n; t += kLanes)
        for (std::size_t l = 0; l < kLanes; ++l)
            partial[l] += a[t + l] * b[t + l];
    double tail = 0.0;
    for (; t < n; ++t)
        tail += a[t] * b[t];
    return ((partial[0] + partial[4]) + (partial[1] + partial[5])) +
           ((partial[2] + partial[6]) + (partial[3] + partial[7])) + tail;
}

// The ARX regression of output y on input u: theta = [a_1 .. a_na, b_0 .. b_(nb-1)].
// Over t = lag ... N-1 each regressor is a run of consecutive samples: -y(t-1-i)
// for i < na, then u(t-i+na).
std::int32_t solveArx(const std::vector<double>& y, const std::vector<double>& u, int na, int nb, std::size_t lag,
                      std::vector<double>& theta)
{
    const int p = na + nb;
    const std::size_t width = static_cast<std::size_t>(p);
    const std::size_t ys = static_cast<std::size_t>(na);
    const std::size_t rows = y.size() - lag;
    auto run = [&](std::size_t i) { return i < ys ? y.data() + lag - 1 - i : u.data() + lag - (i - ys); };
    auto sign = [&](std::size_t i) { return i < ys ? -1.0 : 1.0; };
    std::vector<double> M(width * width, 0.0);
    theta.assign(width, 0.0);
    for (std::size_t i = 0; i < width; ++i) {
        for (std::size_t j = i; j < width; ++j) {
            const double sum = sign(i) * sign(j) * dot(run(i), run(j), rows);
            M[i + j * width] = sum;
            M[j + i * width] = sum;
        }
        theta[i] = sign(i) * dot(run(i), y.data() + lag, rows);
    }
    std::vector<int> pivots(width);
    const int one = 1;
    int info = 0;
    dgesv_(&p, &one, M.data(), &p, pivots.data(), theta.data(), &p, &info);
    return info == 0 ? 0 : 16;
}

std::int32_t arxModel(const double* y, const double* u, std::int32_t na, std::int32_t nb, Array& out)
{
    Array output;
    Array input;
    if (loadReal(y, output, 100) != 0 || loadReal(u, input, 100) != 0)
        return 100;
    if (!output.isVector())
        return 101;
    if (!input.isVector())
        return 102;
    if (output.count() != input.count())
        return 128;
    if (na < 0 || nb < 0 || std::int64_t{na} + nb < 1)
        return 100;
    const std::int64_t lag = std::max<std::int64_t>(na, std::int64_t{nb} - 1);
    if (static_cast<std::int64_t>(output.count()) < lag)
        return 128;
    const std::int64_t p = std::int64_t{na} + nb;
    if (p * p > kCapacity)
        return 512;
    std::vector<double> theta;
    if (const std::int32_t status = solveArx(output.re, input.re, na, nb, static_cast<std::size_t>(lag), theta);
        status != 0)
        return status;
    const auto width = static_cast<std::size_t>(lag + 1);
    Array model = Array::filled(2, static_cast<std::int32_t>(width), false);
    std::copy(theta.begin() + na, theta.end(), model.re.begin());
    model.re[width] = 1.0;
    std::copy(theta.begin(), theta.begin() + na, model.re.begin() + static_cast<std::ptrdiff_t>(width) + 1);
    out = std::move(model);
    return 0;
}

}  // namespace

}  // namespace plantfit

extern "C" {

int32_t arx(double* out, const double* y, const double* u, int32_t na, int32_t nb)
{
    return plantfit::guarded(out, [&] {
        plantfit::Array model;
        return plantfit::finish(out, plantfit::arxModel(y, u, na, nb, model), model);
    });
}

int32_t jcff(double* out, const double* X, const double* Y)
{
    return plantfit::guarded(nullptr, [&] {
        plantfit::Array x;
        plantfit::Array y;
        if (plantfit::loadReal(X, x, 100) != 0 || plantfit::loadReal(Y, y, 100) != 0)
            return plantfit::errorArray(out, 100);
        plantfit::Array xt;
        plantfit::Array s;
        plantfit::Array sInv;
        plantfit::Array w;
        plantfit::Array result;
        // Each step leaves an error array behind on failure, which the next passes on.
        auto run = [](std::int32_t status, plantfit::Array& a) {
            if (status != 0)
                a = plantfit::Array::error(status);
            return status;
        };
        std::int32_t total = run(plantfit::transposeArray(x, xt), xt);
        total += run(plantfit::multArrays(x, xt, s), s);
        total += run(plantfit::invArray(s, sInv), sInv);
        total += run(plantfit::multArrays(sInv, x, w), w);
        const std::int32_t last = plantfit::multArrays(w, y, result);
        plantfit::finish(out, last, result);
        return total + last;
    });
}

}  // extern "C"
