/*
 * Runs a meter calibration against the drive: a frequency is set and the calibration value loaded,
 * the drive may be run, the value is stepped up or down, then stored. BeginSelect must precede
 * SelectStep, and runs and steps do nothing until loaded_ is set. calibValue_ is the working value
 * that the steps change and Finish stores. Whether a stop is still owed is asked of the run
 * registry, not kept here, so Run, Finish, Cancel and Close share the same answer.
 */
#include "app/transfer/special/MeterCalibration.h"

#include "app/core/MessageCatalogue.h"
#include "app/core/ModelFiles.h"
#include "app/core/MonitorLookups.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/DriveRuns.h"
#include "app/link/ResultCodes.h"
#include "app/link/SingleAttempt.h"
#include "app/link/VbNumbers.h"
#include "app/params/StationParamAccess.h"
#include "app/transfer/special/MeterLink.h"
#include "app/transfer/special/TimerReads.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kFinishedWriting = 103;
constexpr int kTextNotStored = 4972;
constexpr int kMaxStep = 100;
constexpr int kKindStep = 0;
constexpr int kKindStore = 1;
constexpr int kSeriesDa = 37;

// Per row: Pr.900 outside series 37, Pr.901 outside, Pr.900 on 37, Pr.901 on 37.
struct MeterTextRow {
    int Caption;
    int Attention;
};
constexpr std::array<MeterTextRow, 4> kMeterRows{{{1331, 1330}, {1332, 1334}, {1372, 1371}, {1373, 1374}}};

void Report(std::uint32_t result)
{
    ShowCommError(SystemData().CurrentStation, result);
}

// The failed store's box says what the failure cost: the value is not in the drive.
void ReportNotStored(int paramNo, std::uint32_t result)
{
    (void)ShowCommErrorReport(SystemData().CurrentStation, result, LoadText(kTextNotStored).arg(paramNo), {});
}

}  // namespace

MeterTexts MeterTextsFor(int paramNo, int series)
{
    const bool da = series == kSeriesDa;
    // The index adds 2 for series 37 and 1 for Pr.901, so Pr.901 on series 37 reads row 3 with
    // caption 1373 and attention text 1374.
    const MeterTextRow& row = kMeterRows[static_cast<std::size_t>((da ? 2 : 0) + (paramNo == 901 ? 1 : 0))];
    MeterTexts texts;
    texts.Caption = row.Caption;
    texts.Attention = row.Attention;
    texts.FrequencyLabel = da ? 1370 : 1325;
    texts.Unit = da ? QStringLiteral("r/min") : QStringLiteral("Hz");
    texts.FullScale = da ? 1375 : 1336;
    texts.Checking = da ? 1376 : 1338;
    return texts;
}

MeterItem ChooseMeterItem(int paramNo, int series)
{
    // Pr.901 on series 85 reads its item from Pr.54, but on series 191 from Pr.158.
    const int selector = paramNo == 900 || series == 85 || series == 170 ? 54 : 158;
    float present = 0.0f;
    if (!GetStationParam(SystemData().CurrentStation, selector, present)) {
        return {};
    }
    int item = 1;
    // An unset selector leaves item 1. On series 85, 170 and 191 the stored number is one below
    // the item, so a stored 1 means item 2 there and item 1 elsewhere.
    if (present != kNoValue) {
        const bool fromOne = series == 85 || series == 170 || series == 191;
        item = static_cast<int>(present + (fromOne ? 1.0f : 0.0f));
    }
    return {std::max(GetMonitorItemCode(item, 255, series), 0), GetMonitorItemName(item, 255, series)};
}

MeterCalibration::MeterCalibration(std::shared_ptr<MeterLink> link, int paramNo, DriveRunRegistry& runs,
                                   PeriodicReadRule reads)
    : link_(std::move(link)), paramNo_(paramNo), runs_(runs), reads_(reads), station_(SystemData().CurrentStation)
{
}

MeterCalibration::MeterCalibration(std::shared_ptr<MeterLink> link, int paramNo)
    : MeterCalibration(std::move(link), paramNo, DriveRuns(), PeriodicReads())
{
}

// The outcome is set to Failed in advance, so a step sequence that ends early needs no further
// marking. Only the shown text is rounded: 59.999 becomes "60.00" while frequency_ keeps the
// entered number.
std::optional<MeterCalibration::Selected> MeterCalibration::BeginSelect(QString& text)
{
    if (!IsNumeric(text)) {
        return Selected::NotANumber;
    }
    const double number = LeadingNumber(text.trimmed());
    text = QString::number(number, 'f', 2);
    frequency_ = static_cast<float>(number);
    decimals_.reset();
    frequencySent_ = false;
    selected_ = Selected::Failed;
    return std::nullopt;
}

// Each call makes one request, chosen by what is already known: no decimals yet, frequency not yet
// sent, then the load. Only that last request can set Loaded.
bool MeterCalibration::SelectStep()
{
    if (!decimals_) {
        decimals_ = link_->FrequencyDecimals();
        return true;
    }
    if (!frequencySent_) {
        frequencySent_ = true;
        const std::uint32_t written = link_->WriteFrequency(frequency_, *decimals_);
        if (written != kResultOk) {
            Report(written);
        }
        // The drive did not answer: the read would wait as long for the same box.
        return written != kResultTimeout;
    }
    std::int32_t value = 0;
    std::int16_t limit = 0;
    const std::uint32_t r = link_->ReadFmAm(paramNo_, value, limit);
    if (r != kResultOk) {
        Report(r);
        return false;
    }
    calibValue_ = value;
    limitFlag_ = limit;
    loaded_ = true;
    selected_ = Selected::Loaded;
    return false;
}

void MeterCalibration::Run(bool reverse)
{
    if (!loaded_ || StopRefused()) {
        return;
    }
    // The run is recorded before the command goes out, so a stop is already owed if the drive
    // starts but its answer is lost.
    Record();
    const std::uint32_t r = link_->SendRunCommand(station_, reverse ? kRunReverse : kRunForward);
    if (r == kResultOk) {
        runTaken_ = true;
        direction_ = reverse ? 2 : 1;
        return;
    }
    // The registry's box of a refused stop tells this failure too.
    if (r == kResultTimeout && !StopIfDue(true)) {
        return;
    }
    Report(r);
}

void MeterCalibration::Record()
{
    // A second run command, such as a change of direction, joins the run still recorded instead of
    // registering another stop.
    if (StopDue()) {
        return;
    }
    runTaken_ = false;
    direction_ = 0;
    // The stop outlives the dialog when it is refused: it keeps the link.
    run_ = runs_.Register(station_, [link = link_, station = station_] {
        return link->SendRunCommand(station, kRunStop);
    });
}

bool MeterCalibration::StopDue() const
{
    // run_ keeps its number after a stop was taken, so its presence alone does not mean that the
    // drive is running.
    return run_ && runs_.Recorded(*run_);
}

bool MeterCalibration::StopRefused() const
{
    return run_ && runs_.IsRefused(*run_);
}

int MeterCalibration::DriveRunning() const
{
    // A run command that timed out leaves runTaken_ false, yet a refused stop still counts as
    // running; Direction gives 0 in that case.
    return StopDue() && (runTaken_ || StopRefused()) ? -1 : 0;
}

int MeterCalibration::Direction() const
{
    return StopDue() && runTaken_ ? direction_ : 0;
}

// Only the limit flag is taken over. The value read along with it is dropped so that it cannot
// replace the working value.
bool MeterCalibration::ReadLimit()
{
    std::int32_t ignored = 0;
    std::int16_t limit = 0;
    const std::uint32_t r = link_->ReadFmAm(paramNo_, ignored, limit);
    if (r != kResultOk) {
        Report(r);
        return false;
    }
    limitFlag_ = limit;
    return true;
}

void MeterCalibration::NextStep()
{
    // Starting from 1, the steps of a burst are 2, 4, 8, 16, 32, 64 and then 100, where doubling
    // to 128 is capped.
    spinStep_ = std::min(spinStep_ * 2, kMaxStep);
}

void MeterCalibration::WriteStep()
{
    const std::uint32_t r = link_->WriteFmAm(paramNo_, kKindStep, calibValue_);
    if (r != kResultOk) {
        Report(r);
    }
}

void MeterCalibration::StepUp()
{
    // The limit is read afresh before each step and blocks only the way up; StepDown ignores it,
    // so the value can leave the limit again.
    if (!loaded_ || !ReadLimit() || AtLimit()) {
        return;
    }
    NextStep();
    calibValue_ += spinStep_;
    WriteStep();
}

void MeterCalibration::StepDown()
{
    if (!loaded_ || !ReadLimit()) {
        return;
    }
    NextStep();
    // The value stops at 0: from 5, a step of 8 gives 0 and not -3.
    calibValue_ = std::max(calibValue_ - spinStep_, 0);
    WriteStep();
}

bool MeterCalibration::ReadMonitor(int code, QString& text, QString& unit, ReadingAge& age)
{
    const std::uint32_t r =
        reads_.Read(station_, [&] { return link_->ReadMonitor(code, text, unit); }, RunUrgency(runs_, station_));
    // A deferred read ends before the age and text handling, so the display keeps what it had.
    if (r == kResultDeferred) {
        return false;
    }
    if (r != kResultOk) {
        unit.clear();
    }
    return ShowsTimerRead(r, text, age);
}

bool MeterCalibration::StopIfDue(bool once)
{
    if (!StopDue()) {
        return true;
    }
    // The single-attempt object must live until the function returns, as it has to cover the stop
    // sent in the last line.
    std::optional<SingleAttempt> single;
    if (once) {
        single.emplace();
    }
    return runs_.Stop(*run_) == kResultOk;
}

// The result tells about the stop, not the store: a failed store still returns true when no stop
// was due or the stop was taken.
bool MeterCalibration::Finish()
{
    // The stop follows the store: to a run's station that does not answer, one
    // time-out of the store's holds it back.
    std::optional<SingleAttempt> once;
    if (runs_.Silent(station_)) {
        once.emplace();
    }
    const std::uint32_t r = link_->WriteFmAm(paramNo_, kKindStore, calibValue_);
    // The limit to one attempt is meant for the store alone and ends here, so that StopIfDue
    // decides afresh for the stop.
    once.reset();
    if (r != kResultOk) {
        // The stop goes out before the box appears, so the drive need not run on while the message
        // is read.
        const bool stopped = StopIfDue(r == kResultTimeout);
        ReportNotStored(paramNo_, r);
        return stopped;
    }
    float present = 0.0f;
    float updated = 0.0f;
    if (GetStationParam(SystemData().CurrentStation, paramNo_, present, &updated)) {
        SetStationParam(SystemData().CurrentStation, paramNo_, static_cast<float>(calibValue_));
    }
    ShowMessage(kFinishedWriting);
    return StopIfDue(false);
}

// The working value is neither stored nor put back; only an owed stop is sent.
bool MeterCalibration::Cancel()
{
    return StopIfDue(false);
}
