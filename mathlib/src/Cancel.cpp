// Cancellation of nearly equal zeros and poles: pzcl on root tables of
// discrete polynomials and eig_cancel on continuous transfer functions.
#include "Elements.h"
#include "Record.h"
#include "ZPlane.h"
#include "plantfit.h"

#include <algorithm>
#include <cmath>

namespace plantfit {

namespace {

// Keeps the flagged columns of a 4 x m table, in order.
Array keepColumns(const Array& table, const std::vector<bool>& keep)
{
    const std::size_t m = static_cast<std::size_t>(table.cols);
    const auto kept = static_cast<std::int32_t>(std::count(keep.begin(), keep.end(), true));
    // With no column kept this is a 4 x 0 table without values; its row count is still 4, so it
    // does not read as an error record.
    Array result = Array::filled(4, kept, false);
    std::size_t column = 0;
    for (std::size_t k = 0; k < m; ++k) {
        if (!keep[k])
            continue;
        for (std::size_t row = 0; row < 4; ++row)
            result.re[row * static_cast<std::size_t>(kept) + column] = table.re[row * m + k];
        ++column;
    }
    return result;
}

// Writes the kept roots as a column of natural frequencies and a complex
// column; nothing (the cleared state) when none is kept.
void storeKept(const RootElements& e, const std::vector<bool>& kept, double* omega, double* roots)
{
    std::vector<double> w;
    std::vector<double> re;
    std::vector<double> im;
    for (std::size_t k = 0; k < kept.size(); ++k) {
        if (kept[k]) {
            w.push_back(e.omega[k]);
            re.push_back(e.roots.re[k]);
            im.push_back(e.roots.im[k]);
        }
    }
    // The cleared lengths follow the kept roots: one double per root for the frequencies and two
    // for the roots, plus the two header cells. Three kept roots clear 5 and 8 doubles.
    clearArray(omega, w.size() + 2);
    clearArray(roots, 2 * w.size() + 2);
    if (w.empty())
        return;
    const auto count = static_cast<double>(w.size());
    omega[0] = count;
    omega[1] = 1.0;
    std::copy(w.begin(), w.end(), omega + 2);
    // Negated counts mark the column as complex; real parts come first, then the imaginary parts
    // as a second block.
    roots[0] = -count;
    roots[1] = -1.0;
    std::copy(re.begin(), re.end(), roots + 2);
    std::copy(im.begin(), im.end(), roots + 2 + w.size());
}

}  // namespace

}  // namespace plantfit

extern "C" {

int32_t pzcl(double* P, double* Q, double* a, double* b, double T)
{
    return plantfit::guarded(nullptr, [&] {
        plantfit::Array p;
        plantfit::Array q;
        if (const std::int32_t status = plantfit::rootTable(a, T, 0, p); status != 0)
            return status;
        // P receives its full table before b is examined, so it stays filled when the call returns
        // 102. Both outputs need room for the uncut tables, although the final ones may be
        // smaller.
        plantfit::store(P, p);
        if (plantfit::rootTable(b, T, 0, q) != 0)
            return 102;
        plantfit::store(Q, q);
        const std::size_t mp = static_cast<std::size_t>(p.cols);
        const std::size_t mq = static_cast<std::size_t>(q.cols);
        std::vector<bool> keepP(mp, true);
        std::vector<bool> keepQ(mq, true);
        for (std::size_t i = 0; i < mp; ++i) {
            // The capture radius of this column is its row 2 value times its row 3 magnitude, the
            // latter held between 0.05 and 0.3. A row 2 value of 10 gives 3 for a row 3 value of
            // 0.7, and 0.5 for 0.01.
            const double reach = std::clamp(std::fabs(p.re[3 * mp + i]), 0.05, 0.3) * p.re[2 * mp + i];
            for (std::size_t j = 0; j < mq; ++j) {
                if (!keepQ[j])
                    continue;
                const double dIm = p.re[mp + i] - q.re[mq + j];
                const double dRe = p.re[i] - q.re[j];
                // The first free partner inside the radius is taken, not the nearest, so the
                // column order can decide the outcome. Clearing keepQ[j] and leaving the loop
                // makes the removal one to one.
                if (reach > std::sqrt(dIm * dIm + dRe * dRe)) {
                    keepP[i] = false;
                    keepQ[j] = false;
                    break;
                }
            }
        }
        plantfit::store(P, plantfit::keepColumns(p, keepP));
        plantfit::store(Q, plantfit::keepColumns(q, keepQ));
        return 0;
    });
}

int32_t eig_cancel(double* num, double* den, double tolZeta, double tolOmega, double* WZk, double* WPk, double* Zk,
                   double* Pk)
{
    return plantfit::guarded(nullptr, [&] {
        const plantfit::RootElements zeros = plantfit::continuousElements(num);
        const plantfit::RootElements poles = plantfit::continuousElements(den);
        const std::size_t nz = zeros.omega.size();
        const std::size_t np = poles.omega.size();
        std::vector<bool> zeroKept(nz, true);
        std::vector<bool> poleKept(np, true);
        // Looks for the first remaining pole close to zero l. The frequency tolerance is relative
        // and the damping tolerance absolute: 10.2 against 10 differs by 0.02. A zero at frequency
        // 0 makes the quotient infinite or NaN, so it fails the comparison and is kept.
        auto cancel = [&](std::size_t l) {
            for (std::size_t k = 0; k < np; ++k) {
                if (poleKept[k] && std::fabs(poles.omega[k] / zeros.omega[l] - 1.0) < tolOmega &&
                    std::fabs(poles.zeta[k] - zeros.zeta[l]) < tolZeta) {
                    poleKept[k] = false;
                    // Neighbours with exactly equal frequencies count as one conjugate pair and go
                    // together, since dropping half a pair would leave a polynomial with complex
                    // coefficients. Pairs are always struck out whole, so a kept k is the first of
                    // its pair.
                    if (k + 1 < np && poles.omega[k] == poles.omega[k + 1])
                        poleKept[k + 1] = false;
                    return true;
                }
            }
            return false;
        };
        for (std::size_t l = 0; l < nz;) {
            // A pair of zeros is tried once, through its first member, and then stepped over
            // whole. Testing the second member as well could use up another pole.
            const bool pair = l + 1 < nz && zeros.omega[l] == zeros.omega[l + 1];
            const std::size_t width = pair ? 2 : 1;
            if (cancel(l))
                std::fill_n(zeroKept.begin() + static_cast<std::ptrdiff_t>(l), width, false);
            l += width;
        }
        // Writing waits until the matching is finished, because the flags of the poles can change
        // up to the last zero.
        plantfit::storeKept(zeros, zeroKept, WZk, Zk);
        plantfit::storeKept(poles, poleKept, WPk, Pk);
        return 0;
    });
}

}  // extern "C"
