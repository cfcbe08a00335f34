// Every function given a record whose header is bad: it answers with a status
// and reads nothing beyond the two header values (each bad record is exactly
// two doubles long, so the address sanitizer reports any read past it).
#include "Fixtures.h"
#include "plantfit.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>

using namespace plantfit_test;

namespace {

// Shared by the bad records and the expected codes, which are matched by index. A new kind needs a
// new entry in each code list as well: an entry left out of a braced list silently becomes 0.
constexpr std::size_t kKinds = 6;
// The first four have unusable counts. The last two are well-formed special records, which some
// functions pass on as a success.
const std::array<Record, kKinds> kBad = {
    Record{3, -4},                                        // counts of different signs
    Record{1e9, 1e9},                                     // beyond the capacity
    Record{65536, 65536},                                 // product wraps in 32 bits
    Record{std::numeric_limits<double>::quiet_NaN(), 2},  // no number
    Record{0, 77},                                        // error record
    Record{0, 0},                                         // empty record
};

using Codes = std::array<int32_t, kKinds>;
// Answers of functions that need a usable operand, in the order of kBad: 1 for mixed signs, 512
// for the three impossible sizes, the record's own code 77 for the error record and 1 for the
// empty one.
constexpr Codes kOperand{1, 512, 512, 512, 77, 1};
// Functions that hand error and empty records on: both count as a success, while bad counts are
// still refused.
constexpr Codes kPassing{1, 512, 512, 512, 0, 0};
// The splitting functions test for a zero count first, so the error record and the empty one both
// answer 4 and the code 77 doesn't come through.
constexpr Codes kSplit{1, 512, 512, 512, 4, 4};

// For functions that give one answer whatever is wrong with the record.
Codes all(int32_t code)
{
    Codes c;
    c.fill(code);
    return c;
}

// One function with the bad record in one argument position. The callable receives the pointer to
// that record and supplies usable values for the rest; a function can appear more than once to
// cover different positions.
struct BadCase {
    const char* name;
    std::function<int32_t(double*)> call;
    Codes expected;
};

}  // namespace

// Runs each case against each kind of bad record and compares just the returned status. The
// sanitizer does the other half of the work: a function that trusted the counts would read past
// the two values and be reported.
TEST(BadRecords, EveryFunctionAnswersWithAStatus)
{
    // Output buffers shared by all cases. Their contents are not examined, so what one case leaves
    // behind doesn't matter.
    Record o = room(64), o2 = room(64), o3 = room(64), o4 = room(64), o5 = room(64), o6 = room(64);
    // Valid as a polynomial and as a signal. good2 has the same values in a buffer of its own, for
    // calls that take several valid records.
    Record good = real(1, 2, {1, 2});
    Record good2 = real(1, 2, {1, 2});
    // Serves as the frequency or evaluation points in some cases and as a short signal in the
    // analyzer cases.
    Record w = real(1, 3, {1, 2, 3});
    // step and impulse clear 202 values before they look at the coefficients, so the full length
    // is needed even when the record is refused.
    Record y = room(202);
    // Used for both tolerance arguments, which need four values each.
    Record zeta = real(1, 4, {0.3, 0.05, 0.05, 0.05});
    const int32_t kOrders[5] = {1, 3, 2, 2, 2};
    // Left without values: margin, step and impulse set them before checking their records, and
    // the test doesn't read them.
    double pm[2], gm[2], e1, e2;
    // The lambdas capture by reference, so all cases work on the same buffers. Where a list is
    // spelled out, the function mixes its own checks with those of the header. ifft, for example,
    // answers 100 for {3, -4}, NaN and {0, 0} from its tests of the counts, but 512 and 77 where a
    // positive column count lets the record reach checkHeader.
    const BadCase cases[] = {
        {"add", [&](double* b) { return add(o.data(), b, good.data()); }, kOperand},
        {"sub", [&](double* b) { return sub(o.data(), good.data(), b); }, kOperand},
        {"mult", [&](double* b) { return mult(o.data(), b, good.data()); }, kOperand},
        {"transpose", [&](double* b) { return transpose(o.data(), b); }, kOperand},
        {"inv", [&](double* b) { return inv(o.data(), b); }, kOperand},
        {"eig", [&](double* b) { return eig(o.data(), b); }, kOperand},
        {"mulr", [&](double* b) { return mulr(o.data(), good.data(), b); }, all(100)},
        {"polyval p", [&](double* b) { return polyval(o.data(), b, w.data()); }, kOperand},
        {"polyval x", [&](double* b) { return polyval(o.data(), good.data(), b); }, kOperand},
        {"rationalval x", [&](double* b) { return rationalval(o.data(), good.data(), good2.data(), b); }, all(100)},
        {"rationalval den", [&](double* b) { return rationalval(o.data(), good.data(), b, w.data()); }, kOperand},
        {"roots", [&](double* b) { return roots(o.data(), b); }, kOperand},
        {"poly", [&](double* b) { return poly(b, o.data()); }, kPassing},
        {"conv", [&](double* b) { return conv(good.data(), b, o.data()); }, Codes{1, 512, 512, 512, 77, 0}},
        {"polmult", [&](double* b) { return polmult(b, good.data(), 2); }, kOperand},
        {"c2d", [&](double* b) { return c2d(good.data(), b, 0.1, o.data(), o2.data()); }, kOperand},
        {"d2c", [&](double* b) { return d2c(b, good.data(), 0.1, o.data(), o2.data()); }, kOperand},
        {"ztos", [&](double* b) { return ztos(o.data(), b, 0.1); }, all(100)},
        {"z2s", [&](double* b) { return z2s(o.data(), o2.data(), o3.data(), b, 0.1); }, kPassing},
        {"zfz", [&](double* b) { return zfz(o.data(), b, 0.1, 0); }, all(111)},
        {"pzcl", [&](double* b) { return pzcl(o.data(), o2.data(), b, good.data(), 0.1); }, all(111)},
        {"cf_sort", [&](double* b) { return cf_sort(b, o.data()); }, kPassing},
        {"tfc_elem",
         [&](double* b) {
             // The bad record is the numerator. The expected status is 0 for each kind, so for
             // this function the two-value bound on reads is the real test.
             return tfc_elem(b, good.data(), o.data(), o2.data(), o3.data(), o4.data(), o5.data(), o6.data());
         },
         all(0)},
        {"tfd_elem",
         [&](double* b) {
             // Here the bad record is the denominator, and a period of 0.1 is passed as well.
             return tfd_elem(good.data(), b, 0.1, o.data(), o2.data(), o3.data(), o4.data(), o5.data(), o6.data());
         },
         all(0)},
        {"eig_cancel",
         [&](double* b) { return eig_cancel(b, good.data(), 0.1, 0.1, o.data(), o2.data(), o3.data(), o4.data()); },
         all(0)},
        {"bode", [&](double* b) { return bode(o.data(), b, good.data(), -1, 1, 10); }, kOperand},
        {"bode2", [&](double* b) { return bode2(o.data(), good.data(), good2.data(), b, 3); }, kOperand},
        {"dbode", [&](double* b) { return dbode(o.data(), good.data(), b, -1, 1, 10, 0.01); }, all(1536)},
        {"dbode2", [&](double* b) { return dbode2(o.data(), good.data(), good2.data(), b, 3, 0.01); }, kOperand},
        {"margin", [&](double* b) { return margin(pm, gm, b, good.data(), 0.01, -1, 1, 10); }, all(1536)},
        {"step", [&](double* b) { return step(y.data(), &e1, &e2, b, good.data(), 0.1, 1); }, all(100)},
        {"impulse", [&](double* b) { return impulse(y.data(), &e1, &e2, good.data(), b, 0.1, 1); }, all(100)},
        {"fft", [&](double* b) { return fft(o.data(), b, 0.1); }, all(100)},
        {"ifft", [&](double* b) { return ifft(o.data(), b); }, Codes{100, 512, 512, 100, 77, 100}},
        {"correl", [&](double* b) { return correl(o.data(), good.data(), b); }, all(100)},
        {"arx", [&](double* b) { return arx(o.data(), b, good.data(), 1, 1); }, all(100)},
        {"jcff", [&](double* b) { return jcff(o.data(), good.data(), b); }, all(100)},
        {"copy", [&](double* b) { return copy(o.data(), b); }, kPassing},
        {"apndRow", [&](double* b) { return apndRow(o.data(), b, good.data(), 1, 1); }, all(100)},
        {"apndColumn", [&](double* b) { return apndColumn(o.data(), good.data(), b, 1, 1); }, all(100)},
        {"getRow", [&](double* b) { return getRow(o.data(), b, 1, 1); }, all(100)},
        {"getColumn", [&](double* b) { return getColumn(o.data(), b, 1, 1); }, all(100)},
        {"Mdiff", [&](double* b) { return Mdiff(o.data(), b, 1); }, all(100)},
        {"Msign", [&](double* b) { return Msign(o.data(), b); }, kPassing},
        {"divide_array", [&](double* b) { return divide_array(b, o.data(), o2.data(), o3.data()); }, kOperand},
        {"divide_tf", [&](double* b) { return divide_tf(b, o.data(), o2.data()); }, kSplit},
        {"divide_freq", [&](double* b) { return divide_freq(b, o.data(), o2.data(), o3.data()); }, kSplit},
        {"m_chara", [&](double* b) { return m_chara(good.data(), b, 0.01, 0.3, 0.05, 10, 0, o.data()); }, kOperand},
        {"make_L", [&](double* b) { return make_L(b, good.data(), 5, 0.1, 0.1, o.data(), o2.data()); }, kOperand},
        {"make_M", [&](double* b) { return make_M(good.data(), b, 5, 50, 0.1, 0.1, o.data(), o2.data()); }, kOperand},
        {"make_H", [&](double* b) { return make_H(b, good.data(), 30, 0, 0, o.data(), o2.data()); }, kOperand},
        {"GetHz", [&](double* b) { return static_cast<int32_t>(GetHz(good.data(), good2.data(), b, w.data())); },
         all(0)},
        {"adjust_LM",
         [&](double* b) {
             // Two valid records come first, so the bad one is met only as the third.
             return adjust_LM(good.data(), good2.data(), b, good.data(), 0.1, 0.1, 0.1, 0.1, 5, o.data(), o2.data(),
                              o3.data(), o4.data(), o5.data(), o6.data());
         },
         kOperand},
        {"adjust_LMH",
         [&](double* b) {
             // Six valid records precede the bad one, which checks that the later arguments are
             // looked at too.
             return adjust_LMH(good.data(), good2.data(), good.data(), good2.data(), good.data(), good2.data(), b,
                               good.data(), 0, 0, 5, o.data(), o2.data(), o3.data(), o4.data());
         },
         kOperand},
        {"reduce_LM",
         [&](double* b) {
             // The bad record comes first, followed by seven valid ones.
             return reduce_LM(b, good.data(), good.data(), good2.data(), good.data(), good2.data(), good.data(),
                              good2.data(), o.data(), o2.data());
         },
         kOperand},
        {"mch_anlz1",
         [&](double* b) {
             // The bad record replaces the first torque signal. The analyzer functions answer 1
             // for each kind instead of passing on 512 or 77.
             double gmax = 0;
             return mch_anlz1(b, w.data(), w.data(), w.data(), w.data(), w.data(), zeta.data(), zeta.data(), 10,
                              kOrders, 300, &gmax, o.data(), o2.data(), o3.data(), o4.data(), o5.data(), o6.data(),
                              o.data(), o2.data());
         },
         all(1)},
        {"mch_anlz2",
         [&](double* b) {
             // The models are valid and the bad record stands in for the second tolerance record,
             // so these are covered as well as the models.
             return mch_anlz2(good.data(), good2.data(), good.data(), good2.data(), good.data(), good2.data(),
                              good.data(), good2.data(), zeta.data(), b, kOrders, o.data(), o2.data());
         },
         all(1)},
        {"mch_anlz3",
         [&](double* b) {
             // Places for the five scalar results. They are declared inside the lambda because
             // only the status is compared.
             double T, r, a, i, l;
             return mch_anlz3(good.data(), b, zeta.data(), zeta.data(), 10, kOrders, 20, 1, o.data(), o2.data(), &T,
                              o3.data(), o4.data(), o5.data(), &r, &a, &i, &l);
         },
         all(1)},
        {"mch_anlz",
         [&](double* b) {
             // In the call below the bad record is the fourth signal, the speed of the second
             // pair.
             double T, r, a, i, l;
             return mch_anlz(w.data(), w.data(), w.data(), b, w.data(), w.data(), zeta.data(), zeta.data(), 10, kOrders,
                             20, o.data(), o2.data(), &T, o3.data(), o4.data(), o5.data(), &r, &a, &i, &l);
         },
         all(1)},
        {"dbode_cmp",
         [&](double* b) {
             // The bad record is the last of the six signals, so the five before it are accepted
             // or refused on their own merits first.
             return dbode_cmp(w.data(), w.data(), w.data(), w.data(), w.data(), b, kOrders, 20, o.data(), o2.data(),
                              o3.data());
         },
         all(1)},
    };
    for (const BadCase& c : cases) {
        // The index k selects both the bad record and the code expected for it.
        for (std::size_t k = 0; k < kKinds; ++k) {
            // A fresh copy for each call, because some functions write to their input: ifft, for
            // one, can replace the row count. The copy again holds just two values, which keeps
            // the bound for the sanitizer.
            Record bad = kBad[k];
            // EXPECT lets the remaining combinations run after a failure, and the message names
            // the function and the index of the record in kBad.
            EXPECT_EQ(c.call(bad.data()), c.expected[k]) << c.name << " with bad record " << k;
        }
    }
}
