/*
 * Passes the monitoring windows' reads on to the link's free functions and hands their result
 * codes back unchanged. The one piece of logic here is the base class's default for a single
 * output location, which a scripted drive can inherit; the link class replaces it with the link's
 * own read.
 */
#include "app/monitor/MonitorDrive.h"

#include "app/link/ConfigurationProcedures.h"
#include "app/link/ParameterProcedures.h"
#include "app/link/PollingService.h"

std::uint32_t MonitorDrive::ReadOutputLocation(int station, int location, std::int16_t& states)
{
    std::int32_t word = 0;
    const std::uint32_t result = ReadOutputTerminals(station, word);
    if (result == 0) {
        // Location 1 is bits 0 to 3 and any other location bits 4 to 7: a word of 0x25 gives 5 for
        // location 1 and 2 for location 2.
        states = static_cast<std::int16_t>((location == 1 ? word : word >> 4) & 0xF);
    }
    return result;
}

std::uint32_t LinkMonitorDrive::ReadMonitor(int station, int code, MonitorReading& reading)
{
    // The leading :: is needed here and in the calls below that share their method's name: without
    // it the name would find the member itself.
    return ::ReadMonitor(station, code, reading);
}

std::uint32_t LinkMonitorDrive::ReadInputTerminals(int station, std::int32_t& bits)
{
    return ::ReadInputTerminals(station, bits);
}

std::uint32_t LinkMonitorDrive::ReadOutputTerminals(int station, std::int32_t& bits)
{
    return ::ReadOutputTerminals(station, bits);
}

std::uint32_t LinkMonitorDrive::ReadOutputLocation(int station, int location, std::int16_t& states)
{
    return ::ReadOutputLocation(station, location, states);
}

std::uint32_t LinkMonitorDrive::ReadRomVersion(int station, QString& text)
{
    return ::ReadRomVersion(station, text);
}

std::uint32_t LinkMonitorDrive::ReadParameter(int station, int paramNo, float& value)
{
    return ::ReadParameter(station, paramNo, value);
}

std::uint32_t LinkMonitorDrive::ReadInputAssignment(int station, int location, int terminal, std::int16_t& function)
{
    return ::ReadInputAssignment(station, location, terminal, function);
}

std::uint32_t LinkMonitorDrive::ReadOutputAssignment(int station, int location, int terminal, std::int16_t& function)
{
    return ::ReadOutputAssignment(station, location, terminal, function);
}

std::uint32_t LinkMonitorDrive::ReadOperationMode(int station, OperationModeReading& reading)
{
    return ::ReadOperationMode(station, reading);
}

bool LinkMonitorDrive::IsStationExcluded(int station)
{
    return GetStationExcluded(station) != 0;
}
