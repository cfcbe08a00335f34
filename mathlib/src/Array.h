// The working form of an array record: counts, kind and the two value blocks,
// held while a function computes. Rows 0 marks an error record (cols = status).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plantfit {

struct Array {
    std::int32_t rows = 0;
    std::int32_t cols = 0;
    bool complex = false;
    std::vector<double> re;
    std::vector<double> im;  // empty for a real array

    [[nodiscard]] std::size_t count() const
    {
        return rows > 0 && cols > 0 ? static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols) : 0;
    }
    // Doubles the array takes in record form, header included.
    [[nodiscard]] std::size_t size() const { return 2 + (complex ? 2 : 1) * count(); }
    [[nodiscard]] bool isError() const { return rows == 0; }
    [[nodiscard]] std::int32_t status() const { return isError() ? cols : 0; }
    [[nodiscard]] double imag(std::size_t i) const { return complex ? im[i] : 0.0; }
    [[nodiscard]] bool isSingle() const { return rows == 1 && cols == 1; }
    [[nodiscard]] bool isVector() const { return rows == 1 || cols == 1; }

    static Array error(std::int32_t code)
    {
        Array a;
        a.cols = code;
        return a;
    }
    // A rows x cols array of zeros (counts positive; capacity not checked).
    static Array filled(std::int32_t rows, std::int32_t cols, bool complex)
    {
        Array a;
        a.rows = rows;
        a.cols = cols;
        a.complex = complex;
        a.re.assign(a.count(), 0.0);
        if (complex)
            a.im.assign(a.count(), 0.0);
        return a;
    }
};

}  // namespace plantfit
