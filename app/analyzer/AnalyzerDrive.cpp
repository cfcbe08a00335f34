/*
 * Passes each call straight to a link procedure and hands back its result unchanged, so checking
 * the result, repeating a request and ordering the calls are left to the run. AnalyzerLink hands
 * out the one shared object.
 */
#include "app/analyzer/AnalyzerDrive.h"

#include "app/link/AnalyzerProcedures.h"

std::uint32_t LinkAnalyzerDrive::SetAxisDirection(int station, int mode)
{
    return AnalyzerSetAxisDirection(station, mode);
}
std::uint32_t LinkAnalyzerDrive::SetStrokeLimit(int station, int stroke)
{
    return AnalyzerSetStrokeLimit(station, stroke);
}
std::uint32_t LinkAnalyzerDrive::SetFilterTime(int station, int filter)
{
    return AnalyzerSetFilterTime(station, filter);
}
std::uint32_t LinkAnalyzerDrive::SetTorque(int station, int torque)
{
    return AnalyzerSetTorque(station, torque);
}
std::uint32_t LinkAnalyzerDrive::Start(int station, int code, int cycle)
{
    return AnalyzerStart(station, code, cycle);
}
std::uint32_t LinkAnalyzerDrive::GetStatus(int station, std::int16_t& state, std::int16_t& error)
{
    return AnalyzerGetStatus(station, state, error);
}
std::uint32_t LinkAnalyzerDrive::GetRatingTorque(int station, std::int32_t& torque)
{
    return AnalyzerGetRatingTorque(station, torque);
}
std::uint32_t LinkAnalyzerDrive::GetData(int station, int index, std::int16_t& torque, std::int16_t& speed)
{
    return AnalyzerGetData(station, index, torque, speed);
}

AnalyzerDrive& AnalyzerLink()
{
    // Built on the first call, and once even if threads race; the recorded stop holds a reference
    // to it that can outlast the run.
    static LinkAnalyzerDrive link;
    return link;
}
