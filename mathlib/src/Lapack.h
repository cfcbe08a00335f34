// The LAPACK routines the library uses (Fortran interface, 32-bit integers,
// column-major matrices, trailing hidden character lengths).
#pragma once

#include <cstddef>

extern "C" {
// Declares the LAPACK solver, LU factorisation, inverse and eigenvalue routines. Arguments go by
// pointer, sizes included, and matrices are overwritten. An inverse needs getrf first, then getri
// on the same matrix and pivots; a nonzero info reports failure.
void dgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b, const int* ldb, int* info);
void dgetrf_(const int* m, const int* n, double* a, const int* lda, int* ipiv, int* info);
// Complex matrices are passed as interleaved real and imaginary doubles.
void zgetrf_(const int* m, const int* n, double* a, const int* lda, int* ipiv, int* info);
void dgetri_(const int* n, double* a, const int* lda, const int* ipiv, double* work, const int* lwork, int* info);
void zgetri_(const int* n, double* a, const int* lda, const int* ipiv, double* work, const int* lwork, int* info);
void dgeev_(const char* jobvl, const char* jobvr, const int* n, double* a, const int* lda, double* wr, double* wi,
            double* vl, const int* ldvl, double* vr, const int* ldvr, double* work, const int* lwork, int* info,
            std::size_t jobvlLength, std::size_t jobvrLength);
}
