/*
 * Connects the diagnosis windows' link interface to the global drive procedures. The overrides
 * forward their arguments and return the result code unchanged, without retrying or translating it
 * here. The output terminal word is the exception: the base class assembles it from single
 * location reads, so a substitute link supplies just those.
 */
#include "app/diagnosis/DiagnosisLink.h"

#include "app/link/ParameterProcedures.h"

std::uint32_t DriveDiagnosisLink::ReadAlarmHistory(int station, int entry, int kind, std::int16_t& code,
                                                   QString& text)
{
    return ::ReadAlarmHistory(station, entry, kind, &code, &text);
}

std::uint32_t DriveDiagnosisLink::ReadOperationMode(int station, OperationModeReading& reading)
{
    // The leading :: is needed: without it the name would find this member, which would call
    // itself endlessly.
    return ::ReadOperationMode(station, reading);
}

std::uint32_t DriveDiagnosisLink::ReadMonitor(int station, int code, MonitorReading& reading)
{
    return ::ReadMonitor(station, code, reading);
}

std::uint32_t DriveDiagnosisLink::ReadInputTerminals(int station, std::int32_t& bits)
{
    return ::ReadInputTerminals(station, bits);
}

std::uint32_t DiagnosisLink::ReadOutputTerminals(int station, std::int32_t& bits)
{
    // The lambda calls the virtual location read, so the combining works for any derived link. It
    // holds this object and the station for the duration of the call.
    return CombineOutputTerminals(
        [this, station](int location, std::int16_t& states) { return ReadOutputLocation(station, location, states); },
        bits);
}

std::uint32_t DriveDiagnosisLink::ReadOutputLocation(int station, int location, std::int16_t& states)
{
    return ::ReadOutputLocation(station, location, states);
}

std::uint32_t DriveDiagnosisLink::ReadParameter(int station, int paramNo, float& value, QString& text)
{
    // The value goes by reference but the text by address, as the global procedure takes them.
    return ::ReadParameter(station, paramNo, value, &text);
}

std::uint32_t DriveDiagnosisLink::ReadTroubleA1(int station, std::int32_t& word)
{
    return ::ReadTroubleA1(station, word);
}

std::uint32_t DriveDiagnosisLink::ReadTroubleA2(int station, std::int16_t& word, QString& frequencyText)
{
    return ::ReadTroubleA2(station, word, frequencyText);
}
