/*
 * Asks a drive for monitor values, terminal states and assignments, and trouble results, and turns
 * the raw answers into values and texts. The procedures share LinkSession().LastResult: a
 * request's result is left there and handed back from there, and the caller's outputs are written
 * only after success. The output word is built in layers: ReadOutputTerminals has
 * CombineOutputTerminals call ReadOutputLocation for two locations in turn, and that asks
 * ReadOutputAssignment for terminal 0.
 */
#include "app/link/MonitorProcedures.h"

#include "app/link/DriveCall.h"
#include "app/link/LinkSession.h"
#include "app/link/RequestGaps.h"
#include "app/link/Scaling.h"

namespace {

constexpr int kMonitorBase = 0x600;
constexpr int kMonitorHighBase = 0x670;
constexpr int kFirstLongMonitor = 7;
constexpr std::uint32_t kLocationOutOfRange = 0x80020002u;

}  // namespace

std::uint32_t ReadMonitor(int station, int code, MonitorReading& reading)
{
    // Codes above 0x670 count again from there: 0x602 and 0x672 both give monitor 2, while 0x670
    // itself still counts from 0x600 and gives 112.
    const int n = code > kMonitorHighBase ? code - kMonitorHighBase : code - kMonitorBase;
    RequestGaps::BeforeRequest();
    LinkSession().LastResult = SelectStation(station);
    if (LinkSession().LastResult != kResultOk) {
        return LinkSession().LastResult;
    }
    // Checked only after the station is selected, so a failed selection is reported ahead of a
    // zero monitor number.
    if (n == 0) {
        LinkSession().LastResult = kResultMonitorZero;
        return LinkSession().LastResult;
    }
    LONG raw = 0;
    SHORT decimals = 0, unit = 0;
    if (Attempt([&](IDispTalInvCommunication& a, LONG& ret) {
            const auto type = static_cast<SHORT>(n);
            // Numbers below 7 are read with Monitor_Read2, the rest with Monitor_Read; both fill
            // the same three fields.
            return n < kFirstLongMonitor ? a.Monitor_Read2(type, &raw, &decimals, &unit, &ret)
                                         : a.Monitor_Read(type, &raw, &decimals, &unit, &ret);
        }) == kResultOk) {
        reading.value = RawToValue(raw, decimals);
        reading.text = FormatValue(reading.value, decimals);
        reading.unitText = UnitText(unit);
        reading.decimals = decimals;
    }
    return LinkSession().LastResult;
}

std::uint32_t ReadInputTerminals(int station, std::int32_t& bits)
{
    SHORT terminals = 0;
    if (CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
            return a.Monitor_GetInput(&terminals, &ret);
        }) == kResultOk) {
        // Going through the unsigned type stops sign extension: with only terminal bit 15 set the
        // result is 0x8000, not 0xFFFF8000.
        bits = static_cast<std::uint16_t>(terminals);
    }
    return LinkSession().LastResult;
}

std::uint32_t ReadOutputTerminals(int station, std::int32_t& bits)
{
    return CombineOutputTerminals(
        [station](int location, std::int16_t& states) { return ReadOutputLocation(station, location, states); },
        bits);
}

std::uint32_t ReadOutputLocation(int station, int location, std::int16_t& states)
{
    std::int16_t function = 0;
    return ReadOutputAssignment(station, location, 0, function, &states);
}

std::uint32_t CombineOutputTerminals(
    const std::function<std::uint32_t(int location, std::int16_t& states)>& location, std::int32_t& bits)
{
    // Collected apart from `bits`, so a read that ends early leaves the caller's word as it was.
    std::int32_t combined = 0;
    for (int at = 1; at <= 2; ++at) {
        std::int16_t states = 0;
        const std::uint32_t result = location(at, states);
        if (result != kResultOk && result != kLocationOutOfRange && result != kResultTerminalRange) {
            return result;
        }
        if (result == kResultOk) {
            // The second location moves up four bits: states 5 (bits 0 and 2) become 80 (bits 4
            // and 6).
            combined |= at == 1 ? states : states * 16;
        }
        // Clears a tolerated failure from the session; otherwise a missing second location would
        // make the final return report an error.
        LinkSession().LastResult = kResultOk;
    }
    bits = combined;
    return LinkSession().LastResult;
}

std::uint32_t ReadInputAssignment(int station, int index, int terminal, std::int16_t& function)
{
    SHORT x[4] = {};
    SHORT status = 0;
    if (CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
            return a.Monitor_GetInputLocation(static_cast<SHORT>(index), &x[0], &x[1], &x[2], &x[3], &status, &ret);
        }) != kResultOk) {
        return LinkSession().LastResult;
    }
    // Tested after the request, so a failure of the drive is reported before a bad terminal
    // number. It also guards the index into x below.
    if (terminal < 1 || terminal > 4) {
        LinkSession().LastResult = kResultTerminalRange;
        return LinkSession().LastResult;
    }
    function = x[terminal - 1];
    return LinkSession().LastResult;
}

std::uint32_t ReadOutputAssignment(int station, int index, int terminal, std::int16_t& function, std::int16_t* bit)
{
    SHORT y[4] = {};
    SHORT state = 0;
    if (CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
            return a.Monitor_GetOutputLocation(static_cast<SHORT>(index), &y[0], &y[1], &y[2], &y[3], &state, &ret);
        }) != kResultOk) {
        return LinkSession().LastResult;
    }
    if (terminal < 0 || terminal > 4) {
        LinkSession().LastResult = kResultTerminalRange;
        return LinkSession().LastResult;
    }
    if (terminal == 0) {
        function = -1;
        if (bit)
            *bit = static_cast<std::int16_t>(state & 0x0F);
        return LinkSession().LastResult;
    }
    const SHORT f = y[terminal - 1];
    // Functions 100 to 199 are folded onto 0 to 99, so 111 is given as 11; 99 and 200 stay as they
    // are.
    function = f >= 100 && f <= 199 ? static_cast<std::int16_t>(f - 100) : f;
    // Terminal 3 takes bit 2: state 4 gives 1, state 3 gives 0.
    if (bit)
        *bit = static_cast<std::int16_t>((state >> (terminal - 1)) & 1);
    return LinkSession().LastResult;
}

std::uint32_t ReadTroubleA1(int station, std::int32_t& result)
{
    LONG value = 0;
    if (CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
            return a.Diagnosis_GetTroubleA1(&value, &ret);
        }) == kResultOk) {
        result = value;
    }
    return LinkSession().LastResult;
}

std::uint32_t ReadTroubleA2(int station, std::int16_t& result, QString& frequencyText)
{
    SHORT r = 0, decimals = 0, unit = 0;
    LONG raw = 0;
    if (CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
            return a.Diagnosis_GetTroubleA2(&r, &raw, &decimals, &unit, &ret);
        }) == kResultOk) {
        result = r;
        frequencyText = ValueText(raw, decimals);
    }
    return LinkSession().LastResult;
}
