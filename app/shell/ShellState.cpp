/*
 * Keeps the record in a function-local static; a reset assigns into it, so references from Shell()
 * stay valid.
 */
#include "app/shell/ShellState.h"

ShellStateRecord& Shell()
{
    static ShellStateRecord state;
    return state;
}

void ResetShell()
{
    Shell() = ShellStateRecord{};
}
