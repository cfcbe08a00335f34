/*
 * Carries the calibration through three stages: a first read, the making of the write's steps, and
 * the storing of the result. The caller must run the steps to their end between Prepare and
 * Finish, and give Finish the same text as Prepare, since it parses that text again for the value
 * it stores.
 */
#include "app/transfer/special/TemperatureCalibration.h"

#include "app/core/MessageCatalogue.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/OpeningReads.h"
#include "app/link/ResultCodes.h"
#include "app/link/VbNumbers.h"
#include "app/params/FormatByIncrement.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/StationParamAccess.h"
#include "app/transfer/special/AdjustLink.h"
#include "grid/GridModel.h"

namespace {

constexpr int kBadInput = 12;
constexpr int kIncrementColumn = 3;
constexpr int kPresentColumn = 5;
constexpr int kWithSource = 1;

}  // namespace

bool StartTemperatureCalibration(AdjustLink& link)
{
    QString text;
    std::uint32_t r = kResultOk;
    {
        // Read once as the dialog opens: one attempt to a station known to be silent.
        const OpeningReads opening(SystemData().CurrentStation);
        r = link.ReadAnalogMonitor(kTemperatureParam, text);
    }
    if (r != kResultOk) {
        ShowCommError(SystemData().CurrentStation, r);
        return false;
    }
    return true;
}

std::optional<AdjustWriteSteps> PrepareTemperatureCalibration(AdjustLink& link, const QString& shown)
{
    // A time-out text shown in place of a reading is no number, so it stops here before anything
    // is sent.
    if (!IsNumeric(shown)) {
        ShowMessage(kBadInput);
        return std::nullopt;
    }
    return AdjustWriteSteps(link, kTemperatureParam, static_cast<float>(LeadingNumber(shown.trimmed())), 0.0f,
                            kWithSource);
}

bool FinishTemperatureCalibration(const AdjustWriteSteps& write, const QString& shown, GridModel* grid)
{
    if (!write.Written()) {
        ShowCommError(SystemData().CurrentStation, write.Result());
        return false;
    }
    const auto value = static_cast<float>(LeadingNumber(shown.trimmed()));
    const AdjustWritten& written = write.Texts();
    // Stored before the grid is looked at, so a null grid skips only the display.
    SetStationParam(SystemData().CurrentStation, kTemperatureParam, value);
    if (grid != nullptr) {
        ParamDef def;
        const float increment = FindParamDef(kTemperatureParam, def) ? def.Increment[0] : 0.0f;
        // Both cells go to the active row, which must still be this parameter's row when the write
        // has ended.
        grid->SetText(kPresentColumn, grid->ActiveRow(), FormatByIncrement(increment, GeneralNumber(value)));
        grid->SetText(kIncrementColumn, grid->ActiveRow(), written.offsetGainIncrement + written.offsetGainUnit);
    }
    return true;
}
