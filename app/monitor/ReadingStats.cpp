/*
 * Folds one reading into the running maximum first and into the panels after that, so a held
 * display still learns its maximum and catches up later.
 */
#include "app/monitor/ReadingStats.h"

#include "app/link/MonitorProcedures.h"

bool TakeReading(ReadingStats& stats, const MonitorReading& reading, bool held, QString& nowPanel, QString& maxPanel)
{
    if (!stats.MaxRead || stats.MaxValue < reading.value) {
        stats.MaxValue = reading.value;
        stats.MaxText = reading.text;
        stats.MaxRead = true;
    }
    if (held) {
        return false;
    }
    const QString unitBlank = reading.unitText + QLatin1Char(' ');
    stats.PresentValue = reading.value;
    nowPanel = reading.text + unitBlank;
    if (stats.MaxValue == reading.value) {
        maxPanel = reading.text + unitBlank;
    }
    // Catches up after a hold: with 40 on the panel, 50 read while held and 45 now, the panel goes
    // to 50.
    if (maxPanel != stats.MaxText + unitBlank && !stats.MaxText.isEmpty()) {
        maxPanel = stats.MaxText + unitBlank;
    }
    if (maxPanel.isEmpty()) {
        maxPanel = stats.MaxText + unitBlank;
    }
    return true;
}
