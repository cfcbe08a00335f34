// The functions on real records with the refusal form [0, 0] and 100: appending
// and taking rows and columns, the lag difference and the real product.
#include "Record.h"
#include "plantfit.h"

#include <algorithm>

namespace plantfit {

namespace {

// Cuts, joins, differences and multiplies real matrices held as records of row count, column count
// and row-major values. Each exported function loads its inputs into arrays, checks shapes and the
// 1-based inclusive range, builds the result in a local vector and hands it to storeSlice, which
// writes the header and values. A failed check ends in refuse, so the caller finds the header 0, 0
// and gets this code back.
constexpr std::int32_t kRefused = 100;

std::int32_t refuse(double* out)
{
    out[0] = 0.0;
    out[1] = 0.0;
    return kRefused;
}

// A real record that may have no rows or no columns (as [0, c] or [r, 0]);
// false for anything else that is not a usable real record.
bool loadOpen(const double* rec, Array& a)
{
    std::int64_t rows = 0;
    std::int64_t cols = 0;
    if (!readCounts(rec, rows, cols) || rows < 0 || cols < 0)
        return false;
    // An empty matrix keeps its counts but has no values, which lets a caller grow a result from
    // [0, c] or [r, 0] by repeated appending.
    if (rows == 0 || cols == 0) {
        a = Array{};
        a.rows = static_cast<std::int32_t>(rows);
        a.cols = static_cast<std::int32_t>(cols);
        return true;
    }
    return loadReal(rec, a, kRefused) == 0;
}

bool loadFull(const double* rec, Array& a)
{
    return loadReal(rec, a, kRefused) == 0;
}

// Writes a rows x cols real result unless it would exceed the capacity.
std::int32_t storeSlice(double* out, std::int64_t rows, std::int64_t cols, const std::vector<double>& values)
{
    // The check comes before the first write, so an oversized result leaves only the refusal
    // header.
    if (!fits(rows, cols, false))
        return refuse(out);
    out[0] = static_cast<double>(rows);
    out[1] = static_cast<double>(cols);
    std::copy(values.begin(), values.end(), out + 2);
    return 0;
}

// The chained test also rules out an empty range: first = 3, last = 2 is refused.
bool validRange(std::int32_t first, std::int32_t last, std::int32_t count)
{
    return 1 <= first && first <= last && last <= count;
}

}  // namespace

}  // namespace plantfit

using plantfit::Array;

extern "C" {

int32_t apndRow(double* out, const double* A, const double* B, int32_t first, int32_t last)
{
    return plantfit::guarded(out, [&] {
        Array a;
        Array b;
        // Only A may be empty; B must be a full record, and its column count has to match even
        // when A has no rows.
        if (!plantfit::loadOpen(A, a) || !plantfit::loadFull(B, b) || a.cols != b.cols ||
            !plantfit::validRange(first, last, b.rows))
            return plantfit::refuse(out);
        std::vector<double> values = a.re;
        const std::size_t c = static_cast<std::size_t>(b.cols);
        // Row-major storage makes the chosen rows one contiguous run: with 4 columns, rows 2 to 3
        // are the offsets 4 up to, but not including, 12.
        values.insert(values.end(), b.re.begin() + static_cast<std::ptrdiff_t>((first - 1) * c),
                      b.re.begin() + static_cast<std::ptrdiff_t>(last * c));
        // The sum is done in 64 bits so that a large row count cannot overflow before storeSlice
        // checks it.
        return plantfit::storeSlice(out, std::int64_t{a.rows} + last - first + 1, b.cols, values);
    });
}

int32_t apndColumn(double* out, const double* A, const double* B, int32_t first, int32_t last)
{
    return plantfit::guarded(out, [&] {
        Array a;
        Array b;
        if (!plantfit::loadOpen(A, a) || !plantfit::loadFull(B, b) || a.rows != b.rows ||
            !plantfit::validRange(first, last, b.cols))
            return plantfit::refuse(out);
        std::vector<double> values;
        const std::size_t ac = static_cast<std::size_t>(a.cols);
        const std::size_t bc = static_cast<std::size_t>(b.cols);
        // Columns are not contiguous, so the result is assembled row by row: the whole row of A,
        // then the chosen part of the same row of B. With A empty as [r, 0] the first insert adds
        // nothing.
        for (std::size_t i = 0; i < static_cast<std::size_t>(b.rows); ++i) {
            values.insert(values.end(), a.re.begin() + static_cast<std::ptrdiff_t>(i * ac),
                          a.re.begin() + static_cast<std::ptrdiff_t>((i + 1) * ac));
            values.insert(values.end(), b.re.begin() + static_cast<std::ptrdiff_t>(i * bc + first - 1),
                          b.re.begin() + static_cast<std::ptrdiff_t>(i * bc + last));
        }
        return plantfit::storeSlice(out, b.rows, std::int64_t{a.cols} + last - first + 1, values);
    });
}

int32_t getRow(double* out, const double* A, int32_t first, int32_t last)
{
    return plantfit::guarded(out, [&] {
        Array a;
        if (!plantfit::loadFull(A, a) || !plantfit::validRange(first, last, a.rows))
            return plantfit::refuse(out);
        const std::size_t c = static_cast<std::size_t>(a.cols);
        // The start is inclusive and the end exclusive, which is why first is reduced by one and
        // last is not.
        const std::vector<double> values(a.re.begin() + static_cast<std::ptrdiff_t>((first - 1) * c),
                                         a.re.begin() + static_cast<std::ptrdiff_t>(last * c));
        return plantfit::storeSlice(out, last - first + 1, a.cols, values);
    });
}

int32_t getColumn(double* out, const double* A, int32_t first, int32_t last)
{
    return plantfit::guarded(out, [&] {
        Array a;
        if (!plantfit::loadFull(A, a) || !plantfit::validRange(first, last, a.cols))
            return plantfit::refuse(out);
        std::vector<double> values;
        const std::size_t c = static_cast<std::size_t>(a.cols);
        // Takes one short run from each row; with 3 columns, columns 2 to 3 of the second row are
        // the offsets 4 and 5.
        for (std::size_t i = 0; i < static_cast<std::size_t>(a.rows); ++i)
            values.insert(values.end(), a.re.begin() + static_cast<std::ptrdiff_t>(i * c + first - 1),
                          a.re.begin() + static_cast<std::ptrdiff_t>(i * c + last));
        return plantfit::storeSlice(out, a.rows, last - first + 1, values);
    });
}

int32_t Mdiff(double* out, const double* A, int32_t lag)
{
    return plantfit::guarded(out, [&] {
        Array a;
        // A lag equal to the column count is allowed; every column is then compared with the
        // first.
        if (!plantfit::loadFull(A, a) || lag < 1 || lag > a.cols)
            return plantfit::refuse(out);
        const std::size_t c = static_cast<std::size_t>(a.cols);
        const std::size_t l = static_cast<std::size_t>(lag);
        std::vector<double> values(a.re.size());
        for (std::size_t i = 0; i < static_cast<std::size_t>(a.rows); ++i) {
            // The first lag columns have no partner that far back and subtract the row's first
            // value instead, so the width stays the same. With lag 2 the row 1, 4, 9, 16 becomes
            // 0, 3, 8, 12.
            for (std::size_t j = 0; j < c; ++j)
                values[i * c + j] = a.re[i * c + j] - a.re[i * c + (j < l ? 0 : j - l)];
        }
        return plantfit::storeSlice(out, a.rows, a.cols, values);
    });
}

int32_t mulr(double* out, const double* A, const double* B)
{
    return plantfit::guarded(out, [&] {
        Array a;
        Array b;
        if (!plantfit::loadFull(A, a) || !plantfit::loadFull(B, b))
            return plantfit::refuse(out);
        // A single value scales the other matrix whatever its shape; the inner-size check below
        // would refuse most such pairs. If both are single, B is the factor.
        if (b.isSingle() || a.isSingle()) {
            const Array& scaled = b.isSingle() ? a : b;
            const double factor = b.isSingle() ? b.re[0] : a.re[0];
            std::vector<double> values(scaled.re);
            for (double& v : values)
                v *= factor;
            return plantfit::storeSlice(out, scaled.rows, scaled.cols, values);
        }
        // The product is B times A, not A times B: a 3 x 4 A and a 2 x 3 B give 2 x 4. The
        // capacity is checked here, before the result is allocated and computed.
        if (b.cols != a.rows || !plantfit::fits(b.rows, a.cols, false))
            return plantfit::refuse(out);
        const std::size_t inner = static_cast<std::size_t>(b.cols);
        const std::size_t cols = static_cast<std::size_t>(a.cols);
        std::vector<double> values(static_cast<std::size_t>(b.rows) * cols, 0.0);
        for (std::size_t i = 0; i < static_cast<std::size_t>(b.rows); ++i)
            for (std::size_t j = 0; j < cols; ++j)
                for (std::size_t k = 0; k < inner; ++k)
                    values[i * cols + j] += b.re[i * inner + k] * a.re[k * cols + j];
        return plantfit::storeSlice(out, b.rows, a.cols, values);
    });
}

}  // extern "C"
