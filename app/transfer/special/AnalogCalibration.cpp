#include "app/transfer/special/AnalogCalibration.h"

#include "app/core/MessageCatalogue.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/OpeningReads.h"
#include "app/link/ResultCodes.h"
#include "app/link/VbNumbers.h"
#include "app/params/ListRows.h"
#include "app/params/StationParamAccess.h"
#include "app/transfer/special/AdjustLink.h"
#include "app/transfer/special/AnalogTexts.h"
#include "grid/GridModel.h"

namespace {

constexpr int kBadInput = 12;
constexpr int kIncrementColumn = 3;
constexpr int kPresentColumn = 5;
constexpr int kAnyPoint = 2;

int Station()
{
    return SystemData().CurrentStation;
}

}  // namespace

AnalogCalibration::AnalogCalibration(AdjustLink& link, int paramNo, int series)
    : link_(link), paramNo_(paramNo), series_(series)
{
}

bool AnalogCalibration::Load(GridModel* grid, Loaded& loaded)
{
    if (grid != nullptr) {
        savedText_ = grid->Text(kPresentColumn, grid->ActiveRow());
    }
    (void)GetStationParam(Station(), paramNo_, savedValue_);
    AdjustTexts texts;
    std::uint32_t r = kResultOk;
    {
        // Read once as the dialog opens: one attempt to a station known to be silent.
        const OpeningReads opening(Station());
        r = link_.ReadAdjust(paramNo_, texts);
    }
    if (r != kResultOk) {
        ShowCommError(Station(), r);
        return false;
    }
    loaded = {texts.offsetGain, texts.offsetGainUnit, texts.analog, texts.analogUnit};
    SetStationParam(Station(), paramNo_, static_cast<float>(LeadingNumber(texts.offsetGain)));
    loaded_ = true;
    return true;
}

AnalogCalibration::Outcome AnalogCalibration::Apply(int method, const QString& offsetGainText, QString& analogText,
                                                    GridModel* grid)
{
    if (!IsNumeric(offsetGainText)) {
        ShowMessage(kBadInput);
        return Outcome::BadOffsetGain;
    }
    auto offsetGain = static_cast<float>(LeadingNumber(offsetGainText.trimmed()));
    float analog = 0.0f;
    if (method == kAnyPoint) {
        if (!IsNumeric(analogText)) {
            ShowMessage(kBadInput);
            return Outcome::BadAnalog;
        }
        analog = static_cast<float>(LeadingNumber(analogText.trimmed()));
    }
    AdjustWritten written;
    const std::uint32_t r = link_.WriteAdjust(paramNo_, analog, offsetGain, MethodDataCode(method), written);
    if (r != kResultOk) {
        ShowCommError(Station(), r);
        return Outcome::WriteFailed;
    }
    QString shown = written.offsetGain;
    float analogStored = method == kAnyPoint ? analog : kNoExtraValue;
    AdjustTexts back;
    if (link_.ReadAdjust(paramNo_, back) == kResultOk) {
        shown = back.offsetGain;
        offsetGain = static_cast<float>(LeadingNumber(back.offsetGain));
        analogText = back.analog;
        analogStored = static_cast<float>(LeadingNumber(back.analog));
    }
    SetStationParam(Station(), paramNo_, offsetGain, -1.0, analogStored, kNoExtraValue);
    if (grid != nullptr) {
        grid->SetText(kPresentColumn, grid->ActiveRow(), shown);
        grid->SetText(kIncrementColumn, grid->ActiveRow(), written.offsetGainIncrement + written.offsetGainUnit);
    }
    RefreshLinked(grid);
    return Outcome::Written;
}

void AnalogCalibration::RefreshLinked(GridModel* grid)
{
    const int linked = LinkedParam(paramNo_, series_);
    if (linked == 0 || grid == nullptr) {
        return;
    }
    float value = 0.0f;
    QString text;
    if (link_.ReadParameter(linked, value, text) != kResultOk) {
        return;
    }
    for (int row = 1; row <= grid->MaxRows(); ++row) {
        if (RowParamNo(*grid, row) != linked) {
            continue;
        }
        QString present;
        if (!grid->GetText(kPresentColumn, row, present) || present.trimmed() != text.trimmed()) {
            grid->SetText(kPresentColumn, row, text);
            SetStationParam(Station(), linked, value, -1.0, -1.0, -1.0);
        }
        return;
    }
}

void AnalogCalibration::Cancel(GridModel* grid)
{
    if (!loaded_) {
        return;
    }
    if (grid != nullptr) {
        grid->SetText(kPresentColumn, grid->ActiveRow(), savedText_);
    }
    SetStationParam(Station(), paramNo_, savedValue_);
}
