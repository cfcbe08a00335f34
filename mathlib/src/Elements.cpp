// Root sorting and the natural-frequency and damping tables: cf_sort,
// tfc_elem, tfd_elem.
#include "Elements.h"

#include "Polynomial.h"
#include "Record.h"
#include "Scalar.h"
#include "ZPlane.h"
#include "plantfit.h"

#include <cmath>
#include <utility>

namespace plantfit {

namespace {

// Finds the roots of a polynomial, orders them and derives a natural frequency and a damping ratio
// from each. The continuous and the discrete path both end in this function, which sorts first and
// then fills omega and zeta, so that index k means the same root in all three. A failed root
// finding travels on as an error array with omega and zeta empty, and storeElements writes that
// state out as well.
RootElements elementsOf(const Array& roots)
{
    RootElements e;
    e.roots = sortRoots(roots);
    if (e.roots.isError())
        return e;
    for (std::size_t k = 0; k < e.roots.count(); ++k) {
        e.omega.push_back(cabsVal(e.roots.re[k], e.roots.imag(k)));
        // Left-half-plane roots get a positive ratio: -1 + 1.732j has magnitude 2 and angle 120
        // degrees, hence 0.5.
        e.zeta.push_back(-std::cos(cangleVal(e.roots.re[k], e.roots.imag(k))));
    }
    return e;
}

void storeColumn(double* rec, const std::vector<double>& values)
{
    // Two extra places hold the row and column counts; with no values the record ends up as the
    // header 0, 1.
    clearArray(rec, values.size() + 2);
    rec[0] = static_cast<double>(values.size());
    rec[1] = 1.0;
    std::copy(values.begin(), values.end(), rec + 2);
}

}  // namespace

Array sortRoots(const Array& z)
{
    Array sorted = z;
    if (sorted.isError())
        return sorted;
    const std::size_t n = sorted.count();
    std::vector<double> key(n);
    for (std::size_t k = 0; k < n; ++k) {
        key[k] = cabsVal(sorted.re[k], sorted.imag(k));
        // The key's sign only marks a negative imaginary part; comparisons of size go through
        // fabs.
        if (sorted.imag(k) < 0.0)
            key[k] = -key[k];
    }
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            const double a = std::fabs(key[i]);
            const double b = std::fabs(key[j]);
            // Roots 3, -1+2j, -1-2j have keys 3, 2.236, -2.236 and end as -1-2j, -1+2j, 3. Key and
            // value must be swapped together, or later passes would compare the wrong roots.
            if (a > b || (a == b && key[j] < 0.0)) {
                std::swap(key[i], key[j]);
                std::swap(sorted.re[i], sorted.re[j]);
                if (sorted.complex)
                    std::swap(sorted.im[i], sorted.im[j]);
            }
        }
    }
    return sorted;
}

RootElements continuousElements(double* p)
{
    Array roots;
    if (const std::int32_t status = rootsOf(p, roots); status != 0)
        roots = Array::error(status);
    return elementsOf(roots);
}

RootElements discreteElements(double* p, double T)
{
    Array roots;
    if (const std::int32_t status = rootsOf(p, roots); status != 0)
        return elementsOf(Array::error(status));
    for (std::size_t k = 0; k < roots.count(); ++k) {
        double x = roots.re[k];
        const double y = roots.im[k];
        // Only exactly real roots are folded, so -0.5 enters the mapping as 0.5. Sorting has to
        // wait until after the mapping, because order and frequency refer to the s-plane values.
        if (y == 0.0 && x < 0.0)
            x = -x;
        zToS(x, y, T, roots.re[k], roots.im[k]);
    }
    return elementsOf(roots);
}

void storeElements(const RootElements& e, double* roots, double* omega, double* zeta)
{
    clearArray(roots, e.roots.size());
    store(roots, e.roots);
    storeColumn(omega, e.omega);
    storeColumn(zeta, e.zeta);
}

}  // namespace plantfit

extern "C" {

int32_t cf_sort(const double* z, double* out)
{
    return plantfit::guarded(out, [&] {
        plantfit::Shape shape;
        const std::int32_t status = plantfit::passErrorRecord(z, out, shape);
        if (status < 0)
            return 0;
        plantfit::Array roots;
        if (status != 0 || plantfit::load(z, roots) != 0)
            return plantfit::errorArray(out, status);
        plantfit::clearArray(out, roots.size());
        plantfit::store(out, plantfit::sortRoots(roots));
        return 0;
    });
}

int32_t tfc_elem(double* num, double* den, double* Z, double* P, double* WZ, double* WP, double* ZZ, double* ZP)
{
    return plantfit::guarded(nullptr, [&] {
        // The result is 0 even when root finding fails; the caller sees the failure only in the
        // record Z or P.
        plantfit::storeElements(plantfit::continuousElements(num), Z, WZ, ZZ);
        plantfit::storeElements(plantfit::continuousElements(den), P, WP, ZP);
        return 0;
    });
}

int32_t tfd_elem(double* num, double* den, double T, double* Z, double* P, double* WZ, double* WP, double* ZZ,
                 double* ZP)
{
    return plantfit::guarded(nullptr, [&] {
        plantfit::storeElements(plantfit::discreteElements(num, T), Z, WZ, ZZ);
        plantfit::storeElements(plantfit::discreteElements(den, T), P, WP, ZP);
        return 0;
    });
}

}  // extern "C"
