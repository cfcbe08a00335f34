// The text numbers a control carries in its tag ("4210,4211"), and the rule by which
// a child window of the trace and analyzer kinds opens maximised.
#pragma once

#include <QString>

#include <vector>

// Splits `text` at each `separator` into the leading number of every part (blanks
// before it skipped, rounded to a whole number; a part without one gives 0) and
// returns the count. The empty text gives none; a separator at the end opens no part.
int SplitTagNumbers(std::vector<int>& numbers, const QString& text, const QString& separator);

// Whether a child window of `kind` opens maximised when `openChildren` child windows
// are open already: the trace and analyzer windows only as the only child.
[[nodiscard]] bool OpensMaximised(int kind, int openChildren);
