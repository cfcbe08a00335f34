/*
 * Checks that a text is a number, lets the special settings through, then scales, floors and
 * rescales the rest.
 */
#include "app/params/FormatByIncrement.h"

#include "modelfile/CommaItems.h"

#include <cmath>

int IncrementDecimals(float increment)
{
    // The f suffix matters: the double 0.1 never equals the float nearest to it.
    if (increment == 0.1f) {
        return 1;
    }
    if (increment == 0.01f) {
        return 2;
    }
    if (increment == 0.001f) {
        return 3;
    }
    return 0;
}

QString FormatByIncrement(float increment, const QString& text)
{
    const std::string bytes = text.toStdString();
    if (text.trimmed().isEmpty()) {
        return QString();
    }
    const std::optional<double> number = WholeNumber(bytes);
    if (!number) {
        return QString();
    }
    // Tested before scaling, otherwise 8888 at increment 0.01 would come out as 8888.00.
    if (text == QLatin1String("8888") || text == QLatin1String("9999")) {
        return text;
    }
    const int decimals = IncrementDecimals(increment);
    if (decimals == 0) {
        return text;
    }
    const double scale = std::pow(10.0, decimals);
    // Through a 15-digit text first, so that 0.29 x 100 = 28.999999999999996 counts as 29.
    const double scaled = QString::number(*number * scale, 'g', 15).toDouble();
    // With increment 0.1, 1.25 gives 12.5, 12, 1.2, while -1.25 gives -12.5, -13, -1.3.
    const double cut = std::floor(scaled) / scale + 0.0;  // no "-0.0"
    return QString::number(cut, 'f', decimals);
}
