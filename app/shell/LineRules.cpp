/*
 * Turns the result of a mode change into label text, reads the label's tag back into a result
 * code, and converts a polling time into a timer interval.
 */
#include "app/shell/LineRules.h"

#include "app/link/ResultTexts.h"
#include "modelfile/CommaItems.h"

#include <array>
#include <cmath>

namespace {

const std::array<QString, 3> kModeNames{QStringLiteral("EXT"), QStringLiteral("PU"), QStringLiteral("LNK")};

}  // namespace

ModeLabel ModeChangeLabel(int mode, std::uint32_t result)
{
    if (result == 0) {
        const bool known = mode >= 0 && mode < static_cast<int>(kModeNames.size());
        return {known ? kModeNames[static_cast<std::size_t>(mode)] : QString(), QString(), false};
    }
    return {QString::number(CommErrToMsgNo(result)), QString::number(static_cast<std::int32_t>(result)), true};
}

bool TagHoldsResult(const QString& tag, std::uint32_t& result)
{
    bool numeric = false;
    const long long value = tag.trimmed().toLongLong(&numeric);
    if (!numeric) {
        return false;
    }
    // The cast undoes the signed form that ModeChangeLabel writes: 0xFFFFFFFF is kept as "-1" and
    // comes back as 0xFFFFFFFF.
    result = static_cast<std::uint32_t>(value);
    return true;
}

int PollTimerInterval(float seconds)
{
    // The negated test also catches NaN, which a plain "<= 0" would let through; 0.5 s gives 500.
    if (!(seconds > 0.0f)) {
        return 0;
    }
    return static_cast<int>(RoundHalfEven(static_cast<double>(seconds) * 1000.0));
}
