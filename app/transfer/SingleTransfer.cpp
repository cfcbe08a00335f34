/*
 * Carries out the Read or Write of one list row and tells the user the outcome. Both go through
 * the special-parameter functions, whose 64-bit status holds either a drive status or one of
 * several special results. A read updates the row and may lead to a Block Read; a write takes its
 * value from the PC copy or the row, sends it, reads back what the series or class calls for, and
 * leaves linked rows and the closing message to FinishSingleWrite. WritesClearList tells
 * beforehand whether such a write sends the user-clear list.
 */
#include "app/transfer/SingleTransfer.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/VbNumbers.h"
#include "app/params/AccDecIncrement.h"
#include "app/params/BlockTransfer.h"
#include "app/params/ListRows.h"
#include "app/params/ListWindow.h"
#include "app/params/ParamClasses.h"
#include "app/params/StationParamAccess.h"
#include "app/transfer/RunStation.h"
#include "app/transfer/SingleWriteFollowUp.h"
#include "app/transfer/SpecialTransfer.h"
#include "grid/GridModel.h"

namespace {

constexpr int kReadDone = 101;
constexpr int kIncrementQuestion = 105;
constexpr int kNoWriteData = 108;
constexpr int kStepNotSent = 111;
constexpr int kAnswerYes = 6;
constexpr int kIncrementParam = 21;

int Station()
{
    return SystemData().CurrentStation;
}

// Gives 0 without a configured station, which matches no drive link and no read-back series.
int Series()
{
    const std::optional<RunStation> s = CurrentRunStation();
    return s ? s->Series : 0;
}

QString Trimmed(const GridModel& grid, int col, int row)
{
    // For a row outside the grid CellText leaves `text` alone, so the result is empty.
    QString text;
    (void)CellText(&grid, col, row, text);
    return text.trimmed();
}

// The row's unit cell takes the increment and unit the drive handed out; `fillEmpty`
// false leaves an empty cell empty. A step and the user list are read and written
// without them, so their cells keep their texts.
void ShowUnitTexts(GridModel& grid, int row, int paramNo, const ParamTexts& texts, bool fillEmpty)
{
    const TransferClass kind = TransferClassOf(paramNo);
    if (kind == TransferClass::UserGroup || kind == TransferClass::ProgramStep) {
        return;
    }
    const QString unit = (texts.increment + texts.unit).trimmed();
    const QString shown = Trimmed(grid, 3, row);
    if (shown != unit && (fillEmpty || !shown.isEmpty())) {
        SetCell(&grid, 3, row, unit);
    }
}

// The value to write: a button cell's parameter has it in the PC copy, an edit cell
// holds it; false when the cell is empty ("There was no write data") or its value
// is not taken.
bool ValueToWrite(int paramNo, int row, GridModel& grid, float& value)
{
    if (IsSpecialParam(paramNo)) {
        // The updated value is fetched through the last argument; `present` is only there to
        // satisfy the call. True is returned whatever the lookup found, since RunSingleWrite
        // reports missing data when WriteSpecialParam answers kNothingPending.
        float present = kNoValue;
        (void)GetStationParam(Station(), paramNo, present, &value);
        return true;
    }
    QString text;
    if (!CellText(&grid, 6, row, text) || text.trimmed().isEmpty()) {
        ShowMessage(kNoWriteData);
        return false;
    }
    if (!ValidateUpdatedValue(grid, paramNo, text)) {
        return false;
    }
    value = static_cast<float>(LeadingNumber(text));
    return true;
}

// The calibration value as the drive holds it after the write: the text shown, and
// the PC copy (no value when the read failed).
void ReadAdjustBack(TransferLink& link, int paramNo, QString& text)
{
    AdjustTexts back;
    // When this read fails, `text` keeps what the caller had, so the row still shows a value
    // although the PC copy holds none.
    if (link.ReadAdjust(Station(), paramNo, back) == 0) {
        text = back.offsetGain;
        (void)SetStationParam(Station(), paramNo, static_cast<float>(LeadingNumber(back.offsetGain)), kNoValue,
                              LeadingNumber(back.analog), kNoExtraValue);
    } else {
        (void)SetStationParam(Station(), paramNo, kNoValue, kNoValue, kNoExtraValue, kNoExtraValue);
    }
}

}  // namespace

void RunSingleRead(TransferLink& link, int paramNo, int row, ListWindow& window, GridModel& grid)
{
    ParamTexts texts;
    const std::int64_t status = ReadSpecialParam(link, paramNo, texts);
    // Tested before the general check so that this result is not shown as a communication error.
    if (status == kNothingTransferred) {
        return;
    }
    if (status != 0) {
        // The present value is blanked so that an old reading is not taken for the drive's current
        // one.
        SetCell(&grid, 5, row, QString());
        ShowCommError(Station(), static_cast<std::uint32_t>(status));
        return;
    }
    ShowUnitTexts(grid, row, paramNo, texts, true);
    // An unchanged value ends here, so for Pr.21 the increment check and the Block Read question
    // are skipped as well.
    if (texts.value == Trimmed(grid, 5, row)) {
        ShowMessage(kReadDone);
        return;
    }
    SetCell(&grid, 5, row, texts.value);
    // On series 85 and 170 a changed Pr.21 gets just the completion message; on others the
    // question takes that message's place.
    if (paramNo == kIncrementParam && !ReadsBackAfterWrite(Series())) {
        (void)CheckAccDecIncrement(window);
        if (ShowMessage(kIncrementQuestion, window.Caption()) == kAnswerYes) {
            BlockReadList(window);
        }
        return;
    }
    ShowMessage(kReadDone);
}

bool WritesClearList(int paramNo, GroupList& list, bool& readBack)
{
    const int p = StationIndex();
    if (TransferClassOf(paramNo) != TransferClass::UserGroup || p < 0) {
        return false;
    }
    float present = kNoValue;
    float updated = kNoValue;
    (void)GetStationParam(Station(), paramNo, present, &updated);
    // Without an updated value there is no list waiting to be written, and `list` and `readBack`
    // stay untouched.
    if (updated == kNoValue) {
        return false;
    }
    list = SystemData().StationParams[static_cast<std::size_t>(p)].UserInitUpdated;
    readBack = ReadsBackAfterWrite(Series());
    return true;
}

void RunSingleWrite(TransferLink& link, int paramNo, int row, ListWindow& window, GridModel& grid)
{
    float value = kNoValue;
    if (!ValueToWrite(paramNo, row, grid, value)) {
        return;
    }
    ParamTexts texts;
    const std::int64_t status = WriteSpecialParam(link, paramNo, value, texts);
    // The special results must be sorted out before the cast to 32 bits below, which is meant for
    // drive statuses alone.
    if (status == kNothingPending) {
        ShowMessage(kNoWriteData);
        return;
    }
    if (status == kStepOutOfRange) {
        ShowMessage(kStepNotSent, QString::number(paramNo));
        return;
    }
    if (status == kNothingTransferred) {
        return;
    }
    if (status != 0) {
        ShowCommError(Station(), static_cast<std::uint32_t>(status));
        return;
    }
    ShowUnitTexts(grid, row, paramNo, texts, false);
    // Text starts as what the write returned and may be replaced by the read-backs below, so these
    // have to come before the cell is set.
    SingleWrite write{link, window, grid, paramNo, row, Series(), texts.value, value};
    if (ReadsBackAfterWrite(write.Series)) {
        ParamTexts back;
        // A failed read-back is not reported; the text from the write then stands.
        if (ReadSpecialParam(link, paramNo, back) == 0) {
            write.Text = back.value;
        }
    }
    // Calibration values are read back on every series, and where the block above also ran, a
    // successful read here replaces its text.
    if (TransferClassOf(paramNo) == TransferClass::Adjustment) {
        ReadAdjustBack(link, paramNo, write.Text);
    }
    QString shown;
    if (!CellText(&grid, 5, row, shown) || shown.isEmpty() || shown.trimmed() != write.Text) {
        SetCell(&grid, 5, row, write.Text);
    }
    ClearUpdatedCell(&grid, row);
    ShowSentValue(window, grid, row);
    // Must come last: it can replace or empty column 5 again, for example for a program step,
    // which setting the cell afterwards would undo.
    FinishSingleWrite(write);
}
