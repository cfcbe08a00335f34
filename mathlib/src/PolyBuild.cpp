// Building polynomials: from roots, as the product of two, and the in-place
// product with a first-order factor.
#include "Polynomial.h"
#include "Record.h"
#include "plantfit.h"

#include <algorithm>

namespace plantfit {

namespace {

// The first `count` real parts of an operand of conv: the empty record counts
// no coefficients, an error record passes its status on.
std::int32_t convOperand(const double* rec, std::vector<double>& values)
{
    Shape shape;
    const std::int32_t status = checkHeader(rec, shape);
    if (status != 0 || shape.error)
        return status;
    values.assign(rec + 2, rec + 2 + shape.cols);
    return 0;
}

}  // namespace

}  // namespace plantfit

extern "C" {

// Starts from the constant 1 and multiplies by (s - z) for one root after another, carrying real
// and imaginary parts separately. The output needs k + 3 values: two for the header and k + 1
// coefficients, highest power first.
int32_t poly(const double* r, double* out)
{
    return plantfit::guarded(out, [&] {
        plantfit::Shape shape;
        const std::int32_t status = plantfit::checkHeader(r, shape);
        if (status != 0 && !shape.error)
            return plantfit::errorArray(out, status);
        const auto k = static_cast<std::size_t>(shape.count());
        plantfit::clearArray(out, k + 3);
        std::vector<double> re{1.0};
        std::vector<double> im{0.0};
        re.reserve(k + 1);
        im.reserve(k + 1);
        for (std::size_t j = 0; j < k; ++j) {
            const double zr = r[2 + j];
            const double zi = shape.complex ? r[2 + k + j] : 0.0;
            re.push_back(0.0);
            im.push_back(0.0);
            // Runs downwards so that entry m - 1 still holds the coefficient from before this
            // root. For the roots 2 and 3, the list 1, -2, 0 becomes 1, -5, 6. Entry 0 is left
            // alone and stays 1.
            for (std::size_t m = j + 1; m >= 1; --m) {
                re[m] -= zr * re[m - 1] - zi * im[m - 1];
                im[m] -= zr * im[m - 1] + zi * re[m - 1];
            }
        }
        out[0] = 1.0;
        out[1] = static_cast<double>(k + 1);
        // The imaginary parts are dropped, so the result is the full polynomial only when complex
        // roots come in conjugate pairs.
        std::copy(re.begin(), re.end(), out + 2);
        return 0;
    });
}

int32_t conv(const double* a, const double* b, double* out)
{
    return plantfit::guarded(out, [&] {
        std::vector<double> first;
        std::vector<double> second;
        std::int32_t status = plantfit::convOperand(a, first);
        if (status == 0)
            status = plantfit::convOperand(b, second);
        if (status != 0)
            return plantfit::errorArray(out, status);
        // Both operands have been copied by now, and only then is the product written to out.
        // Lists of 3 and 2 coefficients give 4.
        const std::vector<double> product = plantfit::convolve(first, second);
        out[0] = 1.0;
        out[1] = static_cast<double>(product.size());
        std::copy(product.begin(), product.end(), out + 2);
        return 0;
    });
}

// Replaces the first k coefficients of P by their product with the two leading values of F. The
// result has k + 1 coefficients, so P needs room for k + 3 values.
int32_t polmult(double* P, const double* F, int32_t k)
{
    if (k < 2)
        return 4;
    return plantfit::guarded(nullptr, [&] {
        plantfit::Array p;
        plantfit::Array f;
        std::int32_t status = plantfit::load(P, p);
        if (status == 0)
            status = plantfit::load(F, f);
        if (status != 0)
            return status;
        // These checks must precede the copy of k values and the access to f.re[1]. Returning here
        // leaves P as it was, since P is written only after the product is complete.
        if (p.complex || f.complex || p.count() < static_cast<std::size_t>(k) || f.count() < 2)
            return 4;
        std::vector<double> c(p.re.begin(), p.re.begin() + k);
        plantfit::multiplyFactor(c, f.re[0], f.re[1]);
        P[0] = 1.0;
        P[1] = static_cast<double>(c.size());
        std::copy(c.begin(), c.end(), P + 2);
        return 0;
    });
}

}  // extern "C"

extern "C" int32_t mfilter(double w, int32_t a, int32_t b, double* N, double* D)
{
    return plantfit::guarded(N, [&] {
        // Widened before subtracting, because the difference of two 32-bit values may not fit into
        // 32 bits.
        const std::int64_t d = std::int64_t{a} - b;
        const std::int64_t order = d < 0 ? -d : d;
        // The longer record takes order + 1 coefficients and two header values, which together
        // must fit the capacity.
        if (order + 3 > plantfit::kCapacity) {
            plantfit::errorArray(D, 512);
            return plantfit::errorArray(N, 512);
        }
        std::vector<double> factor{1.0};
        double constant = 1.0;
        for (std::int64_t k = 0; k < order; ++k) {
            plantfit::multiplyFactor(factor, 1.0, w);
            constant *= w;
        }
        // With w = 2, a = 3 and b = 1, d is 2: N receives the coefficients 1, 4, 4 and D the
        // constant 4, so N / D is 1 at s = 0. A negative d swaps the two roles.
        double* const polynomial = d >= 0 ? N : D;
        double* const scale = d >= 0 ? D : N;
        plantfit::clearArray(polynomial, factor.size() + 2);
        plantfit::clearArray(scale, 3);
        polynomial[0] = 1.0;
        polynomial[1] = static_cast<double>(factor.size());
        std::copy(factor.begin(), factor.end(), polynomial + 2);
        scale[0] = 1.0;
        scale[1] = 1.0;
        scale[2] = constant;
        return 0;
    });
}
