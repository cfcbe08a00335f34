// The tabs of the functional list by the series of the station's model: the caption
// of each of the fifteen tabs, which tabs are offered (a caption of exactly one blank
// marks a tab that is not), and the keys that step from tab to tab.
#pragma once

#include <QString>
#include <Qt>

#include <optional>

inline constexpr int kTabSeriesWithControlTabs = 37;

// The text number of tab `tab`'s caption: 1500 + tab on series 37, 1050 + tab on the
// others for tabs 0 to 11; none (a single blank, not loaded) for their tabs 12 to 14.
[[nodiscard]] std::optional<int> TabCaptionText(int series, int tab);

// The caption of the tab in the current language; a single blank when it has no text.
[[nodiscard]] QString TabCaption(int series, int tab);

// A tab with this caption is offered.
[[nodiscard]] bool TabOffered(const QString& caption);

// The step a key takes through the tab bar: +1 for Ctrl+Tab and Ctrl+PgDn, -1 for
// Ctrl+Shift+Tab and Ctrl+PgUp, 0 for any other key (also with Alt or Meta held).
[[nodiscard]] int TabStepOfKey(int qtKey, Qt::KeyboardModifiers modifiers);

// The bar's tab `step` tabs on from `current` among `count`, round from the last to the
// first and back; -1 when the bar is empty.
[[nodiscard]] int SteppedTab(int current, int count, int step);
