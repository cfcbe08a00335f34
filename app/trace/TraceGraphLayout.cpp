// The side panel layout of a trace screen.
#include "app/trace/TraceGraphLayout.h"

#include <algorithm>

namespace {
constexpr double kPanelLeft = 180.0;
constexpr double kMaxBaseSize = 16.0;
constexpr double kSelectorWidth = 700.0;
constexpr double kJapaneseRaise = 60.0;
}  // namespace

// Assumes that a text grows in proportion to its size: b = 12, a = 900 and m = 1200 give 9. The
// result does not go below 1 unless b itself does.
double FitFontSize(double b, double a, double m)
{
    if (m <= 0.0) {
        return b;
    }
    return std::min(b, std::max(1.0, b * a / m));
}

double FitFontSizeBy(double b, double a, const std::function<double(double size)>& need)
{
    if (!need) {
        return b;
    }
    // A fixed part in the needed width makes the proportional guess too large, so the size is
    // measured again after each guess and drops by at least 0.25 until it reaches 1. With need =
    // 100 * size + 300, a = 1000 and b = 16 it tries 16, 8.42, 7.37, 7.11 and 6.86, which fits.
    double size = b;
    for (int step = 0; step < 8 && size > 1.0; ++step) {
        const double m = need(size);
        if (m <= a) {
            return size;
        }
        size = std::max(1.0, std::min(size - 0.25, FitFontSize(size, a, m)));
    }
    // Finishes in quarter steps when eight guesses were not enough; size 1 is returned even if the
    // text is still too wide.
    while (size > 1.0 && need(size) > a) {
        size = std::max(1.0, size - 0.25);
    }
    return size;
}

// Only ScaleListWidth and SelectorWidth may be empty; the other measures are called untested, and
// an empty std::function throws.
TraceSidePanelLayout LayoutTraceSidePanel(double innerWidth, double innerHeight, bool japanese,
                                          const TraceTextMeasures& measure)
{
    TraceSidePanelLayout out;
    // The height is split into nine units. An inner height of 2700 gives u = 300 and a starting
    // size of 15; the cap of 16 comes after the title fit.
    const double u = innerHeight / 9.0;
    const double w = innerWidth - 360.0;
    double f = std::max(1.0, u / 20.0);
    const double titleWidth = measure.TitleWidth(f);
    if (titleWidth > w) {
        f = FitFontSize(f, w, titleWidth);
    }
    f = std::min(f, kMaxBaseSize);
    out.BaseSize = f;
    out.Title = {u / 2.0, kPanelLeft, u, w, f};
    out.Pages = {1.6 * u, kPanelLeft, 5.0 * u, w, 0.0};

    const double buttonSize = FitFontSize(f, 0.8 * u, measure.ButtonCaptionHeight(f));
    for (std::size_t i = 0; i < out.Buttons.size(); ++i) {
        // Three buttons a row on a grid of quarter widths: i = 7 lands in row 2, column 1, and the
        // tenth button stands alone in row 3.
        out.Buttons[i] = {u * static_cast<double>(i / 3), w / 4.0 * static_cast<double>(i % 3), u, w / 4.0, buttonSize};
    }

    const double fs = FitFontSize(f, 0.9 * w / 2.0, measure.ScaleLabelWidth(f));
    const double labelHeight = measure.ScaleLabelHeight(fs);
    // The label's height is measured at its final size, so that its lower edge meets the bottom of
    // the Pages box.
    out.ScaleLabel = {out.Pages.Height - labelHeight, 0.0, labelHeight, w / 2.0, fs};
    out.ScaleList = {japanese ? out.ScaleLabel.Top - kJapaneseRaise : out.ScaleLabel.Top, w / 2.0, 0.0, w / 2.0,
                     FitFontSizeBy(japanese ? fs * 1.2 : fs * 0.7, w / 2.0, measure.ScaleListWidth)};

    // The selectors keep their width unless their widest entry needs more, up to
    // 0.6 of the panel; the labels take the rest.
    const double selectorWidth =
        measure.SelectorWidth
            ? std::clamp(measure.SelectorWidth(f), kSelectorWidth, std::max(kSelectorWidth, kTraceSelectorShare * w))
            : kSelectorWidth;
    const double ft = FitFontSize(f, 0.9 * (w - selectorWidth), measure.TerminalLabelWidth(f));
    const double selectorSize = FitFontSizeBy(japanese ? ft * 1.1 : ft, selectorWidth, measure.SelectorWidth);
    for (std::size_t r = 0; r < out.Selectors.size(); ++r) {
        const double top = 1.25 * u * static_cast<double>(r);
        out.Selectors[r] = {top, w - selectorWidth, 0.0, selectorWidth, selectorSize};
        out.TerminalLabels[r] = {top + 60.0, 0.0, u, w - selectorWidth, japanese ? ft : ft * 0.9};
    }
    out.PageSwitch = {7.2 * u, kPanelLeft, 1.1 * u, w, FitFontSize(f, 0.8 * w, measure.SwitchCaptionWidth(f))};
    return out;
}
