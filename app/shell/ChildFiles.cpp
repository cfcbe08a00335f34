#include "app/shell/ChildFiles.h"

#include "app/core/MessageCatalogue.h"
#include "app/core/RuntimeError.h"
#include "app/core/StringTable.h"

namespace {

constexpr int kUnexpectedError = 500;
constexpr int kNoHandlerText = 2180;
// "Feature not available" among the run-time error numbers.
constexpr int kErrNotAvailable = 445;

}  // namespace

bool ChildFiles::LoadFile(FileKind, const QString& path)
{
    ReportNoFileHandler(path);
    return false;
}

bool ChildFiles::SaveFile(FileKind, const QString& path, int)
{
    ReportNoFileHandler(path);
    return false;
}

void ReportNoFileHandler(const QString& path)
{
    SetRuntimeError(kErrNotAvailable, ExpandMessage(kNoHandlerText, {QStringLiteral("|1"), path}));
    (void)ShowMessage(kUnexpectedError);
}
