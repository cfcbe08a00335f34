/*
 * Carries one calibration from the dialog's opening to OK or Cancel, keeping the drive, the PC
 * copy and the list row in step. After Load, OK runs Prepare, then Step until it returns false; if
 * Settling is true then, the caller waits, calls Settled and runs Step again until false. Finish
 * comes last and works on the steps Prepare created, so it must not run without them. phase_
 * decides what each Step sends, and read results are stored rather than reported until Finish.
 */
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

// The row's text and the stored value are kept before the drive is asked, because a successful
// read overwrites the stored value. A failed read leaves loaded_ unset, which makes a later Cancel
// do nothing.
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
    // The PC copy takes the drive's value already here, before OK; Cancel relies on savedValue_ to
    // undo it.
    SetStationParam(Station(), paramNo_, static_cast<float>(LeadingNumber(texts.offsetGain)));
    loaded_ = true;
    return true;
}

// Both entries are checked before any step is created, so a bad one sends nothing. The analog
// entry counts only for method 2; methods 0 and 1 ignore its text and pass 0 as the analog value.
std::optional<AnalogCalibration::Outcome> AnalogCalibration::Prepare(int method, const QString& offsetGainText,
                                                                     const QString& analogText, GridModel* grid)
{
    if (!IsNumeric(offsetGainText)) {
        ShowMessage(kBadInput);
        return Outcome::BadOffsetGain;
    }
    offsetGain_ = static_cast<float>(LeadingNumber(offsetGainText.trimmed()));
    analog_ = 0.0f;
    if (method == kAnyPoint) {
        if (!IsNumeric(analogText)) {
            ShowMessage(kBadInput);
            return Outcome::BadAnalog;
        }
        analog_ = static_cast<float>(LeadingNumber(analogText.trimmed()));
    }
    method_ = method;
    // A fresh object is needed for each OK, since AdjustWriteSteps has no way to rewind after its
    // read and write.
    write_.emplace(link_, paramNo_, analog_, offsetGain_, MethodDataCode(method));
    // Without a list there is no row to bring up to date, so the linked read is left out.
    linked_ = grid != nullptr ? LinkedParam(paramNo_, series_) : 0;
    backResult_ = kResultOk;
    linkedResult_ = kResultOk;
    phase_ = Phase::Write;
    return std::nullopt;
}

// False has two meanings here, a pause in Settle or the end in Over, which Settling tells apart. A
// failed request of the write leads straight to Over, without a read-back.
bool AnalogCalibration::Step()
{
    switch (phase_) {
    case Phase::Write:
        if (write_->Next()) {
            return true;
        }
        phase_ = write_->Written() ? Phase::Settle : Phase::Over;
        return false;
    case Phase::ReadBack:
        back_ = {};
        backResult_ = link_.ReadAdjust(paramNo_, back_);
        // The linked parameter is read even when the read-back failed; Finish judges the two
        // results separately.
        phase_ = linked_ != 0 ? Phase::Linked : Phase::Over;
        return phase_ != Phase::Over;
    case Phase::Linked:
        linkedResult_ = link_.ReadParameter(linked_, linkedValue_, linkedText_);
        phase_ = Phase::Over;
        return false;
    case Phase::Settle:
    case Phase::Over:
        return false;
    }
    return false;
}

void AnalogCalibration::Settled()
{
    // Only a waiting Settle moves on, so a call in another phase cannot start the reads again.
    if (phase_ == Phase::Settle) {
        phase_ = Phase::ReadBack;
    }
}

// A failed read-back does not turn a written calibration into a failure. The row and the PC copy
// then take the values that were sent, and analogText stays as the caller passed it.
AnalogCalibration::Outcome AnalogCalibration::Finish(QString& analogText, GridModel* grid)
{
    phase_ = Phase::Over;
    if (!write_->Written()) {
        ShowCommError(Station(), write_->Result());
        return Outcome::WriteFailed;
    }
    const AdjustWritten& written = write_->Texts();
    QString shown = written.offsetGain;
    float offsetGain = offsetGain_;
    // Methods 0 and 1 took no analog entry, so there is no analog value to store unless the
    // read-back supplies one.
    float analogStored = method_ == kAnyPoint ? analog_ : kNoExtraValue;
    if (backResult_ == kResultOk) {
        shown = back_.offsetGain;
        offsetGain = static_cast<float>(LeadingNumber(back_.offsetGain));
        analogText = back_.analog;
        analogStored = static_cast<float>(LeadingNumber(back_.analog));
    }
    SetStationParam(Station(), paramNo_, offsetGain, -1.0, analogStored, kNoExtraValue);
    if (grid != nullptr) {
        grid->SetText(kPresentColumn, grid->ActiveRow(), shown);
        grid->SetText(kIncrementColumn, grid->ActiveRow(), written.offsetGainIncrement + written.offsetGainUnit);
    }
    ShowLinked(grid);
    write_.reset();
    return Outcome::Written;
}

// Only the first row of the linked parameter is handled. Its text and the PC copy are touched only
// when the drive's text differs apart from outer spaces.
void AnalogCalibration::ShowLinked(GridModel* grid)
{
    if (linked_ == 0 || grid == nullptr || linkedResult_ != kResultOk) {
        return;
    }
    for (int row = 1; row <= grid->MaxRows(); ++row) {
        if (RowParamNo(*grid, row) != linked_) {
            continue;
        }
        QString present;
        if (!grid->GetText(kPresentColumn, row, present) || present.trimmed() != linkedText_.trimmed()) {
            grid->SetText(kPresentColumn, row, linkedText_);
            SetStationParam(Station(), linked_, linkedValue_, -1.0, -1.0, -1.0);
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
