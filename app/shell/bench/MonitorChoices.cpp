/*
 * Makes a user's monitor choices from code: the rows go through the form's own widgets and
 * signals, the oscilloscope channels straight into the shared Oscillo() state.
 */
#include "app/shell/bench/MonitorChoices.h"

#include "app/core/MonitorLookups.h"
#include "app/core/StationSeries.h"
#include "app/monitor/oscillo/OsiroState.h"
#include "app/monitor/widgets/MonitorFormBase.h"
#include "app/shell/bench/OnlineMainWindow.h"

#include <QComboBox>
#include <QLineEdit>

#include <cstdint>

namespace {

constexpr int kMonitorBase = 1536;
constexpr int kAnyUse = 255;
constexpr int kStations[] = {OnlineMainWindow::kStation, OnlineMainWindow::kOtherStation};

}  // namespace

void ChooseMonitorRows(MonitorFormBase& form, const char* first, const char* second)
{
    const char* items[] = {first, second};
    for (int row = 0; row < MonitorFormBase::kRows; ++row) {
        // Rows 0 and 1 get "03", rows 2 and 3 get "00". setText does not emit editingFinished, so
        // it is emitted by hand for the form to take the station.
        form.StationBox(row).setText(QStringLiteral("%1").arg(kStations[row < 2 ? 0 : 1], 2, 10, QLatin1Char('0')));
        emit form.StationBox(row).editingFinished();
        const int index = form.ItemList(row).findText(QString::fromLatin1(items[row % 2]));
        form.ItemList(row).setCurrentIndex(index);
        // setCurrentIndex alone never emits activated, the signal of a user's pick.
        emit form.ItemList(row).activated(index);
    }
}

void ChooseOscilloChannels()
{
    OsiroState& s = Oscillo();
    const QString item = QStringLiteral("Output frequency");
    for (std::size_t ch = 0; ch < 2; ++ch) {
        OsiroChannel& channel = s.Channels[ch];
        channel.ItemName = item;
        channel.Station = static_cast<std::int16_t>(kStations[ch]);
        // The code depends on the station's series; 1542, for example, is stored as monitor 6.
        channel.MonitorNo = static_cast<std::int16_t>(
            GetMonitorItemCodeOr255(item, kAnyUse, StationSeries(kStations[ch])) - kMonitorBase);
    }
    s.Setting.SamplingTime = 200;
    s.Setting.TrigerKind = kTriggerOutside;
}
