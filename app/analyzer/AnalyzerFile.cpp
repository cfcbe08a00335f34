/*
 * Turns a result and its raw samples into text fields and back. Writer and reader walk the same
 * order of tag, version, rows, end word and sample lines, so a change to one needs the other
 * changed too. A read fills its own copy and moves it out only when both tables passed.
 */
#include "app/analyzer/AnalyzerFile.h"

#include "modelfile/CommaFields.h"
#include "modelfile/ReadErrors.h"

#include <charconv>

namespace {

constexpr char kEndWord[] = "END";

// The bytes without the empty lines at their end, which hold no field.
std::string_view WithoutTrailingLineEnds(std::string_view bytes)
{
    // Blank lines further in stay; input of nothing but line ends becomes empty and then fails the
    // tag check.
    while (!bytes.empty() && (bytes.back() == '\r' || bytes.back() == '\n')) {
        bytes.remove_suffix(1);
    }
    return bytes;
}

// The first field of a row is taken as text, since it may be the end word instead of a number.
// Input that stops before the end word is accepted once two rows are in.
bool ReadResult(CommaFieldReader& in, AnalyzerResultTable& result)
{
    while (!in.AtEnd()) {
        std::string_view first;
        if (!in.Text(first)) {
            return false;
        }
        if (first == kEndWord) {
            break;
        }
        AnalyzerResultRow row{};
        if (!in.NumberOf(first, row[0]) || !in.Number(row[1]) || !in.Number(row[2])) {
            return false;
        }
        result.push_back(row);
    }
    // The marker row and at least one point make a result.
    return result.size() >= 2 || in.Fail(kErrInputPastEnd);
}

bool ReadRaw(CommaFieldReader& in, AnalyzerRawTable& raw)
{
    for (int j = 0; !in.AtEnd(); ++j) {
        // A line holds one sample of each step, so fields 3 and 4 of the first line go to
        // raw[1][0]; a line cut short fails before it is stored.
        std::array<AnalyzerSample, kAnalyzerSteps> line{};
        for (AnalyzerSample& sample : line) {
            if (!in.Integer(sample.Torque) || !in.Integer(sample.Speed)) {
                return false;
            }
        }
        // Lines past the table are read for their form and not kept.
        if (j < kAnalyzerSamples) {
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
    // The longest text, such as -1.23456789012345E-308, takes 22 characters, so the conversion
    // cannot run out of room.
    char text[40];
    // The test for zero also catches negative zero, which would come out as -0.
    const std::to_chars_result end =
        std::to_chars(std::begin(text), std::end(text), value == 0.0 ? 0.0 : value, std::chars_format::general, 15);
    std::string written(text, end.ptr);
    if (const std::size_t e = written.find('e'); e != std::string::npos) {
        written[e] = 'E';
    }
    return written;
}

std::string WriteAnalyzerFileBytes(const AnalyzerResultTable& result, const AnalyzerRawTable& raw)
{
    CommaFieldWriter out;
    out.Reserve(result.size() * 64 + kAnalyzerSamples * 48);
    out.Bare(kAnalyzerFileTag);
    out.Bare(kAnalyzerFileVersion);
    out.EndLine();
    for (const AnalyzerResultRow& row : result) {
        for (const double value : row) {
            out.Bare(AnalyzerNumberText(value));
        }
        out.EndLine();
    }
    out.Bare(kEndWord);
    out.EndLine();
    for (int j = 0; j < kAnalyzerSamples; ++j) {
        for (int s = 0; s < kAnalyzerSteps; ++s) {
            out.Integer(raw[s][j].Torque);
            out.Integer(raw[s][j].Speed);
        }
        out.EndLine();
    }
    return out.Take();
}

DataFileError ReadAnalyzerFileBytes(std::string_view bytes, AnalyzerFileContent& content, int& errNo)
{
    CommaFieldReader in(WithoutTrailingLineEnds(bytes));
    std::string_view tag;
    std::string_view version;
    if (!in.Text(tag) || !in.Text(version) || tag != kAnalyzerFileTag || version != kAnalyzerFileVersion) {
        return DataFileError::ForeignTag;
    }
    AnalyzerFileContent read;
    // The result goes first: it leaves the reader behind the end word, where the samples start.
    if (!ReadResult(in, read.Result) || !ReadRaw(in, read.Raw)) {
        errNo = in.Error();
        return DataFileError::Bad;
    }
    content = std::move(read);
    return DataFileError::None;
}
