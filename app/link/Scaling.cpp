/*
 * Converts drive values between raw integers, floats and texts. Both directions test the special
 * settings before any scaling, and only those the caller allows. Float values pass through a
 * seven-digit decimal form before they are formatted or scaled, so binary rounding noise reaches
 * neither the text nor the drive.
 */
#include "app/link/Scaling.h"

#include "app/core/ReferenceData.h"
#include "app/link/LinkSession.h"
#include "app/link/ResultCodes.h"
#include "modelfile/CommaItems.h"

#include <cmath>
#include <limits>

namespace {

// A single-precision number as it prints: rounded to seven significant digits.
double SevenDigits(float value)
{
    // The float 9.9 widened directly would be 9.8999996...; going through text gives the double
    // closest to 9.9.
    return QString::number(static_cast<double>(value), 'g', 7).toDouble();
}

// The product of a value as it prints and its scale, rounded down to a whole
// number. That value has at most seven significant digits, so a product within a
// millionth of that precision of a whole number is that number (9.9 x 100 is 990,
// not 989.99999999999994); anything further off is cut towards minus infinity.
double CutToIncrement(double product)
{
    const double nearest = std::nearbyint(product);
    if (std::fabs(product - nearest) <= std::fabs(product) * 1e-12) {
        return nearest;
    }
    return std::floor(product);
}

int ScaleOf(int decimals)
{
    switch (decimals) {
    case 1:
        return 10;
    case 2:
        return 100;
    case 3:
        return 1000;
    default:
        return 1;
    }
}

}  // namespace

QString UnitText(int unitCode)
{
    if (unitCode < 0 || unitCode >= static_cast<int>(References().UnitTable.size())) {
        return {};
    }
    return References().UnitTable[static_cast<std::size_t>(unitCode)].Text;
}

QString DecimalFormat(int decimals)
{
    return decimals <= 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(decimals, QLatin1Char('0'));
}

QString FormatValue(float value, int decimals)
{
    return QString::number(SevenDigits(value), 'f', decimals < 0 ? 0 : decimals);
}

float RawToValue(std::int32_t raw, int decimals, QString* text, Specials specials)
{
    float value = 0.0f;
    if (specials.allow9999 && raw == kRaw9999) {
        value = 9999.0f;
        // A special has no decimal places, so its text is 9999 whatever count was passed in.
        decimals = 0;
    } else if (specials.allow8888 && raw == kRaw8888) {
        value = 8888.0f;
        decimals = 0;
    } else {
        value = static_cast<float>(static_cast<double>(raw) / std::pow(10.0, decimals));
    }
    if (text != nullptr) {
        *text = FormatValue(value, decimals);
    }
    return value;
}

std::optional<std::int32_t> ValueToRaw(float value, int decimals, QString* text, Specials specials)
{
    if (specials.allow9999 && value == 9999.0f) {
        if (text != nullptr) {
            *text = QStringLiteral("9999");
        }
        return kRaw9999;
    }
    if (specials.allow8888 && value == 8888.0f) {
        if (text != nullptr) {
            *text = QStringLiteral("8888");
        }
        return kRaw8888;
    }
    const int scale = ScaleOf(decimals);
    // For 12.345 and two decimals the product 1234.5 is cut to 1234; the same value below zero
    // goes to -1235.
    const double rounded = CutToIncrement(SevenDigits(value) * scale);
    // This test must precede the cast, which is undefined for a double outside the integer's
    // range. NaN needs the isfinite check because both comparisons are false for it.
    if (!std::isfinite(rounded) || rounded > std::numeric_limits<std::int32_t>::max() ||
        rounded < std::numeric_limits<std::int32_t>::min()) {
        LinkSession().LastResult = kResultNotConvertible;
        return std::nullopt;
    }
    const auto raw = static_cast<std::int32_t>(rounded);
    // Made from the raw integer and not from the input, so the caller sees what was cut off:
    // 12.345 with two decimals reads 12.34.
    if (text != nullptr) {
        *text = FormatValue(static_cast<float>(raw) / static_cast<float>(scale), decimals);
    }
    return raw;
}

QString ValueText(std::int32_t raw, int decimals)
{
    QString text;
    (void)RawToValue(raw, decimals, &text);
    return text;
}

QString IncrementText(int decimals)
{
    return ValueText(1, decimals);
}

std::int16_t DecimalsFromIncrement(const QString& incrementText)
{
    bool ok = false;
    const double v = incrementText.trimmed().toDouble(&ok);
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // numbers, before the logarithm.
    if (!ok || !(v > 0)) {
        return 0;
    }
    return ToInteger(-std::log10(v)).value_or(0);
}

float CapacityKw(int capacityCode)
{
    // These codes do not follow the rule of hundredths of a kW: 38 would come out as 0.38 instead
    // of 5.5, whereas 75 correctly gives 0.75.
    switch (capacityCode) {
    case 38:
        return 5.5f;
    case 114:
        return 3.7f;
    case 238:
        return 7.5f;
    default:
        return static_cast<float>(capacityCode) / 100.0f;
    }
}
