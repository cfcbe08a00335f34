// Transfer-function helpers of the machine analysis.
#include "Model.h"

#include "Polynomial.h"
#include "Record.h"
#include "plantfit.h"

#include <algorithm>
#include <cmath>

namespace plantfit {

namespace {

// Splits a 3 x n response record into its rows.
std::int32_t readBode(std::int32_t status, const std::vector<double>& rec, Bode& out)
{
    if (status != 0)
        return status;
    // The record holds two header values and then the gain, phase and frequency rows of n values
    // each. For n = 20 the rows start at 2, 22 and 42.
    const auto n = static_cast<std::size_t>(rec[1]);
    const auto row = [&](std::size_t r) {
        return std::vector<double>(rec.begin() + 2 + static_cast<std::ptrdiff_t>(r * n),
                                   rec.begin() + 2 + static_cast<std::ptrdiff_t>((r + 1) * n));
    };
    out = Bode{row(0), row(1), row(2)};
    return 0;
}

// Room for an n-point response; a count beyond the capacity only gets the
// room of the error record the response function answers with.
std::vector<double> responseRoom(std::int64_t n)
{
    // The count is 64 bits wide so that n + 2 cannot overflow for the largest 32-bit count. Ten
    // points need 3 * 10 + 2 = 32 values.
    const std::int64_t points = n >= 1 && n + 2 <= kCapacity ? n : 0;
    return std::vector<double>(3 * static_cast<std::size_t>(points) + 2, 0.0);
}

// A constant polynomial has no roots; other failures of the root finding
// pass on (e then holds no roots either).
std::int32_t keepElements(RootElements found, RootElements& e)
{
    if (found.roots.isError()) {
        const std::int32_t status = found.roots.status();
        e = RootElements{};
        return status == PLANTFIT_TOO_FEW_COEFFS ? 0 : status;
    }
    e = std::move(found);
    return 0;
}

}  // namespace

std::int32_t readCoeffs(const double* rec, Coeffs& c)
{
    Array a;
    std::int32_t status = load(rec, a);
    // Rows and columns are both accepted, since a vector's values lie one after another in either
    // case. On failure c keeps its former contents.
    if (status == 0 && (a.complex || !a.isVector()))
        status = 1;
    if (status == 0)
        c = a.re;
    return status;
}

std::int32_t readTf(const double* num, const double* den, Tf& tf)
{
    const std::int32_t status = readCoeffs(num, tf.num);
    return status != 0 ? status : readCoeffs(den, tf.den);
}

std::vector<double> toRecord(const Coeffs& c)
{
    std::vector<double> rec{1.0, static_cast<double>(c.size())};
    rec.insert(rec.end(), c.begin(), c.end());
    return rec;
}

// rec must have room for c.size() + 2 values; the size is not checked here.
void writeCoeffs(double* rec, const Coeffs& c)
{
    rec[0] = 1.0;
    rec[1] = static_cast<double>(c.size());
    std::copy(c.begin(), c.end(), rec + 2);
}

void writeTf(double* num, double* den, const Tf& tf)
{
    writeCoeffs(num, tf.num);
    writeCoeffs(den, tf.den);
}

std::int32_t failTf(double* num, double* den, std::int32_t status)
{
    errorArray(den, status);
    return errorArray(num, status);
}

std::int32_t continuousRoots(const Coeffs& p, RootElements& e)
{
    std::vector<double> rec = toRecord(p);
    return keepElements(continuousElements(rec.data()), e);
}

std::int32_t sampledRoots(const Coeffs& p, double T, RootElements& e)
{
    std::vector<double> rec = toRecord(p);
    return keepElements(discreteElements(rec.data(), T), e);
}

// Hands the roots to poly as a complex n x 1 record, marked by the negative header values, with
// the real parts before the imaginary parts. Both lists must be equally long, and complex roots
// must come in conjugate pairs because poly returns real coefficients. The roots -1 + 2j and -1 -
// 2j give 1, 2, 5.
Coeffs polyOfRoots(const std::vector<double>& re, const std::vector<double>& im)
{
    std::vector<double> roots{-static_cast<double>(re.size()), -1.0};
    roots.insert(roots.end(), re.begin(), re.end());
    roots.insert(roots.end(), im.begin(), im.end());
    // Without roots the header is replaced by that of the empty record, for which poly yields the
    // constant 1.
    if (re.empty())
        roots = {0.0, 0.0};
    std::vector<double> out(re.size() + 3, 0.0);
    (void)poly(roots.data(), out.data());
    return Coeffs(out.begin() + 2, out.begin() + 2 + static_cast<std::ptrdiff_t>(out[1]));
}

std::int32_t bodeOf(const Tf& tf, double a, double b, std::int32_t n, Bode& out)
{
    std::vector<double> num = toRecord(tf.num);
    std::vector<double> den = toRecord(tf.den);
    std::vector<double> rec = responseRoom(n);
    // readBode takes rec by reference and reads it only once its body runs, after bode has filled
    // it, so the order in which the arguments are evaluated does not matter.
    return readBode(bode(rec.data(), num.data(), den.data(), a, b, n), rec, out);
}

std::int32_t bodeAt(const Tf& tf, const std::vector<double>& w, Bode& out)
{
    std::vector<double> num = toRecord(tf.num);
    std::vector<double> den = toRecord(tf.den);
    std::vector<double> grid = toRecord(w);
    std::vector<double> rec = responseRoom(static_cast<std::int64_t>(w.size()));
    const auto n = static_cast<std::int32_t>(w.size());
    return readBode(bode2(rec.data(), num.data(), den.data(), grid.data(), n), rec, out);
}

std::int32_t dbodeOf(const Tf& tf, double a, double b, std::int32_t n, double T, Bode& out)
{
    std::vector<double> num = toRecord(tf.num);
    std::vector<double> den = toRecord(tf.den);
    std::vector<double> rec = responseRoom(n);
    return readBode(dbode(rec.data(), num.data(), den.data(), a, b, n, T), rec, out);
}

std::int32_t dbodeAt(const Tf& tf, const std::vector<double>& w, double T, Bode& out)
{
    std::vector<double> num = toRecord(tf.num);
    std::vector<double> den = toRecord(tf.den);
    std::vector<double> grid = toRecord(w);
    std::vector<double> rec = responseRoom(static_cast<std::int64_t>(w.size()));
    const auto n = static_cast<std::int32_t>(w.size());
    return readBode(dbode2(rec.data(), num.data(), den.data(), grid.data(), n, T), rec, out);
}

std::int32_t gainDbAt(const Tf& tf, double w, double& gain)
{
    // w must be positive. The sweep starts at 10^a = w, which is why the first gain is the one
    // wanted.
    const double a = std::log10(w);
    Bode r;
    if (const std::int32_t status = bodeOf(tf, a, a + 1.0, 10, r); status != 0)
        return status;
    gain = r.gain[0];
    return 0;
}

double squaredError(const std::vector<double>& a, const std::vector<double>& b)
{
    double sum = 0.0;
    // Only the common length is compared; if one row is empty the sum is 0.
    for (std::size_t k = 0; k < a.size() && k < b.size(); ++k)
        sum += (a[k] - b[k]) * (a[k] - b[k]);
    return sum;
}

void scaleSigned(Tf& tf, double K)
{
    // Coefficients run from the highest power down, so back() is the constant term. With K = 3,
    // the numerator 2, -4 becomes -6, 12, and a denominator 1, -5 becomes -1, 5. Sign changes
    // leave the gain's magnitude alone, which matchGain relies on.
    const double factor = !tf.num.empty() && tf.num.back() < 0.0 ? -K : K;
    for (double& c : tf.num)
        c *= factor;
    if (!tf.den.empty() && tf.den.back() < 0.0)
        for (double& c : tf.den)
            c = -c;
}

std::int32_t matchGain(Tf& tf, const Tf& ref, double w)
{
    double gRef = 0.0;
    double gTf = 0.0;
    std::int32_t status = gainDbAt(ref, w, gRef);
    if (status == 0)
        status = gainDbAt(tf, w, gTf);
    if (status != 0)
        return status;
    // Both gains are in dB, so they are converted to plain ratios first. A reference of 20 dB
    // against 0 dB gives the factor 10 / 1 = 10.
    scaleSigned(tf, std::pow(10.0, gRef / 20.0) / std::pow(10.0, gTf / 20.0));
    return 0;
}

// The gain at s = 0 is unchanged, because (s + w)^d equals w^d there. With w = 3 and d = 2 the
// numerator is multiplied by 1, 6, 9 and the denominator by 9. For d = 0 factor and constant both
// stay 1 and tf keeps its values.
void balance(Tf& tf, double w, std::int64_t d)
{
    Coeffs factor{1.0};
    double constant = 1.0;
    for (std::int64_t k = 0; k < (d < 0 ? -d : d); ++k) {
        multiplyFactor(factor, 1.0, w);
        constant *= w;
    }
    Coeffs& grows = d >= 0 ? tf.num : tf.den;
    Coeffs& scales = d >= 0 ? tf.den : tf.num;
    grows = convolve(grows, factor);
    for (double& c : scales)
        c *= constant;
}

}  // namespace plantfit
