/*
 * Turns an analyzer result and its raw samples into comma-separated text and back. The text holds
 * a tag and version line, result rows of three numbers, an END line, and then one line per sample
 * with torque and speed for each step. Reading takes the fields strictly in that order and pays no
 * heed to where the lines break, so writer and reader must be changed together. The caller's
 * content is replaced only after the whole text has been read; the first error met is what comes
 * out as the error number.
 */
#include "app/trace/AnalyzerFile.h"

#include "app/core/FileErrors.h"
#include "modelfile/CommaItems.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace {

constexpr char kEndWord[] = "END";
constexpr char kLineEnd[] = "\r\n";

// Fields one after another across line ends; the first failure keeps its error.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : items_(bytes) {}

    [[nodiscard]] bool AtEnd() const { return items_.AtEnd(); }
    [[nodiscard]] int Error() const { return error_; }

    // The source of the fields for the other readers. Once an error is kept no more items are
    // taken, and the Fail() call then leaves that first error as it is.
    bool Text(std::string_view& text)
    {
        const std::optional<std::string_view> item = error_ == 0 ? items_.Next() : std::nullopt;
        if (!item) {
            Fail(kErrInputPastEnd);
            return false;
        }
        text = *item;
        return true;
    }
    // Text that is not wholly a number is a type mismatch, and an infinite or undefined one an
    // overflow. The target is written only on success.
    bool Double(std::string_view text, double& value)
    {
        const std::optional<double> number = WholeNumber(text);
        if (!number) {
            return Fail(kErrTypeMismatch);
        }
        if (!std::isfinite(*number)) {
            return Fail(kErrOverflow);
        }
        value = *number;
        return true;
    }
    bool Double(double& value)
    {
        std::string_view text;
        return Text(text) && Double(text, value);
    }
    // Reads the field as a double first, so 40000 is a valid number but ends in an overflow, being
    // beyond 16 bits.
    bool Integer(std::int16_t& value)
    {
        double number = 0.0;
        if (!Double(number)) {
            return false;
        }
        const std::optional<std::int16_t> whole = ToInteger(number);
        if (!whole) {
            return Fail(kErrOverflow);
        }
        value = *whole;
        return true;
    }
    // Returns false in each case, so that a caller can record the error and leave in one
    // statement.
    bool Fail(int error)
    {
        if (error_ == 0) {
            error_ = error;
        }
        return false;
    }

private:
    CommaItemReader items_;
    int error_ = 0;
};

// The bytes without the empty lines at their end, which hold no field.
std::string_view WithoutTrailingLineEnds(std::string_view bytes)
{
    while (!bytes.empty() && (bytes.back() == '\r' || bytes.back() == '\n')) {
        bytes.remove_suffix(1);
    }
    return bytes;
}

bool ReadResult(FieldReader& in, AnalyzerResultTable& result)
{
    while (!in.AtEnd()) {
        // The first field is taken as text because it may be the END word instead of a number.
        // Only after that test is it converted.
        std::string_view first;
        if (!in.Text(first)) {
            return false;
        }
        if (first == kEndWord) {
            break;
        }
        AnalyzerResultRow row{};
        if (!in.Double(first, row[0]) || !in.Double(row[1]) || !in.Double(row[2])) {
            return false;
        }
        result.push_back(row);
    }
    // The marker row and at least one point make a result.
    return result.size() >= 2 || in.Fail(kErrInputPastEnd);
}

bool ReadRaw(FieldReader& in, AnalyzerRawTable& raw)
{
    for (int j = 0; !in.AtEnd(); ++j) {
        // A full line is read before anything is stored, so a line cut short fails with no part of
        // it in the table.
        std::array<AnalyzerSample, kAnalyzerSteps> line{};
        for (AnalyzerSample& sample : line) {
            if (!in.Integer(sample.Torque) || !in.Integer(sample.Speed)) {
                return false;
            }
        }
        // Lines past the table are read for their form and not kept.
        if (j < kAnalyzerSamples) {
            // The file runs sample by sample while the table is indexed by step first, hence the
            // swapped indexes. If there are fewer lines than samples, the remaining entries are
            // left untouched.
            for (int s = 0; s < kAnalyzerSteps; ++s) {
                raw[s][j] = line[s];
            }
        }
    }
    return true;
}

}  // namespace

std::string AnalyzerNumberText(double value)
{
    char text[40];
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 is written as 0.3. Negative zero
    // compares equal to 0.0 and so loses its sign. The buffer is longer than any text of this
    // precision.
    const std::to_chars_result end =
        std::to_chars(std::begin(text), std::end(text), value == 0.0 ? 0.0 : value, std::chars_format::general, 15);
    std::string written(text, end.ptr);
    // The exponent is written with a capital letter, as in 1E+20.
    if (const std::size_t e = written.find('e'); e != std::string::npos) {
        written[e] = 'E';
    }
    return written;
}

std::string WriteAnalyzerFileBytes(const AnalyzerResultTable& result, const AnalyzerRawTable& raw)
{
    std::string out;
    out.reserve(result.size() * 64 + kAnalyzerSamples * 48);
    out.append(kAnalyzerFileTag).append(",").append(kAnalyzerFileVersion).append(kLineEnd);
    for (const AnalyzerResultRow& row : result) {
        out.append(AnalyzerNumberText(row[0])).append(",");
        out.append(AnalyzerNumberText(row[1])).append(",");
        out.append(AnalyzerNumberText(row[2])).append(kLineEnd);
    }
    // The number of rows is not stored, so this word is what tells the reader where the raw
    // samples begin.
    out.append(kEndWord).append(kLineEnd);
    for (int j = 0; j < kAnalyzerSamples; ++j) {
        for (int s = 0; s < kAnalyzerSteps; ++s) {
            out.append(s == 0 ? "" : ",").append(std::to_string(raw[s][j].Torque));
            out.append(",").append(std::to_string(raw[s][j].Speed));
        }
        out.append(kLineEnd);
    }
    return out;
}

AnalyzerFileError ReadAnalyzerFileBytes(std::string_view bytes, AnalyzerFileContent& content, int& errNo)
{
    // Line ends at the end of the bytes are cut first, or the sample loop would take them for the
    // start of another line.
    FieldReader in(WithoutTrailingLineEnds(bytes));
    std::string_view tag;
    std::string_view version;
    // A text too short to hold both fields counts as foreign too. In that case errNo is not set.
    if (!in.Text(tag) || !in.Text(version) || tag != kAnalyzerFileTag || version != kAnalyzerFileVersion) {
        return AnalyzerFileError::ForeignTag;
    }
    AnalyzerFileContent read;
    if (!ReadResult(in, read.Result) || !ReadRaw(in, read.Raw)) {
        errNo = in.Error();
        return AnalyzerFileError::Bad;
    }
    content = std::move(read);
    return AnalyzerFileError::None;
}
