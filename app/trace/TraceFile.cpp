/*
 * Turns a trace into the bytes of its data file and back. Reading makes two passes over the same
 * bytes: the first takes the tag, the version and the tagged header lines, the second starts again
 * at the top and takes the D lines. The order matters because the length of a raw row depends on
 * the channel count, which comes from the settings read in the first pass. The version then picks
 * raw words or value rows. Writing has one form, the value rows.
 */
#include "app/trace/TraceFile.h"

#include "modelfile/CommaFields.h"
#include "modelfile/NumberText.h"
#include "modelfile/ReadErrors.h"

namespace {

// A float like the Version it is compared with: the double 1.1 lies just below 1.1f, so a version
// held as a double would count as older.
constexpr float kCurrentVersion = 1.1f;

// The header lines into `record`; the D lines are skipped.
bool ReadHeader(CommaFieldReader& in, TraceFileRecord& record)
{
    TraceInfo& info = record.Info;
    // Lines are told apart by their key alone, so they may come in any order, and a repeated line
    // overwrites the earlier value.
    while (!in.AtEnd()) {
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
            // M and V go into integer fields and are read as integers; an unknown letter still has
            // its number read as a float, so the reader stays in step with the line.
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
            // An index outside 0..2 is dropped without an error; its value has been read already,
            // so the next key is found.
            if (index >= 0 && index <= 2) {
                info.Ref[static_cast<std::size_t>(index)] = value;
            }
        } else if (key == "T") {
            if (!in.Integer(record.Trigger)) {
                return false;
            }
        } else {
            in.SkipLine();
        }
    }
    return true;
}

// The D lines of an older file: per line a time word and one word per channel.
bool ReadRawRows(CommaFieldReader& in, int channels, std::vector<std::int16_t>& words)
{
    words.assign(1, 0);
    std::size_t n = 0;
    while (!in.AtEnd()) {
        std::string_view key;
        if (!in.Text(key)) {
            return false;
        }
        if (key != "D") {
            in.SkipLine();
            continue;
        }
        const std::size_t c = static_cast<std::size_t>(channels);
        words.resize(n + c + 1, 0);
        // With no channel a D line adds a single zero word and none of its numbers are read here.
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
        return in.Fail(kErrInputPastEnd);
    }
    return true;
}

// The D lines of version 1.1: eleven numbers a line.
bool ReadValueRows(CommaFieldReader& in, std::vector<TraceValueRow>& rows)
{
    rows.clear();
    while (!in.AtEnd()) {
        std::string_view key;
        if (!in.Text(key)) {
            return false;
        }
        if (key != "D") {
            in.SkipLine();
            continue;
        }
        TraceValueRow& row = rows.emplace_back();
        for (float& cell : row) {
            if (!in.Single(cell)) {
                return false;
            }
        }
    }
    // Row 0 holds the interval and sources, so a usable file needs at least one more row, the
    // first sample.
    if (rows.size() < 2) {
        return in.Fail(kErrInputPastEnd);
    }
    return true;
}

}  // namespace

std::optional<std::string> WriteTraceFileBytes(const TraceInfo& info, int trigger, const std::vector<TraceValueRow>& rows)
{
    if (GetTraceChannelCount(info.Params) == 0) {
        return std::nullopt;
    }
    CommaFieldWriter out;
    out.Bare(kTraceFileTag);
    out.Bare("1.1");
    out.EndLine();
    const auto infoLine = [&out](const char* letter, const std::string& value) {
        out.Quoted("I");
        out.Quoted(letter);
        out.Bare(value);
        out.EndLine();
    };
    // Model code and voltage are written as whole numbers because ReadHeader reads them back with
    // Integer.
    infoLine("M", std::to_string(info.ModelCode));
    infoLine("C", SingleToText(info.Capacity));
    infoLine("V", std::to_string(info.Voltage));
    infoLine("I", SingleToText(info.RatedCurrent));
    for (const TraceParam& row : info.Params) {
        out.Quoted("P");
        out.Integer(row.PrNo);
        out.Bare(SingleToText(row.Value));
        out.EndLine();
    }
    for (std::size_t k = 0; k < info.Ref.size(); ++k) {
        out.Quoted("S");
        out.Integer(static_cast<long long>(k));
        out.Bare(SingleToText(info.Ref[k]));
        out.EndLine();
    }
    out.Quoted("T");
    // Narrowed to 16 bits because the reader takes the trigger into a 16-bit field.
    out.Integer(static_cast<std::int16_t>(trigger));
    out.EndLine();
    for (const TraceValueRow& row : rows) {
        out.Quoted("D");
        for (const float cell : row) {
            out.Bare(SingleToText(cell));
        }
        out.EndLine();
    }
    return out.Take();
}

DataFileError ReadTraceFileBytes(std::string_view bytes, TraceFileRecord& record, int& errNo)
{
    // Everything is gathered in a local record and moved out at the end, so a failure halfway
    // leaves the caller's record as it was.
    TraceFileRecord read;
    InitTraceParamTable(read.Info.Params);
    CommaFieldReader header(bytes);
    std::string_view tag;
    if (!header.Text(tag)) {
        errNo = header.Error();
        return DataFileError::Bad;
    }
    if (tag != kTraceFileTag) {
        // A foreign tag is not a read error, so errNo keeps the caller's value.
        return DataFileError::ForeignTag;
    }
    if (!header.Single(read.Version) || !ReadHeader(header, read)) {
        errNo = header.Error();
        return DataFileError::Bad;
    }
    const int channels = GetTraceChannelCount(read.Info.Params);
    CommaFieldReader rows(bytes);
    read.RawFormat = read.Version < kCurrentVersion;
    const bool ok = read.RawFormat ? ReadRawRows(rows, channels, read.RawWords) : ReadValueRows(rows, read.Rows);
    if (!ok) {
        errNo = rows.Error();
        return DataFileError::Bad;
    }
    record = std::move(read);
    return DataFileError::None;
}
