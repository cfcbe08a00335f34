// Where the main window's setting area and command bar go for a given inner width:
// the right-hand group of the setting area kept against the right edge, the setting
// range stretched up to it, and the nine command buttons at fixed fractions of the
// width. All places in twips.
#pragma once

#include <array>

// Left edge and width of one control.
struct Span {
    double Left = 0.0;
    double Width = 0.0;

    friend bool operator==(const Span&, const Span&) = default;
};

// The nine command buttons, left to right.
inline constexpr int kCommandButtonCount = 9;

struct MainLayout {
    double RangeWidth = 0.0;  // lblSethanni2
    double SetValueLeft = 0.0;
    double SetValueLabelLeft = 0.0;
    double ParamNoLeft = 0.0;
    double ParamNoLabelLeft = 0.0;
    std::array<Span, kCommandButtonCount> Buttons{};
    Span Edit;
};

// The designed places the rules start from.
struct SettingAreaDesign {
    double RangeLeft = 1755.0;
    double SetValueWidth = 1290.0;
    double SetValueLabelWidth = 1470.0;
    double ParamNoWidth = 1095.0;
    double ParamNoLabelWidth = 1500.0;
};

// Heights of the strips after load and resize.
inline constexpr double kSettingAreaHeight = 1005.0;
inline constexpr double kCommandBarHeight = 550.0;
inline constexpr double kTitleStripHeight = 495.0;

[[nodiscard]] MainLayout LayoutForWidth(double innerWidth, const SettingAreaDesign& design = {});
