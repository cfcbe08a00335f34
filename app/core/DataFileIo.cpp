/*
 * Wraps file access with the messages the user sees, leaving the format to the caller's reader.
 * Report records the run-time error before showing message 500 and always returns false, so
 * failing paths can return it directly.
 */
#include "app/core/DataFileIo.h"

#include "app/core/FileErrors.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/RuntimeError.h"
#include "platform/AtomicFile.h"

#include <QFile>

namespace {

constexpr int kForeignFileMessage = 450;
constexpr int kFileErrorMessage = 500;

bool Report(int number)
{
    SetRuntimeError(number, ErrorDescription(number));
    ShowMessage(kFileErrorMessage);
    return false;
}

}  // namespace

bool SaveDataFile(const QString& path, const std::string& bytes)
{
    // Report runs only when the write has failed.
    return platform::WriteFileAtomically(QFile::encodeName(path).toStdString(), bytes) || Report(kErrPathFileAccess);
}

bool LoadDataFile(const QString& path, std::uint64_t limit, const DataFileReader& read)
{
    std::string bytes;
    // A file that cannot be read, or is above the limit, never reaches the reader.
    if (const int error = ReadFileBytes(path, bytes, limit); error != 0) {
        return Report(error);
    }
    int errNo = 0;
    switch (read(bytes, errNo)) {
    case DataFileError::None:
        return true;
    case DataFileError::ForeignTag:
        ShowMessage(kForeignFileMessage);
        return false;
    case DataFileError::Bad:
        break;
    }
    return Report(errNo);
}
