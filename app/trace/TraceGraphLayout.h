// Where the elements of a trace screen's side panel go and at which font sizes, from
// the panel's inner size and the measured texts. Twips and points.
#pragma once

#include <array>
#include <functional>

// A text's width or height at a point size, in twips.
struct TraceTextMeasures {
    std::function<double(double size)> TitleWidth;           // the title at size
    std::function<double(double size)> ButtonCaptionHeight;  // the caption "10"
    std::function<double(double size)> ScaleLabelWidth;
    std::function<double(double size)> ScaleLabelHeight;
    std::function<double(double size)> TerminalLabelWidth;  // the fourth terminal label
    std::function<double(double size)> SwitchCaptionWidth;
    // The width a list needs to show its widest entry whole (text and the list's own
    // frame and arrow); when given, a list's font is reduced until the entry fits.
    std::function<double(double size)> ScaleListWidth;
    std::function<double(double size)> SelectorWidth;
};

struct TraceBox {
    double Top = 0.0;
    double Left = 0.0;
    double Height = 0.0;  // 0: the control's own height
    double Width = 0.0;
    double FontSize = 0.0;  // 0: unchanged
};

struct TraceSidePanelLayout {
    double BaseSize = 0.0;
    TraceBox Title;
    TraceBox Pages;
    std::array<TraceBox, 10> Buttons{};
    TraceBox ScaleLabel;
    TraceBox ScaleList;
    std::array<TraceBox, 4> Selectors{};
    std::array<TraceBox, 4> TerminalLabels{};
    TraceBox PageSwitch;
};

// The selectors' share of the panel's inner width, at the most.
inline constexpr double kTraceSelectorShare = 0.6;

// A font size b reduced so that a text measuring m at b fits into a; b when it fits.
[[nodiscard]] double FitFontSize(double b, double a, double m);
// The largest size up to b at which need(size) fits into a (1 at the least), for texts
// whose room has a fixed part as well; b when need is empty.
[[nodiscard]] double FitFontSizeBy(double b, double a, const std::function<double(double size)>& need);

[[nodiscard]] TraceSidePanelLayout LayoutTraceSidePanel(double innerWidth, double innerHeight, bool japanese,
                                                        const TraceTextMeasures& measure);
