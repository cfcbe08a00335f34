/*
 * Sends the machine analyzer's requests to a station through CallDrive, with one automation call
 * in the lambda and the drive's own code coming back in `ret`. The plain settings share the path
 * through SetOne; the start and the reads build their own lambda. A read collects into locals and
 * fills the caller's references when CallDrive gives kResultOk, so after a failure they keep their
 * former values. It then returns the code held in the link session, so no other drive request may
 * come between the two.
 */
#include "app/link/AnalyzerProcedures.h"

#include "app/link/DriveCall.h"
#include "app/link/LinkSession.h"

namespace {

using Setter = HRESULT (IDispTalInvCommunication::*)(SHORT, LONG*);

// The setter comes as a member pointer, so the callers differ in nothing but the method they name.
// The value is cut to 16 bits: 1000 passes unchanged, while 40000 would arrive as -25536, so
// callers keep to -32768..32767.
std::uint32_t SetOne(int station, Setter setter, int value)
{
    return CallDrive(
        station, [&](IDispTalInvCommunication& a, LONG& ret) { return (a.*setter)(static_cast<SHORT>(value), &ret); });
}

}  // namespace

std::uint32_t AnalyzerStart(int station, int code, int cycle)
{
    return CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
        return a.MachineAnalyzer_Start(static_cast<SHORT>(code), static_cast<SHORT>(cycle), &ret);
    });
}

std::uint32_t AnalyzerSetTorque(int station, int torque)
{
    return SetOne(station, &IDispTalInvCommunication::MachineAnalyzer_SetTorque, torque);
}

std::uint32_t AnalyzerSetStrokeLimit(int station, int limit)
{
    return SetOne(station, &IDispTalInvCommunication::MachineAnalyzer_SetStrokeLimit, limit);
}

std::uint32_t AnalyzerSetAxisDirection(int station, int direction)
{
    return SetOne(station, &IDispTalInvCommunication::MachineAnalyzer_SetAxisDirection, direction);
}

std::uint32_t AnalyzerSetFilterTime(int station, int timeConst)
{
    return SetOne(station, &IDispTalInvCommunication::MachineAnalyzer_SetFilterTimeConst, timeConst);
}

std::uint32_t AnalyzerGetStatus(int station, std::int16_t& tuning, std::int16_t& error)
{
    SHORT t = 0, e = 0;
    if (CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
            return a.MachineAnalyzer_GetStatus(&t, &e, &ret);
        }) == kResultOk) {
        tuning = t;
        error = e;
    }
    return LinkSession().LastResult;
}

std::uint32_t AnalyzerGetRatingTorque(int station, std::int32_t& torque)
{
    LONG t = 0;
    if (CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
            return a.MachineAnalyzer_GetRatingTorque(&t, &ret);
        }) == kResultOk) {
        torque = t;
    }
    return LinkSession().LastResult;
}

std::uint32_t AnalyzerGetData(int station, int index, std::int16_t& torque, std::int16_t& cycle)
{
    SHORT t = 0, c = 0;
    if (CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
            // The index is handed on without a range check here; keeping it within the samples is
            // the caller's part.
            return a.MachineAnalyzer_GetData(static_cast<SHORT>(index), &t, &c, &ret);
        }) == kResultOk) {
        torque = t;
        cycle = c;
    }
    return LinkSession().LastResult;
}
