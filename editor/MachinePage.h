// The machine-information page of a document as the text lines it prints: labels and
// values in columns of 20 characters after an indent of 10 spaces.
#pragma once

#include "modelfile/MachineInfo.h"

#include <QString>
#include <QStringList>

// The text padded on the right with spaces, or cut, to exactly 20 characters.
[[nodiscard]] QString PageColumn(const QString& text);

// The page's lines in the current language: the file name (the window's caption),
// the machine record, a line per capacity and per option, and the parameter count.
[[nodiscard]] QStringList MachinePageLines(const MachineInfo& info, const QString& caption, int parameterCount);
