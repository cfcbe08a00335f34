// A fixed-width 8-bit text field of the system data: exactly N bytes in the code
// page of the current language, padded with blanks when assigned (bytes of code 0
// where it was never assigned), kept byte for byte between reading and writing.
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <string_view>

// The text of `bytes` in the current language's code page.
[[nodiscard]] QString DecodeFixed(std::string_view bytes);
// `text` encoded, cut to at most `width` bytes (never inside a character), padded
// with blanks to `width`.
void EncodeFixed(const QString& text, char* out, std::size_t width);

template <std::size_t N>
struct FixedText {
    std::array<char, N> Bytes{};

    [[nodiscard]] QString Text() const { return DecodeFixed(std::string_view(Bytes.data(), N)); }
    // Without blanks and code-0 characters at either end.
    [[nodiscard]] QString Trimmed() const
    {
        QString t = Text();
        auto pad = [](QChar c) { return c == QLatin1Char(' ') || c == QChar(0); };
        qsizetype b = 0;
        qsizetype e = t.size();
        while (b < e && pad(t[b])) {
            ++b;
        }
        while (e > b && pad(t[e - 1])) {
            --e;
        }
        return t.mid(b, e - b);
    }
    void Assign(const QString& text) { EncodeFixed(text, Bytes.data(), N); }
    friend bool operator==(const FixedText&, const FixedText&) = default;
};
