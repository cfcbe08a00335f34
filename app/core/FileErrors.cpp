#include "app/core/FileErrors.h"

#include <QFile>

#include <utility>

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
    };
    for (const auto& [n, text] : kDescriptions) {
        if (n == number) {
            return QString::fromLatin1(text);
        }
    }
    return QStringLiteral("Application-defined or object-defined error");
}

int ReadFileBytes(const QString& path, std::string& bytes)
{
    QFile file(path);
    if (!file.exists()) {
        return kErrFileNotFound;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return kErrPathFileAccess;
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return kErrPathFileAccess;
    }
    bytes.assign(data.constData(), static_cast<std::size_t>(data.size()));
    return 0;
}
