// The basic-settings printout of the current station: a header with the station and
// its options, the fourteen rows of the basic-settings grid with their units, each
// under a rule, and the window's two diagrams beside them.
#pragma once

#include "grid/PagePicture.h"

#include <QSizeF>
#include <QString>

#include <array>

class LineDocument;
struct PageHeaderFacts;

inline constexpr int kBasicSettingsRows = 14;

// A diagram as captured, and its box on the page in twips.
struct BasicSettingsPicture {
    PagePicture Image;
    QSizeF Box;
};

struct BasicSettingsPage {
    // Row 0 the column headings, rows 1 to 13 the items: item text and value without unit.
    std::array<std::array<QString, 2>, kBasicSettingsRows> Rows;
    std::array<QString, 3> Options;  // the station's option names
    BasicSettingsPicture System;     // the system diagram
    BasicSettingsPicture Graph;      // the acceleration and deceleration graph
};

// An option name trimmed, padded with six blanks and cut to its first six bytes in the
// code page; a double-byte character that the cut would split is left out and a blank
// takes its place.
[[nodiscard]] QString OptionPiece(const QString& name, int codePage);

// Writes the page; false when a diagram has no width or height (nothing more is written).
[[nodiscard]] bool PrintBasicSettings(LineDocument& page, const BasicSettingsPage& content,
                                      const PageHeaderFacts& facts, int codePage);
