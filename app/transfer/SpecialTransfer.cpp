/*
 * Moves one parameter between the current station's drive and its PC copy, in either direction.
 * Both entry points first find the station's data, then branch on the transfer class of the
 * number; the ordinary parameters are what remains after the other classes have returned. A read
 * stores its outcome in the present value, while a write makes the sent value present and clears
 * the pending one only after the drive has accepted it.
 */
#include "app/transfer/SpecialTransfer.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/ResultCodes.h"
#include "app/link/VbNumbers.h"
#include "app/params/ParamClasses.h"
#include "app/params/StationParamAccess.h"
#include "app/transfer/special/ProgramSteps.h"

#include <algorithm>

namespace {

constexpr int kNoStationMessage = 17;
constexpr int kNotFoundMessage = 27;

// The current station's PC copy; message 17 and none when the station is not configured.
StationData* ConfiguredStationData()
{
    const int p = StationIndex();
    if (p < 0) {
        ShowMessage(kNoStationMessage);
        return nullptr;
    }
    return &SystemData().StationParams[static_cast<std::size_t>(p)];
}

// The store's outcome outranks the drive's: an unsuccessful store gives message 27 and -1 even
// after a good read. Otherwise the drive's code passes through, so a failed read whose missing
// value was stored still reports its own code.
std::int64_t Stored(bool stored, std::uint32_t result)
{
    if (!stored) {
        ShowMessage(kNotFoundMessage);
        return kNothingTransferred;
    }
    return result;
}

std::int64_t ReadUserInitList(TransferLink& link, int station, StationData& data, ParamTexts& texts)
{
    GroupList list{};
    const std::uint32_t r = link.ReadClearTargets(station, list);
    // Stays -1 when the read fails, and is then stored as the value. After a good read it counts
    // the entries other than -1: 16 slots with three numbers give 3, an empty list gives 0.
    int count = -1;
    if (r == kResultOk) {
        count = static_cast<int>(std::count_if(list.begin(), list.end(), [](std::int16_t e) { return e != -1; }));
        data.UserInitPresent = list;
        data.UserInitUpdated = list;
    }
    texts.value = QString::number(count);
    return Stored(SetStationParam(station, 199, static_cast<float>(count)), r);
}

float ExtraUpdated(const StationData& data, int paramNo)
{
    // Values and ExtraValues run in parallel, so the position found in one indexes the other; 0 is
    // returned when the parameter is absent or ExtraValues is shorter.
    for (std::size_t i = 0; i < data.Values.size(); ++i) {
        if (data.Values[i].ParamNo == paramNo) {
            return i < data.ExtraValues.size() ? data.ExtraValues[i].Value[1] : 0.0f;
        }
    }
    return 0.0f;
}

}  // namespace

std::int64_t ReadSpecialParam(TransferLink& link, int paramNo, ParamTexts& texts)
{
    const int s = SystemData().CurrentStation;
    StationData* station = ConfiguredStationData();
    if (station == nullptr) {
        return kNothingTransferred;
    }
    StationData& data = *station;
    const TransferClass kind = TransferClassOf(paramNo);
    if (kind == TransferClass::UserGroup) {
        return ReadUserInitList(link, s, data, texts);
    }
    if (kind == TransferClass::NotTransferred) {
        return kNothingTransferred;
    }
    if (kind == TransferClass::ProgramStep) {
        ProgramStep step;
        const std::uint32_t r = link.ReadProgram1(s, paramNo, step);
        if (r == kResultOk) {
            // Pr.201 sits at index 0 and Pr.230 at 29; a failed read leaves the earlier step in
            // place.
            data.ProgramPresent[static_cast<std::size_t>(paramNo - 201)] = step;
        }
        return r;
    }
    if (kind == TransferClass::Adjustment) {
        AdjustTexts adjust;
        const std::uint32_t r = link.ReadAdjust(s, paramNo, adjust);
        float present = kNoValue;
        float second = kNoExtraValue;
        if (r == kResultOk) {
            present = static_cast<float>(LeadingNumber(adjust.offsetGain));
            second = static_cast<float>(LeadingNumber(adjust.analog));
            texts = {adjust.offsetGain, adjust.offsetGainIncrement, adjust.offsetGainUnit};
        }
        if (!IsCalibrationParam(paramNo)) {
            return Stored(SetStationParam(s, paramNo, present), r);
        }
        // The nullopt leaves a pending edit of this parameter alone while the present pair is
        // replaced.
        return Stored(SetStationParam(s, paramNo, present, std::nullopt, second), r);
    }
    float value = kNoValue;
    const std::uint32_t r = link.ReadParameter(s, paramNo, value, texts);
    if (r != kResultOk) {
        value = kNoValue;
    }
    return Stored(SetStationParam(s, paramNo, value), r);
}

std::int64_t WriteSpecialParam(TransferLink& link, int paramNo, float value, ParamTexts& texts)
{
    const int s = SystemData().CurrentStation;
    texts.value = GeneralNumber(value);
    StationData* station = ConfiguredStationData();
    if (station == nullptr) {
        return kNothingTransferred;
    }
    StationData& data = *station;
    const TransferClass kind = TransferClassOf(paramNo);
    if (kind == TransferClass::UserGroup) {
        // For Pr.199 the value only tells whether a list is pending; what goes to the drive is the
        // updated list, and the value becomes the stored present one.
        if (value == kNoValue) {
            return kNothingPending;
        }
        const std::uint32_t r = link.WriteClearValue(s, data.UserInitUpdated);
        if (r != kResultOk) {
            return r;
        }
        data.UserInitPresent = data.UserInitUpdated;
        (void)SetStationParam(s, 199, value, kNoValue);
        return 0;
    }
    if (kind == TransferClass::NotTransferred) {
        return kNothingPending;
    }
    if (kind == TransferClass::ProgramStep) {
        const auto k = static_cast<std::size_t>(paramNo - 201);
        // A copy goes to the link, which may round its frequency, so the pending step is unchanged
        // if the write fails.
        ProgramStep step = data.ProgramUpdated[k];
        if (step.Direction == 255) {
            return kNothingPending;
        }
        if (!StepInRange(step, paramNo)) {
            return kStepOutOfRange;
        }
        const std::uint32_t r = link.WriteProgram1(s, paramNo, step);
        if (r != kResultOk) {
            return r;
        }
        data.ProgramPresent[k] = step;
        data.ProgramUpdated[k] = ProgramStep{};
        return 0;
    }
    if (kind == TransferClass::Adjustment) {
        if (value == kNoValue) {
            return kNothingPending;
        }
        const float second = ExtraUpdated(data, paramNo);
        const std::uint32_t r = link.WriteAdjust(s, paramNo, second, value, texts);
        if (r != kResultOk) {
            return r;
        }
        (void)SetStationParam(s, paramNo, value, kNoValue, second, kNoExtraValue);
        return 0;
    }
    const std::uint32_t r = link.WriteParameter(s, paramNo, value, texts);
    if (r != kResultOk) {
        return r;
    }
    // The present value is taken from the text the link returned rather than from the argument, so
    // the PC copy holds the number as sent.
    return Stored(SetStationParam(s, paramNo, static_cast<float>(LeadingNumber(texts.value)), kNoValue), 0);
}
