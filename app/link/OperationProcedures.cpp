/*
 * Sends the operation requests to a drive and splits its answers into the fields callers use.
 * Simple requests go through CallDrive; the mode change and the run command select the station
 * themselves, because they do checks or choose between calls around the attempt, and then pass the
 * result to NoteAnswer. Writing a frequency takes two requests in order, since the decimals read
 * by FrequencyDecimals decide how WriteFrequencyWith converts the value.
 */
#include "app/link/OperationProcedures.h"

#include "app/core/StationSeries.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/DriveCall.h"
#include "app/link/LinkSession.h"
#include "app/link/RequestGaps.h"
#include "app/link/RetryWhileTimeout.h"
#include "app/link/Scaling.h"

namespace {

constexpr int kForwardRun = 0x21;
constexpr int kReverseRun = 0x31;

}  // namespace

std::uint32_t InvReset(int station)
{
    return CallDrive(station, [](IDispTalInvCommunication& a, LONG& ret) { return a.Operation_Reset(&ret); });
}

std::uint32_t SetOperationMode(int station, int mode)
{
    // Ends before any station is selected, so with nothing configured no request is made.
    if (SystemData().ConfiguredCount == 0) {
        LinkSession().LastResult = kResultNoStation;
        return LinkSession().LastResult;
    }
    RequestGaps::BeforeRequest();
    LinkSession().LastResult = SelectStation(station);
    if (LinkSession().LastResult != kResultOk) {
        return LinkSession().LastResult;
    }
    // Comes after the selection: for a station that cannot be selected, the selection's failure is
    // returned even when the mode is bad too.
    if (mode != kModeExt && mode != kModePu && mode != kModeLnk) {
        LinkSession().LastResult = kResultBadMode;
        return LinkSession().LastResult;
    }
    // EXT and PU go out under their own numbers 0 and 1, but LNK is 2 in this program and 4 for
    // the drive.
    const SHORT m = mode == kModeLnk ? SHORT{4} : static_cast<SHORT>(mode);
    return NoteAnswer(station,
                      Attempt([m](IDispTalInvCommunication& a, LONG& ret) { return a.Operation_SetMode(m, &ret); }));
}

std::uint32_t ReadOperationMode(int station, OperationModeReading& reading)
{
    SHORT mode = 0, status = 0, alarm = 0, tuning = 0;
    if (CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
            return a.Operation_GetMode(&mode, &status, &alarm, &tuning, &ret);
        }) == kResultOk) {
        reading.mode = mode;
        // The status word holds two fields of two bits: status 9 (binary 1001) gives statusLow 1
        // and runState 2.
        reading.statusLow = static_cast<std::int16_t>(status & 3);
        reading.runState = static_cast<std::int16_t>((status / 4) & 3);
        reading.statusCode = alarm;
    }
    return LinkSession().LastResult;
}

std::uint32_t SendRunCommand(int station, int command)
{
    // Forward becomes 2 and reverse 4. Anything else becomes 0, so an unknown command code stops
    // the drive rather than being refused.
    const SHORT control = command == kForwardRun ? SHORT{2} : command == kReverseRun ? SHORT{4} : SHORT{0};
    LinkSession().LastResult = SelectStation(station);
    if (LinkSession().LastResult != kResultOk) {
        return LinkSession().LastResult;
    }
    IDispTalInvCommunication& a = *Automation();
    LinkSession().LastResult = RetryWhileTimeout(RetryAttempts(), [&] {
        const int series = StationSeries(station);
        const std::uint32_t result = OperationResult([&](LONG& ret) {
            // The series decides the call: 37 has separate calls for stop and run, 191 takes the
            // control word through Operation_SetControl2, and other series through
            // Operation_SetControl.
            if (series == 37) {
                return control == 0 ? a.Operation_SetControlStop(&ret) : a.Operation_SetControlRun(control, &ret);
            }
            if (series == 191) {
                return a.Operation_SetControl2(control, &ret);
            }
            return a.Operation_SetControl(control, &ret);
        });
        // Only the plain Operation_SetControl call is followed by this wait. It is inside the
        // retried step, so it also runs after a failed attempt, before the next one.
        if (series != 37 && series != 191) {
            PostCommWait();
        }
        return result;
    });
    // Noted once, with the result left after the last attempt, not for each attempt.
    return NoteAnswer(station, LinkSession().LastResult);
}

std::uint32_t ReadFrequency(int station, int frequencyKind, FrequencyReading& reading)
{
    // The numbering turns round here: kind 0 asks the drive with type 1, every other kind with
    // type 0.
    const SHORT type = frequencyKind == 0 ? 1 : 0;
    LONG raw = 0;
    SHORT decimals = 0, unit = 0;
    if (CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
            return a.Operation_GetFrequency(type, &raw, &decimals, &unit, &ret);
        }) == kResultOk) {
        reading.text = ValueText(raw, decimals);
        reading.unitText = UnitText(unit);
        reading.decimals = decimals;
    }
    return LinkSession().LastResult;
}

std::uint32_t WriteFrequency(int station, float value)
{
    const int decimals = FrequencyDecimals(station);
    return WriteFrequencyWith(station, value, decimals);
}

int FrequencyDecimals(int station)
{
    // A failed read is not passed on: WriteFrequency still sends its value, with 2 decimals, and
    // returns the result of the write alone.
    FrequencyReading present;
    return ReadFrequency(station, 0, present) == kResultOk ? present.decimals : 2;
}

std::uint32_t WriteFrequencyWith(int station, float value, int decimals)
{
    return CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
        const auto raw = ValueToRaw(value, decimals);
        // A value without a raw form never reaches Operation_SetFrequency; the non-zero `ret`
        // carries the reason out as the result.
        if (!raw) {
            ret = static_cast<LONG>(kResultNotConvertible);
            return S_FALSE;
        }
        return a.Operation_SetFrequency(0, *raw, &ret);
    });
}

std::uint32_t ClearAlarmHistory(int station)
{
    return CallDrive(station,
                     [](IDispTalInvCommunication& a, LONG& ret) { return a.Operation_ClearErrorHistory(&ret); });
}

std::uint32_t ReadAlarmHistory(int station, int index, int kind, std::int16_t* content, QString* valueText)
{
    // A kind outside 1 to 4 is sent as 0. The alarm code is still read then, but `valueText` stays
    // untouched even on success.
    const SHORT k = kind >= 1 && kind <= 4 ? static_cast<SHORT>(kind) : SHORT{0};
    SHORT code = 0, decimals = 0, unit = 0;
    LONG raw = 0;
    if (CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
            return a.Operation_GetErrorHistory(static_cast<SHORT>(index), k, &code, &raw, &decimals, &unit, &ret);
        }) == kResultOk) {
        if (content)
            *content = code;
        if (valueText && k != 0)
            *valueText = ValueText(raw, decimals);
    }
    return LinkSession().LastResult;
}

std::uint32_t ReadTraceMemory(int station, int address, std::int16_t& word)
{
    SHORT data = 0;
    if (CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
            return a.Operation_GetTraceData(static_cast<SHORT>(address), &data, &ret);
        }) == kResultOk) {
        word = data;
    }
    return LinkSession().LastResult;
}
