/*
 * Maps series and tab to a caption, and keys to tab movement. A single blank is the marker that
 * links TabCaption and TabOffered, so both must take it from Blank.
 */
#include "app/views/FunctionTabs.h"

#include "app/core/StringTable.h"

namespace {

constexpr int kControlTabsText = 1500;
constexpr int kTabsText = 1050;
constexpr int kTabsOfOtherSeries = 12;

QString Blank()
{
    return QStringLiteral(" ");
}

}  // namespace

std::optional<int> TabCaptionText(int series, int tab)
{
    if (series == kTabSeriesWithControlTabs) {
        return kControlTabsText + tab;
    }
    if (tab < kTabsOfOtherSeries) {
        return kTabsText + tab;
    }
    return std::nullopt;
}

QString TabCaption(int series, int tab)
{
    const std::optional<int> text = TabCaptionText(series, tab);
    return text ? LoadText(*text) : Blank();
}

bool TabOffered(const QString& caption)
{
    return caption != Blank();
}

int TabStepOfKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Drops other flags such as the keypad's, so they do not spoil the exact comparison with Ctrl
    // below.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool shift = held.testFlag(Qt::ShiftModifier);
    if ((held & ~Qt::KeyboardModifiers(Qt::ShiftModifier)) != Qt::ControlModifier) {
        return 0;
    }
    switch (qtKey) {
    case Qt::Key_Tab:
        return shift ? -1 : 1;
    // Qt reports Shift+Tab as Backtab, so this key means backwards whatever the shift flag says.
    case Qt::Key_Backtab:
        return -1;
    case Qt::Key_PageDown:
        return shift ? 0 : 1;
    case Qt::Key_PageUp:
        return shift ? 0 : -1;
    default:
        return 0;
    }
}

int SteppedTab(int current, int count, int step)
{
    if (count <= 0) {
        return -1;
    }
    // The remainder of a negative number is negative in C++, hence the second addition: from tab 0
    // of 15, step -1 gives -1, then 14.
    return ((current + step) % count + count) % count;
}
