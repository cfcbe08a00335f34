#include "app/core/RuntimeError.h"

RuntimeErrorInfo CurrentError;

void SetRuntimeError(int number, const QString& description)
{
    CurrentError = {number, description};
}
