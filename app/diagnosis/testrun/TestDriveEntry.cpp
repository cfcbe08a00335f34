/*
 * Formats the frequency entry and steps it: SpinEntry() reads the number from the text, moves it
 * by one step if the bounds allow and writes it back through FormatEntry().
 */
#include "app/diagnosis/testrun/TestDriveEntry.h"

#include "app/link/Scaling.h"
#include "app/link/VbNumbers.h"
#include "modelfile/SeriesCodes.h"

QString FormatEntry(double value, int decimals)
{
    // Five places for the whole digits plus the length of the decimal part. Padding comes before
    // the cut, so any excess is lost on the left.
    const int width = 5 + static_cast<int>(DecimalFormat(decimals).size());
    return FormatValue(static_cast<float>(value), decimals).rightJustified(width).right(kEntryMaxLength);
}

double SpinLimit(const QString& unit, int series)
{
    const bool p3 = series == kSeriesP3;
    if (unit == QLatin1String("Hz")) {
        return p3 ? 300.0 : 400.0;
    }
    if (unit == QLatin1String("r/min")) {
        return p3 ? 3600.0 : 24000.0;
    }
    return unit.isEmpty() ? 65535.0 : 0.0;
}

QString SpinEntry(const QString& text, bool up, double step, int decimals, double limit)
{
    const QString trimmed = text.trimmed();
    double value = IsNumeric(trimmed) ? trimmed.toDouble() : LeadingNumber(trimmed);
    if (!up && value >= step) {
        value -= step;
    } else if (up && value < limit) {
        value += step;
    } else {
        // Returned as typed, neither trimmed nor formatted, so a click without effect leaves the
        // entry alone.
        return text;
    }
    return FormatEntry(value, decimals);
}
