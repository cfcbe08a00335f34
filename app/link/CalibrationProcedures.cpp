/*
 * Reads and writes the analog calibration parameters, through automation calls or, for some
 * drives, raw requests. UsesRawCalibration makes that choice before the drive call starts, with
 * the voltage class kept in the link session. ReadAdjust turns the drive's numbers into texts, and
 * WriteAdjustValue takes the number of decimals back from those texts. A write therefore needs a
 * successful read of the same parameter first: WriteAdjust does both, while WriteAdjustValue
 * relies on its caller.
 */
#include "app/link/CalibrationProcedures.h"

#include "app/core/StationSeries.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/ConfigurationProcedures.h"
#include "app/link/DriveCall.h"
#include "app/link/LinkSession.h"
#include "app/link/RawCommand.h"
#include "app/link/RawRequest.h"
#include "app/link/Scaling.h"

#include <chrono>
#include <limits>
#include <thread>

namespace {

// Compared with == further down; that is exact, because -32768 is a power of two and a float holds
// it without rounding.
constexpr float kNoAnalogValue = -32768.0f;

// The two calibration parameters that series-191 drives of voltage class 4 read
// through raw requests. The class comes from the drive's identity, asked once on the
// open line: the reads of a calibration dialog's ticks do not identify it again.
bool UsesRawCalibration(int station, int paramNo)
{
    // Tested first, so that other parameters never cause an identification of the drive.
    if (paramNo != 922 && paramNo != 923) {
        return false;
    }
    // The range check has to come before `station` indexes VoltageClass below.
    if (StationSeries(SystemData().CurrentStation) != 191 || station < 0 || station >= kStationCount) {
        return false;
    }
    // A reference into the session, so the assignment below is what later calls find; CommOpen
    // empties the slots again.
    std::optional<std::int16_t>& voltage = LinkSession().VoltageClass[static_cast<std::size_t>(station)];
    if (!voltage) {
        InverterIdentity identity;
        std::int16_t ok = 0;
        // A failed identification leaves the slot empty: this read takes the automation call, and
        // the next one asks the drive again.
        if (IdentifyInverter(station, ok, identity) != kResultOk || ok != -1) {
            return false;
        }
        voltage = identity.Voltage;
    }
    return *voltage == 4;
}

RawSend RawSender()
{
    // The second 0 asks for the sum, the same value DebugWindowLogic::Send passes when `withSum`
    // is set.
    return [](const QString& request, QString& reply) { return SendRawCommand(request, 0, 0, reply); };
}

}  // namespace

std::uint32_t ReadAdjust(int station, int paramNo, AdjustTexts& texts)
{
    // Settled before CallDrive, since it may identify the drive, which sends a whole series of
    // requests of its own; inside the lambda these would run in the middle of an attempt.
    const bool raw = UsesRawCalibration(station, paramNo);
    AdjustReading r;
    const auto read = [&](IDispTalInvCommunication& a, LONG& ret) {
        if (raw) {
            // The raw read is given the number of attempts and the sender, and its code is put in
            // `ret`, where the automation call would leave the drive's code.
            ret = static_cast<LONG>(ReadAdjustRaw(station, paramNo, RetryAttempts(), RawSender(), r));
            // S_FALSE still counts as a success to COM's SUCCEEDED macro; the actual failure code
            // is the one in `ret`.
            return ret == 0 ? S_OK : S_FALSE;
        }
        LONG offsetGain = 0;
        const HRESULT hr =
            a.Parameter_GetAdjust(static_cast<SHORT>(paramNo), 0, &r.analog, &r.analogDecimals, &r.analogUnit,
                                  &offsetGain, &r.offsetGainDecimals, &r.offsetGainUnit, &ret);
        // Copied even when the call failed, which does no harm: `r` is turned into texts only
        // after kResultOk.
        r.offsetGain = offsetGain;
        return hr;
    };
    if (CallDrive(station, read, raw ? AfterAttempt::NoWait : AfterAttempt::PostCommWait) == kResultOk) {
        texts.analog = ValueText(r.analog, r.analogDecimals);
        texts.offsetGain = ValueText(r.offsetGain, r.offsetGainDecimals);
        // The increment texts are more than display: WriteAdjustValue derives the decimals from
        // them, so IncrementText and DecimalsFromIncrement must stay each other's inverse.
        texts.offsetGainIncrement = IncrementText(r.offsetGainDecimals);
        texts.offsetGainUnit = UnitText(r.offsetGainUnit);
        texts.analogIncrement = IncrementText(r.analogDecimals);
        texts.analogUnit = UnitText(r.analogUnit);
    }
    return LinkSession().LastResult;
}

// Works as ReadAdjust does, with a single value. `text` may be null when just the result code
// matters; it is left alone on failure.
std::uint32_t ReadAnalogMonitor(int station, int paramNo, QString* text)
{
    const bool raw = UsesRawCalibration(station, paramNo);
    AnalogReading r;
    if (CallDrive(
            station,
            [&](IDispTalInvCommunication& a, LONG& ret) {
                if (raw) {
                    ret = static_cast<LONG>(ReadAnalogMonitorRaw(station, paramNo, RetryAttempts(), RawSender(), r));
                    return ret == 0 ? S_OK : S_FALSE;
                }
                return a.Parameter_AnalogMonitor(static_cast<SHORT>(paramNo), &r.value, &r.decimals, &r.unit, &ret);
            },
            raw ? AfterAttempt::NoWait : AfterAttempt::PostCommWait) == kResultOk &&
        text) {
        *text = ValueText(r.value, r.decimals);
    }
    return LinkSession().LastResult;
}

std::uint32_t WriteAdjust(int station, int paramNo, float analog, float offsetGain, int dataCode,
                          AdjustWritten* written)
{
    AdjustTexts present;
    // Without the present texts the decimals are unknown, so a failed read ends here and nothing
    // is written.
    if (ReadAdjust(station, paramNo, present) != kResultOk) {
        return LinkSession().LastResult;
    }
    if (WriteAdjustValue(station, paramNo, analog, offsetGain, dataCode, present, written) == kResultOk) {
        // Blocks the calling thread, and only after a write that succeeded. A caller that must not
        // block uses WriteAdjustValue and waits in its own way.
        std::this_thread::sleep_for(std::chrono::milliseconds(kAdjustSettleMs));
    }
    return LinkSession().LastResult;
}

std::uint32_t WriteAdjustValue(int station, int paramNo, float analog, float offsetGain, int dataCode,
                               const AdjustTexts& present, AdjustWritten* written)
{
    // `present` must belong to this parameter: decimals taken from another one would scale the
    // value wrongly.
    const int analogDecimals = DecimalsFromIncrement(present.analogIncrement);
    const int offsetGainDecimals = DecimalsFromIncrement(present.offsetGainIncrement);
    // The marker overrides `dataCode`. With analog -32768 and dataCode 0 the code becomes 2, the
    // scaling below is skipped, analogRaw stays 0, and the drive gets the offset/gain with code 2.
    const SHORT code = analog == kNoAnalogValue ? SHORT{2} : static_cast<SHORT>(dataCode);
    QString offsetGainText;
    if (CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
            std::int32_t analogRaw = 0;
            if (code == 0) {
                const auto scaled = ValueToRaw(analog, analogDecimals);
                // The drive takes the analog value as 16 bits. A scaled 32768 is one too many and
                // is refused before anything is sent; the cast below would turn it into -32768.
                if (!scaled || *scaled < std::numeric_limits<SHORT>::min() ||
                    *scaled > std::numeric_limits<SHORT>::max()) {
                    return NotConvertible(ret);
                }
                analogRaw = *scaled;
            }
            // Converted whatever the code is, unlike the analog value. The same call fills
            // offsetGainText, which is handed back as the text of the value written.
            const auto offsetGainRaw = ValueToRaw(offsetGain, offsetGainDecimals, &offsetGainText);
            if (!offsetGainRaw) {
                return NotConvertible(ret);
            }
            return a.Parameter_SetAdjust(static_cast<SHORT>(paramNo), 0, static_cast<SHORT>(analogRaw), *offsetGainRaw,
                                         code, &ret);
        }) != kResultOk) {
        return LinkSession().LastResult;
    }
    // Filled after a successful write only. Increment and unit are taken over from `present`; the
    // drive is not read again for them.
    if (written) {
        written->offsetGain = offsetGainText;
        written->offsetGainIncrement = present.offsetGainIncrement;
        written->offsetGainUnit = present.offsetGainUnit;
    }
    return LinkSession().LastResult;
}
