// Discrete Fourier transform (direct up to 256 samples, radix-2 beyond), its
// direct inverse and the circular cross-correlation.
#include "Record.h"
#include "Scalar.h"
#include "plantfit.h"

#include <cmath>
#include <numbers>

namespace plantfit {

namespace {

constexpr std::size_t kDirectLimit = 256;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

struct Spectrum {
    std::vector<double> re;
    std::vector<double> im;
};

// e^(sign j 2 pi m / n) for m = 0 ... n - 1.
Spectrum turns(std::size_t n, double sign)
{
    Spectrum w{std::vector<double>(n), std::vector<double>(n)};
    for (std::size_t m = 0; m < n; ++m) {
        w.re[m] = std::cos(kTwoPi * static_cast<double>(m) / static_cast<double>(n));
        w.im[m] = sign * std::sin(kTwoPi * static_cast<double>(m) / static_cast<double>(n));
    }
    return w;
}

// X_k = sum_m x_m w^(m k) over all n values, with w the table of turns.
Spectrum directTransform(const Spectrum& x, const Spectrum& w)
{
    const std::size_t n = x.re.size();
    Spectrum X{std::vector<double>(n, 0.0), std::vector<double>(n, 0.0)};
    for (std::size_t k = 0; k < n; ++k) {
        for (std::size_t m = 0; m < n; ++m) {
            const std::size_t t = (m * k) % n;
            X.re[k] += x.re[m] * w.re[t] - x.im[m] * w.im[t];
            X.im[k] += x.re[m] * w.im[t] + x.im[m] * w.re[t];
        }
    }
    return X;
}

std::size_t reverseBits(std::size_t k, std::size_t bits)
{
    std::size_t r = 0;
    for (std::size_t b = 0; b < bits; ++b, k >>= 1)
        r = (r << 1) | (k & 1);
    return r;
}

// Radix-2 decimation in frequency over N = 2^bits samples, read back in
// bit-reversed order.
Spectrum radix2Transform(Spectrum v, std::size_t bits)
{
    const std::size_t N = v.re.size();
    const Spectrum w = turns(N, -1.0);
    for (std::size_t h = N / 2; h >= 1; h /= 2) {
        const std::size_t stride = N / (2 * h);
        for (std::size_t block = 0; block < N; block += 2 * h) {
            for (std::size_t p = 0; p < h; ++p) {
                const std::size_t i = block + p;
                const double dr = v.re[i] - v.re[i + h];
                const double di = v.im[i] - v.im[i + h];
                v.re[i] += v.re[i + h];
                v.im[i] += v.im[i + h];
                const std::size_t t = p * stride;
                v.re[i + h] = dr * w.re[t] - di * w.im[t];
                v.im[i + h] = dr * w.im[t] + di * w.re[t];
            }
        }
    }
    Spectrum X{std::vector<double>(N), std::vector<double>(N)};
    for (std::size_t k = 0; k < N; ++k) {
        X.re[k] = v.re[reverseBits(k, bits)];
        X.im[k] = v.im[reverseBits(k, bits)];
    }
    return X;
}

}  // namespace

}  // namespace plantfit

extern "C" {

int32_t fft(double* out, const double* x, double T)
{
    return plantfit::guarded(nullptr, [&] {
        plantfit::Shape shape;
        if (plantfit::checkHeader(x, shape) != 0 || shape.rows == 0 || shape.complex)
            return 100;
        std::size_t n = static_cast<std::size_t>(shape.cols);
        std::size_t bits = 0;
        if (n > plantfit::kDirectLimit) {
            while ((std::size_t{2} << bits) <= n)
                ++bits;
            n = std::size_t{1} << bits;
        }
        plantfit::Spectrum samples{std::vector<double>(x + 2, x + 2 + n), std::vector<double>(n, 0.0)};
        const plantfit::Spectrum X = bits == 0 ? plantfit::directTransform(samples, plantfit::turns(n, -1.0))
                                               : plantfit::radix2Transform(std::move(samples), bits);
        out[0] = 5.0;
        out[1] = static_cast<double>(n);
        double* row = out + 2;
        for (std::size_t k = 0; k < n; ++k) {
            row[k] = 20.0 * std::log10(plantfit::cabsVal(X.re[k], X.im[k]));
            row[n + k] = 0.0;
            row[2 * n + k] = static_cast<double>(k + 1) * plantfit::kTwoPi / (static_cast<double>(n) * T);
            row[3 * n + k] = X.re[k];
            row[4 * n + k] = X.im[k];
        }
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
        X[0] = 2.0;
        const auto n = static_cast<std::size_t>(cols);
        const plantfit::Spectrum spectrum{std::vector<double>(X + 2, X + 2 + n),
                                          std::vector<double>(X + 2 + n, X + 2 + 2 * n)};
        const plantfit::Spectrum x = plantfit::directTransform(spectrum, plantfit::turns(n, 1.0));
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
        const auto n = static_cast<std::size_t>(std::min(a.cols, b.cols));
        out[0] = 1.0;
        out[1] = static_cast<double>(n);
        for (std::size_t i = 0; i < n; ++i) {
            double sum = 0.0;
            for (std::size_t j = 0; j < n; ++j)
                sum += a.re[j] * b.re[(i + j) % n];
            out[2 + i] = sum / static_cast<double>(n);
        }
        return 0;
    });
}

}  // extern "C"
