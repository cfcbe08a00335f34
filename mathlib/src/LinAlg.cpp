// Inverse and eigenvalues through LAPACK, with column-major copies in and out.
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
    const int n = A.rows;
    const std::size_t width = A.complex ? 2 : 1;
    std::vector<int> pivots(static_cast<std::size_t>(n));
    std::vector<double> a = toColumnMajor(A);
    std::vector<double> x(width * static_cast<std::size_t>(n) * n, 0.0);
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
        x[width * (i + i * n)] = 1.0;
    int info = 0;
    if (A.complex)
        zgesv_(&n, &n, a.data(), &n, pivots.data(), x.data(), &n, &info);
    else
        dgesv_(&n, &n, a.data(), &n, pivots.data(), x.data(), &n, &info);
    if (info != 0)
        return 16;
    Array result = Array::filled(n, n, A.complex);
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        for (std::size_t j = 0; j < static_cast<std::size_t>(n); ++j) {
            result.re[i * n + j] = x[width * (i + j * n)];
            if (A.complex)
                result.im[i * n + j] = x[width * (i + j * n) + 1];
        }
    }
    out = std::move(result);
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
