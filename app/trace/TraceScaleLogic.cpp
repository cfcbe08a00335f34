/*
 * Turns the text of a reference box into a number within its range and the text to show for it. A
 * spin step only changes the number and hands it back as text to ClampReference, so typed and
 * stepped entries obey the same limits and decimals.
 */
#include "app/trace/TraceScaleLogic.h"

#include "app/link/VbNumbers.h"

#include <cmath>

namespace {

constexpr int kSpeedSeries = 37;

}  // namespace

TraceReferenceBox TraceReferenceBoxOf(int i, int modelCode)
{
    switch (i) {
    case 0:
        return modelCode == kSpeedSeries ? TraceReferenceBox{3600.0, 0, 1.0, QStringLiteral("r/min")}
                                         : TraceReferenceBox{400.0, 2, 0.01, QStringLiteral("Hz")};
    case 1:
        return {500.0, 2, 0.01, QStringLiteral("A")};
    default:
        return {400.0, 1, 0.1, QStringLiteral("%")};
    }
}

ShownReference ClampReference(int i, int modelCode, const QString& text)
{
    const TraceReferenceBox box = TraceReferenceBoxOf(i, modelCode);
    double v = LeadingNumber(text);
    if (v > box.Highest) {
        v = box.Highest;
    }
    // The negated test sends NaN to 0 along with the negative numbers.
    if (!(v >= 0.0)) {
        v = 0.0;
    }
    const QString shown = QString::number(v, 'f', box.Decimals);
    // The value is read back from the shown text so that both agree: a current of 12.346 gives
    // 12.35 for both.
    return {shown, shown.toDouble()};
}

ShownReference StepReference(int i, int modelCode, const QString& text, bool up)
{
    const TraceReferenceBox box = TraceReferenceBoxOf(i, modelCode);
    const double v = LeadingNumber(text) + (up ? box.Step : -box.Step);
    // The step in plain decimal form, free of the binary fraction's tail.
    return ClampReference(i, modelCode, QString::number(v, 'g', 12));
}
