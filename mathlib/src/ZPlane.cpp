// z-plane to s-plane mapping and root tables: ztos, z2s, zfz.
#include "ZPlane.h"

#include "Polynomial.h"
#include "Record.h"
#include "Scalar.h"
#include "plantfit.h"

#include <cmath>
#include <utility>

namespace plantfit {

namespace {

// Exchange sort into ascending order of one row. Whole columns are swapped, so the four values of
// a root stay together; the table must therefore have four rows. The work grows with the square of
// the column count, which suits the small number of roots of a polynomial.
void sortColumns(Array& table, std::size_t keyRow)
{
    const std::size_t m = static_cast<std::size_t>(table.cols);
    for (std::size_t j = 0; j < m; ++j) {
        for (std::size_t i = j + 1; i < m; ++i) {
            if (table.re[keyRow * m + i] < table.re[keyRow * m + j]) {
                for (std::size_t row = 0; row < 4; ++row)
                    std::swap(table.re[row * m + i], table.re[row * m + j]);
            }
        }
    }
}

}  // namespace

void zToS(double x, double y, double T, double& sr, double& si)
{
    // The logarithm of 0 is minus infinity, so the origin is mapped to 0 explicitly.
    if (x == 0.0 && y == 0.0) {
        sr = 0.0;
        si = 0.0;
        return;
    }
    // The magnitude gives the real part and the angle the imaginary part, which stays within pi /
    // T either way. For z = 0.5 and T = 0.1 the result is about -6.93 with no imaginary part.
    sr = std::log(std::sqrt(x * x + y * y)) / T;
    si = cangleVal(x, y) / T;
}

std::int32_t rootTable(double* p, double T, std::int32_t key, Array& table)
{
    Shape shape;
    // A period of exactly 0 answers 111 along with the bad records and keys, before rootsOf is
    // given p.
    if (checkHeader(p, shape) != 0 || shape.rows != 1 || shape.complex || T == 0.0 || key < 0 || key > 2)
        return 111;
    Array roots;
    if (rootsOf(p, roots) != 0)
        return 201;
    // Only a negative or NaN period gets this far. It is refused after rootsOf, so p may already
    // have been normalised.
    if (!(T > 0.0))
        return 202;
    const std::size_t m = roots.count();
    table = Array::filled(4, static_cast<std::int32_t>(m), false);
    for (std::size_t k = 0; k < m; ++k) {
        double sr = 0.0;
        double si = 0.0;
        zToS(roots.re[k], roots.im[k], T, sr, si);
        const double omega = cabsVal(sr, si);
        table.re[k] = sr;
        table.re[m + k] = si;
        table.re[2 * m + k] = omega;
        // Damping ratio: s = -3 + 4j has magnitude 5 and damping 0.6. The root z = 1 maps to s =
        // 0, where the ratio has no value and 0 is stored.
        table.re[3 * m + k] = omega != 0.0 ? -sr / omega : 0.0;
    }
    // Indexed by key, which was checked above to lie between 0 and 2.
    const std::size_t keyRows[] = {2, 3, 0};
    sortColumns(table, keyRows[key]);
    return 0;
}

}  // namespace plantfit

extern "C" {

int32_t ztos(double* out, const double* z, double T)
{
    plantfit::Shape shape;
    // Real records are refused too, because the imaginary half is read below.
    if (plantfit::checkHeader(z, shape) != 0 || shape.rows == 0 || !shape.complex || !(T > 0.0))
        return 100;
    const auto n = static_cast<std::size_t>(shape.count());
    out[0] = z[0];
    out[1] = z[1];
    for (std::size_t k = 0; k < n; ++k)
        plantfit::zToS(z[2 + k], z[2 + n + k], T, out[2 + k], out[2 + n + k]);
    return 0;
}

int32_t z2s(double* s1, double* s2, double* w, const double* z, double T)
{
    plantfit::Shape shape;
    const std::int32_t status = plantfit::checkHeader(z, shape);
    // An error record is let through: its header is copied to both outputs and the call returns 0.
    // Other bad headers are turned into error records in s1 and s2.
    if (status != 0 && !shape.error) {
        plantfit::errorArray(s2, status);
        return plantfit::errorArray(s1, status);
    }
    s1[0] = s2[0] = z[0];
    s1[1] = s2[1] = z[1];
    // A real record gets only its header copied; w is not written.
    if (!shape.complex)
        return 0;
    const auto n = static_cast<std::size_t>(shape.count());
    for (std::size_t k = 0; k < n; ++k) {
        const double x = z[2 + k];
        const double y = z[2 + n + k];
        double re = 0.0;
        double im = plantfit::cangleVal(x, y);
        // The origin keeps re = 0, and cangleVal also returns 0 for it.
        if (x != 0.0 || y != 0.0)
            re = std::log(std::sqrt(y * y + x * x));
        re /= T;
        im /= T;
        s1[2 + k] = s2[2 + k] = re;
        s1[2 + n + k] = s2[2 + n + k] = im;
        // One magnitude per root, written from index 0 with no record header.
        w[k] = std::sqrt(re * re + im * im);
    }
    return 0;
}

int32_t zfz(double* out, double* p, double T, int32_t key)
{
    return plantfit::guarded(nullptr, [&] {
        plantfit::Array table;
        const std::int32_t status = plantfit::rootTable(p, T, key, table);
        // The table is stored only on success, so a failure returns its code with out unchanged.
        return status == 0 ? plantfit::store(out, table) : status;
    });
}

}  // extern "C"
