// Polynomial evaluation (at points and as a ratio) and roots by the companion
// matrix.
#include "Polynomial.h"

#include "Matrix.h"
#include "Record.h"
#include "Scalar.h"
#include "plantfit.h"

namespace plantfit {

namespace {

struct Value {
    double re = 0.0;
    double im = 0.0;
};

// Horner's rule in real arithmetic at the real point u, over the coefficients
// first, first + step, ... (real and imaginary parts alike).
Value realHorner(const Array& p, std::size_t first, std::size_t step, double u)
{
    Value v;
    for (std::size_t k = first; k < p.count(); k += step) {
        v.re = v.re * u + p.re[k];
        v.im = v.im * u + p.imag(k);
    }
    return v;
}

// p at the point xr + j xi. On the real axis and on the imaginary axis the
// evaluation stays in real arithmetic: the even powers of j w are (-w^2)^m
// and the odd ones j w (-w^2)^m, so p(j w) = E + j w O with E and O
// polynomials in -w^2. Elsewhere Horner's rule in complex arithmetic.
Value valueAt(const Array& p, double xr, double xi)
{
    const std::size_t n = p.count();
    if (xi == 0.0)
        return realHorner(p, 0, 1, xr);
    if (xr == 0.0) {
        const double u = -(xi * xi);
        const Value even = realHorner(p, (n - 1) % 2, 2, u);
        const Value odd = realHorner(p, n % 2, 2, u);
        return {even.re - xi * odd.im, even.im + xi * odd.re};
    }
    Value v;
    for (std::size_t k = 0; k < n; ++k) {
        const double re = v.re * xr - v.im * xi + p.re[k];
        v.im = v.re * xi + v.im * xr + p.imag(k);
        v.re = re;
    }
    return v;
}

}  // namespace

std::int32_t polyvalArrays(const Array& p, const Array& x, Array& out)
{
    const std::size_t m = x.count();
    Array values;
    if (const std::int32_t status = makeZeros(1, static_cast<std::int64_t>(m), p.complex || x.complex, values);
        status != 0)
        return status;
    // The polynomial is no longer than a column of the points' kind may be.
    if (!fits(static_cast<std::int64_t>(p.count()), 1, x.complex))
        return 512;
    for (std::size_t i = 0; i < m; ++i) {
        const Value v = valueAt(p, x.re[i], x.imag(i));
        values.re[i] = v.re;
        if (values.complex)
            values.im[i] = v.im;
    }
    out = std::move(values);
    return 0;
}

std::int32_t rationalvalOf(double* num, double* den, const Array& x, Array& out)
{
    if (!x.isVector())
        return 100;
    const std::size_t m = x.count();
    if (2 * static_cast<std::int64_t>(m) + 2 > kCapacity)
        return 101;
    Array numerator;
    Array denominator;
    Array N;
    Array D;
    std::int32_t status = polyCheck(num, numerator);
    if (status == 0)
        status = polyvalArrays(numerator, x, N);
    if (status == 0)
        status = polyCheck(den, denominator);
    if (status == 0)
        status = polyvalArrays(denominator, x, D);
    if (status != 0)
        return status;
    Array ratio = Array::filled(1, static_cast<std::int32_t>(m), N.complex || D.complex);
    for (std::size_t i = 0; i < m; ++i) {
        if (D.complex) {
            if (cabsVal(D.re[i], D.im[i]) != 0.0)
                cdiv(N.re[i], N.imag(i), D.re[i], D.im[i], ratio.re[i], ratio.im[i]);
        } else if (D.re[i] != 0.0) {
            ratio.re[i] = N.re[i] / D.re[i];
            if (N.complex)
                ratio.im[i] = N.im[i] / D.re[i];
        }
    }
    out = std::move(ratio);
    return 0;
}

std::int32_t rootsOf(double* p, Array& out)
{
    Array poly;
    if (const std::int32_t status = polyCheck(p, poly); status != 0)
        return status;
    const std::int32_t n = poly.cols;
    if (n < 2)
        return 32;
    Array companion;
    if (const std::int32_t status = makeZeros(n - 1, n - 1, poly.complex, companion); status != 0)
        return status;
    for (std::size_t k = 0; k + 1 < static_cast<std::size_t>(n); ++k) {
        if (poly.complex) {
            double re = 0.0;
            double im = 0.0;
            cdiv(poly.re[k + 1], poly.im[k + 1], poly.re[0], poly.im[0], re, im);
            companion.re[k] = -re;
            companion.im[k] = -im;
        } else {
            companion.re[k] = -poly.re[k + 1] / poly.re[0];
        }
    }
    for (std::size_t i = 1; i + 1 < static_cast<std::size_t>(n); ++i)
        companion.re[i * (n - 1) + i - 1] = 1.0;
    return eigArray(companion, out);
}

void multiplyFactor(std::vector<double>& c, double f0, double f1)
{
    const std::size_t k = c.size();
    c.push_back(f1 * c[k - 1]);
    for (std::size_t m = k - 1; m > 0; --m)
        c[m] = f0 * c[m] + f1 * c[m - 1];
    c[0] = f0 * c[0];
}

std::vector<double> convolve(const std::vector<double>& a, const std::vector<double>& b)
{
    if (a.empty() || b.empty())
        return {};
    std::vector<double> product(a.size() + b.size() - 1, 0.0);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            product[i + j] += a[i] * b[j];
    return product;
}

}  // namespace plantfit

extern "C" {

int32_t polyval(double* out, double* p, double* x)
{
    return plantfit::guarded(out, [&] {
        plantfit::Array poly;
        plantfit::Array points;
        plantfit::Array values;
        std::int32_t status = plantfit::polyCheck(p, poly);
        if (status == 0)
            status = plantfit::vectorCheck(x, points);
        if (status == 0)
            status = plantfit::polyvalArrays(poly, points, values);
        return plantfit::finish(out, status, values);
    });
}

int32_t rationalval(double* out, double* num, double* den, double* x)
{
    return plantfit::guarded(out, [&] {
        plantfit::Array points;
        plantfit::Array values;
        if (plantfit::vectorCheck(x, points) != 0)
            return plantfit::errorArray(out, 100);
        return plantfit::finish(out, plantfit::rationalvalOf(num, den, points, values), values);
    });
}

int32_t roots(double* out, double* p)
{
    return plantfit::guarded(out, [&] {
        plantfit::Array values;
        return plantfit::finish(out, plantfit::rootsOf(p, values), values);
    });
}

}  // extern "C"
