/*
 * Reads the troubleshooting file as pairs of a mask and a text and spreads them over two tables,
 * switching from the first to the second at the "A2" record. Rows gather in local vectors and
 * reach the caller's tables only after the whole file has parsed.
 */
#include "app/core/TroubleTable.h"

#include "app/core/FileErrors.h"
#include "app/core/Language.h"
#include "app/core/ProgramFolders.h"
#include "app/core/ReferenceData.h"
#include "app/core/Settings.h"
#include "app/core/TextDecode.h"
#include "modelfile/CommaFields.h"
#include "modelfile/CommaItems.h"

namespace {

constexpr std::size_t kMaxRows = 32767;

}  // namespace

int ParseTroubleTable(const std::string& bytes, int codePage, std::vector<DiagBitText>& a1,
                      std::vector<DiagBitText>& a2)
{
    CommaFieldReader reader(bytes);
    std::optional<std::string_view> mask;
    std::optional<std::string_view> text;
    auto record = [&] {
        mask = reader.Next();
        text = mask ? reader.Next() : std::nullopt;
        return text.has_value();
    };
    // The first record is a header and its content is dropped; data too short to hold it is an
    // error.
    if (!record()) {
        return kErrInputPastEnd;
    }
    std::vector<DiagBitText> rows[2];
    int table = 0;
    while (!reader.AtEnd()) {
        if (!record()) {
            return kErrInputPastEnd;
        }
        QString t = DecodeQString(*text, codePage);
        // The marker counts only while the first table is being filled. Its second item must be
        // present but is ignored. Without a marker all rows go to `a1` and `a2` becomes empty.
        if (table == 0 && DecodeQString(*mask, codePage).trimmed() == QLatin1String("A2")) {
            table = 1;
            continue;
        }
        // The limit applies to each table separately.
        if (rows[table].size() >= kMaxRows) {
            return kErrOverflow;
        }
        rows[table].push_back({static_cast<float>(LeadingNumber(*mask)), table == 1 ? t.trimmed() : t});
    }
    a1 = std::move(rows[0]);
    a2 = std::move(rows[1]);
    return 0;
}

bool ReadTroubleTable(int& errNo)
{
    std::string bytes;
    int error = ReadFileBytes(JoinPath(LanguageFolder(), Settings().TrblFileName), bytes);
    if (error == 0) {
        error = ParseTroubleTable(bytes, LanguageCodePage(), References().TroubleA1, References().TroubleA2);
    }
    if (error != 0) {
        errNo = error;
        return false;
    }
    return true;
}
