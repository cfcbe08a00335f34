// Element-wise sum and difference, matrix product and transpose.
#include "Matrix.h"

#include "Calls.h"
#include "Record.h"
#include "plantfit.h"

namespace plantfit {

namespace {

// A |rows| x |cols| array with every value re + j im (complex when im != 0);
// false when it would exceed the capacity.
bool fillArray(std::int32_t rows, std::int32_t cols, double re, double im, Array& out)
{
    if (makeZeros(rows, cols, im != 0.0, out) != 0)
        return false;
    for (std::size_t i = 0; i < out.count(); ++i) {
        out.re[i] = re;
        if (out.complex)
            out.im[i] = im;
    }
    return true;
}

// A zero n x n array with re + j im on its diagonal (complex when im != 0).
bool scaledEye(std::int32_t n, double re, double im, Array& out)
{
    if (makeZeros(n, n, im != 0.0, out) != 0)
        return false;
    // The cast comes before the multiplication so that i * n is formed in std::size_t and cannot
    // overflow 32 bits. For n = 3 the diagonal sits at indices 0, 4 and 8.
    for (std::int32_t i = 0; i < n; ++i) {
        out.re[static_cast<std::size_t>(i) * n + i] = re;
        if (out.complex)
            out.im[static_cast<std::size_t>(i) * n + i] = im;
    }
    return true;
}

// Returns true when an operand is an error array; out and status then hold that error and the
// caller must stop. A is tested first, so its status wins when both operands have failed.
bool passError(const Array& A, const Array& B, Array& out, std::int32_t& status)
{
    const Array* failed = A.isError() ? &A : (B.isError() ? &B : nullptr);
    if (failed == nullptr)
        return false;
    out = Array::error(failed->status());
    status = failed->status();
    return true;
}

}  // namespace

// The im array of an operand is read only when that operand is flagged complex. Leaving the
// missing terms out, rather than multiplying by zero, also avoids a NaN from 0 times infinity. For
// (1 + 2j)(3 + 4j) it adds 3 - 8 = -5 to re and 6 + 4 = 10 to im.
void accumulateProduct(const Array& A, std::size_t a, const Array& B, std::size_t b, double& re, double& im)
{
    if (A.complex && B.complex) {
        re += A.re[a] * B.re[b] - A.im[a] * B.im[b];
        im += A.im[a] * B.re[b] + A.re[a] * B.im[b];
    } else if (A.complex) {
        re += A.re[a] * B.re[b];
        im += A.im[a] * B.re[b];
    } else if (B.complex) {
        re += A.re[a] * B.re[b];
        im += A.re[a] * B.im[b];
    } else {
        re += A.re[a] * B.re[b];
    }
}

std::int32_t addArrays(const Array& A, const Array& B, bool subtract, Array& out)
{
    std::int32_t status = 0;
    if (passError(A, B, out, status))
        return status;
    // Equal shapes are handled before the single-value cases, so two 1 x 1 operands end here. It
    // is also where the recursive calls below finish, because the expanded operand has the shape
    // of the other one.
    if (A.rows == B.rows && A.cols == B.cols) {
        Array sum;
        if ((status = makeZeros(A.rows, A.cols, A.complex || B.complex, sum)) != 0)
            return status;
        for (std::size_t i = 0; i < sum.count(); ++i) {
            sum.re[i] = subtract ? A.re[i] - B.re[i] : A.re[i] + B.re[i];
            // Read through imag() because sum is complex as soon as one operand is, so the other
            // may be real.
            if (sum.complex)
                sum.im[i] = subtract ? A.imag(i) - B.imag(i) : A.imag(i) + B.imag(i);
        }
        out = std::move(sum);
        return 0;
    }
    Array fill;
    if (A.isSingle()) {
        if (!fillArray(B.rows, B.cols, A.re[0], A.imag(0), fill))
            return 1024;
        // The expanded value keeps its side, which matters for subtraction: 5 minus a 2 x 3 array
        // becomes a 2 x 3 array of fives minus B.
        return addArrays(fill, B, subtract, out);
    }
    if (B.isSingle()) {
        if (!fillArray(A.rows, A.cols, B.re[0], B.imag(0), fill))
            return 1024;
        return addArrays(A, fill, subtract, out);
    }
    return 8;
}

std::int32_t multArrays(const Array& A, const Array& B, Array& out)
{
    std::int32_t status = 0;
    if (passError(A, B, out, status))
        return status;
    // Matching inner dimensions take precedence over scaling, so a 1 x 1 times a 1 x n is
    // multiplied directly. A 1 x 1 times a 3 x 2 fails this test and returns here with a 3 x 3
    // diagonal array in place of A.
    if (A.cols == B.rows) {
        Array product;
        if ((status = makeZeros(A.rows, B.cols, A.complex || B.complex, product)) != 0)
            return status;
        const std::size_t inner = static_cast<std::size_t>(A.cols);
        const std::size_t bCols = static_cast<std::size_t>(B.cols);
        for (std::size_t i = 0; i < static_cast<std::size_t>(A.rows); ++i) {
            for (std::size_t j = 0; j < bCols; ++j) {
                double re = 0.0;
                double im = 0.0;
                for (std::size_t k = 0; k < inner; ++k) {
                    // Elements are stored row by row: (i, k) of A is at i * inner + k and (k, j)
                    // of B at k * bCols + j.
                    const std::size_t a = i * inner + k;
                    const std::size_t b = k * bCols + j;
                    accumulateProduct(A, a, B, b, re, im);
                }
                product.re[i * bCols + j] = re;
                if (product.complex)
                    product.im[i * bCols + j] = im;
            }
        }
        out = std::move(product);
        return 0;
    }
    Array eye;
    if (A.isSingle()) {
        if (!scaledEye(B.rows, A.re[0], A.imag(0), eye))
            return 1024;
        return multArrays(eye, B, out);
    }
    if (B.isSingle()) {
        // The diagonal array stands on the right here, so its size must be A.cols for the inner
        // dimensions to match.
        if (!scaledEye(A.cols, B.re[0], B.imag(0), eye))
            return 1024;
        return multArrays(A, eye, out);
    }
    return 8;
}

std::int32_t transposeArray(const Array& A, Array& out)
{
    if (A.isError()) {
        out = Array::error(A.status());
        return A.status();
    }
    Array t = Array::filled(A.cols, A.rows, A.complex);
    for (std::size_t i = 0; i < static_cast<std::size_t>(A.rows); ++i) {
        for (std::size_t j = 0; j < static_cast<std::size_t>(A.cols); ++j) {
            // For a 2 x 3 array, element (0, 2) moves from index 2 to index 2 * 2 + 0 = 4. Writing
            // into t rather than out keeps A intact while it is still being read.
            t.re[j * A.rows + i] = A.re[i * A.cols + j];
            if (A.complex)
                t.im[j * A.rows + i] = A.im[i * A.cols + j];
        }
    }
    out = std::move(t);
    return 0;
}

}  // namespace plantfit

extern "C" {

int32_t add(double* out, const double* A, const double* B)
{
    return plantfit::binaryCall(out, A, B, [](const plantfit::Array& a, const plantfit::Array& b, plantfit::Array& r) {
        return plantfit::addArrays(a, b, false, r);
    });
}

int32_t sub(double* out, const double* A, const double* B)
{
    return plantfit::binaryCall(out, A, B, [](const plantfit::Array& a, const plantfit::Array& b, plantfit::Array& r) {
        return plantfit::addArrays(a, b, true, r);
    });
}

int32_t mult(double* out, const double* A, const double* B)
{
    return plantfit::binaryCall(out, A, B, plantfit::multArrays);
}

int32_t transpose(double* out, const double* A)
{
    return plantfit::unaryCall(out, A, plantfit::transposeArray);
}

}  // extern "C"
