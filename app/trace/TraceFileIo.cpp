#include "app/trace/TraceFileIo.h"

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

bool SaveTraceFile(const QString& path, const TraceInfo& info, int trigger, const std::vector<TraceValueRow>& rows)
{
    const std::optional<std::string> bytes = WriteTraceFileBytes(info, trigger, rows);
    if (!bytes) {
        return false;
    }
    if (!platform::WriteFileAtomically(QFile::encodeName(path).toStdString(), *bytes)) {
        return Report(kErrPathFileAccess);
    }
    return true;
}

bool LoadTraceFile(const QString& path, TraceFileRecord& record)
{
    std::string bytes;
    if (const int error = ReadFileBytes(path, bytes, kTraceFileLimit); error != 0) {
        return Report(error);
    }
    int errNo = 0;
    switch (ReadTraceFileBytes(bytes, record, errNo)) {
    case TraceFileError::None:
        return true;
    case TraceFileError::ForeignTag:
        ShowMessage(kForeignFileMessage);
        return false;
    case TraceFileError::Bad:
        break;
    }
    return Report(errNo);
}
