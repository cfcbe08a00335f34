// The width a drop-down list needs to show its widest entry whole.
#pragma once

class QComboBox;
class QFont;

// The list's frame and arrow plus its widest entry, in pixels, with the entries in
// `font` (the list's own font when none is given).
[[nodiscard]] int ListWidthForEntries(const QComboBox& list, const QFont& font);
[[nodiscard]] int ListWidthForEntries(const QComboBox& list);
