/*
 * Loads the needle tips from comma-separated text. ReadHariTable fetches the whole file under a
 * size limit and hands it to ParseHariTable, which fills the caller's table in place and reports
 * how many entries it filled and what stopped it.
 */
#include "app/monitor/HariTable.h"

#include "app/core/FileErrors.h"
#include "app/core/ProgramFolders.h"
#include "app/core/Settings.h"
#include "modelfile/CommaFields.h"

#include <string>

namespace {

// A needle table is a few kilobytes; anything much larger is not one.
constexpr std::uint64_t kLargestFile = 1u << 20;

}  // namespace

HariReadResult ParseHariTable(std::string_view text, HariTable& table)
{
    HariReadResult result;
    CommaFieldReader reader(text);
    while (result.Records < kHariPoints && !reader.AtEnd()) {
        // The record is collected here first, so one that breaks off midway leaves its table entry
        // untouched and uncounted.
        std::array<float, 6> fields{};
        for (float& field : fields) {
            if (!reader.Single(field)) {
                result.Error = reader.Error();
                return result;
            }
        }
        HariPoint& point = table[static_cast<std::size_t>(result.Records)];
        point.X = fields[0];
        point.Y = fields[1];
        point.Spare = {fields[2], fields[3], fields[4], fields[5]};
        ++result.Records;
    }
    return result;
}

HariReadResult ReadHariTable(const QString& path, HariTable& table)
{
    std::string bytes;
    if (const int error = ReadFileBytes(path, bytes, kLargestFile); error != 0) {
        return {0, error};
    }
    return ParseHariTable(bytes, table);
}

QString HariTablePath()
{
    return JoinPath(Settings().ProgramDir, QStringLiteral("Hari.dat"));
}
