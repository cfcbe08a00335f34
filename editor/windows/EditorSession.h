// What every window of the editor shares while it runs: the program folder, the
// document slots, the hidden grid columns, the editor font and the block copied last.
#pragma once

#include "editor/DocSlots.h"
#include "editor/EditCommands.h"
#include "editor/Preferences.h"

#include <QString>

struct EditorSession {
    QString ProgramDir;
    DocSlots Slots;
    ColumnFlags ColumnHidden = DefaultColumnHidden();
    EditorFont Font;
    CopyRecord Copied;
};
