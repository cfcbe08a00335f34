/*
 * Stores the error number and its description before showing message 500, because ShowMessage is
 * given only the 500.
 */
#include "app/monitor/FileReport.h"

#include "app/core/FileErrors.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/RuntimeError.h"

namespace {

constexpr int kUnexpectedError = 500;

}  // namespace

void ReportFileError(int number)
{
    SetRuntimeError(number, ErrorDescription(number));
    (void)ShowMessage(kUnexpectedError);
}
