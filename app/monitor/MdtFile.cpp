#include "app/monitor/MdtFile.h"

#include "app/core/FileErrors.h"
#include "app/core/MonitorLookups.h"
#include "app/monitor/CommaFields.h"

#include <vector>

namespace {

constexpr int kKeyNone = 255;
constexpr int kKeyInputs = 2;
constexpr int kKeyOutputs = 4;
constexpr int kKeyText = 8;
constexpr int kKeyRange = 16;

// The file's lines without their line ends (CR LF, or a lone LF).
std::vector<std::string_view> Lines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end == std::string_view::npos) {
            end = bytes.size();
        }
        if (end > start && bytes[end - 1] == '\r') {
            --end;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = next;
    }
    return lines;
}

template <std::size_t N>
int ReadFlags(CommaFieldReader& reader, std::array<bool, N>& flags)
{
    for (bool& flag : flags) {
        int value = 0;
        if (const int error = reader.Integer(value); error != 0) {
            return error;
        }
        flag = value != 0;
    }
    return 0;
}

int ReadContents(CommaFieldReader& reader, int key, DataRowContents& c)
{
    switch (key) {
    case kKeyNone:
        return 0;
    case kKeyInputs:
        return ReadFlags(reader, c.Inputs);
    case kKeyOutputs:
        return ReadFlags(reader, c.Outputs);
    case kKeyText:
        return reader.Text(c.SoftText);
    case kKeyRange:
        for (std::int32_t& color : c.RangeColors) {
            int value = 0;
            if (const int error = reader.Integer(value); error != 0) {
                return error;
            }
            color = value;
        }
        return 0;
    default:
        if (const int error = reader.Text(c.NowText); error != 0) {
            return error;
        }
        return reader.Text(c.MaxText);
    }
}

}  // namespace

int MdtFileKey(int itemNo)
{
    return GetMonitorItemMode(itemNo, 255, 0);
}

void AppendMdtRecord(std::string& bytes, const MdtRecord& record, int key, int codePage)
{
    CommaLineWriter w(codePage);
    w.Text(record.Station);
    w.Integer(record.ItemNo);
    w.EndLine();
    const DataRowContents& c = record.Contents;
    switch (key) {
    case kKeyNone:
        break;
    case kKeyInputs:
        for (bool on : c.Inputs) {
            w.Integer(on ? 1 : 0);
        }
        break;
    case kKeyOutputs:
        for (bool on : c.Outputs) {
            w.Integer(on ? 1 : 0);
        }
        break;
    case kKeyText:
        w.Text(c.SoftText);
        break;
    case kKeyRange:
        w.Integer(c.RangeColors[0]);
        w.Integer(c.RangeColors[1]);
        break;
    default:
        w.Text(c.NowText);
        w.Text(c.MaxText);
        break;
    }
    w.EndLine();
    bytes += w.Bytes();
}

int ReadMdtRecord(std::string_view bytes, int index, int codePage, MdtRecord& record)
{
    const std::vector<std::string_view> lines = Lines(bytes);
    const std::size_t first = static_cast<std::size_t>(index) * 2;
    if (index < 0 || first >= lines.size()) {
        return kErrInputPastEnd;
    }
    MdtRecord read = record;
    CommaFieldReader identity(lines[first], codePage);
    if (const int error = identity.Text(read.Station); error != 0) {
        return error;
    }
    if (const int error = identity.Integer(read.ItemNo); error != 0) {
        return error;
    }
    const int key = MdtFileKey(read.ItemNo);
    if (first + 1 >= lines.size()) {
        // A last record whose empty second line lost its line end still reads as empty.
        if (key != kKeyNone) {
            return kErrInputPastEnd;
        }
    } else {
        CommaFieldReader contents(lines[first + 1], codePage);
        if (const int error = ReadContents(contents, key, read.Contents); error != 0) {
            return error;
        }
    }
    record = read;
    return 0;
}
