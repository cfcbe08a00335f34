#include "app/link/ParameterProcedures.h"

#include "app/core/ModelFiles.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/ConfigurationProcedures.h"
#include "app/link/DriveCall.h"
#include "app/link/RawCommand.h"
#include "app/link/RawRequest.h"
#include "app/link/Scaling.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

namespace {

constexpr int kProgramTimeParam = 231;
constexpr int kClearListEnd = 1000;
constexpr int kClearBlock = 32;
constexpr float kNoAnalogValue = -32768.0f;
constexpr auto kAdjustSettle = std::chrono::milliseconds(200);

// A value that cannot be sent ends the attempt loop with 0x8001000C.
HRESULT NotConvertible(LONG& ret)
{
    ret = static_cast<LONG>(kResultNotConvertible);
    return S_FALSE;
}

// The two calibration parameters that series-191 drives of voltage class 4 read
// through raw requests.
bool UsesRawCalibration(int station, int paramNo)
{
    if (paramNo != 922 && paramNo != 923) {
        return false;
    }
    if (SystemData().CurrentStation < 0 || SystemData().CurrentStation >= ::kStationCount ||
        GetSeriesCode(SystemData()
                          .StationTable.Station[static_cast<std::size_t>(SystemData().CurrentStation)]
                          .ModelName.Trimmed()) != 191) {
        return false;
    }
    InverterIdentity identity;
    std::int16_t ok = 0;
    return IdentifyInverter(station, ok, identity) == kResultOk && ok == -1 && identity.Voltage == 4;
}

RawSend RawSender()
{
    return [](const QString& request, QString& reply) { return SendRawCommand(request, 0, 0, reply); };
}

}  // namespace

std::uint32_t ReadParameter(int station, int paramNo, float& value, QString* text, QString* incrementText,
                            QString* unitText)
{
    if (paramNo == kProgramTimeParam) {
        float v = 0.0f;
        std::int16_t unit = 0;
        for (int i = 0; i < RetryAttempts(); ++i) {
            if (ReadProgram2(station, v, unit) == kResultOk) {
                break;
            }
        }
        if (LastResult != kResultOk) {
            return LastResult;
        }
        value = v;
        if (text)
            *text = FormatValue(v, 2);
        if (incrementText)
            *incrementText = IncrementText(2);
        if (unitText)
            *unitText = UnitText(unit);
        return LastResult;
    }
    LONG raw = 0;
    SHORT decimals = 0;
    SHORT unit = 0;
    if (CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
            return a.Parameter_GetParameter(static_cast<SHORT>(paramNo), 0, &raw, &decimals, &unit, &ret);
        }) != kResultOk) {
        return LastResult;
    }
    value = RawToValue(raw, decimals, text, kBothSpecials);
    if (incrementText)
        *incrementText = IncrementText(decimals);
    if (unitText)
        *unitText = UnitText(unit);
    return LastResult;
}

std::uint32_t WriteParameter(int station, int paramNo, float value, QString* text, QString* incrementText,
                             QString* unitText)
{
    float present = 0.0f;
    QString increment;
    QString unit;
    if (ReadParameter(station, paramNo, present, nullptr, &increment, &unit) != kResultOk) {
        return LastResult;
    }
    const int decimals = DecimalsFromIncrement(increment);
    LastResult = SelectStation(station);
    if (LastResult != kResultOk) {
        return LastResult;
    }
    QString sent;
    if (paramNo == kProgramTimeParam) {
        for (int i = 0; i < RetryAttempts(); ++i) {
            if (WriteProgram2(station, value) != kResultTimeout) {
                break;
            }
        }
        sent = FormatValue(value, decimals);
    } else {
        (void)Attempt([&](IDispTalInvCommunication& a, LONG& ret) {
            const auto raw = ValueToRaw(value, decimals, &sent, kBothSpecials);
            if (!raw) {
                return NotConvertible(ret);
            }
            return a.Parameter_SetParameter(static_cast<SHORT>(paramNo), 0, *raw, &ret);
        });
    }
    if (LastResult != kResultOk) {
        return LastResult;
    }
    if (text)
        *text = sent;
    if (incrementText)
        *incrementText = increment;
    if (unitText)
        *unitText = unit;
    return LastResult;
}

std::uint32_t ReadInitValue(int station, int paramNo, float& value)
{
    LONG raw = 0;
    SHORT decimals = 0;
    SHORT unit = 0;
    if (CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
            return a.Parameter_GetInitValue(static_cast<SHORT>(paramNo), &raw, &decimals, &unit, &ret);
        }) == kResultOk) {
        value = RawToValue(raw, decimals, nullptr, kBothSpecials);
    }
    return LastResult;
}

std::uint32_t ReadE2Rom(int station, const QString& addressText, QString& text)
{
    const auto address = static_cast<SHORT>(static_cast<std::uint16_t>(addressText.toUInt(nullptr, 16)));
    SHORT data = 0;
    if (CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
            LONG ignored = 0;
            (void)a.ReleaseLevel2(&ignored);
            PostCommWait();
            (void)a.ReleaseLevel3(&ignored);
            PostCommWait();
            return a.Parameter_GetE2ROM(address, &data, &ret);
        }) == kResultOk) {
        (void)RawToValue(static_cast<std::uint16_t>(data), 0, &text, kBothSpecials);
    }
    return LastResult;
}

std::uint32_t ReadClearTargets(int station, std::span<std::int16_t> list)
{
    LastResult = SelectStation(station);
    if (LastResult != kResultOk) {
        return LastResult;
    }
    std::vector<std::int16_t> found;
    for (int base = 0; base < kClearListEnd; base += kClearBlock) {
        LONG mask = 0;
        if (Attempt([&](IDispTalInvCommunication& a, LONG& ret) {
                return a.Parameter_GetClearValueInfo(static_cast<SHORT>(base), &mask, &ret);
            }) != kResultOk) {
            return LastResult;
        }
        for (int j = 0; j < kClearBlock && base + j < kClearListEnd; ++j) {
            if ((static_cast<std::uint32_t>(mask) >> j & 1u) != 0 && found.size() < list.size()) {
                found.push_back(static_cast<std::int16_t>(base + j));
            }
        }
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i] = i < found.size() ? found[i] : std::int16_t{-1};
    }
    return LastResult;
}

std::uint32_t WriteClearValue(int station, std::span<const std::int16_t> list)
{
    if (CallDrive(station, [](IDispTalInvCommunication& a, LONG& ret) {
            return a.Parameter_SetClearValue(-1, &ret);
        }) != kResultOk) {
        return LastResult;
    }
    for (const std::int16_t n : list) {
        if (n == -1) {
            continue;
        }
        if (Attempt([n](IDispTalInvCommunication& a, LONG& ret) { return a.Parameter_SetClearValue(n, &ret); }) !=
            kResultOk) {
            return LastResult;
        }
    }
    return LastResult;
}

std::uint32_t ReadProgram1(int station, int paramNo, std::uint8_t& direction, float& frequency, std::int16_t& timeInt,
                           std::int16_t& timeDec)
{
    SHORT dir = 0, decimals = 0, unit = 0, tInt = 0, tDec = 0, tUnit = 0;
    LONG raw = 0;
    if (CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
            return a.Parameter_GetProgram1(static_cast<SHORT>(paramNo), 0, &dir, &raw, &decimals, &unit, &tInt, &tDec,
                                           &tUnit, &ret);
        }) == kResultOk) {
        direction = dir == 1 || dir == 2 ? static_cast<std::uint8_t>(dir) : 0;
        frequency = RawToValue(raw, decimals, nullptr, kOnly9999);
        timeInt = tInt;
        timeDec = tDec;
    }
    return LastResult;
}

std::uint32_t ReadProgram2(int station, float& value, std::int16_t& unit)
{
    SHORT tInt = 0, tDec = 0, tUnit = 0;
    if (CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
            return a.Parameter_GetProgram2(kProgramTimeParam, 0, &tInt, &tDec, &tUnit, &ret);
        }) == kResultOk) {
        value = static_cast<float>(tDec / 100.0 + tInt);
        unit = tUnit;
    }
    return LastResult;
}

std::uint32_t WriteProgram1(int station, int paramNo, int direction, float frequency, int timeInt, int timeDec)
{
    const SHORT d = direction == 1 || direction == 2 ? static_cast<SHORT>(direction) : SHORT{0};
    return CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
        const auto raw = ValueToRaw(frequency, 1, nullptr, kOnly9999);
        if (!raw) {
            return NotConvertible(ret);
        }
        return a.Parameter_SetProgram1(static_cast<SHORT>(paramNo), 0, d, *raw, static_cast<SHORT>(timeInt),
                                       static_cast<SHORT>(timeDec), &ret);
    });
}

std::uint32_t WriteProgram2(int station, float value)
{
    const auto whole = static_cast<SHORT>(std::floor(value));
    const auto hundredths =
        static_cast<SHORT>(static_cast<long>(std::nearbyint(static_cast<double>(value) * 100.0)) % 100);
    return CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
        return a.Parameter_SetProgram2(kProgramTimeParam, 0, whole, hundredths, &ret);
    });
}

std::uint32_t ReadFmAm(int station, int paramNo, int /*ignored*/, std::int32_t& proofreading, std::int16_t& checked)
{
    LONG value = 0;
    SHORT check = 0;
    if (CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
            return a.Parameter_GetFmAm(static_cast<SHORT>(paramNo), 0, &value, &check, &ret);
        }) == kResultOk) {
        proofreading = value;
        checked = check != 0 ? -1 : 0;
    }
    return LastResult;
}

std::uint32_t WriteFmAm(int station, int paramNo, int kind, std::int32_t proofreading)
{
    const SHORT type = kind == 0 ? 1 : 0;
    return CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
        return a.Parameter_SetFmAm(static_cast<SHORT>(paramNo), type, proofreading, &ret);
    });
}

std::uint32_t ReadAdjust(int station, int paramNo, AdjustTexts& texts)
{
    const bool raw = UsesRawCalibration(station, paramNo);
    AdjustReading r;
    const auto read = [&](IDispTalInvCommunication& a, LONG& ret) {
        if (raw) {
            ret = static_cast<LONG>(ReadAdjustRaw(station, paramNo, RetryAttempts(), RawSender(), r));
            return ret == 0 ? S_OK : S_FALSE;
        }
        LONG offsetGain = 0;
        const HRESULT hr =
            a.Parameter_GetAdjust(static_cast<SHORT>(paramNo), 0, &r.analog, &r.analogDecimals, &r.analogUnit,
                                  &offsetGain, &r.offsetGainDecimals, &r.offsetGainUnit, &ret);
        r.offsetGain = offsetGain;
        return hr;
    };
    if (CallDrive(station, read, raw ? AfterAttempt::NoWait : AfterAttempt::PostCommWait) == kResultOk) {
        texts.analog = ValueText(r.analog, r.analogDecimals);
        texts.offsetGain = ValueText(r.offsetGain, r.offsetGainDecimals);
        texts.offsetGainIncrement = IncrementText(r.offsetGainDecimals);
        texts.offsetGainUnit = UnitText(r.offsetGainUnit);
        texts.analogIncrement = IncrementText(r.analogDecimals);
        texts.analogUnit = UnitText(r.analogUnit);
    }
    return LastResult;
}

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
    return LastResult;
}

std::uint32_t WriteAdjust(int station, int paramNo, float analog, float offsetGain, int dataCode,
                          AdjustWritten* written)
{
    AdjustTexts present;
    if (ReadAdjust(station, paramNo, present) != kResultOk) {
        return LastResult;
    }
    const int analogDecimals = DecimalsFromIncrement(present.analogIncrement);
    const int offsetGainDecimals = DecimalsFromIncrement(present.offsetGainIncrement);
    const SHORT code = analog == kNoAnalogValue ? SHORT{2} : static_cast<SHORT>(dataCode);
    QString offsetGainText;
    if (CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
            std::int32_t analogRaw = 0;
            if (code == 0) {
                const auto scaled = ValueToRaw(analog, analogDecimals);
                if (!scaled || *scaled < std::numeric_limits<SHORT>::min() ||
                    *scaled > std::numeric_limits<SHORT>::max()) {
                    return NotConvertible(ret);
                }
                analogRaw = *scaled;
            }
            const auto offsetGainRaw = ValueToRaw(offsetGain, offsetGainDecimals, &offsetGainText);
            if (!offsetGainRaw) {
                return NotConvertible(ret);
            }
            return a.Parameter_SetAdjust(static_cast<SHORT>(paramNo), 0, static_cast<SHORT>(analogRaw), *offsetGainRaw,
                                         code, &ret);
        }) != kResultOk) {
        return LastResult;
    }
    std::this_thread::sleep_for(kAdjustSettle);
    if (written) {
        written->offsetGain = offsetGainText;
        written->offsetGainIncrement = present.offsetGainIncrement;
        written->offsetGainUnit = present.offsetGainUnit;
    }
    return LastResult;
}

std::uint32_t ClearParameters(int station, int kind)
{
    const SHORT k = kind == 1 || kind == 2 ? static_cast<SHORT>(kind) : SHORT{0};
    return CallDrive(station,
                     [k](IDispTalInvCommunication& a, LONG& ret) { return a.Parameter_ParameterClear(k, &ret); });
}

std::uint32_t ReadAutoTuneStatus(int station, std::int16_t& status)
{
    SHORT s = 0;
    if (CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
            return a.Parameter_GetAutoTuning(&s, &ret);
        }) == kResultOk) {
        status = s;
    }
    return LastResult;
}
