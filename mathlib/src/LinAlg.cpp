// Inverse and eigenvalues through LAPACK, on one column-major copy each.
#include "Calls.h"
#include "Lapack.h"
#include "Matrix.h"
#include "Record.h"
#include "plantfit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace plantfit {

namespace {

// The values column by column (value (i, j) at i + j*n) as LAPACK reads them;
// complex arrays as (real, imaginary) pairs.
std::vector<double> toColumnMajor(const Array& A)
{
    const std::size_t n = static_cast<std::size_t>(A.rows);
    const std::size_t m = static_cast<std::size_t>(A.cols);
    const std::size_t width = A.complex ? 2 : 1;
    std::vector<double> column(width * n * m);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < m; ++j) {
            column[width * (i + j * n)] = A.re[i * m + j];
            if (A.complex)
                column[width * (i + j * n) + 1] = A.im[i * m + j];
        }
    }
    return column;
}

// The n x m array of A's kind whose value (i, j) is the column-major element
// i + j*n of a.
Array fromColumnMajor(const std::vector<double>& a, std::int32_t n, std::int32_t m, bool complex)
{
    const std::size_t width = complex ? 2 : 1;
    Array result = Array::filled(n, m, complex);
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        for (std::size_t j = 0; j < static_cast<std::size_t>(m); ++j) {
            result.re[i * m + j] = a[width * (i + j * n)];
            if (complex)
                result.im[i * m + j] = a[width * (i + j * n) + 1];
        }
    }
    return result;
}

// LU factors of the column-major a (DGETRF/ZGETRF), then the inverse in
// their place (DGETRI/ZGETRI); false when a is singular.
bool invertInPlace(std::vector<double>& a, int n, bool complex)
{
    std::vector<int> pivots(static_cast<std::size_t>(n));
    int info = 0;
    (complex ? zgetrf_ : dgetrf_)(&n, &n, a.data(), &n, pivots.data(), &info);
    if (info != 0)
        return false;
    const std::size_t width = complex ? 2 : 1;
    auto getri = complex ? zgetri_ : dgetri_;
    double size[2] = {};
    const int query = -1;
    getri(&n, a.data(), &n, pivots.data(), size, &query, &info);
    const int lwork = std::max(n, static_cast<int>(size[0]));
    std::vector<double> work(width * static_cast<std::size_t>(lwork));
    getri(&n, a.data(), &n, pivots.data(), work.data(), &lwork, &info);
    return info == 0;
}

std::int32_t squareCheck(const Array& A, Array& out)
{
    if (A.isError()) {
        out = Array::error(A.status());
        return A.status();
    }
    return A.rows == A.cols ? 0 : 2;
}

}  // namespace

std::int32_t invArray(const Array& A, Array& out)
{
    if (const std::int32_t status = squareCheck(A, out); status != 0)
        return status;
    std::vector<double> a = toColumnMajor(A);
    if (!invertInPlace(a, A.rows, A.complex))
        return 16;
    out = fromColumnMajor(a, A.rows, A.cols, A.complex);
    return 0;
}

std::int32_t eigArray(const Array& A, Array& out)
{
    if (const std::int32_t status = squareCheck(A, out); status != 0)
        return status;
    if (A.complex)
        return 256;
    // The balancing step of DGEEV stops the whole program on a value that is
    // not a number, so such a matrix is refused as a failed computation here.
    if (!std::all_of(A.re.begin(), A.re.end(), [](double v) { return std::isfinite(v); }))
        return 16;
    const int n = A.rows;
    std::vector<double> a = toColumnMajor(A);
    Array values = Array::filled(n, 1, true);
    std::vector<double> work(3 * static_cast<std::size_t>(n));
    const int lwork = 3 * n;
    const int one = 1;
    double unused = 0.0;
    int info = 0;
    dgeev_("N", "N", &n, a.data(), &n, values.re.data(), values.im.data(), &unused, &one, &unused, &one, work.data(),
           &lwork, &info, 1, 1);
    if (info != 0)
        return 16;
    out = std::move(values);
    return 0;
}

}  // namespace plantfit

extern "C" {

int32_t inv(double* out, const double* A)
{
    return plantfit::unaryCall(out, A, plantfit::invArray);
}

int32_t eig(double* out, const double* A)
{
    return plantfit::unaryCall(out, A, plantfit::eigArray);
}

}  // extern "C"
