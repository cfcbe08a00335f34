/* plantfit: control and identification math on array records (C interface).
 * Every function takes and returns plain arrays of doubles laid out as below. */
#ifndef PLANTFIT_H
#define PLANTFIT_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define PLANTFIT_API __attribute__((visibility("default")))

/* ---------------------------------------------------------------------------
 * Array record: a contiguous block of doubles.
 *   [0] row count r, [1] column count c (whole numbers, read truncated),
 *   [2 ...] values row by row: value (i, j) at 2 + i*c + j.
 * Complex record: both counts negated (-r, -c); r*c real parts row by row,
 *   then r*c imaginary parts: imaginary (i, j) at 2 + r*c + i*c + j.
 * Error record: [0, status] (row count 0, element 1 the status code).
 *   [0, 0] is the empty record; as an operand of a computing function it is
 *   refused with PLANTFIT_MIXED_COUNTS.
 * Capacity: 2 + r*c (real) or 2 + 2*r*c (complex) <= PLANTFIT_CAPACITY for
 *   every record read; the test is made in 64 bits, so no product wraps.
 *   A count that is not a number or beyond 32-bit range fails that test.
 * Vector: r == 1 or c == 1; functions taking vectors rewrite an n x 1 header
 *   to 1 x n in place. Polynomial: vector of coefficients, highest power
 *   first; functions taking polynomials strip leading zero coefficients in
 *   place (at least one stays).
 * Root column: complex -k x -1. Frequency response: 3 x n (gain dB, phase
 *   degrees, angular frequency rad/s).
 *
 * Contract: records are never allocated or freed by the library. Each output
 * must have room for the size given at its function ("room: ..."); outputs
 * sized by the call's inputs may exceed the capacity (fft, bode, conv). The
 * library reads an input only as far as its (checked) header declares, and
 * writes an output only within its stated room; clearing an output never
 * goes beyond the result the call can build, whatever stale header the
 * output holds. A header that does not hold what the call needs gives a
 * status instead. Inputs declared `double*` (not const) may be normalised in
 * place as described above; ifft rewrites the row count of its input to 2.
 * Counts and flags are int32_t; doubles are passed by value. Calling
 * convention: the platform's C convention; the library has no entry point of
 * its own. Apart from the machine analysis (see there) it keeps no state but
 * the fft tables of each length, built once and shared under a lock: calls on
 * distinct records may run concurrently.
 * A failed allocation of work storage gives PLANTFIT_NO_MEMORY.
 * ------------------------------------------------------------------------ */

#define PLANTFIT_CAPACITY 32768

/* Status codes (0 = success). Some numbers carry two meanings; see functions. */
#define PLANTFIT_OK 0
#define PLANTFIT_MIXED_COUNTS 1     /* counts of different signs, or one 0 */
#define PLANTFIT_NOT_SQUARE 2       /* inv, eig */
#define PLANTFIT_OUT_OF_BOUND 2     /* step, impulse: output left +-10.47197551 */
#define PLANTFIT_NOT_VECTOR 4       /* also: divide_*, polmult count errors */
#define PLANTFIT_SHAPE_MISMATCH 8   /* add, sub, mult; c2d, d2c, bode2, dbode2 */
#define PLANTFIT_LAPACK_FAILED 16   /* arx, inv, eig */
#define PLANTFIT_TOO_FEW_COEFFS 32  /* roots */
#define PLANTFIT_TOO_FEW_POINTS 64  /* logspace, dbode */
#define PLANTFIT_UNUSABLE 100       /* unusable input */
#define PLANTFIT_101 101            /* arx: output not a vector; rationalval: too many points */
#define PLANTFIT_102 102            /* arx: input not a vector; pzcl: second table failed */
#define PLANTFIT_NO_FLAGS 103       /* pzcl */
#define PLANTFIT_ZFZ_INPUT 111      /* zfz */
#define PLANTFIT_BAD_LENGTHS 128    /* arx */
#define PLANTFIT_ZFZ_ROOTS 201      /* zfz */
#define PLANTFIT_ZFZ_MAPPING 202    /* zfz */
#define PLANTFIT_COMPLEX 256        /* eig, roots */
#define PLANTFIT_BODE_498 498       /* bode, bode2: 2*(n+1) > capacity */
#define PLANTFIT_BODE_GRID 499      /* bode: grid failed */
#define PLANTFIT_BODE_500 500       /* bode, bode2: n+2 > capacity */
#define PLANTFIT_TOO_LARGE 512      /* a record would exceed the capacity */
#define PLANTFIT_NO_MEMORY 1024     /* no work storage */
#define PLANTFIT_MAGNITUDE 1536     /* (d)bode(2): magnitude/evaluation failed */
#define PLANTFIT_ABOVE_NYQUIST 2048 /* dbode */
/* Codes of the machine analysis (its own numbers beyond the bits above). */
#define PLANTFIT_NO_DAMPED_POLE 4096   /* m_chara: no pole damped at least as the tolerance */
#define PLANTFIT_BALANCE_TOO_HIGH 8192 /* make_L/M/H: balancing exponent above 4 */
#define PLANTFIT_NO_CANDIDATE 16384    /* adjust_LM/LMH, reduce_LM: no candidate fitted */

/* ---- Frame ---------------------------------------------------------------- */

/* Checks rec's header. [0, c]: returns c (an out-of-range c gives 512), no
 * output written. Counts of different signs or one 0: 1. Else writes the
 * absolute counts and kind (1 real, -1 complex) and returns 512 when over
 * capacity, else 0. Any of the three output pointers may be NULL. */
PLANTFIT_API int32_t statecheck(const double* rec, int32_t* rows, int32_t* cols, int32_t* kind);
/* Writes [0, code] into rec (room: 2) and returns code. */
PLANTFIT_API int32_t errorarray(double* rec, int32_t code);
/* rec = rows x cols zeros (negative counts: complex). Room: the record's size. */
PLANTFIT_API int32_t zeros(double* rec, int32_t rows, int32_t cols);

/* Version record; fields in this order (natural alignment of this platform). */
typedef struct DllVerInfo {
    int32_t maxLength; /* characters that may be copied into each text */
    char* description;
    char* legalNotice;
    char* company;
    char* internalName;
    char* version; /* "1.00" */
    char* productName;
    char* fileName;
} DllVerInfo;
/* Copies each text, at most maxLength characters, without a terminating zero
 * (buffers are to be zero-filled). NULL text pointers are skipped. Returns 0. */
PLANTFIT_API int32_t GetDllVer(DllVerInfo* info);

/* ---- Matrix algebra ------------------------------------------------------- */
/* A result is complex when an operand is. 1 x 1 operands broadcast. Room of
 * out: the result's size (<= capacity). */
PLANTFIT_API int32_t add(double* out, const double* A, const double* B);
PLANTFIT_API int32_t sub(double* out, const double* A, const double* B);
PLANTFIT_API int32_t mult(double* out, const double* A, const double* B);
PLANTFIT_API int32_t transpose(double* out, const double* A);
/* LAPACK DGETRF + DGETRI / ZGETRF + ZGETRI; singular: 16. */
PLANTFIT_API int32_t inv(double* out, const double* A);
/* LAPACK DGEEV; eigenvalues as complex column -n x -1 (room 2 + 2n). A value
 * that is not finite gives 16 (LAPACK is not called with it). */
PLANTFIT_API int32_t eig(double* out, const double* A);
/* Real product B*A (B the left factor; 1 x 1 scales). Failure: [0, 0] and 100,
 * also for a result beyond capacity. */
PLANTFIT_API int32_t mulr(double* out, const double* A, const double* B);

/* ---- Polynomials ---------------------------------------------------------- */
/* 1 x m values at the m points of x (room 2 + 2m). */
PLANTFIT_API int32_t polyval(double* out, double* p, double* x);
/* num(x)/den(x), 0 where den is 0 (room 2 + 2m). Bad x: 100; 2m+2 > cap: 101. */
PLANTFIT_API int32_t rationalval(double* out, double* num, double* den, double* x);
/* Roots of an n-coefficient polynomial, complex column (room 2 + 2(n-1)).
 * Fewer than 2 coefficients: 32; companion matrix beyond capacity: 512. */
PLANTFIT_API int32_t roots(double* out, double* p);
/* Real 1 x (k+1) polynomial with the k roots of r (room k + 3). A complex r
 * lists its roots as all its values; a real r gives real roots; an error
 * record (k = 0) gives [1]. A bad header gives its status as error record. */
PLANTFIT_API int32_t poly(const double* r, double* out);
/* Product of two real polynomials of na and nb coefficients (the column
 * counts; complex records use their real parts), 1 x (na+nb-1), room
 * na + nb + 1. Empty [0, 0] operands count 0 coefficients (result [1, 0]). */
PLANTFIT_API int32_t conv(const double* a, const double* b, double* out);
/* P's first k coefficients times (F0, F1), in place; P gets 1 x (k+1).
 * P must have room for k + 3 doubles. k < 2, P holding fewer than k real
 * values or F fewer than 2: 4; a bad header: its status (P unchanged). */
PLANTFIT_API int32_t polmult(double* P, const double* F, int32_t k);

/* ---- Continuous/discrete conversion and pole-zero tools ------------------- */
/* Tustin without prewarping, s = (2/T)(z-1)/(z+1). num and den: real 1 x i of
 * equal length (pad with leading zeros), else 8; the transformed leading
 * denominator coefficient 0: 100 (error records in both outputs).
 * Room of each output: i + 2. */
PLANTFIT_API int32_t c2d(const double* num, const double* den, double T, double* numd, double* dend);
/* Inverse Tustin, z = (2 + Ts)/(2 - Ts); same rules as c2d. */
PLANTFIT_API int32_t d2c(const double* numd, const double* dend, double T, double* num, double* den);
/* out = ln(z)/T for every value of a complex z; 100 when z is not complex or
 * T <= 0 (out untouched). Room: z's size. */
PLANTFIT_API int32_t ztos(double* out, const double* z, double T);
/* s1 = s2 = ln(z)/T for every value of a complex z; w[0..k-1] = |s| (k values,
 * no header). A real z: headers only. A bad header: its status, as error
 * records in s1 and s2. */
PLANTFIT_API int32_t z2s(double* s1, double* s2, double* w, const double* z, double T);
/* Root table 4 x m (Re s, Im s, |s|, damping) of the real 1 x n discrete
 * polynomial p, sorted by key (0 |s|, 1 damping, 2 Re s). Room 2 + 4(n-1).
 * p unusable, T == 0 or key outside 0..2: 111; no roots: 201; T < 0: 202.
 * Failures write nothing. */
PLANTFIT_API int32_t zfz(double* out, double* p, double T, int32_t key);
/* Root tables of a (P) and b (Q), key 0, with close pole/zero pairs removed
 * (headers [4, kept]). Rooms as zfz. a's table failing: its zfz status; b's:
 * 102 (P then holds a's full table). */
PLANTFIT_API int32_t pzcl(double* P, double* Q, double* a, double* b, double T);
/* Roots sorted by magnitude, negative imaginary part first on ties.
 * Room: z's size. A real z is sorted by absolute value. */
PLANTFIT_API int32_t cf_sort(const double* z, double* out);
/* Sorted zeros Z and poles P (complex columns), natural frequencies WZ, WP and
 * damping ratios ZZ, ZP (k x 1). Rooms: Z, P 2 + 2k; the others 2 + k.
 * Returns 0; a polynomial without roots gives the error record of roots in
 * Z (P) and the header [0, 1] in its frequency and damping records. */
PLANTFIT_API int32_t tfc_elem(double* num, double* den, double* Z, double* P, double* WZ, double* WP, double* ZZ,
                              double* ZP);
PLANTFIT_API int32_t tfd_elem(double* num, double* den, double T, double* Z, double* P, double* WZ, double* WP,
                              double* ZZ, double* ZP);
/* Zeros and poles left after cancelling pairs within tolerances. Zk and Pk
 * are complex columns -count x -1; WZk, WPk count x 1. */
PLANTFIT_API int32_t eig_cancel(double* num, double* den, double tolZeta, double tolOmega, double* WZk, double* WPk,
                                double* Zk, double* Pk);
/* N/D = ((s + w)/w)^(a-b): the polynomial (s + w)^|a-b| (room |a-b| + 3) in N
 * when a >= b, else in D; the constant w^|a-b| (room 3) in the other.
 * |a-b| + 3 beyond capacity: 512 (error records in both). */
PLANTFIT_API int32_t mfilter(double w, int32_t a, int32_t b, double* N, double* D);

/* ---- Frequency and time responses ----------------------------------------- */
/* 1 x n, 10^a ... 10^b; n < 2: 64; n + 2 beyond capacity: 512. */
PLANTFIT_API int32_t logspace(double* out, double a, double b, int32_t n);
/* 3 x n responses (room 3n + 2). bode: n + 2 beyond capacity 500, grid
 * failed 499, 2(n + 1) beyond capacity 498, evaluation failure its own code.
 * dbode: a > b exchanged, upper end limited to pi/T (both above: 2048), size
 * failures 512, evaluation failure 1536. bode2/dbode2: n must equal w's value
 * count (else 8). */
PLANTFIT_API int32_t bode(double* out, double* num, double* den, double a, double b, int32_t n);
PLANTFIT_API int32_t bode2(double* out, double* num, double* den, const double* w, int32_t n);
PLANTFIT_API int32_t dbode(double* out, double* num, double* den, double a, double b, int32_t n, double T);
PLANTFIT_API int32_t dbode2(double* out, double* num, double* den, const double* w, int32_t n, double T);
/* Phase margin PM = {frequency, degrees}, gain margin GM = {frequency, dB} of
 * a sampled model from dbode. Returns 0, or dbode's status (PM and GM then
 * hold their starting values {0, 1800000} and {0, 1000000}). */
PLANTFIT_API int32_t margin(double PM[2], double GM[2], double* num, double* den, double T, double a, double b,
                            int32_t n);
/* Step / impulse response of the difference equation num/den: y gets up to
 * 200 samples (room 202 doubles, no header), e1, e2 the error integrals.
 * Returns 0, 2 when |output| passed 10.47197551, 100 when num or den is not a
 * usable real record, den[0] is 0, T <= 0, T or tEnd is not finite or the step
 * count tEnd/T exceeds 2^31 - 1. */
PLANTFIT_API int32_t step(double* y, double* e1, double* e2, const double* num, const double* den, double T,
                          double tEnd);
PLANTFIT_API int32_t impulse(double* y, double* e1, double* e2, const double* num, const double* den, double T,
                             double tEnd);

/* ---- Spectral analysis and identification --------------------------------- */
/* 5 x N spectrum of x's first n values (N = n up to 256, else the largest
 * power of two <= n): rows dB, 0, (k+1)*2pi/(N T), Re, Im. Room 5N + 2.
 * Failures (100, 1024) leave out untouched. */
PLANTFIT_API int32_t fft(double* out, const double* x, double T);
/* Inverse transform of a 2 x n real record (row count rewritten to 2).
 * Room 2n + 2. n <= 0: [0, n] and 100; fewer than 2 rows: [0, 100] and 100. */
PLANTFIT_API int32_t ifft(double* out, double* X);
/* 1 x n circular cross-correlation (room n + 2); bad counts: [0, 100], 100. */
PLANTFIT_API int32_t correl(double* out, const double* x, const double* y);
/* ARX model 2 x (L+1), L = max(na, nb-1) (room 2L + 4). na, nb >= 0 with
 * na + nb >= 1, else 100. */
PLANTFIT_API int32_t arx(double* out, const double* y, const double* u, int32_t na, int32_t nb);
/* (X X^T)^-1 X Y; returns the sum of the step statuses. */
PLANTFIT_API int32_t jcff(double* out, const double* X, const double* Y);

/* ---- Array manipulation --------------------------------------------------- */
/* dst = src (room: src's size). A bad header: its status, as error record. */
PLANTFIT_API int32_t copy(double* dst, const double* src);
/* Failure form of these five: out = [0, 0], return 100 (also for results
 * beyond capacity). Row and column numbers are 1-based. */
PLANTFIT_API int32_t apndRow(double* out, const double* A, const double* B, int32_t first, int32_t last);
PLANTFIT_API int32_t apndColumn(double* out, const double* A, const double* B, int32_t first, int32_t last);
PLANTFIT_API int32_t getRow(double* out, const double* A, int32_t first, int32_t last);
PLANTFIT_API int32_t getColumn(double* out, const double* A, int32_t first, int32_t last);
PLANTFIT_API int32_t Mdiff(double* out, const double* A, int32_t lag);
/* Sign of each value (complex: imaginary block 0); error records pass. */
PLANTFIT_API int32_t Msign(double* out, const double* A);
/* X's n column groups of four (n = X's column count; X needs >= 4 rows, else
 * 4 and nothing written): C = 1st, B = 3rd, A = 4th value. Rooms n + 2. */
PLANTFIT_API int32_t divide_array(const double* X, double* A, double* B, double* C);
/* Rows of a real 2 x n (3 x n) record as 1 x n records. Row or column count
 * 0, complex, or too few rows: 4, nothing written. */
PLANTFIT_API int32_t divide_tf(const double* TF, double* N, double* D);
PLANTFIT_API int32_t divide_freq(const double* R, double* A, double* B, double* C);

/* ---- Machine analysis ------------------------------------------------------
 * Continuous models are numerator/denominator pairs of real 1 x n polynomial
 * records. Frequencies are in Hz where named f, else rad/s. A model input
 * that is no usable real vector gives its status (1 for complex or [0, 0]),
 * written as error records into the outputs where a function has them.
 *
 * NOT RE-ENTRANT: m_chara keeps work tables in static data, and GetHz,
 * reduce_LM, mch_anlz and mch_anlz1 to mch_anlz3 call it. Call these
 * functions one at a time (from one thread); repeated calls are fine.
 * ------------------------------------------------------------------------ */

/* Characteristic figures of num/den (kind 0: continuous, else sampled with
 * period T) into out as 1 x 6 (room 8): wl (lowest pole with damping >=
 * tolZeta, rad/s), 10000 K (inertia scale), resonance wp and anti-resonance
 * wz0 of the first accepted pair (rad/s, 0 when none), Gmax (largest linear
 * gain beyond the phase limit x - 180 degrees) and 1/(Gmax K) (0 when either
 * is 0). Returns 0; T not above 0: 100; no pole damped at least tolZeta:
 * 4096; more than 498 zeros or poles: 512; K or Gmax not a finite number:
 * 1536; a failed root finding or response: its status. Failures leave the
 * error record in out. The inputs are only read. */
PLANTFIT_API int32_t m_chara(double* num, double* den, double T, double tolZeta, double tolOmega, double x,
                             int32_t kind, double* out);

/* Band models: the (cancelled, for L and M) zeros and poles of one band,
 * balanced to equal degrees with (s + w)/w factors and matched in gain to
 * num/den at 2 Hz (L), 35 Hz (M) or 70 Hz (H). L: natural frequency < f;
 * M: fLo <= natural frequency < 50 Hz, balanced at fLo and fHi; H:
 * natural frequency >= f (its two tolerances are not used). Outputs are
 * cleared; room of each: the longer input polynomial + 3. Returns 0; a band
 * edge that is not a positive number: 100; a balancing exponent above 4:
 * 8192; failed inner steps: their status. */
PLANTFIT_API int32_t make_L(double* num, double* den, double f, double tolZeta, double tolOmega, double* numOut,
                            double* denOut);
PLANTFIT_API int32_t make_M(double* num, double* den, double fLo, double fHi, double tolZeta, double tolOmega,
                            double* numOut, double* denOut);
PLANTFIT_API int32_t make_H(double* num, double* den, double f, double unused1, double unused2, double* numOut,
                            double* denOut);

/* Split frequency in Hz of the low and middle band models: where the phase
 * first falls below -90 degrees, else its lowest negative point. 0 when none
 * was found or a step failed. */
PLANTFIT_API double GetHz(double* numL, double* denL, double* numM, double* denM);

/* Low/middle merge: the band edge of 3 ... 7 Hz whose product make_L x make_M,
 * gain-matched at fs to the low (fs <= 5 Hz) or middle band model, fits the
 * middle band model best from 5 to 50 Hz. Outputs cleared. Rooms: merged
 * len(L) + len(M) + 1, the band work records len + 2 (len: the longer
 * polynomial of that band). Returns 0; no edge fitted: 16384 (the merged
 * outputs then hold its error record). */
PLANTFIT_API int32_t adjust_LM(double* numL, double* denL, double* numM, double* denM, double tolZetaL,
                               double tolOmegaL, double tolZetaM, double tolOmegaM, double fs, double* numOut,
                               double* denOut, double* numLOut, double* denLOut, double* numMOut, double* denMOut);
/* High merge: the edge of 30 ... 70 Hz whose reduced x make_H product fits
 * the middle and high band models best. Rooms: merged len(R) + len(H) + 1,
 * the high work records len(H) + 2. Returns as adjust_LM. */
PLANTFIT_API int32_t adjust_LMH(double* numL, double* denL, double* numM, double* denM, double* numH, double* denH,
                                double* numR, double* denR, double unused1, double unused2, double fs, double* numOut,
                                double* denOut, double* numHOut, double* denHOut);
/* Reduction of the merged low/middle model (near pairs and well-damped roots
 * removed, one real rigid pole added). Room of each output: the merged
 * model's record size + 1 (the added rigid pole). Returns 0; no split
 * frequency: 1 (outputs cleared); no threshold fitted: 16384. */
PLANTFIT_API int32_t reduce_LM(double* numLM, double* denLM, double* numL, double* denL, double* numM, double* denM,
                               double* numH, double* denH, double* numOut, double* denOut);

/* ---- Analyzer steps ------------------------------------------------------
 * Measurements: torque k (input) and speed k in rad/s (output) as 1 x 256
 * records; measurement 1 is sampled at 0.00177777777 s (high band), 2 at
 * 0.00355555555 s (middle), 3 at 0.01422222222 s (low).
 * Order record: five int32_t; elements 2, 3, 4 are the ARX orders o1, o2, o3
 * of measurements 1, 2, 3 (the analyzer passes {1, 3, 15, 20, 25}); each
 * must be at least 1 and 2 o + 4 <= 3 n + 3.
 * Tolerance records: 1 x 4 (at least four values); value 0 serves the
 * figures, 1 the high, 2 the middle, 3 the low band.
 * Rooms: band model k: o_k + 3 doubles each; joined low/middle model
 * o2 + o3 + 3; final model o1 + o2 + o3 + 4 (one more than the band degrees
 * for the rigid pole of the reduction); sampled final model o1 + o2 + o3 + 5
 * (one more again for the rigid-body correction); Bode rows n + 2.
 * All return 0 on success and 1 on any failure (1024 when out of memory); a
 * failing step writes no made-up values. */

/* Identifies the three measurements, writes the continuous band models
 * (L, M, H), then joins L and M into LM and writes the high band's Gmax.
 * An identification failure touches no output. */
PLANTFIT_API int32_t mch_anlz1(const double* t1, const double* s1, const double* t2, const double* s2, const double* t3,
                               const double* s3, const double* tolZeta, const double* tolOmega, double x,
                               const int32_t* orders, int32_t n, double* gmax, double* numL, double* denL, double* numM,
                               double* denM, double* numH, double* denH, double* numLM, double* denLM);
/* Reduces LM and merges the high band into the final model F. */
PLANTFIT_API int32_t mch_anlz2(const double* numL, const double* denL, const double* numM, const double* denM,
                               const double* numH, const double* denH, const double* numLM, const double* denLM,
                               const double* tolZeta, const double* tolOmega, const int32_t* orders, double* numF,
                               double* denF);
/* Samples F with its rigid-body correction at T = 0.00177777777 s (into D and
 * T), its Bode rows (n points, 0.1 to 883.57 rad/s), resonance and
 * anti-resonance (rad/s, 0 outside 0.1 to 200 Hz) and 10000 K; the
 * loop-gain limit 10000 / G / K with G the larger of gmax and the model's
 * Gmax, written only when G and K are non-zero (else 1, the rest written). */
PLANTFIT_API int32_t mch_anlz3(const double* numF, const double* denF, const double* tolZeta, const double* tolOmega,
                               double x, const int32_t* orders, int32_t n, double gmax, double* numD, double* denD,
                               double* T, double* gain, double* phase, double* omega, double* resonance,
                               double* antiResonance, double* inertia, double* loopGain);
/* The whole chain in one call at the periods 0.00022222222222 (high),
 * 0.00177777777 (middle) and 0.00711111111 s (low), Bode rows up to
 * 14137.17 rad/s, figures unfiltered; outputs as mch_anlz3. */
PLANTFIT_API int32_t mch_anlz(const double* t1, const double* s1, const double* t2, const double* s2, const double* t3,
                              const double* s3, const double* tolZeta, const double* tolOmega, double x,
                              const int32_t* orders, int32_t n, double* numD, double* denD, double* T, double* gain,
                              double* phase, double* omega, double* resonance, double* antiResonance, double* inertia,
                              double* loopGain);

/* Measured frequency response, n points from 0.1 to 200 Hz: the sampled
 * models of the three measurements cross-faded (low below 10 Hz, middle 20
 * to 30 Hz, high above 60 Hz). Outputs 1 x n (room n + 2 each). Returns 0;
 * a failed identification: 1 (nothing written); n < 2: 64; n beyond the
 * capacity: 512. Keeps no state (it does not use m_chara). */
PLANTFIT_API int32_t dbode_cmp(const double* t1, const double* s1, const double* t2, const double* s2, const double* t3,
                               const double* s3, const int32_t* orders, int32_t n, double* gain, double* phase,
                               double* omega);

#ifdef __cplusplus
}
#endif

#endif
