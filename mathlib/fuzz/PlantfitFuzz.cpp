// Feeds records built from random bytes to every function of the library:
// valid records are allocated exactly as long as their headers declare, bad
// headers (mixed signs, beyond capacity, no number, error records) as two
// doubles, so the sanitizers catch any read or write outside them.
#include "plantfit.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace {

using Record = std::vector<double>;

// Turns the fuzzer's bytes into numbers and records, consuming them strictly from front to back.
// What a byte means depends on the ones before it, so a changed read shifts the meaning of
// everything after it in a saved input.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    // Yields zeros once the data is used up, so an input of any length, even an empty one, makes a
    // complete run.
    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }

    std::uint16_t word() { return static_cast<std::uint16_t>(byte() | (byte() << 8)); }

    double value()
    {
        // About four in five values are multiples of 1/8 from -16 to 15.875, which keep the
        // arithmetic in an ordinary range. Kinds 200 to 229 take eight bytes as a raw bit pattern,
        // which can be a NaN, an infinity or a denormal.
        const std::uint8_t kind = byte();
        if (kind < 200)
            return static_cast<std::int8_t>(byte()) / 8.0;
        if (kind < 230) {
            std::uint64_t bits = 0;
            for (int i = 0; i < 8; ++i)
                bits |= std::uint64_t{byte()} << (8 * i);
            double v;
            std::memcpy(&v, &bits, sizeof v);
            return v;
        }
        const double specials[] = {0.0,
                                   -0.0,
                                   std::numeric_limits<double>::infinity(),
                                   -std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::quiet_NaN(),
                                   1e300,
                                   1e-300,
                                   2.0};
        // Kinds 230 to 255 end up here, enough to reach all eight entries.
        return specials[kind % 8];
    }

    // Mostly small integers, now and then any 32-bit value.
    std::int32_t integer()
    {
        // Kinds below 240 give -128 to 127; the other 16 of 256 assemble four bytes into a full
        // 32-bit number.
        const std::uint8_t kind = byte();
        if (kind < 240)
            return static_cast<std::int8_t>(byte());
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i)
            bits |= std::uint32_t{byte()} << (8 * i);
        return static_cast<std::int32_t>(bits);
    }

    Record record()
    {
        const std::uint8_t kind = byte();
        // 36 of the 256 kinds give a bare header from the list, with no data behind it.
        if (kind >= 220) {
            const double nan = std::numeric_limits<double>::quiet_NaN();
            const Record bad[] = {{0, 0}, {0, 64}, {1e9, 1e9}, {65536, 65536}, {nan, 2}, {3, -4}, {2, 0}, {-1, 5}};
            return bad[kind % 8];
        }
        // Every third kind gives a row vector and reads no byte for the row count. Otherwise rows
        // run from -2 to 9, and columns from -4 to 35, so zero and negative counts turn up here as
        // well.
        int rows = kind % 3 == 0 ? 1 : static_cast<int>(byte() % 12) - 2;
        int cols = static_cast<int>(byte() % 40) - 4;
        // Two negative counts mark a record with two doubles per element. For example, kind 15
        // gives one row; with a next byte of 14 there are 10 columns, both signs are flipped, and
        // 20 values follow the header.
        if (kind % 5 == 0 && rows > 0 && cols > 0) {
            rows = -rows;
            cols = -cols;
        }
        Record r{static_cast<double>(rows), static_cast<double>(cols)};
        // An empty or mixed-sign header declares no data, so the record stays at two doubles and
        // any read past them lies outside the allocation.
        if (rows == 0 || cols == 0 || (rows < 0) != (cols < 0))
            return r;
        // Must match the size that the library derives from the header. A longer record would hide
        // an overrun, a shorter one would report a false one. The largest is 2 x 9 x 35 = 630
        // values.
        const std::size_t n = static_cast<std::size_t>(std::abs(rows) * std::abs(cols)) * (rows < 0 ? 2 : 1);
        for (std::size_t i = 0; i < n; ++i)
            r.push_back(value());
        return r;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

constexpr std::size_t kRoom = 100000;

// Hands out one of eight large buffers, for i from 0 to 7. They are created once and kept for the
// life of the process, so they still hold what earlier runs wrote. Their fixed size is not fitted
// to the result, unlike that of the input records.
double* output(int i)
{
    static std::vector<Record> outputs(8, Record(kRoom));
    return outputs[static_cast<std::size_t>(i)].data();
}

void run(Input& in)
{
    Record a = in.record();
    Record b = in.record();
    Record c = in.record();
    double* o = output(0);
    // Can be zero, negative, infinite or NaN, and so can the other values passed to the functions.
    const double T = in.value();
    const std::int32_t n1 = in.integer();
    const std::int32_t n2 = in.integer();
    double pair1[2];
    double pair2[2];
    double e1;
    // The remainder keeps its sign, so these orders run from -23 to 23 and negative ones are still
    // tried.
    double e2;
    // Orders stay small: an identification's cost grows with their cube.
    const std::int32_t orders[5] = {1, 3, n1 % 24, n2 % 24, in.integer() % 24};
    const double x = in.value();
    // Takes the single-number results of the analyzer functions, up to five in one call.
    double d[5];
    // Remainders 0 to 62 have a case of their own, and 63 falls to the default. The choice is read
    // after the records and numbers, so an input that ends early selects add.
    switch (in.byte() % 64) {
    case 0:
        add(o, a.data(), b.data());
        break;
    case 1:
        sub(o, a.data(), b.data());
        break;
    case 2:
        mult(o, a.data(), b.data());
        break;
    case 3:
        transpose(o, a.data());
        break;
    case 4:
        inv(o, a.data());
        break;
    case 5:
        eig(o, a.data());
        break;
    case 6:
        mulr(o, a.data(), b.data());
        break;
    case 7:
        polyval(o, a.data(), b.data());
        break;
    case 8:
        rationalval(o, a.data(), b.data(), c.data());
        break;
    case 9:
        roots(o, a.data());
        break;
    case 10:
        poly(a.data(), o);
        break;
    case 11:
        conv(a.data(), b.data(), o);
        break;
    case 12:
        a.push_back(0.0);  // room for the one coefficient the product adds
        polmult(a.data(), b.data(), n1);
        break;
    case 13:
        c2d(a.data(), b.data(), T, o, output(1));
        break;
    case 14:
        d2c(a.data(), b.data(), T, o, output(1));
        break;
    case 15:
        ztos(o, a.data(), T);
        break;
    case 16:
        z2s(o, output(1), output(2), a.data(), T);
        break;
    case 17:
        zfz(o, a.data(), T, n1);
        break;
    case 18:
        pzcl(o, output(1), a.data(), b.data(), T);
        break;
    case 19:
        cf_sort(a.data(), o);
        break;
    case 20:
        tfc_elem(a.data(), b.data(), o, output(1), output(2), output(3), output(4), output(5));
        break;
    case 21:
        tfd_elem(a.data(), b.data(), T, o, output(1), output(2), output(3), output(4), output(5));
        break;
    case 22:
        eig_cancel(a.data(), b.data(), in.value(), T, o, output(1), output(2), output(3));
        break;
    // Exponents stay small: the cost of the balancing filter grows with their square.
    case 23:
        mfilter(T, n1 % 128, n2 % 128, o, output(1));
        break;
    case 24:
        logspace(o, T, in.value(), n1);
        break;
    case 25:
        bode(o, a.data(), b.data(), T, in.value(), n1);
        break;
    case 26:
        bode2(o, a.data(), b.data(), c.data(), n1);
        break;
    case 27:
        dbode(o, a.data(), b.data(), in.value(), in.value(), n1, T);
        break;
    case 28:
        dbode2(o, a.data(), b.data(), c.data(), n1, T);
        break;
    case 29:
        margin(pair1, pair2, a.data(), b.data(), T, in.value(), in.value(), n1);
        break;
    // The step count tEnd/T stays below 65536 so that a run ends quickly.
    case 30:
        step(o, &e1, &e2, a.data(), b.data(), T, T * in.word());
        break;
    case 31:
        impulse(o, &e1, &e2, a.data(), b.data(), T, T * in.word());
        break;
    case 32:
        fft(o, a.data(), T);
        break;
    case 33:
        ifft(o, a.data());
        break;
    case 34:
        correl(o, a.data(), b.data());
        break;
    case 35:
        arx(o, a.data(), b.data(), n1, n2);
        break;
    case 36:
        jcff(o, a.data(), b.data());
        break;
    case 37:
        copy(o, a.data());
        break;
    case 38:
        apndRow(o, a.data(), b.data(), n1, n2);
        break;
    case 39:
        apndColumn(o, a.data(), b.data(), n1, n2);
        break;
    case 40:
        getRow(o, a.data(), n1, n2);
        break;
    case 41:
        getColumn(o, a.data(), n1, n2);
        break;
    case 42:
        Mdiff(o, a.data(), n1);
        break;
    case 43:
        Msign(o, a.data());
        break;
    case 44:
        divide_array(a.data(), o, output(1), output(2));
        break;
    case 45:
        divide_tf(a.data(), o, output(1));
        break;
    case 46:
        divide_freq(a.data(), o, output(1), output(2));
        break;
    case 47: {
        std::int32_t rows, cols, kind;
        statecheck(a.data(), &rows, &cols, &kind);
        break;
    }
    case 48:
        zeros(o, n1, n2);
        break;
    case 49:
        errorarray(o, n1);
        break;
    case 50:
        m_chara(a.data(), b.data(), T, x, in.value(), in.value(), n1, o);
        break;
    case 51:
        make_L(a.data(), b.data(), T, x, in.value(), o, output(1));
        break;
    case 52:
        make_M(a.data(), b.data(), T, x, in.value(), in.value(), o, output(1));
        break;
    case 53:
        make_H(a.data(), b.data(), T, x, in.value(), o, output(1));
        break;
    case 54:
        // From here on many functions take more records than the three available, so the same ones
        // are passed in several places. Their shapes then often agree, or clash, in ways that
        // separate random records would rarely produce.
        GetHz(a.data(), b.data(), c.data(), a.data());
        break;
    case 55:
        adjust_LM(a.data(), b.data(), c.data(), b.data(), T, x, in.value(), in.value(), in.value(), o, output(1),
                  output(2), output(3), output(4), output(5));
        break;
    case 56:
        adjust_LMH(a.data(), b.data(), a.data(), c.data(), b.data(), c.data(), a.data(), b.data(), T, x, in.value(), o,
                   output(1), output(2), output(3));
        break;
    case 57:
        reduce_LM(a.data(), b.data(), c.data(), b.data(), a.data(), c.data(), b.data(), a.data(), o, output(1));
        break;
    case 58:
        mch_anlz1(a.data(), b.data(), b.data(), a.data(), a.data(), b.data(), c.data(), c.data(), x, orders, n1, d, o,
                  output(1), output(2), output(3), output(4), output(5), output(6), output(7));
        break;
    case 59:
        mch_anlz2(a.data(), b.data(), a.data(), c.data(), b.data(), c.data(), a.data(), b.data(), c.data(), c.data(),
                  orders, o, output(1));
        break;
    // The bytes of T serve here as the peak value, which in a normal sequence is the one returned
    // by mch_anlz1.
    case 60:
        mch_anlz3(a.data(), b.data(), c.data(), c.data(), x, orders, n1, T, o, output(1), d, output(2), output(3),
                  output(4), d + 1, d + 2, d + 3, d + 4);
        break;
    case 61:
        mch_anlz(a.data(), b.data(), b.data(), a.data(), a.data(), b.data(), c.data(), c.data(), x, orders, n1, o,
                 output(1), d, output(2), output(3), output(4), d + 1, d + 2, d + 3, d + 4);
        break;
    case 62:
        dbode_cmp(a.data(), b.data(), b.data(), a.data(), a.data(), b.data(), orders, n1, o, output(1), output(2));
        break;
    default: {
        char texts[7][64] = {};
        // The remainder stays below 64, the size of each text buffer, and may be negative.
        DllVerInfo info{n1 % 64, texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6]};
        GetDllVer(&info);
        break;
    }
    }
}

}  // namespace

// The fuzzer calls this many times in one process. Input and its records are new for each call,
// while the output buffers are shared by all of them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input in(data, size);
    run(in);
    return 0;
}
