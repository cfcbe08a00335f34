/*
 * Turns the alarm table and station flags into file bytes and back. Saving encodes the whole table
 * in memory and hands it to the atomic write; loading reads a bounded amount, decodes into local
 * copies and replaces the caller's data once all blocks are complete. Both directions take the
 * code page from the current language, because the bytes do not record one. Failures of either
 * direction end in the same report.
 */
#include "app/diagnosis/AlarmHistoryFile.h"

#include "app/core/ByteReader.h"
#include "app/core/ByteWriter.h"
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

void Report(int number)
{
    // The error is set before the message appears, so the message comes up with this failure
    // already current.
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
    ByteWriter out;
    for (std::size_t s = 0; s < table.size(); ++s) {
        out.Integer(flags[s] ? -1 : 0);
        for (const AlarmEntry& entry : table[s]) {
            // A failed entry is written as code 0 and length 0, the pair that decoding turns back
            // into the never-read text; the particular failure text is not kept.
            const bool failed = !entry.Failure.isEmpty();
            std::string text = failed ? std::string() : platform::EncodeCodePage(entry.PowerOnTime.toStdString(), codePage);
            // The cut keeps the size within 65535, so the cast to the 16-bit length below loses
            // nothing.
            text.resize(platform::SafePrefixLength(text, kMaxTextLength, codePage));
            out.Integer(failed ? 0 : entry.AlarmCode);
            out.Word(static_cast<std::uint16_t>(text.size()));
            out.Bytes(text.data(), text.size());
        }
    }
    return out.Data();
}

int DecodeAlarmHistory(std::string_view bytes, int codePage, StationFlagList& flags, AlarmHistoryTable& table)
{
    ByteReader in(bytes);
    // Decoding fills local copies, so a file that ends early leaves the caller's flags and table
    // as they were.
    StationFlagList readFlags{};
    AlarmHistoryTable readTable{};
    for (std::size_t s = 0; s < readTable.size(); ++s) {
        readFlags[s] = in.Word() != 0;
        for (AlarmEntry& entry : readTable[s]) {
            const std::int16_t code = in.Integer();
            const std::uint16_t length = in.Word();
            const std::string_view text = in.Text(length);
            // One check covers the code, length and text, and for the first entry also the flag
            // read before it. The shortest complete file, with no texts, is 32 * (2 + 8 * 4) =
            // 1088 bytes.
            if (!in.Ok()) {
                return kErrInputPastEnd;
            }
            entry.AlarmCode = code;
            entry.PowerOnTime = DecodeQString(text, codePage);
            // Code 0 with a text is a place without an alarm; code 0 without one is an entry that
            // was never read.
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
