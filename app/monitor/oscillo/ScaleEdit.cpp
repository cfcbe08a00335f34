/*
 * Holds the scale dialog's values apart from the state until they are accepted. One value at a
 * time is the target, and the box's text goes into it through Take, SpinDown or SpinUp. Choose
 * does not take the text, so a caller that wants to keep it must call Take before choosing another
 * target. Accept takes the last text itself, then checks and writes.
 */
#include "app/monitor/oscillo/ScaleEdit.h"

#include "app/monitor/oscillo/OsiroView.h"
#include "modelfile/CommaItems.h"
#include "modelfile/NumberText.h"

#include <algorithm>
#include <limits>

namespace {

constexpr double kMaxFullScale = 32767.0;

QString GeneralText(double value)
{
    return QString::fromStdString(SingleToText(static_cast<float>(value)));
}

bool FullScaleValid(float value)
{
    return value > 0.0f && value <= kMaxFullScale;
}

}  // namespace

ScaleEdit::ScaleEdit(const OsiroState& state, std::array<bool, kOsiroChannelCount> enabled)
    : timeSpan_(state.View.WaveTimeSpan), enabled_(enabled)
{
    for (int ch = 0; ch < kOsiroChannelCount; ++ch) {
        fullScales_[static_cast<std::size_t>(ch)] = state.Channels[static_cast<std::size_t>(ch)].FullScale;
    }
    const auto first = std::find(enabled_.begin(), enabled_.end(), true);
    // With no channel enabled the search ends at index 4, which is kScaleTargetSpan.
    target_ = static_cast<int>(first - enabled_.begin());
}

QString ScaleEdit::ValueText() const
{
    if (target_ == kScaleTargetSpan) {
        return QString::number(timeSpan_);
    }
    return GeneralText(fullScales_[static_cast<std::size_t>(target_)]);
}

QString ScaleEdit::Store(double value)
{
    if (target_ == kScaleTargetSpan) {
        const double shown = value > kMaxWaveSpan ? kMaxWaveSpan : value;
        // The upper end is already limited; the lower bound keeps the cast to int defined for very
        // large negative numbers.
        timeSpan_ = static_cast<int>(std::max(RoundHalfEven(shown), static_cast<double>(std::numeric_limits<int>::min())));
        // The text keeps the fraction while the held span is rounded: 400.5 is shown, 400 is held.
        return GeneralText(shown);
    }
    const double shown = std::min(value, kMaxFullScale);
    fullScales_[static_cast<std::size_t>(target_)] = static_cast<float>(shown);
    return GeneralText(shown);
}

void ScaleEdit::Take(const QString& text)
{
    const std::optional<double> value = WholeNumber(text.toStdString());
    // A blank text leaves the held value alone, whatever WholeNumber makes of it.
    if (!value || text.trimmed().isEmpty()) {
        return;
    }
    if (target_ == kScaleTargetSpan) {
        (void)Store(*value);
    } else {
        // Kept as typed, even out of range: OK refuses it.
        fullScales_[static_cast<std::size_t>(target_)] = static_cast<float>(*value);
    }
}

std::optional<QString> ScaleEdit::SpinDown(const QString& text)
{
    const double value = LeadingNumber(text.toStdString()) - 1.0;
    // From 1 the arrow does nothing, while 1.5 still goes to 0.5.
    if (value <= 0.0) {
        return std::nullopt;
    }
    return Store(value);
}

QString ScaleEdit::SpinUp(const QString& text)
{
    return Store(LeadingNumber(text.toStdString()) + 1.0);
}

std::optional<int> ScaleEdit::Accept(const QString& text, OsiroState& state)
{
    Take(text);
    for (int ch = 0; ch < kOsiroChannelCount; ++ch) {
        if (enabled_[static_cast<std::size_t>(ch)] && !FullScaleValid(fullScales_[static_cast<std::size_t>(ch)])) {
            // Making the failing channel the target lets ValueText show the refused value.
            target_ = ch;
            return ch;
        }
    }
    if (timeSpan_ < kMinWaveSpan || timeSpan_ > kMaxWaveSpan) {
        target_ = kScaleTargetSpan;
        return kScaleTargetSpan;
    }
    // Writing starts only after every check has passed, so a refusal leaves the state untouched.
    for (int ch = 0; ch < kOsiroChannelCount; ++ch) {
        if (enabled_[static_cast<std::size_t>(ch)]) {
            state.Channels[static_cast<std::size_t>(ch)].FullScale = fullScales_[static_cast<std::size_t>(ch)];
        }
    }
    // The check above keeps the span within 1 to 8191, which fits 16 bits.
    state.View.WaveTimeSpan = static_cast<std::int16_t>(timeSpan_);
    return std::nullopt;
}
