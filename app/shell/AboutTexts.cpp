/*
 * Asks the system for the memory size and builds display strings from it and from the string
 * table; the functions share no state.
 */
#include "app/shell/AboutTexts.h"

#include "app/core/StringTable.h"

#include <unistd.h>

std::uint64_t TotalPhysicalMemory()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long size = sysconf(_SC_PAGE_SIZE);
    // sysconf answers -1 for a value it cannot tell, which the unsigned cast below would turn into
    // a huge size.
    if (pages <= 0 || size <= 0) {
        return 0;
    }
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(size);
}

QString MemoryText(std::uint64_t bytes)
{
    return QLatin1Char(' ') + QString::number(bytes / 1024) + QStringLiteral("KB");
}

QStringList WaitLines(int kind)
{
    constexpr int kFirstClearText = 1273;
    const QString first = kind >= 0 && kind <= 2 ? LoadText(kFirstClearText + kind) : QString();
    return {first, LoadText(1276), LoadText(1277)};
}
