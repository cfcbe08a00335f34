/*
 * Judges a definition's read conditions against a picture of the current station.
 * CurrentReadableState collects the setting, the polled mode and the option names at once, but
 * leaves parameter values to the `Present` callback, which looks them up when asked. ParamReadable
 * then goes through the conditions: one that excludes ends the check, while required options are
 * settled after the loop because a single fitted one is enough.
 */
#include "app/transfer/ParamReadable.h"

#include "app/core/Settings.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/PollingService.h"
#include "app/link/StatusPoller.h"
#include "app/link/VbNumbers.h"
#include "app/params/StationParamAccess.h"

#include <cmath>

namespace {

// A condition's number: read as a number, rounded halves to even.
float Rounded(const QString& text)
{
    return static_cast<float>(std::nearbyint(LeadingNumber(text)));
}

bool OptionFitted(const QString& wanted, const std::array<QString, 3>& options)
{
    for (const QString& option : options) {
        // Compares the beginning of the option name only, with case counting, so a wanted text
        // matches longer names that start with it.
        if (option.left(wanted.size()) == wanted) {
            return true;
        }
    }
    return false;
}

// Whether a mode or parameter condition excludes: equal (or in range) while bit 0 is
// clear, different (or out of range) while it is set.
bool Excludes(const ParamCondition& c, float actual)
{
    const float v = Rounded(c.Value);
    // Bit 1 makes Value and Extra an inclusive range. With Value 2 and Extra 5, Flags 2 excludes
    // an actual 5, while Flags 3 accepts 5 and excludes 6.
    const bool holds = (c.Flags & 2) != 0 ? (actual >= v && actual <= Rounded(c.Extra)) : actual == v;
    return (c.Flags & 1) != 0 ? !holds : holds;
}

}  // namespace

ReadableState CurrentReadableState()
{
    ReadableState state;
    state.ConditionsOff = Settings().PrAutoCheck == QStringLiteral("0");
    const int station = SystemData().CurrentStation;
    const StatusPoller* poller = Polling();
    // Without a poller the mode is -1, which is compared like any other number: a condition for
    // mode 0 with bit 0 set then excludes the parameter.
    state.PolledMode = poller != nullptr ? poller->PolledMode(station) : -1;
    if (station >= 0 && station < static_cast<int>(SystemData().StationTable.Station.size())) {
        const auto& info = SystemData().StationTable.Station[static_cast<std::size_t>(station)];
        for (std::size_t k = 0; k < state.Options.size(); ++k) {
            state.Options[k] = info.OptionName[k].Text();
        }
    }
    // The station number is captured by value, so later lookups stay with this station even if the
    // current one changes.
    state.Present = [station](int paramNo) -> std::optional<float> {
        float present = -1.0f;
        if (!GetStationParam(station, paramNo, present)) {
            return std::nullopt;
        }
        return present;
    };
    return state;
}

bool ParamReadable(const ParamDef& def, const ReadableState& state)
{
    if (state.ConditionsOff || def.CondCount < 1) {
        return true;
    }
    bool optionRequired = false;
    bool optionFitted = false;
    for (const ParamCondition& c : def.Conditions) {
        const QString kind = c.Kind.trimmed();
        if (kind.compare(QStringLiteral("MODE"), Qt::CaseInsensitive) == 0) {
            if (Excludes(c, static_cast<float>(state.PolledMode))) {
                return false;
            }
        } else if (kind.compare(QStringLiteral("OP"), Qt::CaseInsensitive) == 0) {
            const bool fitted = OptionFitted(c.Value.trimmed(), state.Options);
            if ((c.Flags & 1) == 0) {
                if (fitted) {
                    return false;
                }
            } else {
                optionRequired = true;
                optionFitted = optionFitted || fitted;
            }
        } else {
            const std::optional<float> present =
                state.Present ? state.Present(static_cast<int>(Rounded(kind))) : std::nullopt;
            // A parameter the station has no value for cannot exclude anything, whereas a stored
            // -1 is compared as 0.
            if (present && Excludes(c, *present == -1.0f ? 0.0f : *present)) {
                return false;
            }
        }
    }
    return !optionRequired || optionFitted;
}
