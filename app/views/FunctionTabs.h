// The tabs of the functional list by the series of the station's model: the caption
// of each of the fifteen tabs, and which tabs are offered (a caption of exactly one
// blank marks a tab that is not).
#pragma once

#include <QString>

#include <optional>

inline constexpr int kTabSeriesWithControlTabs = 37;

// The text number of tab `tab`'s caption: 1500 + tab on series 37, 1050 + tab on the
// others for tabs 0 to 11; none (a single blank, not loaded) for their tabs 12 to 14.
[[nodiscard]] std::optional<int> TabCaptionText(int series, int tab);

// The caption of the tab in the current language; a single blank when it has no text.
[[nodiscard]] QString TabCaption(int series, int tab);

// A tab with this caption is offered.
[[nodiscard]] bool TabOffered(const QString& caption);
