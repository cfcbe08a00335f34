// Direct and fast discrete Fourier transforms. The fast one packs the N real
// samples into N/2 complex values, transforms those by radix-2 decimation in
// time (bit-reversed loading, then log2(N/2) butterfly stages) and splits the
// result into the spectrum of the real samples.
#include "Fourier.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>

namespace plantfit {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Direct tables up to this length are kept; longer ones are built per call.
constexpr std::size_t kKeptDirectLength = 256;

// e^(-j 2 pi m / n) into re and im.
void turn(std::size_t m, std::size_t n, double& re, double& im)
{
    const double angle = kTwoPi * static_cast<double>(m) / static_cast<double>(n);
    re = std::cos(angle);
    im = -std::sin(angle);
}

// e^(-j 2 pi m / n) for m = 0 ... n - 1.
Spectrum turns(std::size_t n)
{
    Spectrum w{std::vector<double>(n), std::vector<double>(n)};
    for (std::size_t m = 0; m < n; ++m)
        turn(m, n, w.re[m], w.im[m]);
    return w;
}

// What the fast transform of N = 2^bits real samples needs, with M = N / 2.
struct FastTables {
    std::vector<std::uint32_t> reversed;  // k with its log2(M) bits reversed, k < M
    Spectrum stage;                       // at h + p: e^(-j pi p / h), the stage of half-length h
    Spectrum split;                       // e^(-j 2 pi k / N) for k = 0 ... M / 2
};

FastTables fastTables(std::size_t bits)
{
    const std::size_t N = std::size_t{1} << bits;
    const std::size_t M = N / 2;
    FastTables t{std::vector<std::uint32_t>(M),
                 {std::vector<double>(M), std::vector<double>(M)},
                 {std::vector<double>(M / 2 + 1), std::vector<double>(M / 2 + 1)}};
    for (std::size_t k = 1; k < M; ++k)
        t.reversed[k] = static_cast<std::uint32_t>((t.reversed[k >> 1] >> 1) | ((k & 1) * (M >> 1)));
    for (std::size_t h = 1; h < M; h *= 2)
        for (std::size_t p = 0; p < h; ++p)
            turn(p * (N / (2 * h)), N, t.stage.re[h + p], t.stage.im[h + p]);
    for (std::size_t k = 0; k <= M / 2; ++k)
        turn(k, N, t.split.re[k], t.split.im[k]);
    return t;
}

// The table that build(key) makes (key: a length or its power of two), made
// on first use and kept; safe to call from several threads at once.
template <typename Table, typename Build>
const Table& kept(std::size_t key, Build build)
{
    static std::mutex mutex;
    static std::map<std::size_t, std::unique_ptr<const Table>> tables;
    const std::lock_guard lock(mutex);
    std::unique_ptr<const Table>& slot = tables[key];
    if (!slot)
        slot = std::make_unique<const Table>(build(key));
    return *slot;
}

// In-place complex transform of M values loaded in bit-reversed order.
void butterflies(double* re, double* im, std::size_t M, const Spectrum& stage)
{
    // The first two stages at once: twiddles 1 and -j.
    for (std::size_t b = 0; b < M; b += 4) {
        const double r0 = re[b] + re[b + 1], i0 = im[b] + im[b + 1];
        const double r1 = re[b] - re[b + 1], i1 = im[b] - im[b + 1];
        const double r2 = re[b + 2] + re[b + 3], i2 = im[b + 2] + im[b + 3];
        const double r3 = re[b + 2] - re[b + 3], i3 = im[b + 2] - im[b + 3];
        re[b] = r0 + r2;
        im[b] = i0 + i2;
        re[b + 2] = r0 - r2;
        im[b + 2] = i0 - i2;
        re[b + 1] = r1 + i3;
        im[b + 1] = i1 - r3;
        re[b + 3] = r1 - i3;
        im[b + 3] = i1 + r3;
    }
    for (std::size_t h = 4; h < M; h *= 2) {
        const double* wr = stage.re.data() + h;
        const double* wi = stage.im.data() + h;
        for (std::size_t block = 0; block < M; block += 2 * h) {
            double* __restrict ar = re + block;
            double* __restrict ai = im + block;
            double* __restrict br = ar + h;
            double* __restrict bi = ai + h;
            for (std::size_t p = 0; p < h; ++p) {
                const double tr = br[p] * wr[p] - bi[p] * wi[p];
                const double ti = br[p] * wi[p] + bi[p] * wr[p];
                br[p] = ar[p] - tr;
                bi[p] = ai[p] - ti;
                ar[p] += tr;
                ai[p] += ti;
            }
        }
    }
}

// From Z, the transform of z_m = x_(2m) + j x_(2m+1) in the first M values,
// to the full spectrum X of the 2M real samples:
// X_k = E_k + W^k O_k, X_(M-k) = conj(E_k - W^k O_k), X_(N-k) = conj(X_k),
// with E_k = (Z_k + conj Z_(M-k)) / 2, O_k = (Z_k - conj Z_(M-k)) / 2j.
void splitHalves(double* re, double* im, std::size_t M, const Spectrum& split)
{
    const std::size_t N = 2 * M;
    const double z0r = re[0];
    const double z0i = im[0];
    re[0] = z0r + z0i;
    im[0] = 0.0;
    re[M] = z0r - z0i;
    im[M] = 0.0;
    for (std::size_t k = 1; k <= M / 2; ++k) {
        const std::size_t q = M - k;
        const double er = 0.5 * (re[k] + re[q]);
        const double ei = 0.5 * (im[k] - im[q]);
        const double orr = 0.5 * (im[k] + im[q]);
        const double oi = -0.5 * (re[k] - re[q]);
        const double tr = split.re[k] * orr - split.im[k] * oi;
        const double ti = split.re[k] * oi + split.im[k] * orr;
        re[k] = er + tr;
        im[k] = ei + ti;
        re[q] = er - tr;
        im[q] = ti - ei;
        re[N - k] = re[k];
        im[N - k] = -im[k];
        re[N - q] = re[q];
        im[N - q] = -im[q];
    }
}

}  // namespace

Spectrum directTransform(const Spectrum& x, double sign)
{
    const std::size_t n = x.re.size();
    std::unique_ptr<const Spectrum> own;
    if (n > kKeptDirectLength)
        own = std::make_unique<const Spectrum>(turns(n));
    const Spectrum& w = own ? *own : kept<Spectrum>(n, turns);
    const double s = -sign;
    Spectrum X{std::vector<double>(n, 0.0), std::vector<double>(n, 0.0)};
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t t = 0;
        for (std::size_t m = 0; m < n; ++m) {
            X.re[k] += x.re[m] * w.re[t] - x.im[m] * (s * w.im[t]);
            X.im[k] += x.re[m] * (s * w.im[t]) + x.im[m] * w.re[t];
            t += k;
            if (t >= n)
                t -= n;
        }
    }
    return X;
}

void realTransform(const double* x, std::size_t bits, double* re, double* im)
{
    const FastTables& t = kept<FastTables>(bits, fastTables);
    const std::size_t M = std::size_t{1} << (bits - 1);
    for (std::size_t k = 0; k < M; ++k) {
        re[k] = x[2 * t.reversed[k]];
        im[k] = x[2 * t.reversed[k] + 1];
    }
    butterflies(re, im, M, t.stage);
    splitHalves(re, im, M, t.split);
}

}  // namespace plantfit
