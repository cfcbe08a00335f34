/*
 * Turns station text into a number in two ways: leniently for a box, where text after the leading
 * number is ignored, and strictly for a window file, where the whole trimmed text must be the
 * number.
 */
#include "app/monitor/MonitorStations.h"

#include "app/core/SystemDataRecord.h"

int BoxStation(const QString& text)
{
    int i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' ')) {
        ++i;
    }
    int number = 0;
    int digits = 0;
    // Stopping after four digits keeps `number` below 10000, so long input cannot overflow it:
    // "12345" is taken as 1234 and gives -1.
    while (i < text.size() && text[i].isDigit() && digits < 4) {
        number = number * 10 + text[i].digitValue();
        ++i;
        ++digits;
    }
    return number < kStationCount ? number : -1;
}

bool FileStation(const QString& text, int& station)
{
    const QString trimmed = text.trimmed();
    if (trimmed == QLatin1String("--")) {
        station = -1;
        return true;
    }
    bool ok = false;
    const int number = trimmed.toInt(&ok);
    if (!ok || number < 0 || number >= kStationCount) {
        return false;
    }
    station = number;
    return true;
}
