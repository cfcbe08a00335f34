// Copying a record, the sign of its values, and splitting transfer functions,
// frequency responses and root tables into row records.
#include "Record.h"
#include "plantfit.h"

#include <algorithm>

namespace plantfit {

namespace {

// Writes `rows` consecutive rows of a real record as 1 x n records.
std::int32_t splitRows(const double* rec, std::int64_t rows, double* const* targets)
{
    std::int64_t r = 0;
    std::int64_t c = 0;
    // Catches empty and error records before checkHeader, so both answer 4 here instead of an
    // error record's own code.
    if (readCounts(rec, r, c) && (r == 0 || c == 0))
        return 4;
    Shape shape;
    if (const std::int32_t status = checkHeader(rec, shape); status != 0)
        return status;
    // Extra rows are accepted and ignored. A refused record leaves the targets untouched.
    if (shape.complex || shape.rows < rows)
        return 4;
    const auto n = static_cast<std::size_t>(shape.cols);
    // Row i starts at index 2 + i * n: with n = 3, row 1 occupies indices 5 to 7. Each target must
    // hold n + 2 values.
    for (std::int64_t i = 0; i < rows; ++i) {
        double* target = targets[i];
        target[0] = 1.0;
        target[1] = static_cast<double>(n);
        std::copy(rec + 2 + i * n, rec + 2 + (i + 1) * n, target + 2);
    }
    return 0;
}

}  // namespace

}  // namespace plantfit

extern "C" {

int32_t copy(double* dst, const double* src)
{
    plantfit::Shape shape;
    const std::int32_t status = plantfit::passErrorRecord(src, dst, shape);
    // A negative status ends the call as a success, so it has to be tested before the codes that
    // are turned into an error record.
    if (status < 0)
        return 0;
    if (status != 0)
        return plantfit::errorArray(dst, status);
    // Two header values plus the elements, doubled for a complex record: a 2 x 3 record takes 8
    // values when real and 14 when complex.
    const auto size = static_cast<std::size_t>(2 + (shape.complex ? 2 : 1) * shape.count());
    std::copy(src, src + size, dst);
    return 0;
}

int32_t Msign(double* out, const double* A)
{
    plantfit::Shape shape;
    const std::int32_t status = plantfit::passErrorRecord(A, out, shape);
    if (status < 0)
        return 0;
    if (status != 0)
        return plantfit::errorArray(out, status);
    const auto n = static_cast<std::size_t>(shape.count());
    // The header is copied as it stands, which keeps the result real or complex like A.
    out[0] = A[0];
    out[1] = A[1];
    // A NaN fails both comparisons and becomes 0.
    std::transform(A + 2, A + 2 + n, out + 2, [](double v) { return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0); });
    // Signs are taken from the real parts alone, and the imaginary half is zeroed so that the
    // record is complete.
    if (shape.complex)
        std::fill(out + 2 + n, out + 2 + 2 * n, 0.0);
    return 0;
}

int32_t divide_array(const double* X, double* A, double* B, double* C)
{
    plantfit::Shape shape;
    if (const std::int32_t status = plantfit::checkHeader(X, shape); status != 0)
        return status;
    if (shape.rows == 0)
        return 1;
    if (shape.complex || shape.rows < 4)
        return 4;
    const auto n = static_cast<std::size_t>(shape.cols);
    double* const targets[] = {A, B, C};
    // Offsets within each group of four values: A receives the fourth, B the third and C the
    // first. The second is not copied.
    const std::size_t position[] = {3, 2, 0};
    for (std::size_t t = 0; t < 3; ++t) {
        plantfit::clearArray(targets[t], n + 2);
        targets[t][0] = 1.0;
        targets[t][1] = static_cast<double>(n);
        // The highest index read is 4n + 1, the end of the first 4n values, which the check for at
        // least four rows guarantees to exist.
        for (std::size_t k = 0; k < n; ++k)
            targets[t][2 + k] = X[2 + 4 * k + position[t]];
    }
    return 0;
}

int32_t divide_tf(const double* TF, double* N, double* D)
{
    // The order of the targets decides the assignment: row 0 goes to N and row 1 to D.
    double* const targets[] = {N, D};
    return plantfit::splitRows(TF, 2, targets);
}

int32_t divide_freq(const double* R, double* A, double* B, double* C)
{
    double* const targets[] = {A, B, C};
    return plantfit::splitRows(R, 3, targets);
}

}  // extern "C"
