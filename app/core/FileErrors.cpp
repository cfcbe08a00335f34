#include "app/core/FileErrors.h"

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
    static const std::pair<int, const char*> kDescriptions[] = {
        {kErrOverflow, "Overflow"},
        {kErrSubscript, "Subscript out of range"},
        {kErrTypeMismatch, "Type mismatch"},
        {kErrFileNotFound, "File not found"},
        {kErrBadFileLength, "Bad record length"},
        {kErrInputPastEnd, "Input past end of file"},
        {kErrPathFileAccess, "Path/File access error"},
        {kErrInvalidPropertyValue, "Invalid property value"},
    };
    for (const auto& [n, text] : kDescriptions) {
        if (n == number) {
            return QString::fromLatin1(text);
        }
    }
    return QStringLiteral("Application-defined or object-defined error");
}

int ReadFileStart(const QString& path, std::uint64_t length, std::string& bytes, std::uint64_t& size)
{
    return ReadPart(
        path, [length](std::uint64_t size) { return std::min(length, size); }, bytes, size);
}

int ReadFileBytes(const QString& path, std::string& bytes, std::uint64_t limit)
{
    std::string read;
    std::uint64_t size = 0;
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
