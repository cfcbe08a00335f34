/*
 * Moves one parameter between the drive and the current station's stored data, choosing the
 * procedure by parameter number. Reads put the drive's answer in the present values; writes send
 * the pending values and, once the drive has accepted them, make them present. Both return 0 for
 * success, the drive's result code on failure, or kNothingTransferred when there was nothing to do
 * or no place to store the value. The user list and the program steps have their own arrays, while
 * the rest go through SetStationParam.
 */
#include "app/params/SpecialTransfer.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/CalibrationProcedures.h"
#include "app/link/ParameterProcedures.h"
#include "app/link/ResultCodes.h"
#include "app/link/VbNumbers.h"
#include "app/params/ParamClasses.h"
#include "app/params/StationParamAccess.h"

#include <algorithm>

namespace {

constexpr int kNoStationMessage = 17;
constexpr int kNotFoundMessage = 27;

bool NotTransferred(int paramNo)
{
    return paramNo == 900 || paramNo == 901 || paramNo == 925;
}

// The store is updated before this is called, as an argument. A missing entry takes precedence
// over the drive's result, so even a communication error then comes back as kNothingTransferred
// after the message.
std::int64_t Stored(bool stored, std::uint32_t result)
{
    if (!stored) {
        ShowMessage(kNotFoundMessage);
        return kNothingTransferred;
    }
    return result;
}

std::int64_t ReadUserInitList(int station, StationData& data, TransferTexts& texts)
{
    std::array<std::int16_t, 16> list{};
    const std::uint32_t r = ReadClearTargets(station, list);
    // Stays -1 when the read fails, and that -1 goes to both the text and the store while the two
    // lists keep their contents. On success it counts the used entries: 3 entries other than -1
    // among the 16 give 3.
    int count = -1;
    if (r == kResultOk) {
        count = static_cast<int>(std::count_if(list.begin(), list.end(), [](std::int16_t e) { return e != -1; }));
        data.UserInitPresent = list;
        // The pending list is overwritten too, so edits not yet written are lost on a successful
        // read.
        data.UserInitUpdated = list;
    }
    texts.value = QString::number(count);
    return Stored(SetStationParam(station, 199, static_cast<float>(count)), r);
}

float ExtraUpdated(const StationData& data, int paramNo)
{
    for (std::size_t i = 0; i < data.Values.size(); ++i) {
        if (data.Values[i].ParamNo == paramNo) {
            // The two lists run in parallel by index, and element 1 is the updated value. A list
            // too short for the index gives 0, as does a parameter that is not found.
            return i < data.ExtraValues.size() ? data.ExtraValues[i].Value[1] : 0.0f;
        }
    }
    return 0.0f;
}

}  // namespace

std::int64_t ReadSpecialParam(int paramNo, TransferTexts& texts)
{
    const int s = SystemData().CurrentStation;
    const int p = StationIndex();
    if (p < 0) {
        ShowMessage(kNoStationMessage);
        return kNothingTransferred;
    }
    // Two indexes are in use: p selects the stored data, while s names the station to the drive
    // procedures and to SetStationParam.
    StationData& data = SystemData().StationParams[static_cast<std::size_t>(p)];
    if (paramNo == 199) {
        return ReadUserInitList(s, data, texts);
    }
    if (NotTransferred(paramNo)) {
        return kNothingTransferred;
    }
    if (IsProgramStepParam(paramNo)) {
        ProgramStep step;
        const std::uint32_t r = ReadProgram1(s, paramNo, step.Direction, step.Frequency, step.TimeInt, step.TimeDec);
        if (r == kResultOk) {
            // Pr.201 is element 0 and Pr.230 element 29. A failed read keeps the earlier step,
            // whereas an ordinary parameter loses its stored value.
            data.ProgramPresent[static_cast<std::size_t>(paramNo - 201)] = step;
        }
        return r;
    }
    if (IsAdjustmentParam(paramNo)) {
        AdjustTexts adjust;
        const std::uint32_t r = ReadAdjust(s, paramNo, adjust);
        float present = kNoValue;
        float second = kNoExtraValue;
        // On failure both numbers keep their no-value marks and are stored that way, so an old
        // reading is not taken for a current one.
        if (r == kResultOk) {
            present = static_cast<float>(LeadingNumber(adjust.offsetGain));
            second = static_cast<float>(LeadingNumber(adjust.analog));
            texts = {adjust.offsetGain, adjust.offsetGainIncrement, adjust.offsetGainUnit};
        }
        // Only calibration parameters have a second, analog value to store; for the others it is
        // dropped.
        if (!IsCalibrationParam(paramNo)) {
            return Stored(SetStationParam(s, paramNo, present), r);
        }
        return Stored(SetStationParam(s, paramNo, present, std::nullopt, second), r);
    }
    float value = kNoValue;
    const std::uint32_t r = ReadParameter(s, paramNo, value, &texts.value, &texts.increment, &texts.unit);
    // Discards whatever the failed call left in the variable before it is stored.
    if (r != kResultOk) {
        value = kNoValue;
    }
    return Stored(SetStationParam(s, paramNo, value), r);
}

std::int64_t WriteSpecialParam(int paramNo, float value, TransferTexts& texts)
{
    const int s = SystemData().CurrentStation;
    // Set before any check, so the caller has a text for the value even when nothing is sent; a
    // successful adjustment write replaces it.
    texts.value = GeneralNumber(value);
    const int p = StationIndex();
    if (p < 0) {
        ShowMessage(kNoStationMessage);
        return kNothingTransferred;
    }
    StationData& data = SystemData().StationParams[static_cast<std::size_t>(p)];
    if (paramNo == 199) {
        // For 199 the value only tells whether something is pending and is stored afterwards; what
        // the drive receives is the pending list itself.
        if (value == kNoValue) {
            return kNothingTransferred;
        }
        const std::uint32_t r = WriteClearValue(s, data.UserInitUpdated);
        if (r != kResultOk) {
            return r;
        }
        // Runs only after the drive has accepted the list, so a failed write leaves the pending
        // list ready for another try.
        data.UserInitPresent = data.UserInitUpdated;
        (void)SetStationParam(s, 199, value, kNoValue);
        return 0;
    }
    if (NotTransferred(paramNo)) {
        return kNothingTransferred;
    }
    if (IsProgramStepParam(paramNo)) {
        const auto k = static_cast<std::size_t>(paramNo - 201);
        const ProgramStep step = data.ProgramUpdated[k];
        // A direction of 255 marks a step with nothing pending.
        if (step.Direction == 255) {
            return kNothingTransferred;
        }
        const std::uint32_t r = WriteProgram1(s, paramNo, step.Direction, step.Frequency, step.TimeInt, step.TimeDec);
        if (r != kResultOk) {
            return r;
        }
        // The accepted step becomes the present one and its pending slot is reset; after a failure
        // both stay as they were.
        data.ProgramPresent[k] = step;
        data.ProgramUpdated[k] = ProgramStep{};
        return 0;
    }
    if (IsAdjustmentParam(paramNo)) {
        if (value == kNoValue) {
            return kNothingTransferred;
        }
        // The caller passes only one value; the analog one comes from the station's pending data
        // and precedes it in the call to WriteAdjust.
        const float second = ExtraUpdated(data, paramNo);
        AdjustWritten written;
        const std::uint32_t r = WriteAdjust(s, paramNo, second, value, 0, &written);
        if (r != kResultOk) {
            return r;
        }
        texts = {written.offsetGain, written.offsetGainIncrement, written.offsetGainUnit};
        (void)SetStationParam(s, paramNo, value, kNoValue, second, kNoExtraValue);
        return 0;
    }
    // The value is sent as given, without a kNoValue test, so callers must check it first, as
    // RunSingleWrite does by validating the cell.
    const std::uint32_t r = WriteParameter(s, paramNo, value, &texts.value, &texts.increment, &texts.unit);
    if (r != kResultOk) {
        return r;
    }
    // The drive already holds the new value here, yet a missing store entry still shows the
    // message and returns kNothingTransferred.
    return Stored(SetStationParam(s, paramNo, value, kNoValue), 0);
}
