// The common shape of an exported function on one or two operand records:
// read the operands, run the operation on the working arrays, then store the
// result or the error record of the first failure.
#pragma once

#include "Array.h"
#include "Record.h"

#include <cstdint>

namespace plantfit {

template <typename Op>
std::int32_t unaryCall(double* out, const double* A, Op op)
{
    return guarded(out, [&] {
        Array a;
        Array result;
        std::int32_t status = load(A, a);
        if (status == 0)
            status = op(a, result);
        return finish(out, status, result);
    });
}

template <typename Op>
std::int32_t binaryCall(double* out, const double* A, const double* B, Op op)
{
    return guarded(out, [&] {
        Array a;
        Array b;
        Array result;
        std::int32_t status = load(A, a);
        if (status == 0)
            status = load(B, b);
        if (status == 0)
            status = op(a, b, result);
        return finish(out, status, result);
    });
}

}  // namespace plantfit
