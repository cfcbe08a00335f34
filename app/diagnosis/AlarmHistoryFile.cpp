#include "app/diagnosis/AlarmHistoryFile.h"

#include "app/core/FileErrors.h"
#include "app/core/Language.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/RuntimeError.h"
#include "app/core/TextDecode.h"
#include "platform/AtomicFile.h"
#include "platform/CodePage.h"

#include <limits>

namespace {

constexpr int kFileErrorMessage = 500;
constexpr std::uint16_t kMaxTextLength = std::numeric_limits<std::uint16_t>::max();
// 32 blocks of a flag and eight entries whose texts are as long as a length can say.
constexpr std::uint64_t kLargestFile =
    kAlarmStations * (2 + kAlarmEntries * (4 + static_cast<std::uint64_t>(kMaxTextLength)));

void Put16(std::string& out, std::int32_t value)
{
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    [[nodiscard]] bool Get16(std::uint16_t& value)
    {
        if (bytes_.size() - at_ < 2) {
            return false;
        }
        value = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes_[at_]) |
                                           static_cast<unsigned char>(bytes_[at_ + 1]) << 8);
        at_ += 2;
        return true;
    }
    [[nodiscard]] bool GetText(std::size_t length, std::string_view& text)
    {
        if (bytes_.size() - at_ < length) {
            return false;
        }
        text = bytes_.substr(at_, length);
        at_ += length;
        return true;
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

void Report(int number)
{
    SetRuntimeError(number, ErrorDescription(number));
    (void)ShowMessage(kFileErrorMessage);
}

}  // namespace

QString NeverReadText()
{
    return QStringLiteral("----");
}

std::string EncodeAlarmHistory(const StationFlagList& flags, const AlarmHistoryTable& table, int codePage)
{
    std::string out;
    for (std::size_t s = 0; s < table.size(); ++s) {
        Put16(out, flags[s] ? -1 : 0);
        for (const AlarmEntry& entry : table[s]) {
            const bool failed = !entry.Failure.isEmpty();
            std::string text = failed ? std::string() : platform::EncodeCodePage(entry.PowerOnTime.toStdString(), codePage);
            text.resize(platform::SafePrefixLength(text, kMaxTextLength, codePage));
            Put16(out, failed ? 0 : entry.AlarmCode);
            Put16(out, static_cast<std::int32_t>(text.size()));
            out += text;
        }
    }
    return out;
}

int DecodeAlarmHistory(std::string_view bytes, int codePage, StationFlagList& flags, AlarmHistoryTable& table)
{
    Reader reader(bytes);
    StationFlagList readFlags{};
    AlarmHistoryTable readTable{};
    for (std::size_t s = 0; s < readTable.size(); ++s) {
        std::uint16_t flag = 0;
        if (!reader.Get16(flag)) {
            return kErrInputPastEnd;
        }
        readFlags[s] = flag != 0;
        for (AlarmEntry& entry : readTable[s]) {
            std::uint16_t code = 0;
            std::uint16_t length = 0;
            std::string_view text;
            if (!reader.Get16(code) || !reader.Get16(length) || !reader.GetText(length, text)) {
                return kErrInputPastEnd;
            }
            entry.AlarmCode = static_cast<std::int16_t>(code);
            entry.PowerOnTime = DecodeQString(text, codePage);
            if (code == 0 && length == 0) {
                entry.Failure = NeverReadText();
            }
        }
    }
    flags = readFlags;
    table = readTable;
    return 0;
}

bool WriteAlarmHistoryFile(const QString& path, const StationFlagList& flags, const AlarmHistoryTable& table)
{
    if (!platform::WriteFileAtomically(path.toStdString(), EncodeAlarmHistory(flags, table, LanguageCodePage()))) {
        Report(kErrPathFileAccess);
        return false;
    }
    return true;
}

bool ReadAlarmHistoryFile(const QString& path, StationFlagList& flags, AlarmHistoryTable& table)
{
    // Nothing beyond the largest 32 blocks can matter.
    std::string bytes;
    std::uint64_t size = 0;
    int error = ReadFileStart(path, kLargestFile, bytes, size);
    if (error == 0) {
        error = DecodeAlarmHistory(bytes, LanguageCodePage(), flags, table);
    }
    if (error != 0) {
        Report(error);
        return false;
    }
    return true;
}
