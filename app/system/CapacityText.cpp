/*
 * Picks the text for a capacity from the model name: its prefix and suffix select a zero-padded
 * current code or an S before the number, and other names fall back to the plain number.
 */
#include "app/system/CapacityText.h"

#include "modelfile/NumberText.h"

#include <cmath>

namespace {

constexpr float kLargeFrom = 55.0f;

}  // namespace

QString CapacityNumberText(float capacity)
{
    return QString::fromStdString(SingleToText(capacity));
}

QString CapacityDisplayText(const ModelInfo& model, int j)
{
    if (j < 0 || static_cast<std::size_t>(j) >= model.Capacity.size()) {
        return QString();
    }
    const float capacity = model.Capacity[static_cast<std::size_t>(j)];
    const QString& name = model.Name;
    if (name.startsWith(QLatin1String("VQ-M4"))) {
        if (name.endsWith(QLatin1String("EC")) || name.endsWith(QLatin1String("NA"))) {
            const float current = static_cast<std::size_t>(j) < model.ICapacity.size()
                                      ? model.ICapacity[static_cast<std::size_t>(j)]
                                      : 0.0f;
            const float tenths = current * 10.0f;
            // A current of 2.5 makes 25 tenths and the text 00025; an entry missing from the
            // current list gives 00000.
            return QStringLiteral("%1").arg(std::lround(tenths), 5, 10, QLatin1Char('0'));
        }
        // The limit itself stays plain: 55 gives 55, while 75 gives S75.
        if (name.endsWith(QLatin1String("CH")) && capacity > kLargeFrom) {
            return QLatin1Char('S') + CapacityNumberText(capacity);
        }
    }
    return CapacityNumberText(capacity);
}
