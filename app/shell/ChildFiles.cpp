/*
 * Routes file requests by kind: a window's own kind goes to its reader or writer, and the rest end
 * in the base class, which reports the path and answers false.
 */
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

bool OwnFileKind::LoadFile(FileKind kind, const QString& path)
{
    return kind == kind_ ? ReadOwnFile(path) : ChildFiles::LoadFile(kind, path);
}

bool OwnFileKind::SaveFile(FileKind kind, const QString& path, int oldFormat)
{
    return kind == kind_ ? WriteOwnFile(path) : ChildFiles::SaveFile(kind, path, oldFormat);
}

void ReportNoFileHandler(const QString& path)
{
    // The error text, with the path put in for |1, is stored before message 500 is shown, so that
    // it is already in place then.
    SetRuntimeError(kErrNotAvailable, ExpandMessage(kNoHandlerText, {QStringLiteral("|1"), path}));
    (void)ShowMessage(kUnexpectedError);
}
