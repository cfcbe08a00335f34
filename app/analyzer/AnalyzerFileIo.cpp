#include "app/analyzer/AnalyzerFileIo.h"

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

bool SaveAnalyzerFile(const QString& path, const AnalyzerResultTable& result, const AnalyzerRawTable& raw)
{
    if (!platform::WriteFileAtomically(QFile::encodeName(path).toStdString(), WriteAnalyzerFileBytes(result, raw))) {
        return Report(kErrPathFileAccess);
    }
    return true;
}

bool LoadAnalyzerFile(const QString& path, AnalyzerFileContent& content)
{
    std::string bytes;
    if (const int error = ReadFileBytes(path, bytes, kAnalyzerFileLimit); error != 0) {
        return Report(error);
    }
    int errNo = 0;
    switch (ReadAnalyzerFileBytes(bytes, content, errNo)) {
    case AnalyzerFileError::None:
        return true;
    case AnalyzerFileError::ForeignTag:
        ShowMessage(kForeignFileMessage);
        return false;
    case AnalyzerFileError::Bad:
        break;
    }
    return Report(errNo);
}
