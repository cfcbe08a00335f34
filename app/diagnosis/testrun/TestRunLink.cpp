/*
 * Forwards the test run's drive calls to the program's link functions, holding no state of its
 * own; result codes pass through unchanged to the caller.
 */
#include "app/diagnosis/testrun/TestRunLink.h"

#include "app/link/LinkSession.h"
#include "app/link/ParameterProcedures.h"
#include "app/link/PollingService.h"

bool DriveTestRunLink::Online()
{
    // Only exactly -1 counts as online; a flag of 1 would read as offline.
    return LinkSession().OnlineFlag == -1;
}

bool DriveTestRunLink::Excluded(int station)
{
    return GetStationExcluded(station) != 0;
}

int DriveTestRunLink::RunState(int station)
{
    const StatusPoller* polling = Polling();
    // Without a poller the state is 0, which is neither a direction nor the alarm, so
    // NextMotorFrame holds its frame.
    return polling != nullptr ? polling->RunState(station) : 0;
}

std::uint32_t DriveTestRunLink::SendRunCommand(int station, int command)
{
    // The leading :: is needed: without it the call would find this method and recurse.
    return ::SendRunCommand(station, command);
}

std::uint32_t DriveTestRunLink::ReadFrequency(int station, FrequencyReading& reading)
{
    return ::ReadFrequency(station, 0, reading);
}

std::uint32_t DriveTestRunLink::WriteFrequency(int station, float value)
{
    return ::WriteFrequency(station, value);
}

std::uint32_t DriveTestRunLink::ReadE2Rom(int station, const QString& address, QString& text)
{
    return ::ReadE2Rom(station, address, text);
}

std::uint32_t DriveTestRunLink::ReadMonitor(int station, int code, MonitorReading& reading)
{
    return ::ReadMonitor(station, code, reading);
}

std::uint32_t DriveTestRunLink::ReadAutoTuneStatus(int station, std::int16_t& status)
{
    return ::ReadAutoTuneStatus(station, status);
}
