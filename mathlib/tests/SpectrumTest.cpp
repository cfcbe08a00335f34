// Fourier transforms, correlation and least-squares identification.
#include "Fixtures.h"
#include "plantfit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <latch>
#include <numbers>
#include <thread>

using namespace plantfit_test;

namespace {

// The column count comes from the record itself, so the call that filled it must have succeeded
// first; a failed one may leave a code or a negative number there.
std::vector<double> row(const Record& r, int index)
{
    const auto n = static_cast<std::ptrdiff_t>(r[1]);
    return {r.begin() + 2 + index * n, r.begin() + 2 + (index + 1) * n};
}

// The record is returned by value. In a call such as fft(out.data(), samples(x).data(), T) the
// temporary lives until the full expression ends, so the pointer holds for the call but must not
// be kept after it.
Record samples(const std::vector<double>& x)
{
    return real(1, static_cast<int>(x.size()), x);
}

}  // namespace

TEST(Spectrum, FftOfACosine)
{
    // One period over eight samples puts the whole signal into bins 1 and 7, each with N / 2 = 4.
    std::vector<double> c;
    std::vector<double> s;
    for (int m = 0; m < 8; ++m) {
        c.push_back(std::cos(2 * std::numbers::pi * m / 8));
        s.push_back(std::sin(2 * std::numbers::pi * m / 8));
    }
    Record out = room(42);
    ASSERT_EQ(fft(out.data(), samples(c).data(), 0.5), 0);
    EXPECT_EQ(out[0], 5);
    EXPECT_EQ(out[1], 8);
    // The gain row is 20 log10 of the unscaled magnitude: 20 log10(4) = 12.04 dB.
    EXPECT_NEAR(row(out, 0)[1], 12.041199826559248, 1e-9);
    EXPECT_NEAR(row(out, 3)[1], 4, 1e-12);
    EXPECT_NEAR(row(out, 3)[7], 4, 1e-12);
    // Bin 2 should be empty, so only rounding noise may remain there; a magnitude of 1e-12 would
    // already be -240 dB and fail.
    EXPECT_LT(row(out, 0)[2], -250);
    expectNear(row(out, 1), std::vector<double>(8, 0.0), 0);
    // The frequency row starts one step up and not at zero. With N T = 8 * 0.5 = 4 s the first bin
    // is labelled 2 pi / 4, about 1.57 rad/s.
    for (int k = 0; k < 8; ++k)
        EXPECT_NEAR(row(out, 2)[k], (k + 1) * 2 * std::numbers::pi / 4.0, 1e-12);
    ASSERT_EQ(fft(out.data(), samples(s).data(), 0.5), 0);
    // A sine fixes the sign of the exponent: with e^(-j...) its lower bin is -j N / 2 and the
    // mirrored one +j N / 2. The cosine cannot show this, since its bins are real.
    EXPECT_NEAR(row(out, 4)[1], -4, 1e-12);
    EXPECT_NEAR(row(out, 4)[7], 4, 1e-12);

    // Eight periods in 512 samples land in bin 8 and its mirror 512 - 8 = 504, each with size 256.
    // This length is above the limit of the direct transform.
    std::vector<double> sine512;
    for (int m = 0; m < 512; ++m)
        sine512.push_back(std::sin(2 * std::numbers::pi * 8 * m / 512));
    Record big = room(2 + 5 * 512);
    ASSERT_EQ(fft(big.data(), samples(sine512).data(), 1.0), 0);
    EXPECT_NEAR(row(big, 4)[8], -256, 1e-9);
    EXPECT_NEAR(row(big, 4)[504], 256, 1e-9);
}

TEST(Spectrum, FftMatchesReference)
{
    struct Case {
        const char* name;
        std::size_t bins;
    };
    // One length lies on each side of 256, where the method changes, so both methods are held to
    // stored values.
    for (const Case& c : {Case{"short", 100}, Case{"pow2", 512}}) {
        const std::string p = std::string("fft.") + c.name + ".";
        Record out = room(2 + 5 * c.bins);
        ASSERT_EQ(fft(out.data(), samples(reference(p + "x")).data(), reference(p + "T")[0]), 0);
        EXPECT_EQ(out[1], static_cast<double>(c.bins));
        expectNear(row(out, 0), reference(p + "db"), 1e-9);
        expectNear(row(out, 2), reference(p + "w"), 1e-12);
        expectNear(row(out, 3), reference(p + "X.re"), 1e-10);
        expectNear(row(out, 4), reference(p + "X.im"), 1e-10);
    }
    std::vector<double> x;
    for (int t = 0; t < 20000; ++t)
        x.push_back(std::sin(0.01 * t) + 0.5 * std::cos(0.37 * t + 0.2) + 1e-4 * t);
    Record out = room(2 + 5 * 16384);
    ASSERT_EQ(fft(out.data(), samples(x).data(), 1.0), 0);
    // 20000 samples are cut to 16384 = 2^14, the largest power of two that fits; the next, 32768,
    // would need more samples than there are.
    EXPECT_EQ(out[1], 16384);
    const std::vector<double> re = row(out, 3);
    const std::vector<double> im = row(out, 4);
    const std::vector<double>& bins = reference("fft.large.bins");
    // Only selected bins are stored for this length: bins[i] is the position in the spectrum, i
    // the position in the reference lists. The tolerance grows with the value but never falls
    // below 1e-8.
    for (std::size_t i = 0; i < bins.size(); ++i) {
        const auto k = static_cast<std::size_t>(bins[i]);
        EXPECT_NEAR(re[k], reference("fft.large.X.re")[i], 1e-8 * std::max(1.0, std::fabs(re[k])));
        EXPECT_NEAR(im[k], reference("fft.large.X.im")[i], 1e-8 * std::max(1.0, std::fabs(im[k])));
    }
}

TEST(Spectrum, FftOf16384SamplesMatchesReference)
{
    constexpr std::size_t n = 16384;
    constexpr double T = 0.001;
    // The sawtooth added below has period 97, which does not divide 16384, so it does not fall on
    // exact bins.
    std::vector<double> x = sequence(n, 5);
    for (std::size_t t = 0; t < n; ++t)
        x[t] += static_cast<double>(t % 97) / 97.0;
    Record out = room(2 + 5 * n);
    ASSERT_EQ(fft(out.data(), samples(x).data(), T), 0);
    EXPECT_EQ(Record(out.begin(), out.begin() + 2), Record({5, n}));
    const std::vector<double>& bins = reference("fft.n16384.bins");
    const std::vector<double>& re = reference("fft.n16384.X.re");
    const std::vector<double>& im = reference("fft.n16384.X.im");
    double largest = 0.0;
    for (std::size_t i = 0; i < bins.size(); ++i)
        largest = std::max(largest, std::hypot(re[i], im[i]));
    // Rounding in a fast transform spreads over all bins in proportion to the whole signal, so a
    // small bin cannot be held to its own size. The largest listed magnitude sets one tolerance
    // for all.
    const double tol = 1e-12 * largest;
    for (std::size_t i = 0; i < bins.size(); ++i) {
        const auto k = static_cast<std::size_t>(bins[i]);
        // The gain is turned back from dB to a magnitude so that the same tolerance applies; in dB
        // a tiny bin would magnify harmless rounding.
        EXPECT_NEAR(std::pow(10.0, row(out, 0)[k] / 20.0), std::hypot(re[i], im[i]), tol) << "bin " << k;
        EXPECT_EQ(row(out, 1)[k], 0.0);
        const double w = static_cast<double>(k + 1) * 2 * std::numbers::pi / (n * T);
        EXPECT_NEAR(row(out, 2)[k], w, 1e-12 * w) << "bin " << k;
        EXPECT_NEAR(row(out, 3)[k], re[i], tol) << "bin " << k;
        EXPECT_NEAR(row(out, 4)[k], im[i], tol) << "bin " << k;
    }
}

TEST(Spectrum, FftFromTwoThreadsAtOnce)
{
    // Lengths that no other test transforms, so that their tables are built
    // while both threads run.
    const std::size_t lengths[2][2] = {{2048, 8192}, {4096, 1024}};
    // The status starts at -1, so a transform that did not run cannot pass for a successful one.
    struct Result {
        std::size_t n = 0;
        int32_t status = -1;
        Record spectrum;
    };
    // All four slots exist before the threads start. Thread 0 writes slots 0 and 1, thread 1 slots
    // 2 and 3, so they need no lock as long as the vector is not resized.
    std::vector<Result> results(4);
    // Both threads wait here until the other has arrived, which makes their first transforms
    // overlap.
    std::latch start(2);
    // The results, the lengths and the latch are used by reference, so both joins must come before
    // they are read or go out of scope.
    auto transform = [&](std::size_t thread) {
        start.arrive_and_wait();
        for (std::size_t j = 0; j < 2; ++j) {
            Result& r = results[2 * thread + j];
            r.n = lengths[thread][j];
            // The length is also the second argument, so the checks after the joins can rebuild
            // the same samples without sharing them.
            const std::vector<double> x = sequence(r.n, r.n);
            r.spectrum = room(2 + 5 * r.n);
            r.status = fft(r.spectrum.data(), samples(x).data(), 1.0);
        }
    };
    std::thread first(transform, 0);
    std::thread second(transform, 1);
    first.join();
    second.join();
    for (const Result& r : results) {
        ASSERT_EQ(r.status, 0) << r.n;
        // Against the sum of the definition at a few bins, and against the
        // same call made alone.
        const std::vector<double> x = sequence(r.n, r.n);
        // The list covers the first bins, one inside, the middle and one near the end; for 1024
        // samples the last two are 512 and 1021.
        for (const std::size_t k : {std::size_t{0}, std::size_t{1}, std::size_t{77}, r.n / 2, r.n - 3}) {
            std::complex<double> X = 0.0;
            // The product m * k is reduced modulo n before it becomes an angle, which keeps the
            // angle within one turn and its rounding small. For n = 8192, m = 8191 and k = 8189
            // leave 3.
            for (std::size_t m = 0; m < r.n; ++m)
                X += x[m] * std::polar(1.0, -2 * std::numbers::pi * static_cast<double>(m * k % r.n) /
                                                static_cast<double>(r.n));
            EXPECT_NEAR(row(r.spectrum, 3)[k], X.real(), 1e-9) << r.n << " bin " << k;
            EXPECT_NEAR(row(r.spectrum, 4)[k], X.imag(), 1e-9) << r.n << " bin " << k;
        }
        Record alone = room(2 + 5 * r.n);
        ASSERT_EQ(fft(alone.data(), samples(x).data(), 1.0), 0);
        // Exact equality means that the tables built under two threads must match bit for bit what
        // a lone call uses.
        EXPECT_EQ(alone, r.spectrum) << r.n;
    }
}

TEST(Spectrum, FftTruncatesToAPowerOfTwoAbove256)
{
    std::vector<double> x;
    for (int m = 0; m < 300; ++m)
        x.push_back(std::cos(0.2 * m) + 0.001 * m * m);
    // There is room for 256 bins only, so the length must be cut before anything is written for
    // the 300 samples.
    Record truncated = room(2 + 5 * 256);
    ASSERT_EQ(fft(truncated.data(), samples(x).data(), 1.0), 0);
    EXPECT_EQ(truncated[0], 5);
    EXPECT_EQ(truncated[1], 256);
    // 256 samples take the direct transform; both agree on the same samples.
    Record direct = room(2 + 5 * 256);
    ASSERT_EQ(fft(direct.data(), samples({x.begin(), x.begin() + 256}).data(), 1.0), 0);
    expectNear(row(truncated, 3), row(direct, 3), 1e-10);
    expectNear(row(truncated, 4), row(direct, 4), 1e-10);
}

TEST(Spectrum, FftRefusesWithoutWriting)
{
    Record out = room(10);
    // Both counts are negative, so their product is a positive 2; a check of the product alone
    // would let this record through.
    const Record columnCounts = real(-1, -2, {1, 2, 3, 4});
    EXPECT_EQ(fft(out.data(), columnCounts.data(), 1.0), 100);
    // This is the form a failed call leaves behind, zero rows and a code, and it must not be read
    // as 64 samples.
    const Record error{0, 64};
    EXPECT_EQ(fft(out.data(), error.data(), 1.0), 100);
    // The NaN is what the buffer held beforehand, so a refused fft leaves even the header alone.
    // The refusals of ifft and correl below do write one.
    EXPECT_TRUE(std::isnan(out[0]));
}

TEST(Spectrum, IfftInvertsFft)
{
    for (std::size_t n : {std::size_t{12}, std::size_t{512}}) {
        std::vector<double> x;
        for (std::size_t m = 0; m < n; ++m)
            x.push_back(std::sin(0.3 * m) + 0.01 * m);
        Record spectrum = room(2 + 5 * n);
        ASSERT_EQ(fft(spectrum.data(), samples(x).data(), 1.0), 0);
        // The record starts as a bare header for two rows; the real row and then the imaginary row
        // are appended in the order ifft reads them.
        Record X = real(2, static_cast<int>(n), {});
        const std::vector<double> re = row(spectrum, 3);
        const std::vector<double> im = row(spectrum, 4);
        X.insert(X.end(), re.begin(), re.end());
        X.insert(X.end(), im.begin(), im.end());
        Record back = room(2 + 2 * n);
        ASSERT_EQ(ifft(back.data(), X.data()), 0);
        expectNear(row(back, 0), x, 1e-12);
        expectNear(row(back, 1), std::vector<double>(n, 0.0), 1e-12);
    }
    // The header claims five rows, as in the output of fft, but the real and imaginary parts sit
    // in the first two and the rest is zero.
    Record X = real(5, 12, reference("ifft.random.X.re"));
    X.insert(X.end(), reference("ifft.random.X.im").begin(), reference("ifft.random.X.im").end());
    X.resize(2 + 5 * 12, 0.0);
    Record back = room(26);
    ASSERT_EQ(ifft(back.data(), X.data()), 0);
    // The call writes to its input: the row count is cut from 5 to 2. A caller who needs the
    // original header has to keep a copy.
    EXPECT_EQ(X[0], 2);
    expectNear(row(back, 0), reference("ifft.random.x.re"), 1e-12);
    expectNear(row(back, 1), reference("ifft.random.x.im"), 1e-12);

    // For a bad column count the result header repeats that count, here -3, while a record with
    // too few rows gets the code 100 instead. The single-row input also keeps its own header.
    Record empty{2, -3};
    EXPECT_EQ(ifft(back.data(), empty.data()), 100);
    EXPECT_EQ(Record(back.begin(), back.begin() + 2), Record({0, -3}));
    Record oneRow = real(1, 3, {1, 2, 3});
    EXPECT_EQ(ifft(back.data(), oneRow.data()), 100);
    EXPECT_EQ(Record(back.begin(), back.begin() + 2), Record({0, 100}));
    EXPECT_EQ(oneRow[0], 1);
}

TEST(Spectrum, Correl)
{
    const Record x = real(1, 3, {1, 2, 3});
    Record out = room(5);
    ASSERT_EQ(correl(out.data(), x.data(), x.data()), 0);
    // The lags wrap around: lag 0 is (1 + 4 + 9) / 3 and lag 1 is (1*2 + 2*3 + 3*1) / 3 = 11/3.
    // Without wrapping, lag 1 would have only 8/3.
    expectNear(realPart(out), {14.0 / 3, 11.0 / 3, 11.0 / 3}, 1e-14);
    const Record a = samples(reference("correl.random.x"));
    const Record b = samples(reference("correl.random.y"));
    Record r = room(11);
    ASSERT_EQ(correl(r.data(), a.data(), b.data()), 0);
    expectNear(realPart(r), reference("correl.random.r"), 1e-13);
    const Record bad = real(-1, -1, {1, 1});
    EXPECT_EQ(correl(out.data(), bad.data(), x.data()), 100);
    EXPECT_EQ(Record(out.begin(), out.begin() + 2), Record({0, 100}));
}

TEST(Spectrum, ArxOnExactAndNoisyData)
{
    std::vector<double> u;
    std::vector<double> y;
    for (int t = 0; t < 10; ++t) {
        u.push_back(std::sin(1.7 * t) + (t % 3));
        // The data follow y[t] = 0.5 y[t-1] + u[t] exactly, which is z / (z - 0.5). The model must
        // therefore read 1, 0 over 1, -0.5, with the numerator filled up by a zero.
        y.push_back((t > 0 ? 0.5 * y[t - 1] : 0.0) + u[t]);
    }
    Record out = room(6);
    ASSERT_EQ(arx(out.data(), samples(y).data(), samples(u).data(), 1, 1), 0);
    EXPECT_EQ(out[0], 2);
    EXPECT_EQ(out[1], 2);
    expectNear(realPart(out), {1, 0, 1, -0.5}, 1e-12);

    const std::vector<double> nine(u.begin(), u.begin() + 9);
    EXPECT_EQ(arx(out.data(), samples(y).data(), samples(nine).data(), 1, 1), 128);
    Record big = room(2 + 2 * 21);
    // Twenty denominator coefficients cannot be fitted to ten samples, so this gives the same code
    // as signals of unequal length.
    EXPECT_EQ(arx(big.data(), samples(y).data(), samples(u).data(), 20, 1), 128);
    // The ten values are unchanged and only the 2 x 5 shape is wrong; the code tells whether the
    // output or the input record is at fault.
    EXPECT_EQ(arx(out.data(), real(2, 5, y).data(), samples(u).data(), 1, 1), 101);
    EXPECT_EQ(arx(out.data(), samples(y).data(), real(2, 5, u).data(), 1, 1), 102);
    EXPECT_EQ(arx(out.data(), samples(y).data(), samples(u).data(), -1, 1), 100);
    EXPECT_EQ(arx(out.data(), samples(y).data(), samples(u).data(), 0, 0), 100);
    const std::vector<double> zeros(10, 0.0);
    // All-zero signals make the normal equations singular, which is reported apart from wrong
    // arguments.
    EXPECT_EQ(arx(out.data(), samples(zeros).data(), samples(zeros).data(), 1, 1), 16);

    const std::vector<double>& ny = reference("arx.noisy.y");
    const std::vector<double>& nu = reference("arx.noisy.u");
    Record model = room(2 + 2 * 3);
    ASSERT_EQ(arx(model.data(), samples(ny).data(), samples(nu).data(), 2, 3), 0);
    const std::vector<double>& theta = reference("arx.noisy.theta");
    // The reference lists the two denominator coefficients first and then the three numerator
    // ones. The model has the numerator in its first row and a leading 1 in its second, so the
    // order is changed here.
    expectNear(realPart(model), {theta[2], theta[3], theta[4], 1, theta[0], theta[1]}, 1e-9);
}

TEST(Spectrum, ArxFollowsLeastSquaresOnAnIllConditionedFit)
{
    // 25/25 on a second-order system: the normal equations have a condition
    // near 1e7, so two sound solutions differ by some 1e-9.
    constexpr std::size_t n = 16384;
    const std::vector<double> u = sequence(n, 11);
    const std::vector<double> e = sequence(n, 13);
    std::vector<double> y(n, 0.0);
    // The output follows y[t] = 1.5 y[t-1] - 0.7 y[t-2] + u[t] + 0.5 u[t-1] with a little noise.
    // The pole magnitude is sqrt(0.7), about 0.84, so the signal stays bounded.
    for (std::size_t t = 0; t < n; ++t) {
        double v = u[t] + 0.01 * e[t];
        if (t >= 1)
            v += 1.5 * y[t - 1] + 0.5 * u[t - 1];
        if (t >= 2)
            v -= 0.7 * y[t - 2];
        y[t] = v;
    }
    Record model = room(2 + 2 * 26);
    ASSERT_EQ(arx(model.data(), samples(y).data(), samples(u).data(), 25, 25), 0);
    EXPECT_EQ(Record(model.begin(), model.begin() + 2), Record({2, 26}));
    const std::vector<double>& theta = reference("arx.n16384.theta");
    // Both rows have 26 columns: the 25 numerator values get a zero at the end, the 25 denominator
    // values a 1 in front.
    std::vector<double> numerator(theta.begin() + 25, theta.end());
    numerator.push_back(0.0);
    std::vector<double> denominator{1.0};
    denominator.insert(denominator.end(), theta.begin(), theta.begin() + 25);
    expectNear(row(model, 0), numerator, 1e-8);
    expectNear(row(model, 1), denominator, 1e-8);
}

TEST(Spectrum, Jcff)
{
    // Here X holds one regressor per row and Y one observation per row. The fit is (1*2 + 2*4 +
    // 3*6) / (1 + 4 + 9) = 28 / 14 = 2.
    const Record X = real(1, 3, {1, 2, 3});
    const Record Y = real(3, 1, {2, 4, 6});
    Record out = room(3);
    ASSERT_EQ(jcff(out.data(), X.data(), Y.data()), 0);
    EXPECT_EQ(out[0], 1);
    EXPECT_NEAR(out[2], 2, 1e-14);
    const Record Xr = real(3, 20, reference("jcff.random.X"));
    const Record Yr = real(20, 1, reference("jcff.random.Y"));
    Record b = room(5);
    ASSERT_EQ(jcff(b.data(), Xr.data(), Yr.data()), 0);
    expectNear(realPart(b), reference("jcff.random.b"), 1e-12);
    // The second row is twice the first, so X times its transpose, {5, 10; 10, 20}, has
    // determinant 0. The return value is 48 while the header carries 16, so the two must not be
    // taken for the same code.
    const Record singular = real(2, 2, {1, 2, 2, 4});
    const Record Y2 = real(2, 1, {1, 1});
    EXPECT_EQ(jcff(out.data(), singular.data(), Y2.data()), 48);
    EXPECT_EQ(Record(out.begin(), out.begin() + 2), Record({0, 16}));
    const Record empty{0, 0};
    EXPECT_EQ(jcff(out.data(), empty.data(), Y2.data()), 100);
}
