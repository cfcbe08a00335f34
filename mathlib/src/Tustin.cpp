// The bilinear (Tustin) conversion between s-plane and z-plane transfer
// functions, without frequency prewarping.
#include "Polynomial.h"
#include "Record.h"
#include "plantfit.h"

#include <algorithm>

namespace plantfit {

namespace {

// Substitutes the ratio u/v of two first-order factors (ascending powers) into
// the polynomial c (descending, c[0] the highest power n) and clears the
// denominator v^n: the result is sum_j c[n-j] u^j v^(n-j), descending.
std::vector<double> substitute(const std::vector<double>& c, const double u[2], const double v[2])
{
    const std::size_t n = c.size() - 1;
    std::vector<double> result{c[n]};
    std::vector<double> power{1.0};
    for (std::size_t j = 1; j <= n; ++j) {
        multiplyFactor(power, u[0], u[1]);
        multiplyFactor(result, v[0], v[1]);
        for (std::size_t m = 0; m <= j; ++m)
            result[m] += c[n - j] * power[m];
    }
    std::reverse(result.begin(), result.end());
    return result;
}

void writeRow(double* rec, const std::vector<double>& values)
{
    rec[0] = 1.0;
    rec[1] = static_cast<double>(values.size());
    std::copy(values.begin(), values.end(), rec + 2);
}

// Both conversions: check the pair, substitute, normalise the denominator.
std::int32_t convert(const double* num, const double* den, const double u[2], const double v[2], double* numOut,
                     double* denOut)
{
    Array a;
    Array b;
    std::int32_t status = load(num, a);
    if (status == 0)
        status = load(den, b);
    if (status == 0 && (a.complex || b.complex || a.rows != 1 || b.rows != 1 || a.cols != b.cols))
        status = 8;
    if (status != 0) {
        errorArray(denOut, status);
        return errorArray(numOut, status);
    }
    const std::size_t room = a.count() + 2;
    clearArray(numOut, room);
    clearArray(denOut, room);
    std::vector<double> top = substitute(a.re, u, v);
    std::vector<double> bottom = substitute(b.re, u, v);
    const double lead = bottom[0];
    if (lead == 0.0) {
        errorArray(denOut, 100);
        return errorArray(numOut, 100);
    }
    for (double& value : top)
        value /= lead;
    for (double& value : bottom)
        value /= lead;
    writeRow(numOut, top);
    writeRow(denOut, bottom);
    return 0;
}

}  // namespace

}  // namespace plantfit

extern "C" {

int32_t c2d(const double* num, const double* den, double T, double* numd, double* dend)
{
    const double u[2] = {-2.0, 2.0};
    const double v[2] = {T, T};
    return plantfit::guarded(numd, [&] { return plantfit::convert(num, den, u, v, numd, dend); });
}

int32_t d2c(const double* numd, const double* dend, double T, double* num, double* den)
{
    const double u[2] = {2.0, T};
    const double v[2] = {2.0, -T};
    return plantfit::guarded(num, [&] { return plantfit::convert(numd, dend, u, v, num, den); });
}

}  // extern "C"
