// The texts of a window's controls from the string table, by the text numbers each
// control carries in its "Tag" property: a tab widget one number per tab, a combo or
// list box one per entry, any other control its text (or title) from the first.
#pragma once

#include <Qt>

class QWidget;

// The texts of every control of the form, in the form's own order.
void LocalizeControls(QWidget& form);
// The texts of one control; an empty tag leaves it alone.
void LocalizeControl(QWidget& control);
// The i-th text of the control's tag (from 0): a combo or list box shows it and
// selects entry i; nothing when the tag has fewer numbers.
void SetTextFromTag(QWidget& control, int i);
// True when the focus came by tabbing backwards (Shift+Tab).
[[nodiscard]] bool IsShiftTabDown(Qt::FocusReason reason);
