// What every window of the editor shares while it runs: the program folder, the
// document slots, the hidden grid columns and the editor font.
#pragma once

#include "editor/DocSlots.h"
#include "editor/Preferences.h"

#include <QString>

struct EditorSession {
    QString ProgramDir;
    DocSlots Slots;
    ColumnFlags ColumnHidden = DefaultColumnHidden();
    EditorFont Font;
};
