/*
 * Reads and writes comma-separated fields over the bytes of a whole file. The typed reads go
 * through Text to Next for the item, then through the conversions of CommaItems, and a failure
 * ends in Fail. Once an error is kept, Text returns false without consuming anything, so a caller
 * can chain reads and look at Error() once at the end. The writer only appends, and remembers
 * whether the current line already holds a field.
 */
#include "modelfile/CommaFields.h"

#include "modelfile/CommaItems.h"
#include "modelfile/ReadErrors.h"

#include <cfloat>
#include <cmath>

namespace {

bool IsItemEnd(char c)
{
    return c == ',' || c == '\r' || c == '\n';
}

}  // namespace

std::optional<std::string_view> CommaFieldReader::Next()
{
    std::string_view item;
    // The end test comes first because the cursor takes an empty rest as one more empty item: data
    // ending in "a," gives "a" and then nullopt.
    if (AtEnd() || !items_.Next(item)) {
        return std::nullopt;
    }
    const std::size_t at = static_cast<std::size_t>(item.data() - bytes_.data());
    const std::size_t after = at + item.size();
    const std::size_t next = bytes_.size() - items_.Remaining();
    lineEnded_ = next > 0 && bytes_[next - 1] == '\n';
    form_ = CommaItemForm::Bare;
    // The view leaves the quotes out, so the bytes around it tell the form: "a", is Quoted, while
    // "a"x, and a quote never closed are LooseQuote.
    if (at > 0 && bytes_[at - 1] == '"') {
        const bool closed = after < bytes_.size() && bytes_[after] == '"';
        const bool ended = after + 1 >= bytes_.size() || IsItemEnd(bytes_[after + 1]);
        form_ = closed && ended ? CommaItemForm::Quoted : CommaItemForm::LooseQuote;
    }
    return item;
}

bool CommaFieldReader::Text(std::string_view& text)
{
    if (error_ != 0) {
        return false;
    }
    const std::optional<std::string_view> item = Next();
    if (!item) {
        return Fail(kErrInputPastEnd);
    }
    text = *item;
    return true;
}

bool CommaFieldReader::NumberOf(std::string_view text, double& value)
{
    const std::optional<double> number = WholeNumber(text);
    if (!number) {
        return Fail(kErrTypeMismatch);
    }
    // "1E400" parses as infinity and is reported here as an overflow, not as a type mismatch.
    if (!std::isfinite(*number)) {
        return Fail(kErrOverflow);
    }
    value = *number;
    return true;
}

bool CommaFieldReader::Number(double& value)
{
    std::string_view text;
    return Text(text) && NumberOf(text, value);
}

bool CommaFieldReader::Single(float& value)
{
    double number = 0.0;
    if (!Number(number)) {
        return false;
    }
    if (std::fabs(number) > FLT_MAX) {
        return Fail(kErrOverflow);
    }
    value = static_cast<float>(number);
    return true;
}

// The range is tested after rounding half to even, so for a Byte 254.5 gives 254 but 255.5 becomes
// 256 and fails. `value` changes only on success, though the field is consumed either way.
template <typename T>
bool CommaFieldReader::Whole(T& value, std::optional<T> (*convert)(double))
{
    double number = 0.0;
    if (!Number(number)) {
        return false;
    }
    const std::optional<T> converted = convert(number);
    if (!converted) {
        return Fail(kErrOverflow);
    }
    value = *converted;
    return true;
}

bool CommaFieldReader::Integer(std::int16_t& value)
{
    return Whole(value, ToInteger);
}

bool CommaFieldReader::Long(std::int32_t& value)
{
    return Whole(value, ToLong);
}

bool CommaFieldReader::Byte(std::uint8_t& value)
{
    return Whole(value, ToByte);
}

bool CommaFieldReader::Fail(int error)
{
    if (error_ == 0) {
        error_ = error;
    }
    return false;
}

void CommaFieldReader::SkipLine()
{
    // When the last item took the LF with it, the cursor already stands on the next line, and
    // searching on would drop that line too. The flag starts true, so a call before the first read
    // skips nothing.
    if (lineEnded_) {
        return;
    }
    const std::size_t next = bytes_.size() - items_.Remaining();
    const std::size_t lf = bytes_.find('\n', next);
    items_ = CommaLineCursor(lf == std::string_view::npos ? std::string_view() : bytes_.substr(lf + 1));
    lineEnded_ = true;
}

void CommaFieldWriter::Separate()
{
    // The flag, not the text, decides on the comma, so an empty first field still gets its
    // separator.
    if (lineStarted_) {
        bytes_ += ',';
    }
    lineStarted_ = true;
}

void CommaFieldWriter::Bare(std::string_view text)
{
    Separate();
    bytes_ += text;
}

void CommaFieldWriter::Quoted(std::string_view text)
{
    Separate();
    bytes_ += '"';
    bytes_ += text;
    bytes_ += '"';
}

void CommaFieldWriter::Field(std::string_view text)
{
    if (text.find(',') == std::string_view::npos) {
        Bare(text);
    } else {
        Quoted(text);
    }
}

void CommaFieldWriter::Integer(long long value)
{
    Separate();
    bytes_ += std::to_string(value);
}

void CommaFieldWriter::EndLine()
{
    bytes_ += "\r\n";
    lineStarted_ = false;
}
