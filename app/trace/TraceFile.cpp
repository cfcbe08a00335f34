#include "app/trace/TraceFile.h"

#include "app/core/FileErrors.h"
#include "modelfile/CommaItems.h"
#include "modelfile/CommaLine.h"
#include "modelfile/NumberText.h"

#include <cfloat>
#include <cmath>

namespace {

constexpr float kCurrentVersion = 1.1f;

std::string Quoted(const char* text)
{
    return std::string("\"") + text + "\"";
}

// The fields of the file one after another across line ends, with a way to skip the
// rest of the line the last field came from.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : lines_(SplitTextLines(bytes)) {}

    // The next field; nullopt at the end of the file.
    std::optional<std::string_view> Next()
    {
        while (line_ < lines_.size()) {
            if (!cursor_) {
                cursor_.emplace(lines_[line_]);
            }
            std::string_view item;
            if (cursor_->Next(item)) {
                return item;
            }
            NextLine();
        }
        return std::nullopt;
    }
    void SkipLine()
    {
        if (cursor_) {
            NextLine();
        }
    }
    [[nodiscard]] bool AtEnd()
    {
        while (line_ < lines_.size() && cursor_ && !cursor_->More()) {
            NextLine();
        }
        return line_ >= lines_.size();
    }

private:
    void NextLine()
    {
        ++line_;
        cursor_.reset();
    }

    std::vector<std::string_view> lines_;
    std::size_t line_ = 0;
    std::optional<CommaLineCursor> cursor_;
};

// A read that stops at the first bad field with its error number.
struct Fields {
    FieldReader reader;
    int error = 0;

    bool Text(std::string_view& text)
    {
        if (error != 0) {
            return false;
        }
        const std::optional<std::string_view> item = reader.Next();
        if (!item) {
            error = kErrInputPastEnd;
            return false;
        }
        text = *item;
        return true;
    }
    bool Number(double& value)
    {
        std::string_view text;
        if (!Text(text)) {
            return false;
        }
        const std::optional<double> number = WholeNumber(text);
        if (!number) {
            error = kErrTypeMismatch;
            return false;
        }
        value = *number;
        return true;
    }
    // A number converted into its type; a number beyond the type is an overflow.
    template <typename T, typename Convert>
    bool Converted(T& value, Convert convert)
    {
        double number = 0.0;
        if (!Number(number)) {
            return false;
        }
        const std::optional<T> converted = convert(number);
        if (!converted) {
            error = kErrOverflow;
            return false;
        }
        value = *converted;
        return true;
    }
    bool Single(float& value)
    {
        return Converted(value, [](double number) -> std::optional<float> {
            if (!std::isfinite(number) || std::fabs(number) > FLT_MAX) {
                return std::nullopt;
            }
            return static_cast<float>(number);
        });
    }
    bool Integer(std::int16_t& value) { return Converted(value, ToInteger); }
};

// The header lines into `record`; the D lines are skipped.
bool ReadHeader(Fields& in, TraceFileRecord& record)
{
    TraceInfo& info = record.Info;
    while (!in.reader.AtEnd()) {
        std::string_view key;
        if (!in.Text(key)) {
            return false;
        }
        if (key == "I") {
            std::string_view letter;
            float value = 0.0f;
            std::int16_t whole = 0;
            if (!in.Text(letter)) {
                return false;
            }
            const bool integer = letter == "M" || letter == "V";
            if (integer ? !in.Integer(whole) : !in.Single(value)) {
                return false;
            }
            if (letter == "M") {
                info.ModelCode = whole;
            } else if (letter == "V") {
                info.Voltage = whole;
            } else if (letter == "C") {
                info.Capacity = value;
            } else if (letter == "I") {
                info.RatedCurrent = value;
            }
        } else if (key == "P") {
            std::int16_t number = 0;
            float value = 0.0f;
            if (!in.Integer(number) || !in.Single(value)) {
                return false;
            }
            (void)SetTraceParam(number, info.Params, value);
        } else if (key == "S") {
            std::int16_t index = 0;
            float value = 0.0f;
            if (!in.Integer(index) || !in.Single(value)) {
                return false;
            }
            if (index >= 0 && index <= 2) {
                info.Ref[static_cast<std::size_t>(index)] = value;
            }
        } else if (key == "T") {
            if (!in.Integer(record.Trigger)) {
                return false;
            }
        } else {
            in.reader.SkipLine();
        }
    }
    return true;
}

// The D lines of an older file: per line a time word and one word per channel.
bool ReadRawRows(Fields& in, int channels, std::vector<std::int16_t>& words)
{
    words.assign(1, 0);
    std::size_t n = 0;
    while (!in.reader.AtEnd()) {
        std::string_view key;
        if (!in.Text(key)) {
            return false;
        }
        if (key != "D") {
            in.reader.SkipLine();
            continue;
        }
        const std::size_t c = static_cast<std::size_t>(channels);
        words.resize(n + c + 1, 0);
        if (channels != 0) {
            for (std::size_t k = 0; k <= c; ++k) {
                if (!in.Integer(words[n + k])) {
                    return false;
                }
            }
        }
        n += c + 1;
    }
    words.resize(n);
    if (n < 2) {
        in.error = kErrInputPastEnd;
        return false;
    }
    return true;
}

// The D lines of version 1.1: eleven numbers a line.
bool ReadValueRows(Fields& in, std::vector<TraceValueRow>& rows)
{
    rows.clear();
    while (!in.reader.AtEnd()) {
        std::string_view key;
        if (!in.Text(key)) {
            return false;
        }
        if (key != "D") {
            in.reader.SkipLine();
            continue;
        }
        TraceValueRow& row = rows.emplace_back();
        for (float& cell : row) {
            if (!in.Single(cell)) {
                return false;
            }
        }
    }
    if (rows.size() < 2) {
        in.error = kErrInputPastEnd;
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> WriteTraceFileBytes(const TraceInfo& info, int trigger, const std::vector<TraceValueRow>& rows)
{
    if (GetTraceChannelCount(info.Params) == 0) {
        return std::nullopt;
    }
    std::string out;
    const auto line = [&out](const std::string& text) { out += text + "\r\n"; };
    const auto number = [](float value) { return SingleToText(value); };
    line(std::string(kTraceFileTag) + ",1.1");
    line(Quoted("I") + "," + Quoted("M") + "," + std::to_string(info.ModelCode));
    line(Quoted("I") + "," + Quoted("C") + "," + number(info.Capacity));
    line(Quoted("I") + "," + Quoted("V") + "," + std::to_string(info.Voltage));
    line(Quoted("I") + "," + Quoted("I") + "," + number(info.RatedCurrent));
    for (const TraceParam& row : info.Params) {
        line(Quoted("P") + "," + std::to_string(row.PrNo) + "," + number(row.Value));
    }
    for (std::size_t k = 0; k < info.Ref.size(); ++k) {
        line(Quoted("S") + "," + std::to_string(k) + "," + number(info.Ref[k]));
    }
    line(Quoted("T") + "," + std::to_string(static_cast<std::int16_t>(trigger)));
    for (const TraceValueRow& row : rows) {
        std::string text = Quoted("D");
        for (float cell : row) {
            text += ',';
            text += number(cell);
        }
        line(text);
    }
    return out;
}

TraceFileError ReadTraceFileBytes(std::string_view bytes, TraceFileRecord& record, int& errNo)
{
    TraceFileRecord read;
    InitTraceParamTable(read.Info.Params);
    Fields header{FieldReader(bytes)};
    std::string_view tag;
    if (!header.Text(tag)) {
        errNo = header.error;
        return TraceFileError::Bad;
    }
    if (tag != kTraceFileTag) {
        return TraceFileError::ForeignTag;
    }
    if (!header.Single(read.Version) || !ReadHeader(header, read)) {
        errNo = header.error;
        return TraceFileError::Bad;
    }
    const int channels = GetTraceChannelCount(read.Info.Params);
    Fields rows{FieldReader(bytes)};
    read.RawFormat = read.Version < kCurrentVersion;
    const bool ok = read.RawFormat ? ReadRawRows(rows, channels, read.RawWords) : ReadValueRows(rows, read.Rows);
    if (!ok) {
        errNo = rows.error;
        return TraceFileError::Bad;
    }
    record = std::move(read);
    return TraceFileError::None;
}
