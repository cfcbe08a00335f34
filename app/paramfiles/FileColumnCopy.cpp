/*
 * Copies one side of a list file's rows into the parameters a list window shows. CopyFileColumn
 * settles the overwrite question, builds a CopyTarget and picks the walk by the window's kind:
 * AllList merges two sorted lists, while Listed asks a callback which definitions have a row and
 * searches the file for each. Both walks hand a match to ColumnCopy::Copy, which stores it
 * according to its Kind. Both call Pump after each step and stop once it fails, since the
 * station's data may then be gone.
 */
#include "app/paramfiles/FileColumnCopy.h"

#include "app/core/MessageCatalogue.h"
#include "app/paramfiles/CopyTarget.h"
#include "app/paramfiles/ListFileFormat.h"
#include "app/params/ListGridLook.h"
#include "app/params/ListWindow.h"
#include "app/params/ParamClasses.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"
#include "grid/GridModel.h"
#include "modelfile/CommaItems.h"

namespace {

constexpr int kOverwriteQuestion = 110;
constexpr int kAnswerYes = 6;

enum class Kind { UserGroup, Step, Calibration, Unlisted, Single };

// Numbers 900 and 901, if the calibration test has not claimed them, are single values in the all
// list only. In other lists they become Unlisted, for which Copy stores nothing.
Kind KindOf(int p, bool allList)
{
    if (p == 199) {
        return Kind::UserGroup;
    }
    if (IsProgramStepParam(p)) {
        return Kind::Step;
    }
    if (IsFileCalibrationParam(p)) {
        return Kind::Calibration;
    }
    if ((p == 900 || p == 901) && !allList) {
        return Kind::Unlisted;
    }
    return Kind::Single;
}

// Cells holding only spaces count as empty, so they do not bring up the overwrite question.
bool UpdatedColumnHolds(const GridModel& grid)
{
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        if (!grid.Text(kUpdatedColumn, r).trimmed().isEmpty()) {
            return true;
        }
    }
    return false;
}

// The copy of one file column: the file's rows and the column taken.
class ColumnCopy {
public:
    ColumnCopy(CopyTarget& target, const StationData& file, int column, bool oldLayout)
        : t_(target), file_(file), c_(column), old_(oldLayout)
    {
    }

    void AllList();
    void Listed(const std::function<bool(int def, int& row)>& listed);

private:
    [[nodiscard]] float Single(int j) const
    {
        const ParamValue& v = file_.Values[static_cast<std::size_t>(j)];
        return c_ == 0 ? v.Present : v.Updated;
    }
    // Setting k (2 to 8) of file row j on the chosen side.
    [[nodiscard]] float Setting(int j, int k) const
    {
        if (j >= static_cast<int>(file_.ExtraValues.size())) {
            return kNoValue;
        }
        // Present and updated values alternate from setting 2 on: setting 2 is at 0 and 1, setting
        // 3 at 2 and 3, and setting 8 updated at 2 * 8 - 4 + 1 = 13.
        return file_.ExtraValues[static_cast<std::size_t>(j)].Value[static_cast<std::size_t>(2 * k - 4 + c_)];
    }
    // Searches from the start and needs no order in the file; of rows with the same number the
    // first one counts.
    [[nodiscard]] int Find(int p) const
    {
        for (int j = 0; j < static_cast<int>(file_.Values.size()); ++j) {
            if (file_.Values[static_cast<std::size_t>(j)].ParamNo == p) {
                return j;
            }
        }
        return -1;
    }
    // The file's step of file row j; a value that does not fit keeps the target's field.
    [[nodiscard]] ProgramStep Step(int p, int j);
    // Copies parameter p (first record i) from file row j into row r; the value stored.
    float Copy(int p, int i, int j, int r, bool allList);

    CopyTarget& t_;
    // Held by reference, so the file buffer must not be refilled while the copy runs.
    const StationData& file_;
    int c_;
    bool old_;
};

ProgramStep ColumnCopy::Step(int p, int j)
{
    // Starts from the step the station already has, so a field that cannot be converted keeps its
    // value. Needs a step number for p and station data that is present, which the loops check
    // through ValueCount.
    ProgramStep step = t_.Data()->ProgramUpdated[static_cast<std::size_t>(p - 201)];
    const float direction = Setting(j, 2);
    // A blank direction means no step, stored as 255, which SetStep shows as an empty cell.
    if (direction == kNoValue) {
        step.Direction = 255;
    } else if (const std::optional<std::uint8_t> d = ToByte(direction)) {
        step.Direction = *d;
    }
    step.Frequency = Setting(j, 3);
    if (const std::optional<std::int16_t> v = ToInteger(Setting(j, 4))) {
        step.TimeInt = *v;
    }
    if (const std::optional<std::int16_t> v = ToInteger(Setting(j, 5))) {
        step.TimeDec = *v;
    }
    return step;
}

// The result matters to Listed, which clears the record and its cell on kNoValue. Steps return
// kNoValue even when their settings were stored, because their data does not lie in the updated
// value.
float ColumnCopy::Copy(int p, int i, int j, int r, bool allList)
{
    switch (KindOf(p, allList)) {
    case Kind::Single: {
        t_.Taken();
        const float v = Single(j);
        t_.SetUpdated(i, v, r);
        return v;
    }
    case Kind::Calibration: {
        t_.Taken();
        const float v = Single(j);
        // Calibration parameters carry a pair of values, stored without writing the updated cell.
        t_.SetUpdatedOnly(i, v);
        t_.SetSecond(i, Setting(j, 2));
        return v;
    }
    case Kind::Step:
        // The further settings are not taken from an old-layout file, so the station's step stays
        // as it is.
        if (!old_) {
            t_.SetStep(p, Step(p, j), r);
        }
        break;
    case Kind::UserGroup:
    case Kind::Unlisted:
        break;
    }
    return kNoValue;
}

// Needs both lists in ascending order. With 1, 2, 4 in the window and 1, 3, 4 in the file, 1 is
// copied, 2 is cleared because the file is already at 3, 3 is skipped as unknown to the window,
// and 4 is copied.
void ColumnCopy::AllList()
{
    const std::span<const ParamDef> defs = t_.Defs();
    const int m = static_cast<int>(file_.Values.size());
    int i = 0;
    int j = 0;
    int r = 0;
    while (i < t_.ValueCount()) {
        const int p = t_.Data()->Values[static_cast<std::size_t>(i)].ParamNo;
        const Kind kind = KindOf(p, true);
        const int records = RecordsAt(defs, i);
        if (j >= m || p < file_.Values[static_cast<std::size_t>(j)].ParamNo) {
            // Rows count parameters while i counts records, so a parameter with several records
            // moves r by one and i by all of them.
            ++r;
            if (kind == Kind::Single) {
                t_.SetUpdated(i, kNoValue, r);
            } else if (j >= m || kind == Kind::Calibration) {
                t_.SetUpdatedOnly(i, kNoValue);
            }
            i += records;
        } else if (file_.Values[static_cast<std::size_t>(j)].ParamNo == p) {
            t_.Taken();
            ++r;
            (void)Copy(p, i, j, r, true);
            i += records;
            ++j;
        } else {
            // The file's number is below p, so the window has no such parameter. A repeated file
            // row also ends here, as i has already passed its number.
            ++j;
        }
        if (!t_.Pump()) {
            return;
        }
    }
}

// The callback is asked once per parameter, in definition order, and sets the row when it answers
// true. The callbacks below keep a position between calls, so calling them twice or out of order
// would shift the rows.
void ColumnCopy::Listed(const std::function<bool(int def, int& row)>& listed)
{
    const std::span<const ParamDef> defs = t_.Defs();
    int row = 0;
    for (int i = 0; i < static_cast<int>(defs.size()) && i < t_.ValueCount();) {
        const int p = defs[static_cast<std::size_t>(i)].ParamNo;
        if (listed(i, row)) {
            const int j = Find(p);
            const float v = j >= 0 ? Copy(p, i, j, row, false) : kNoValue;
            // Covers a parameter the file lacks as well as one whose field is blank; either way
            // the old updated value must not remain.
            if (v == kNoValue) {
                t_.SetUpdated(i, kNoValue, row);
            }
        }
        i += RecordsAt(defs, i);
        if (!t_.Pump()) {
            return;
        }
    }
}

}  // namespace

ColumnCopyResult CopyFileColumn(ListWindow& window, int station, const StationData& file, int column, bool oldLayout,
                                const std::function<bool()>& alive)
{
    // An empty column skips the question. It is asked before anything is stored, so declining
    // changes nothing.
    if (UpdatedColumnHolds(window.Grid()) && ShowMessage(kOverwriteQuestion) != kAnswerYes) {
        return {};
    }
    CopyTarget target(window, station, alive);
    // A station without data counts as copied with nothing taken, which leaves Copied false for a
    // declined question alone.
    if (target.Data() == nullptr) {
        return {true, 0, true};
    }
    ColumnCopy copy(target, file, column, oldLayout);
    const std::span<const ParamDef> defs = target.Defs();
    switch (window.Kind()) {
    case ListKind::All:
        copy.AllList();
        target.ShowActiveRow();
        break;
    case ListKind::Functional: {
        // Tab 0 tests bit 1 and tab 3 tests bit 8. Read once before the loop, so switching tabs
        // while events run does not change which parameters are copied.
        const int bit = 1 << CurrentTab(window);
        copy.Listed([&](int i, int& row) {
            if ((defs[static_cast<std::size_t>(i)].FunctionMask & bit) == 0) {
                return false;
            }
            ++row;
            return true;
        });
        target.ShowActiveRow();
        break;
    }
    case ListKind::Individual1:
    case ListKind::Individual2: {
        // Copied out of the station's record, so the callback does not depend on that record while
        // events run.
        const auto list =
            window.Kind() == ListKind::Individual1 ? target.Data()->Kobetu1 : target.Data()->Kobetu2;
        std::size_t k = 0;
        copy.Listed([&](int i, int& row) {
            // k moves on only at a match, so the list must follow the order of the definitions; an
            // entry that is never met holds back those after it.
            if (k >= list.size() || defs[static_cast<std::size_t>(i)].ParamNo != list[k]) {
                return false;
            }
            row = static_cast<int>(++k);
            return true;
        });
        break;
    }
    case ListKind::BasicSettings2: {
        const std::vector<AutoCalcParam> list = Params().AutoCalcParams;
        std::size_t k = 0;
        copy.Listed([&](int i, int& row) {
            if (k >= list.size() || defs[static_cast<std::size_t>(i)].ParamNo != list[k].ParamNo) {
                return false;
            }
            // Entry 0 gives row 1, as grid rows count from 1.
            row = static_cast<int>(++k);
            return true;
        });
        break;
    }
    // Other kinds of window take nothing, yet the result still says copied.
    default:
        break;
    }
    return {true, target.OutOfRange(), target.Alive()};
}
