#include "app/transfer/special/MeterCalibration.h"

#include "app/core/MessageCatalogue.h"
#include "app/core/ModelFiles.h"
#include "app/core/MonitorLookups.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/ResultCodes.h"
#include "app/link/VbNumbers.h"
#include "app/params/StationParamAccess.h"
#include "app/transfer/special/MeterLink.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kFinishedWriting = 103;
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

}  // namespace

MeterTexts MeterTextsFor(int paramNo, int series)
{
    const bool da = series == kSeriesDa;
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
    const int selector = paramNo == 900 || series == 85 || series == 170 ? 54 : 158;
    float present = 0.0f;
    if (!GetStationParam(SystemData().CurrentStation, selector, present)) {
        return {};
    }
    int item = 1;
    if (present != kNoValue) {
        const bool fromOne = series == 85 || series == 170 || series == 191;
        item = static_cast<int>(present + (fromOne ? 1.0f : 0.0f));
    }
    return {std::max(GetMonitorItemCode(item, 255, series), 0), GetMonitorItemName(item, 255, series)};
}

MeterCalibration::MeterCalibration(MeterLink& link, int paramNo) : link_(link), paramNo_(paramNo)
{
}

MeterCalibration::Selected MeterCalibration::Select(QString& text)
{
    if (!IsNumeric(text)) {
        return Selected::NotANumber;
    }
    const double number = LeadingNumber(text.trimmed());
    text = QString::number(number, 'f', 2);
    const std::uint32_t written = link_.WriteFrequency(static_cast<float>(number));
    if (written != kResultOk) {
        Report(written);
    }
    std::int32_t value = 0;
    std::int16_t limit = 0;
    const std::uint32_t r = link_.ReadFmAm(paramNo_, value, limit);
    if (r != kResultOk) {
        Report(r);
        return Selected::Failed;
    }
    calibValue_ = value;
    limitFlag_ = limit;
    loaded_ = true;
    return Selected::Loaded;
}

void MeterCalibration::Run(bool reverse)
{
    if (!loaded_) {
        return;
    }
    stopDue_ = true;
    const std::uint32_t r = link_.SendRunCommand(reverse ? kRunReverse : kRunForward);
    if (r != kResultOk) {
        Report(r);
        return;
    }
    driveRunning_ = -1;
    direction_ = reverse ? 2 : 1;
}

bool MeterCalibration::ReadLimit()
{
    std::int32_t ignored = 0;
    std::int16_t limit = 0;
    const std::uint32_t r = link_.ReadFmAm(paramNo_, ignored, limit);
    if (r != kResultOk) {
        Report(r);
        return false;
    }
    limitFlag_ = limit;
    return true;
}

void MeterCalibration::NextStep()
{
    spinStep_ = std::min(spinStep_ * 2, kMaxStep);
}

void MeterCalibration::WriteStep()
{
    const std::uint32_t r = link_.WriteFmAm(paramNo_, kKindStep, calibValue_);
    if (r != kResultOk) {
        Report(r);
    }
}

void MeterCalibration::StepUp()
{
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
    calibValue_ = std::max(calibValue_ - spinStep_, 0);
    WriteStep();
}

bool MeterCalibration::ReadMonitor(int code, QString& text, QString& unit)
{
    return link_.ReadMonitor(code, text, unit) == kResultOk;
}

bool MeterCalibration::StopIfDue()
{
    if (!stopDue_) {
        return true;
    }
    const std::uint32_t r = link_.SendRunCommand(kRunStop);
    if (r != kResultOk) {
        driveRunning_ = -1;
        Report(r);
        return false;
    }
    driveRunning_ = 0;
    direction_ = 0;
    stopDue_ = false;
    return true;
}

bool MeterCalibration::Finish()
{
    const std::uint32_t r = link_.WriteFmAm(paramNo_, kKindStore, calibValue_);
    if (r != kResultOk) {
        Report(r);
    } else {
        float present = 0.0f;
        float updated = 0.0f;
        if (GetStationParam(SystemData().CurrentStation, paramNo_, present, &updated)) {
            SetStationParam(SystemData().CurrentStation, paramNo_, static_cast<float>(calibValue_));
        }
        ShowMessage(kFinishedWriting);
    }
    return StopIfDue();
}

bool MeterCalibration::Cancel()
{
    return StopIfDue();
}
