// The run-time error being handled: event handlers that catch a failure record its
// number and description here before they report it by message code (400, 500).
#pragma once

#include <QString>

struct RuntimeErrorInfo {
    int Number = 0;
    QString Description;
};

// The error being handled; number 0 and no description before the first.
[[nodiscard]] RuntimeErrorInfo& CurrentError();

// Records the error being handled; SetRuntimeError(0, {}) forgets it.
void SetRuntimeError(int number, const QString& description);
