/*
 * Writes and reads the data display file one record at a time. The file key decides how the second
 * line is laid out, and AppendMdtRecord and ReadContents hold the same layouts, so a change to one
 * needs the same change in the other. The reader derives the key from the item number in the first
 * line; the writer is handed its key, which must be the one MdtFileKey gives for that item.
 */
#include "app/monitor/MdtFile.h"

#include "app/core/FileErrors.h"
#include "app/core/MonitorLookups.h"
#include "app/core/TextDecode.h"
#include "modelfile/CommaFields.h"
#include "modelfile/CommaItems.h"

#include <vector>

namespace {

constexpr int kKeyNone = 255;
constexpr int kKeyInputs = 2;
constexpr int kKeyOutputs = 4;
constexpr int kKeyText = 8;
constexpr int kKeyRange = 16;

template <std::size_t N>
bool ReadFlags(CommaFieldReader& reader, std::array<bool, N>& flags)
{
    for (bool& flag : flags) {
        std::int32_t value = 0;
        if (!reader.Long(value)) {
            return false;
        }
        flag = value != 0;
    }
    return true;
}

bool ReadContents(CommaFieldReader& reader, int key, int codePage, DataRowContents& c)
{
    switch (key) {
    case kKeyNone:
        return true;
    case kKeyInputs:
        return ReadFlags(reader, c.Inputs);
    case kKeyOutputs:
        return ReadFlags(reader, c.Outputs);
    case kKeyText:
        return ReadQText(reader, codePage, c.SoftText);
    case kKeyRange:
        return reader.Long(c.RangeColors[0]) && reader.Long(c.RangeColors[1]);
    default:
        return ReadQText(reader, codePage, c.NowText) && ReadQText(reader, codePage, c.MaxText);
    }
}

}  // namespace

// Model key 0 leaves the station's series out of the lookup, so the layout depends on the item
// number alone.
int MdtFileKey(int itemNo)
{
    return GetMonitorItemMode(itemNo, 255, 0);
}

void AppendMdtRecord(std::string& bytes, const MdtRecord& record, int key, int codePage)
{
    CommaFieldWriter w;
    w.Quoted(EncodeQString(record.Station, codePage));
    w.Integer(record.ItemNo);
    w.EndLine();
    const DataRowContents& c = record.Contents;
    switch (key) {
    // Nothing is written here, but the EndLine below still closes an empty second line; without it
    // the two-line pairing would slip for every record after this one.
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
        w.Quoted(EncodeQString(c.SoftText, codePage));
        break;
    case kKeyRange:
        w.Integer(c.RangeColors[0]);
        w.Integer(c.RangeColors[1]);
        break;
    default:
        w.Quoted(EncodeQString(c.NowText, codePage));
        w.Quoted(EncodeQString(c.MaxText, codePage));
        break;
    }
    w.EndLine();
    bytes += w.Bytes();
}

int ReadMdtRecord(std::string_view bytes, int index, int codePage, MdtRecord& record)
{
    const std::vector<std::string_view> lines = SplitTextLines(bytes);
    const std::size_t first = static_cast<std::size_t>(index) * 2;
    if (index < 0 || first >= lines.size()) {
        return kErrInputPastEnd;
    }
    // Works on a copy that is handed over only at the end, so a failure leaves the caller's record
    // alone. Contents the key does not cover keep what the caller had.
    MdtRecord read = record;
    CommaFieldReader identity(lines[first]);
    std::int32_t itemNo = 0;
    if (!ReadQText(identity, codePage, read.Station) || !identity.Long(itemNo)) {
        return identity.Error();
    }
    read.ItemNo = itemNo;
    const int key = MdtFileKey(read.ItemNo);
    if (first + 1 >= lines.size()) {
        // A last record whose empty second line lost its line end still reads as empty.
        if (key != kKeyNone) {
            return kErrInputPastEnd;
        }
    } else {
        CommaFieldReader contents(lines[first + 1]);
        if (!ReadContents(contents, key, codePage, read.Contents)) {
            return contents.Error();
        }
    }
    record = read;
    return 0;
}
