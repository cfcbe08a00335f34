/*
 * Computes horizontal places from the inner width: the right-hand group is chained leftwards from
 * the right edge, while buttons and edit box scale with the width.
 */
#include "app/shell/MainLayout.h"

namespace {

constexpr double kGap = 50.0;

// Left edge and width of each command button as fractions of the inner width.
constexpr std::array<std::pair<double, double>, kCommandButtonCount> kButtonFractions{{
    {0.01, 0.12},
    {0.13, 0.12},
    {0.25, 0.12},
    {0.375, 0.085},
    {0.46, 0.12},
    {0.58, 0.085},
    {0.665, 0.12},
    {0.79, 0.12},
    {0.91, 0.085},
}};

constexpr double kEditWidthFraction = 0.12;

}  // namespace

MainLayout LayoutForWidth(double innerWidth, const SettingAreaDesign& design)
{
    MainLayout layout;
    layout.RangeWidth = innerWidth - design.RangeLeft - kGap;
    // Each place uses the one before, so the order matters. At width 12000 with the default design
    // the lefts are 10660, 9140, 7995 and 6445.
    layout.SetValueLeft = innerWidth - design.SetValueWidth - kGap;
    layout.SetValueLabelLeft = layout.SetValueLeft - design.SetValueLabelWidth - kGap;
    layout.ParamNoLeft = layout.SetValueLabelLeft - design.ParamNoWidth - kGap;
    layout.ParamNoLabelLeft = layout.ParamNoLeft - design.ParamNoLabelWidth - kGap;
    for (std::size_t i = 0; i < kButtonFractions.size(); ++i) {
        // At width 12000 the first button starts at 120 and is 1440 wide.
        layout.Buttons[i] = {kButtonFractions[i].first * innerWidth, kButtonFractions[i].second * innerWidth};
    }
    layout.Edit = {design.RangeLeft, kEditWidthFraction * innerWidth};
    return layout;
}
