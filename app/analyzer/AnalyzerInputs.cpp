/*
 * Takes the number a text starts with and tests it against a range; a refused marker leaves the
 * caller's frequency as it was.
 */
#include "app/analyzer/AnalyzerInputs.h"

#include "app/link/VbNumbers.h"
#include "modelfile/CommaItems.h"

#include <cstdint>
#include <limits>

namespace {

constexpr int kMaxSettingChars = 4;
// Wider than the read-out's range: a marker of 1500 Hz is accepted here and then shown as "----".
constexpr double kHighestMarker = 2000.0;

}  // namespace

std::optional<int> SettingFromText(const QString& text, int max)
{
    if (text.size() > kMaxSettingChars) {
        return std::nullopt;
    }
    // Rounded before the range test: 0.5 becomes 0 and is refused, 99.5 becomes 100 and passes as
    // a torque.
    const double rounded = RoundHalfEven(LeadingNumber(text));
    if (rounded < 1.0 || rounded > max || rounded > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(rounded);
}

MarkerEntry CheckMarkerEntry(const QString& text, bool edited, double& hz)
{
    if (!edited) {
        return MarkerEntry::Unchanged;
    }
    const double value = LeadingNumber(text);
    // Written as a negated test so that a NaN is refused too.
    if (!(value >= 0.0 && value <= kHighestMarker)) {
        return MarkerEntry::Rejected;
    }
    hz = value;
    return MarkerEntry::Accepted;
}
