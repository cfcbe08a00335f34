/*
 * Carries sensor settings between a station's edit record and the dialog's choices.
 * SensorChoicesFor brings stored values into their option ranges, AcceptPulses checks a typed
 * pulse count, and StoreSensorChoices casts the choices to the record's narrow fields, so they
 * must be in range by then.
 */
#include "app/views/SensorChoice.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/StationSeries.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/VbNumbers.h"
#include "app/params/ParamDefinitions.h"
#include "app/views/BasicChoices.h"

#include <cmath>

namespace {

constexpr int kNoStationMessage = 17;
constexpr double kMostPulses = 4096.0;

int IndexOr0(std::uint8_t value, int count)
{
    // With a count of 2, a stored 1 stays 1 and a stored 2 becomes 0.
    return value < count ? value : 0;
}

}  // namespace

QString DefaultPulsesText()
{
    ParamDef def;
    return FindParamDef(kSensorPulsesParam, def) ? def.FactoryText : QStringLiteral("-1");
}

SensorChoices SensorChoicesFor(const SensorSetting* record)
{
    SensorChoices c;
    if (record == nullptr) {
        c.Pulses = DefaultPulsesText();
        return c;
    }
    c.Motor = IndexOr0(record->Motor, 2);
    c.Pulses = record->Pulses < 0 ? DefaultPulsesText() : QString::number(record->Pulses);
    c.Direction = IndexOr0(record->Direction, 2);
    c.PulseType = IndexOr0(record->PulseType, 2);
    c.Control1 = IndexOr0(record->Control, 3);
    c.Control2 = IndexOr0(record->Control, 2);
    return c;
}

std::optional<QString> AcceptPulses(const QString& text)
{
    const double v = LeadingNumber(text);
    // The range is checked before the cut: 1024.7 becomes 1024, but 4096.5 and -0.5 are refused.
    if (v < 0.0 || v > kMostPulses) {
        return std::nullopt;
    }
    return QString::number(static_cast<int>(std::trunc(v)));
}

bool SensorDialogFollows()
{
    const int position = StationIndex();
    // The position is tested first because it guards the subscript into BasicEdit.
    return position >= 0 && StationSeries(SystemData().CurrentStation) == 37 &&
           SystemData().BasicEdit[static_cast<std::size_t>(position)].ControlMethod == 1;
}

bool StoreSensorChoices(const SensorChoices& choices)
{
    const int position = StationIndex();
    if (position < 0) {
        ShowMessage(kNoStationMessage);
        return false;
    }
    SensorSetting& s = SystemData().SensorEdit[static_cast<std::size_t>(position)];
    s.Motor = static_cast<std::uint8_t>(choices.Motor);
    // For another motor choice the record keeps its earlier pulses, direction and pulse type.
    if (choices.Motor == 0) {
        s.Pulses = static_cast<std::int16_t>(LeadingNumber(choices.Pulses));
        s.Direction = static_cast<std::uint8_t>(choices.Direction);
        s.PulseType = static_cast<std::uint8_t>(choices.PulseType);
    }
    s.Control = static_cast<std::uint8_t>(choices.Control1);
    return true;
}
