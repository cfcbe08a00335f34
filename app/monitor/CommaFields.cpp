/*
 * Reads and writes comma-separated text held in memory. On the reading side, the typed calls take
 * one raw field through Next, which also steps over its separator, and then decode or check it. On
 * the writing side, each value first calls Separate, so commas stand only between the fields of a
 * line until EndLine resets that state. Both sides convert texts with the code page given at
 * construction.
 */
#include "app/monitor/CommaFields.h"

#include "app/core/FileErrors.h"
#include "platform/CodePage.h"

#include <cmath>
#include <limits>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Strips blanks and tabs at both ends; a text of blanks only becomes empty, which ParseNumber
// counts as 0.
std::string Trimmed(const std::string& raw)
{
    std::size_t begin = 0;
    std::size_t end = raw.size();
    while (begin < end && IsBlank(raw[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(raw[end - 1])) {
        --end;
    }
    return raw.substr(begin, end - begin);
}

// The number a field holds: empty counts as 0; anything but one decimal number is none.
bool ParseNumber(const std::string& raw, double& value)
{
    const std::string text = Trimmed(raw);
    if (text.empty()) {
        value = 0.0;
        return true;
    }
    bool ok = false;
    value = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())).toDouble(&ok);
    return ok && std::isfinite(value);
}

}  // namespace

// Takes one field and leaves pos_ at the start of the following one. The caller's text changes
// only if there is a field, so "1,,2" gives "1", an empty field and "2".
bool CommaFieldReader::Next(std::string& raw, bool& quoted)
{
    // Blanks before a field are skipped first, so a quote after them still opens a quoted text,
    // and data ending in blanks counts as ended.
    while (pos_ < bytes_.size() && IsBlank(bytes_[pos_])) {
        ++pos_;
    }
    if (pos_ >= bytes_.size()) {
        return false;
    }
    raw.clear();
    quoted = bytes_[pos_] == '"';
    if (quoted) {
        const std::size_t close = bytes_.find('"', pos_ + 1);
        // Without a closing quote the text runs to the end of the data. Commas and line ends
        // inside quotes belong to the text.
        const std::size_t end = close == std::string_view::npos ? bytes_.size() : close;
        raw.assign(bytes_.substr(pos_ + 1, end - pos_ - 1));
        pos_ = close == std::string_view::npos ? bytes_.size() : close + 1;
        // Whatever follows the closing quote up to the field's end is dropped.
        while (pos_ < bytes_.size() && bytes_[pos_] != ',' && bytes_[pos_] != '\r' && bytes_[pos_] != '\n') {
            ++pos_;
        }
    } else {
        while (pos_ < bytes_.size() && bytes_[pos_] != ',' && bytes_[pos_] != '\r' && bytes_[pos_] != '\n') {
            raw.push_back(bytes_[pos_++]);
        }
    }
    EndField();
    return true;
}

// Steps over exactly one separator: a comma, CR LF, or a lone CR or LF. Blank lines therefore
// still count, each as an empty field.
void CommaFieldReader::EndField()
{
    if (pos_ >= bytes_.size()) {
        return;
    }
    if (bytes_[pos_] == ',') {
        ++pos_;
        return;
    }
    if (bytes_[pos_] == '\r') {
        ++pos_;
    }
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n') {
        ++pos_;
    }
}

int CommaFieldReader::Text(QString& text)
{
    std::string raw;
    bool quoted = false;
    if (!Next(raw, quoted)) {
        return kErrInputPastEnd;
    }
    // Only bare texts are trimmed; blanks inside quotes are part of the value.
    text = QString::fromStdString(platform::DecodeCodePage(quoted ? raw : Trimmed(raw), codePage_));
    return 0;
}

// The field is used up even when its content is refused, so a call after error 13 or 6 reads the
// next field. `value` is written only on success.
int CommaFieldReader::Number(double& value, double limit)
{
    std::string raw;
    bool quoted = false;
    if (!Next(raw, quoted)) {
        return kErrInputPastEnd;
    }
    double number = 0.0;
    if (!ParseNumber(raw, number)) {
        return kErrTypeMismatch;
    }
    if (std::fabs(number) > limit) {
        return kErrOverflow;
    }
    value = number;
    return 0;
}

int CommaFieldReader::Integer(int& value)
{
    double number = 0.0;
    // The limit applies to the size without the sign, so -2147483648 is refused as too large while
    // -2147483647 passes.
    const int error = Number(number, static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    if (error == 0) {
        // Fractions are rounded, not cut: 2.7 gives 3, and under the default rounding mode a half
        // goes to the even neighbour, so 2.5 gives 2.
        value = static_cast<int>(std::nearbyint(number));
    }
    return error;
}

int CommaFieldReader::Single(float& value)
{
    double number = 0.0;
    // Checked before narrowing, because converting a double beyond float's range is undefined.
    const int error = Number(number, static_cast<double>(std::numeric_limits<float>::max()));
    if (error == 0) {
        value = static_cast<float>(number);
    }
    return error;
}

int CommaFieldReader::SkipLine()
{
    if (pos_ >= bytes_.size()) {
        return kErrInputPastEnd;
    }
    // Quotes have no meaning here: the line ends at the first CR or LF, even inside a quoted text.
    while (pos_ < bytes_.size() && bytes_[pos_] != '\r' && bytes_[pos_] != '\n') {
        ++pos_;
    }
    EndField();
    return 0;
}

// Called before each value and never after, so a line has no trailing comma.
void CommaLineWriter::Separate()
{
    if (lineStarted_) {
        bytes_.push_back(',');
    }
    lineStarted_ = true;
}

void CommaLineWriter::Text(const QString& text)
{
    Separate();
    bytes_ += '"' + platform::EncodeCodePage(text.toStdString(), codePage_) + '"';
}

void CommaLineWriter::Integer(int value)
{
    Separate();
    bytes_ += std::to_string(value);
}

void CommaLineWriter::Single(float value)
{
    Separate();
    bytes_ += SingleText(value).toStdString();
}

void CommaLineWriter::EndLine()
{
    bytes_ += "\r\n";
    lineStarted_ = false;
}

QString SingleText(float value)
{
    // Negative zero compares equal too and is written as "0", not "-0".
    if (value == 0.0f) {
        return QStringLiteral("0");
    }
    // 'g' switches to an exponent below 0.0001 and from 10000000 up; only those values need the
    // rewriting below.
    QString text = QString::number(static_cast<double>(value), 'g', 7);
    if (text.contains(QLatin1Char('e'))) {
        // Seven significant digits written out in full.
        const double rounded = text.toDouble();
        // Decimals needed for seven significant digits. For 0.00001234 the logarithm's floor is
        // -5, giving 6 + 5 = 11 decimals; for 15000000000 it is 10, and the negative result
        // becomes 0.
        const int digits = std::max(0, 6 - static_cast<int>(std::floor(std::log10(std::fabs(rounded)))));
        text = QString::number(rounded, 'f', digits);
        // Only zeros after a point may go: "0.00001234000" becomes "0.00001234", while the zeros
        // of "15000000000" are part of the number.
        if (text.contains(QLatin1Char('.'))) {
            while (text.endsWith(QLatin1Char('0'))) {
                text.chop(1);
            }
            if (text.endsWith(QLatin1Char('.'))) {
                text.chop(1);
            }
        }
    }
    return text;
}
