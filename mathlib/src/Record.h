// Reading, checking and writing array records in caller memory: the header
// check shared by every function, error records and the in-place rewrites
// of vectors and polynomials.
#pragma once

#include "Array.h"

#include <cstddef>
#include <cstdint>

namespace plantfit {

inline constexpr std::int64_t kCapacity = 32768;

struct Shape {
    std::int64_t rows = 0;  // absolute counts once checked
    std::int64_t cols = 0;
    bool complex = false;
    bool error = false;  // row count 0: an error record, or the empty record [0, 0]
    [[nodiscard]] std::int64_t count() const { return rows * cols; }
};

// The header check: [0, c] returns c (512 when c is no 32-bit number) and
// leaves shape at 0 x 0; mixed signs or one count 0 give 1; over capacity 512.
[[nodiscard]] std::int32_t checkHeader(const double* rec, Shape& shape);
// The two counts truncated; false when either is no number or beyond 32 bits.
[[nodiscard]] bool readCounts(const double* rec, std::int64_t& rows, std::int64_t& cols);
// True when a record of these counts stays within the capacity.
[[nodiscard]] bool fits(std::int64_t rows, std::int64_t cols, bool complex);

// Reads an operand. An error record gives its status (and an error array);
// the empty record [0, 0] is refused with 1.
[[nodiscard]] std::int32_t load(const double* rec, Array& a);
// load, then the real-only test: a complex record gives `complexCode`.
[[nodiscard]] std::int32_t loadReal(const double* rec, Array& a, std::int32_t failCode);
// Writes header and values (an error array as [0, status]); returns its status.
std::int32_t store(double* rec, const Array& a);
// A zero array of the counts (negative: complex; `complex` forces it), or 1 for
// a zero or mixed count, 512 beyond the capacity.
[[nodiscard]] std::int32_t makeZeros(std::int64_t rows, std::int64_t cols, bool complex, Array& a);

std::int32_t errorArray(double* rec, std::int32_t code);
// The usual ending: store `result` on success, else the error record of `status`.
std::int32_t finish(double* out, std::int32_t status, const Array& result);
// Copies the header of an error record through to out and returns -1; other
// headers are checked and their status returned.
[[nodiscard]] std::int32_t passErrorRecord(const double* rec, double* out, Shape& shape);
// Zeroes the header and the values it declares, but never beyond `room` doubles.
void clearArray(double* rec, std::size_t room);

// load + vector test (4); an n x 1 header becomes 1 x n in the caller's record.
[[nodiscard]] std::int32_t vectorCheck(double* rec, Array& a);
// vectorCheck + stripping of leading zero coefficients, written back in place.
[[nodiscard]] std::int32_t polyCheck(double* rec, Array& a);

// Runs a computation, turning a failed allocation into status 1024 (written as
// an error record into `out` when given).
template <typename Fn>
std::int32_t guarded(double* out, Fn&& fn) noexcept
{
    try {
        return fn();
    } catch (...) {
        return out != nullptr ? errorArray(out, 1024) : 1024;
    }
}

}  // namespace plantfit
