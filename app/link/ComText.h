// COM strings to and from the program's texts.
#pragma once

#include "platform/com/Bstr.h"

#include <QString>

// A new COM string holding `text`; the caller frees it.
[[nodiscard]] inline BSTR ToBstr(const QString& text)
{
    return SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.utf16()), static_cast<UINT>(text.size()));
}

// The text of a COM string the server allocated; frees it.
[[nodiscard]] inline QString TakeBstr(BSTR text)
{
    QString result = QString::fromUtf16(text, static_cast<qsizetype>(SysStringLen(text)));
    SysFreeString(text);
    return result;
}
