/*
 * Keeps one process-wide error record, which each SetRuntimeError call replaces whole.
 */
#include "app/core/RuntimeError.h"

RuntimeErrorInfo& CurrentError()
{
    static RuntimeErrorInfo held;
    return held;
}

void SetRuntimeError(int number, const QString& description)
{
    CurrentError() = {number, description};
}
