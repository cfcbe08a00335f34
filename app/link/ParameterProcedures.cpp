/*
 * Reads and writes a drive's parameters, from single values to the clear list, the program steps
 * and the FM/AM adjustment. WriteParameter first calls ReadParameter, because the drive's own
 * decimals decide how the new value is converted. Parameter 231 leaves the common path in both and
 * goes through ReadProgram2 and WriteProgram2. The clear list is handled by two step objects whose
 * Next makes one request per call; a caller repeats Next until it returns false and then takes
 * Result. Outputs are written only after success.
 */
#include "app/link/ParameterProcedures.h"

#include "app/link/DriveCall.h"
#include "app/link/LinkSession.h"
#include "app/link/OperationResult.h"
#include "app/link/RequestGaps.h"
#include "app/link/Scaling.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The parameter whose value travels as a whole part and hundredths through the Program2 calls
// instead of as one raw number with decimals.
constexpr int kProgramTimeParam = 231;
// The first number past the clear list: 999 is the last one that can be reported.
constexpr int kClearListEnd = 1000;
// How many parameter numbers one mask from Parameter_GetClearValueInfo covers, one bit each.
constexpr int kClearBlock = 32;

}  // namespace

std::uint32_t ReadParameter(int station, int paramNo, float& value, QString* text, QString* incrementText,
                            QString* unitText)
{
    if (paramNo == kProgramTimeParam) {
        float v = 0.0f;
        std::int16_t unit = 0;
        // Repeats after any failure, not only a time-out, and stops at the first success. The
        // check below sees the result of the last read through LastResult.
        for (int i = 0; i < RetryAttempts(); ++i) {
            if (ReadProgram2(station, v, unit) == kResultOk) {
                break;
            }
        }
        if (LinkSession().LastResult != kResultOk) {
            return LinkSession().LastResult;
        }
        value = v;
        // The decimals are fixed at 2 because ReadProgram2 builds the value from hundredths.
        if (text)
            *text = FormatValue(v, 2);
        if (incrementText)
            *incrementText = IncrementText(2);
        if (unitText)
            *unitText = UnitText(unit);
        return LinkSession().LastResult;
    }
    LONG raw = 0;
    SHORT decimals = 0;
    SHORT unit = 0;
    if (CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
            return a.Parameter_GetParameter(static_cast<SHORT>(paramNo), 0, &raw, &decimals, &unit, &ret);
        }) != kResultOk) {
        return LinkSession().LastResult;
    }
    value = RawToValue(raw, decimals, text, kBothSpecials);
    if (incrementText)
        *incrementText = IncrementText(decimals);
    if (unitText)
        *unitText = UnitText(unit);
    return LinkSession().LastResult;
}

std::uint32_t WriteParameter(int station, int paramNo, float value, QString* text, QString* incrementText,
                             QString* unitText)
{
    // The present value is read but not used; the increment and the unit are what this read is
    // for. If it fails, nothing is written.
    float present = 0.0f;
    QString increment;
    QString unit;
    if (ReadParameter(station, paramNo, present, nullptr, &increment, &unit) != kResultOk) {
        return LinkSession().LastResult;
    }
    // ReadParameter hands out the decimals only as increment text, so they are recovered from that
    // text here.
    const int decimals = DecimalsFromIncrement(increment);
    // The read above was a request of its own. Attempt is given no station, so the write needs its
    // own gap and selection.
    RequestGaps::BeforeRequest();
    LinkSession().LastResult = SelectStation(station);
    if (LinkSession().LastResult != kResultOk) {
        return LinkSession().LastResult;
    }
    QString sent;
    if (paramNo == kProgramTimeParam) {
        // Unlike the read of this parameter, the write is repeated only after a time-out; any
        // other failure ends the loop at once.
        for (int i = 0; i < RetryAttempts(); ++i) {
            if (WriteProgram2(station, value) != kResultTimeout) {
                break;
            }
        }
        sent = FormatValue(value, decimals);
    } else {
        (void)Attempt([&](IDispTalInvCommunication& a, LONG& ret) {
            // The conversion also fills `sent`, so the text the caller gets belongs to the value
            // as it was sent.
            const auto raw = ValueToRaw(value, decimals, &sent, kBothSpecials);
            if (!raw) {
                return NotConvertible(ret);
            }
            return a.Parameter_SetParameter(static_cast<SHORT>(paramNo), 0, *raw, &ret);
        });
    }
    // The three texts are handed over only past this point, so after a failed write the caller
    // still holds its old ones.
    if (LinkSession().LastResult != kResultOk) {
        return LinkSession().LastResult;
    }
    if (text)
        *text = sent;
    if (incrementText)
        *incrementText = increment;
    if (unitText)
        *unitText = unit;
    return LinkSession().LastResult;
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
    return LinkSession().LastResult;
}

std::uint32_t ReadE2Rom(int station, const QString& addressText, QString& text)
{
    // The text is read as hexadecimal, "1A" being 26, and gives 0 when it is not a number. The
    // step through 16 unsigned bits keeps the bit pattern of addresses above 7FFF.
    const auto address = static_cast<SHORT>(static_cast<std::uint16_t>(addressText.toUInt(nullptr, 16)));
    SHORT data = 0;
    if (CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
            // Both releases come before the read in each attempt, with a wait after each. Their
            // own results go to `ignored`, so only the read's `ret` decides whether the attempt
            // succeeded.
            LONG ignored = 0;
            (void)a.ReleaseLevel2(&ignored);
            PostCommWait();
            (void)a.ReleaseLevel3(&ignored);
            PostCommWait();
            return a.Parameter_GetE2ROM(address, &data, &ret);
        }) == kResultOk) {
        (void)RawToValue(static_cast<std::uint16_t>(data), 0, &text, kBothSpecials);
    }
    return LinkSession().LastResult;
}

std::uint32_t ReadClearTargets(int station, std::span<std::int16_t> list)
{
    // The step object does the walking over blocks; this procedure only supplies the request for
    // one block and runs it to the end.
    ClearTargetsRead read([station](int first, std::int32_t& mask) { return ReadClearBlock(station, first, mask); },
                          list);
    while (read.Next()) {
    }
    return read.Result();
}

std::uint32_t ReadClearBlock(int station, int first, std::int32_t& mask)
{
    LONG bits = 0;
    if (CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
            return a.Parameter_GetClearValueInfo(static_cast<SHORT>(first), &bits, &ret);
        }) == kResultOk) {
        mask = static_cast<std::int32_t>(bits);
    }
    return LinkSession().LastResult;
}

// Reads one block and returns true while another is left. The numbers gather in found_, and list_
// is filled only after the last block, so a failure midway leaves the caller's list unchanged.
bool ClearTargetsRead::Next()
{
    std::int32_t mask = 0;
    result_ = block_(base_, mask);
    if (result_ != kResultOk) {
        return false;
    }
    // The second condition cuts the last block short: in the block starting at 992 only bits 0 to
    // 7 count, since 992 + 8 is already 1000.
    for (int j = 0; j < kClearBlock && base_ + j < kClearListEnd; ++j) {
        // Bit j stands for number base_ + j, so bit 3 of the block at 32 is parameter 35. Numbers
        // beyond the size of the caller's list are dropped.
        if ((static_cast<std::uint32_t>(mask) >> j & 1u) != 0 && found_.size() < list_.size()) {
            found_.push_back(static_cast<std::int16_t>(base_ + j));
        }
    }
    base_ += kClearBlock;
    if (base_ < kClearListEnd) {
        return true;
    }
    // Unused places at the end get -1, the same mark that ClearValueWrite skips, so a list read
    // here can be written back as it is.
    for (std::size_t i = 0; i < list_.size(); ++i) {
        list_[i] = i < found_.size() ? found_[i] : std::int16_t{-1};
    }
    return false;
}

std::uint32_t WriteClearValue(int station, std::span<const std::int16_t> list)
{
    ClearValueWrite write([station](int number) { return WriteClearEntry(station, number); }, list);
    while (write.Next()) {
    }
    return write.Result();
}

std::uint32_t WriteClearEntry(int station, int number)
{
    return CallDrive(station, [number](IDispTalInvCommunication& a, LONG& ret) {
        return a.Parameter_SetClearValue(static_cast<SHORT>(number), &ret);
    });
}

// Sends one entry per call: first a single -1, then the numbers of the list in order. For the list
// 5, -1, 7, -1 that makes three requests, -1, 5 and 7, and the third call returns false.
bool ClearValueWrite::Next()
{
    if (!emptied_) {
        // Set before the request, so the opening -1 is not sent a second time even if it fails.
        emptied_ = true;
        result_ = entry_(-1);
    } else {
        // Passes over -1 entries, which would otherwise repeat the opening request in the middle
        // of the list.
        while (next_ < list_.size() && list_[next_] == -1) {
            ++next_;
        }
        if (next_ == list_.size()) {
            return false;
        }
        result_ = entry_(list_[next_++]);
    }
    if (result_ != kResultOk) {
        return false;
    }
    // Looks ahead for a real number, so trailing -1 entries cause no further call and a list of
    // nothing but -1 ends after the first request.
    return std::any_of(list_.begin() + static_cast<std::ptrdiff_t>(next_), list_.end(),
                       [](std::int16_t n) { return n != -1; });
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
        // A direction other than 1 or 2 is given as 0, matching what WriteProgram1 sends for such
        // a value.
        direction = dir == 1 || dir == 2 ? static_cast<std::uint8_t>(dir) : 0;
        frequency = RawToValue(raw, decimals, nullptr, kOnly9999);
        timeInt = tInt;
        timeDec = tDec;
    }
    return LinkSession().LastResult;
}

std::uint32_t ReadProgram2(int station, float& value, std::int16_t& unit)
{
    SHORT tInt = 0, tDec = 0, tUnit = 0;
    if (CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
            return a.Parameter_GetProgram2(kProgramTimeParam, 0, &tInt, &tDec, &tUnit, &ret);
        }) == kResultOk) {
        // Whole part 12 and hundredths 5 give 12.05, not 12.5.
        value = static_cast<float>(tDec / 100.0 + tInt);
        unit = tUnit;
    }
    return LinkSession().LastResult;
}

std::uint32_t WriteProgram1(int station, int paramNo, int direction, float frequency, int timeInt, int timeDec,
                           float* sentFrequency)
{
    // The write does not ask the drive for its decimals, as WriteParameter does; a step's
    // frequency is converted with one decimal.
    constexpr int kStepDecimals = 1;
    const SHORT d = direction == 1 || direction == 2 ? static_cast<SHORT>(direction) : SHORT{0};
    LONG sent = 0;
    if (CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
            const auto raw = ValueToRaw(frequency, kStepDecimals, nullptr, kOnly9999);
            if (!raw) {
                return NotConvertible(ret);
            }
            // Kept so that, after success, sentFrequency can be computed back from the raw number
            // sent rather than from the caller's value.
            sent = *raw;
            return a.Parameter_SetProgram1(static_cast<SHORT>(paramNo), 0, d, *raw, static_cast<SHORT>(timeInt),
                                           static_cast<SHORT>(timeDec), &ret);
        }) == kResultOk &&
        sentFrequency != nullptr) {
        *sentFrequency = RawToValue(sent, kStepDecimals, nullptr, kOnly9999);
    }
    return LinkSession().LastResult;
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
        // Any non-zero check becomes -1, so callers see just -1 or 0.
        checked = check != 0 ? -1 : 0;
    }
    return LinkSession().LastResult;
}

std::uint32_t WriteFmAm(int station, int paramNo, int kind, std::int32_t proofreading)
{
    // Kind 0 is sent as type 1 and every other kind as type 0.
    const SHORT type = kind == 0 ? 1 : 0;
    return CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
        return a.Parameter_SetFmAm(static_cast<SHORT>(paramNo), type, proofreading, &ret);
    });
}

std::uint32_t ClearParameters(int station, int kind)
{
    // A kind other than 1 or 2 is not refused: it still sends a clear request, as kind 0. Callers
    // must therefore check the kind beforehand.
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
    return LinkSession().LastResult;
}
