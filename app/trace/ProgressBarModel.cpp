/*
 * Works out the percentage, text and bar width from the range and value, and moves the properties
 * to and from a store that omits defaults.
 */
#include "app/trace/ProgressBarModel.h"

#include "modelfile/CommaItems.h"

#include <cmath>

namespace {

struct Key {
    const char* Name;
    double Default;
};

constexpr Key kFore{"ForeColor", kBarForeDefault};
constexpr Key kBack{"BackColor", kBarBackDefault};
constexpr Key kMin{"Min", 0.0};
constexpr Key kMax{"Max", 100.0};
constexpr Key kValue{"Value", 0.0};

void Put(ControlProperties& store, const Key& key, double value)
{
    // Nothing is erased here, so an older entry stays in the store when the value is back at its
    // default.
    if (value != key.Default) {
        store[key.Name] = value;
    }
}

double Get(const ControlProperties& store, const Key& key)
{
    const auto it = store.find(key.Name);
    return it == store.end() ? key.Default : it->second;
}

}  // namespace

double ProgressBarModel::Percent() const
{
    if (Max == Min) {
        return 0.0;
    }
    // Min only narrows the range: with Min 50, Max 150 and Value 100 the result is 100, not 50.
    return Value / (Max - Min) * 100.0;
}

void ProgressBarModel::SetPercent(double percent)
{
    Value = (Max - Min) * percent / 100.0;
}

QString ProgressBarModel::Text() const
{
    const double percent = Percent();
    if (percent < 0.0) {
        return QStringLiteral("0%");
    }
    if (percent > 100.0) {
        return QStringLiteral("100%");
    }
    // Halves go to the even number, so 12.5 shows as 12% and 13.5 as 14%.
    return QString::number(RoundHalfEven(percent), 'f', 0) + QLatin1Char('%');
}

int ProgressBarModel::BarWidth(int width) const
{
    const double percent = Percent();
    // Written as a negation so that an undefined percentage also gives no bar.
    if (!(percent > 0.0)) {
        return 0;
    }
    if (percent > 100.0) {
        return width;
    }
    return static_cast<int>(RoundHalfEven(width * percent / 100.0));
}

void ProgressBarModel::Write(ControlProperties& store) const
{
    Put(store, kFore, ForeColor);
    Put(store, kBack, BackColor);
    Put(store, kMin, Min);
    Put(store, kMax, Max);
    Put(store, kValue, Value);
}

void ProgressBarModel::Read(const ControlProperties& store)
{
    // Missing keys set their property back to the default, so nothing of the earlier state
    // remains.
    ForeColor = static_cast<std::uint32_t>(Get(store, kFore));
    BackColor = static_cast<std::uint32_t>(Get(store, kBack));
    Min = Get(store, kMin);
    Max = Get(store, kMax);
    Value = Get(store, kValue);
}
