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
