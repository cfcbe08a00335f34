/*
 * Turns error numbers into descriptions in the current language and reads files into byte strings,
 * reporting failure as one of those numbers. The three readers go through ReadPart and differ in
 * the callback that turns the file's size into a byte count. The caller's bytes are replaced only
 * once a read has succeeded, whereas the size is stored as soon as the file is open.
 */
#include "app/core/FileErrors.h"

#include "app/core/StringTable.h"

#include <QFile>

#include <algorithm>
#include <utility>

namespace {

// Opens the file, takes its size and reads as many bytes from its start as
// `wanted(size)` asks for.
template <typename Wanted>
int ReadPart(const QString& path, Wanted wanted, std::string& bytes, std::uint64_t& size)
{
    QFile file(path);
    if (!file.exists()) {
        return kErrFileNotFound;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return kErrPathFileAccess;
    }
    size = static_cast<std::uint64_t>(file.size());
    std::string data(static_cast<std::size_t>(wanted(size)), '\0');
    const qint64 read = file.read(data.data(), static_cast<qint64>(data.size()));
    // A short read is no error, the buffer just shrinks to the count read. A negative count must
    // leave here, before the cast to size_t below would make it huge.
    if (read < 0 || file.error() != QFileDevice::NoError) {
        return kErrPathFileAccess;
    }
    data.resize(static_cast<std::size_t>(read));
    bytes = std::move(data);
    return 0;
}

}  // namespace

QString ErrorDescription(int number)
{
    // Error number, text number of its description.
    static const std::pair<int, int> kDescriptions[] = {
        {kErrOverflow, 4801},
        {kErrSubscript, 4802},
        {kErrDivisionByZero, 4803},
        {kErrTypeMismatch, 4804},
        {kErrFileNotFound, 4805},
        {kErrBadFileLength, 4806},
        {kErrInputPastEnd, 4807},
        {kErrPathFileAccess, 4808},
        {kErrInvalidPropertyValue, 4809},
        {kErrInvalidPropertyIndex, 4810},
    };
    constexpr int kOtherError = 4800;
    const auto* found = std::find_if(std::begin(kDescriptions), std::end(kDescriptions),
                                     [number](const std::pair<int, int>& d) { return d.first == number; });
    // A number outside the table takes text 4800; 11, for example, finds 4803.
    return LoadText(found != std::end(kDescriptions) ? found->second : kOtherError);
}

int ReadFileStart(const QString& path, std::uint64_t length, std::string& bytes, std::uint64_t& size)
{
    // Capping at the file's size keeps an oversized length from setting the allocation: 100 asked
    // of a 40-byte file gives 40.
    return ReadPart(
        path, [length](std::uint64_t size) { return std::min(length, size); }, bytes, size);
}

int ReadFileBytes(const QString& path, std::string& bytes, std::uint64_t limit)
{
    std::string read;
    std::uint64_t size = 0;
    // An oversized file asks for 0 bytes, so none of it is loaded, yet its size still comes back
    // for the check below.
    const auto whole = [limit](std::uint64_t size) { return size > limit ? 0 : size; };
    if (const int error = ReadPart(path, whole, read, size); error != 0) {
        return error;
    }
    if (size > limit) {
        return kErrBadFileLength;
    }
    bytes = std::move(read);
    return 0;
}

int ReadFileBytes(const QString& path, std::string& bytes)
{
    std::uint64_t size = 0;
    return ReadPart(
        path, [](std::uint64_t size) { return size; }, bytes, size);
}
