// What every window of the editor shares while it runs: the program folder, the
// document slots, the hidden grid columns, the editor font, the block copied last,
// the printer and the last confirmed print settings, and how modal dialogs run
// (tests answer them through Modal).
#pragma once

#include "editor/DocSlots.h"
#include "editor/EditCommands.h"
#include "editor/Preferences.h"
#include "editor/PrintChoice.h"
#include "grid/print/ChosenPrinter.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

struct EditorSession {
    QString ProgramDir;
    DocSlots Slots;
    ColumnFlags ColumnHidden = DefaultColumnHidden();
    EditorFont Font;
    CopyRecord Copied;
    PrintSettings Print;
    std::unique_ptr<ChosenPrinter> Printer = std::make_unique<ChosenPrinter>();
    std::function<int(QDialog&)> Modal = [](QDialog& dialog) { return dialog.exec(); };
};
