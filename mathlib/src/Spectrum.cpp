// The spectrum of a sampled signal (direct up to 256 samples, the fast
// transform of a power of two beyond), its direct inverse and the circular
// cross-correlation.
#include "Fourier.h"
#include "Record.h"
#include "Scalar.h"
#include "plantfit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plantfit {

namespace {

// Inclusive limit: 256 samples still take the direct path, while 257 take the fast one and are cut
// back to 256.
constexpr std::size_t kDirectLimit = 256;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Rows 0 to 2 of the 5 x n spectrum from its rows 3 and 4. A mirrored
// spectrum (X_(n-k) the conjugate of X_k) takes the upper half of its gains
// from the lower half.
void writeRows(double* row, std::size_t n, double T, bool mirrored)
{
    // Mirrored lengths are powers of two, so n = 512 computes bins 0 to 256 and copies the other
    // 255.
    const std::size_t computed = mirrored ? n / 2 + 1 : n;
    for (std::size_t k = 0; k < computed; ++k)
        row[k] = cdbVal(row[3 * n + k], row[4 * n + k]);
    // Bin k takes the gain of bin n - k, which the loop above has already filled: for n = 512, bin
    // 257 copies bin 255 and bin 511 copies bin 1.
    for (std::size_t k = computed; k < n; ++k)
        row[k] = row[n - k];
    // Bin spacing in rad/s: 256 samples at T = 0.001 give 2 pi / 0.256, about 24.54.
    const double spacing = kTwoPi / (static_cast<double>(n) * T);
    for (std::size_t k = 0; k < n; ++k) {
        row[n + k] = 0.0;
        row[2 * n + k] = static_cast<double>(k + 1) * spacing;
    }
}

}  // namespace

}  // namespace plantfit

extern "C" {

int32_t fft(double* out, const double* x, double T)
{
    return plantfit::guarded(nullptr, [&] {
        plantfit::Shape shape;
        // A refused signal returns 100 before anything is written to out. Only the first
        // shape.cols values are read below, so a record of several rows is transformed by its
        // first row.
        if (plantfit::checkHeader(x, shape) != 0 || shape.rows == 0 || shape.complex)
            return 100;
        std::size_t n = static_cast<std::size_t>(shape.cols);
        std::size_t bits = 0;
        if (n > plantfit::kDirectLimit) {
            // Finds the largest power of two not above n: 1000 samples give bits = 9 and n = 512,
            // and the remaining 488 samples are ignored.
            while ((std::size_t{2} << bits) <= n)
                ++bits;
            n = std::size_t{1} << bits;
        }
        double* row = out + 2;
        // bits is still 0 only on the direct path, because a length above 256 gives at least 8.
        // The same test tells writeRows whether the spectrum is mirrored.
        if (bits == 0) {
            const plantfit::Spectrum X =
                plantfit::directTransform({std::vector<double>(x + 2, x + 2 + n), std::vector<double>(n, 0.0)}, -1.0);
            std::copy(X.re.begin(), X.re.end(), row + 3 * n);
            std::copy(X.im.begin(), X.im.end(), row + 4 * n);
        } else {
            plantfit::realTransform(x + 2, bits, row + 3 * n, row + 4 * n);
        }
        out[0] = 5.0;
        out[1] = static_cast<double>(n);
        // Must follow the transform, since the gains are computed from rows 3 and 4. The caller's
        // buffer needs 2 + 5n values.
        plantfit::writeRows(row, n, T, bits != 0);
        return 0;
    });
}

int32_t ifft(double* out, double* X)
{
    return plantfit::guarded(out, [&] {
        std::int64_t rows = 0;
        std::int64_t cols = 0;
        if (!plantfit::readCounts(X, rows, cols))
            return plantfit::errorArray(out, 100);
        // Tested before checkHeader so that an empty record answers 100 and echoes its column
        // count. An error record such as {0, 77} has a positive second value and goes on to
        // checkHeader.
        if (cols <= 0) {
            out[0] = 0.0;
            out[1] = static_cast<double>(cols);
            return 100;
        }
        plantfit::Shape shape;
        if (const std::int32_t status = plantfit::checkHeader(X, shape); status != 0)
            return plantfit::errorArray(out, status);
        if (shape.rows < 2)
            return plantfit::errorArray(out, 100);
        // Changes the caller's record to a two-row header. Row 0 is taken as the real part and row
        // 1 as the imaginary part, whereas fft leaves these parts in rows 3 and 4, so its output
        // can't be passed on unchanged.
        X[0] = 2.0;
        const auto n = static_cast<std::size_t>(cols);
        // Both rows are copied before out is written, so the results can't overwrite input that is
        // still needed.
        const plantfit::Spectrum spectrum{std::vector<double>(X + 2, X + 2 + n),
                                          std::vector<double>(X + 2 + n, X + 2 + 2 * n)};
        const plantfit::Spectrum x = plantfit::directTransform(spectrum, 1.0);
        out[0] = 2.0;
        out[1] = static_cast<double>(n);
        for (std::size_t i = 0; i < n; ++i) {
            out[2 + i] = x.re[i] / static_cast<double>(n);
            out[2 + n + i] = x.im[i] / static_cast<double>(n);
        }
        return 0;
    });
}

int32_t correl(double* out, const double* x, const double* y)
{
    return plantfit::guarded(out, [&] {
        plantfit::Array a;
        plantfit::Array b;
        if (plantfit::loadReal(x, a, 100) != 0 || plantfit::loadReal(y, b, 100) != 0)
            return plantfit::errorArray(out, 100);
        // The shorter signal sets the length, and with it the wrap-around of the circular shift.
        const auto n = static_cast<std::size_t>(std::min(a.cols, b.cols));
        out[0] = 1.0;
        out[1] = static_cast<double>(n);
        for (std::size_t i = 0; i < n; ++i) {
            double sum = 0.0;
            // Shifts b by i samples against a. For a = {1, 2} and b = {3, 4}, shift 0 sums to 11
            // and shift 1 to 10, stored as 5.5 and 5.
            for (std::size_t j = 0; j < n; ++j)
                sum += a.re[j] * b.re[(i + j) % n];
            out[2 + i] = sum / static_cast<double>(n);
        }
        return 0;
    });
}

}  // extern "C"
