/*
 * Passes each calibration request on to the free drive procedure for it, adding the station number
 * and handing the result code back unchanged. Neither class keeps any state, so one object can
 * serve across a change of station, but a sequence of calls is tied to one station only as long as
 * the current station stays the same.
 */
#include "app/transfer/special/StationLinks.h"

#include "app/core/SystemDataRecord.h"
#include "app/link/MonitorProcedures.h"
#include "app/link/OperationProcedures.h"
#include "app/link/ParameterProcedures.h"

namespace {

int Station()
{
    return SystemData().CurrentStation;
}

}  // namespace

// The leading :: is needed here and in the methods like it: inside the class the plain name would
// find the member and hide the free function.
std::uint32_t StationMeterLink::ReadFmAm(int paramNo, std::int32_t& value, std::int16_t& limit)
{
    return ::ReadFmAm(Station(), paramNo, 0, value, limit);
}

std::uint32_t StationMeterLink::WriteFmAm(int paramNo, int kind, std::int32_t value)
{
    return ::WriteFmAm(Station(), paramNo, kind, value);
}

int StationMeterLink::FrequencyDecimals()
{
    return ::FrequencyDecimals(Station());
}

std::uint32_t StationMeterLink::WriteFrequency(float value, int decimals)
{
    return WriteFrequencyWith(Station(), value, decimals);
}

std::uint32_t StationMeterLink::SendRunCommand(int station, int command)
{
    return ::SendRunCommand(station, command);
}

std::uint32_t StationMeterLink::ReadMonitor(int code, QString& text, QString& unit)
{
    MonitorReading reading;
    const std::uint32_t r = ::ReadMonitor(Station(), code, reading);
    // The outputs are touched only on success, so after a failed read the caller still has its
    // earlier text and unit.
    if (r == 0) {
        text = reading.text;
        unit = reading.unitText;
    }
    return r;
}

std::uint32_t StationAdjustLink::ReadAdjust(int paramNo, AdjustTexts& texts)
{
    return ::ReadAdjust(Station(), paramNo, texts);
}

std::uint32_t StationAdjustLink::ReadAnalogMonitor(int paramNo, QString& text)
{
    return ::ReadAnalogMonitor(Station(), paramNo, &text);
}

std::uint32_t StationAdjustLink::WriteAdjustValue(int paramNo, float analog, float offsetGain, int dataCode,
                                                  const AdjustTexts& present, AdjustWritten& written)
{
    return ::WriteAdjustValue(Station(), paramNo, analog, offsetGain, dataCode, present, &written);
}

std::uint32_t StationAdjustLink::ReadParameter(int paramNo, float& value, QString& text)
{
    return ::ReadParameter(Station(), paramNo, value, &text);
}
