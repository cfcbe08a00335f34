/*
 * Records open window kinds in the shared window table, where Active is -1 for open and 0 for
 * closed. The number of open kinds is counted from the table on request, so marking one kind open
 * twice still counts it once.
 */
#include "app/shell/ChildBook.h"

#include "app/core/ReferenceData.h"

#include <algorithm>

int MarkKindOpen(int kind, bool open)
{
    if (kind >= 0 && kind < kWindowKindCount) {
        References().WindowTable[static_cast<std::size_t>(kind)].Active = open ? -1 : 0;
    }
    return OpenKindCount();
}

int OpenKindCount()
{
    const auto& table = References().WindowTable;
    return static_cast<int>(
        std::count_if(table.begin(), table.end(), [](const WindowInfo& w) { return w.Active == -1; }));
}

bool KindOpen(int kind)
{
    return kind >= 0 && kind < kWindowKindCount &&
           References().WindowTable[static_cast<std::size_t>(kind)].Active == -1;
}

void ClearOpenKinds()
{
    for (WindowInfo& w : References().WindowTable) {
        w.Active = 0;
    }
}
