// Header checks and record reading/writing shared by every function.
#include "Record.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plantfit {

namespace {

// Array records move between caller memory, where two header counts precede the values, and the
// working Array. checkHeader decodes the counts and load builds on it; vectorCheck and polyCheck
// add narrower demands on top of load and may also rewrite the caller's record. Results go back
// through finish, which picks store or errorArray by status. Negative counts mark complex data,
// held as the real values followed by the imaginary ones, and a row count of 0 marks a status code
// in place of data.
constexpr std::int64_t kCountLimit = 2147483647;

// A count truncated toward zero; NaN and values beyond 32 bits saturate and
// are flagged, so nothing later multiplies an unchecked count.
std::int64_t readCount(double value, bool& inRange)
{
    // Converting NaN or an out-of-range double to an integer is undefined, so these tests must
    // come before the cast. The symmetric limits also keep the absolute value of a count within 32
    // bits.
    if (std::isnan(value) || value >= 2147483648.0) {
        inRange = false;
        return kCountLimit;
    }
    if (value <= -2147483648.0) {
        inRange = false;
        return -kCountLimit;
    }
    return static_cast<std::int64_t>(std::trunc(value));
}

}  // namespace

bool fits(std::int64_t rows, std::int64_t cols, bool complex)
{
    if (rows < 0 || cols < 0 || rows > kCountLimit || cols > kCountLimit)
        return false;
    // With both counts at most 2^31 - 1, the product and its doubling fit in 64 unsigned bits. The
    // capacity of 32768 leaves room for 32766 real or 16383 complex values after the two header
    // slots.
    const auto values = static_cast<std::uint64_t>(rows) * static_cast<std::uint64_t>(cols);
    return 2 + (complex ? 2 : 1) * values <= static_cast<std::uint64_t>(kCapacity);
}

bool readCounts(const double* rec, std::int64_t& rows, std::int64_t& cols)
{
    bool rowsInRange = true;
    bool colsInRange = true;
    rows = readCount(rec[0], rowsInRange);
    cols = readCount(rec[1], colsInRange);
    return rowsInRange && colsInRange;
}

std::int32_t checkHeader(const double* rec, Shape& shape)
{
    bool rowsInRange = true;
    bool colsInRange = true;
    const std::int64_t r = readCount(rec[0], rowsInRange);
    const std::int64_t c = readCount(rec[1], colsInRange);
    shape = Shape{};
    // Truncation has already happened, so a row count of 0.5 lands here too. [0, 0] returns 0 with
    // the error flag set, so callers must test the flag as well as the status.
    shape.error = r == 0;
    if (r == 0)
        return colsInRange ? static_cast<std::int32_t>(c) : 512;
    if (r * c <= 0)
        return 1;
    // The shape is filled in before the range and capacity tests because clearArray relies on it
    // even when the status is 512.
    shape.rows = std::llabs(r);
    shape.cols = std::llabs(c);
    shape.complex = r < 0;
    if (!rowsInRange || !colsInRange)
        return 512;
    return fits(shape.rows, shape.cols, shape.complex) ? 0 : 512;
}

std::int32_t load(const double* rec, Array& a)
{
    Shape shape;
    const std::int32_t status = checkHeader(rec, shape);
    if (shape.error) {
        if (status == 0)
            return 1;
        a = Array::error(status);
        return status;
    }
    if (status != 0)
        return status;
    a.rows = static_cast<std::int32_t>(shape.rows);
    a.cols = static_cast<std::int32_t>(shape.cols);
    a.complex = shape.complex;
    const auto n = static_cast<std::size_t>(shape.count());
    a.re.assign(rec + 2, rec + 2 + n);
    if (a.complex)
        a.im.assign(rec + 2 + n, rec + 2 + 2 * n);
    else
        a.im.clear();
    return 0;
}

std::int32_t loadReal(const double* rec, Array& a, std::int32_t failCode)
{
    const std::int32_t status = load(rec, a);
    if (status != 0)
        return status;
    // The array is already loaded when failCode is returned.
    return a.complex ? failCode : 0;
}

std::int32_t store(double* rec, const Array& a)
{
    if (a.isError())
        return errorArray(rec, a.status());
    // Both counts carry the minus sign, since checkHeader rejects mixed signs.
    rec[0] = a.complex ? -a.rows : a.rows;
    rec[1] = a.complex ? -a.cols : a.cols;
    std::copy(a.re.begin(), a.re.end(), rec + 2);
    if (a.complex)
        std::copy(a.im.begin(), a.im.end(), rec + 2 + a.count());
    return 0;
}

std::int32_t makeZeros(std::int64_t rows, std::int64_t cols, bool complex, Array& a)
{
    if (rows == 0 || cols == 0 || (rows < 0) != (cols < 0))
        return 1;
    const std::int64_t r = std::llabs(rows);
    const std::int64_t c = std::llabs(cols);
    const bool isComplex = complex || rows < 0;
    if (!fits(r, c, isComplex))
        return 512;
    a = Array::filled(static_cast<std::int32_t>(r), static_cast<std::int32_t>(c), isComplex);
    return 0;
}

std::int32_t errorArray(double* rec, std::int32_t code)
{
    rec[0] = 0.0;
    rec[1] = code;
    return code;
}

std::int32_t finish(double* out, std::int32_t status, const Array& result)
{
    return status == 0 ? store(out, result) : errorArray(out, status);
}

// The empty record [0, 0] is passed through like an error record, but a status of 512 is returned
// without writing to out.
std::int32_t passErrorRecord(const double* rec, double* out, Shape& shape)
{
    const std::int32_t status = checkHeader(rec, shape);
    if (shape.error && status != 512) {
        out[0] = rec[0];
        out[1] = rec[1];
        return -1;
    }
    return status;
}

// The extent comes from the header already in rec, so its first two doubles must be set before the
// call. A real 3 x 4 header declares 14 doubles; with room 10, only 10 are zeroed.
void clearArray(double* rec, std::size_t room)
{
    Shape shape;
    (void)checkHeader(rec, shape);
    std::size_t extent = 2;
    if (shape.rows > 0) {
        const auto values = static_cast<std::uint64_t>(shape.rows) * static_cast<std::uint64_t>(shape.cols);
        const std::uint64_t declared = 2 + (shape.complex ? 2 : 1) * values;
        extent = static_cast<std::size_t>(std::min<std::uint64_t>(declared, room));
    }
    std::fill(rec, rec + std::max<std::size_t>(extent, 2), 0.0);
}

std::int32_t vectorCheck(double* rec, Array& a)
{
    const std::int32_t status = load(rec, a);
    if (status != 0)
        return status;
    if (!a.isVector())
        return 4;
    // A column and a row hold their values in the same order, so changing the header is enough.
    if (a.rows != 1) {
        a.cols = a.rows;
        a.rows = 1;
        rec[0] = a.complex ? -1 : 1;
        rec[1] = a.complex ? -a.cols : a.cols;
    }
    return 0;
}

std::int32_t polyCheck(double* rec, Array& a)
{
    const std::int32_t status = vectorCheck(rec, a);
    if (status != 0)
        return status;
    std::size_t lead = 0;
    const std::size_t n = a.count();
    // The last coefficient is kept even when it is 0, so a polynomial never becomes empty. The
    // record [1, 4, 0, 0, 2, 3] ends up as [1, 2, 2, 3].
    while (lead + 1 < n && a.re[lead] == 0.0 && a.imag(lead) == 0.0)
        ++lead;
    if (lead > 0) {
        a.re.erase(a.re.begin(), a.re.begin() + static_cast<std::ptrdiff_t>(lead));
        if (a.complex)
            a.im.erase(a.im.begin(), a.im.begin() + static_cast<std::ptrdiff_t>(lead));
        a.cols = static_cast<std::int32_t>(n - lead);
        // The whole record is rewritten because the imaginary block starts right after the real
        // one and moves when the count shrinks. Doubles beyond the new end keep their old
        // contents.
        store(rec, a);
    }
    return 0;
}

}  // namespace plantfit
