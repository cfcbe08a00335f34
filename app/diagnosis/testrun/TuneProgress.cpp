#include "app/diagnosis/testrun/TuneProgress.h"

#include "app/core/MessageCatalogue.h"
#include "app/link/DriveRuns.h"
#include "app/link/PeriodicReads.h"
#include "app/link/ResultCodes.h"
#include "app/link/ResultTexts.h"
#include "app/link/RunStopTexts.h"
#include "app/params/StationParamAccess.h"

namespace {

constexpr int kTextActive = 4111;
constexpr int kTextFinished = 4112;
constexpr int kPr96 = 96;

}  // namespace

TuneProgress::TuneProgress(std::shared_ptr<TestRunLink> link, int station, std::shared_ptr<RunStop> stop)
    : link_(std::move(link)), station_(station), stop_(std::move(stop))
{
}

void TuneProgress::Store(std::int16_t status)
{
    pr96_ = QString::number(status);
    (void)SetStationParam(station_, kPr96, status);
}

std::uint32_t TuneProgress::ReadStatus(std::int16_t& status)
{
    return PeriodicReads().Read(station_, [&] { return link_->ReadAutoTuneStatus(station_, status); });
}

bool TuneProgress::Take(std::uint32_t result, std::int16_t status)
{
    if (result != kResultOk) {
        pr96_ = CommErrMsg(result);
        pr96Age_.Clear();
        return false;
    }
    Store(status);
    pr96Age_.Stamp();
    return true;
}

void TuneProgress::ShowStage(std::int16_t status)
{
    switch (status) {
    case 1:
    case 101:
        stage_ = 0;
        stages_[0] = Stage::Green;
        break;
    case 2:
    case 102:
        stage_ = 1;
        stages_[1] = Stage::Green;
        break;
    case 3:
    case 103:
        stages_[2] = Stage::Green;
        break;
    default:
        break;
    }
}

void TuneProgress::Tick()
{
    if (closing_) {
        return;
    }
    // A retry took the refused Stop: the station answered it, so this read asks it at
    // once and the box closes showing the status the drive reports.
    const bool taken = stopping_ && !stop_->Outstanding();
    std::int16_t status = 0;
    const std::uint32_t result = ReadStatus(status);
    if (result == kResultDeferred) {
        // The next tick reads it; nothing changes meanwhile.
        return;
    }
    const bool read = Take(result, status);
    if (stopping_) {
        // After the Stop the panels follow what the drive reports, the motor still
        // running while the stop is refused.
        if (read) {
            ShowStage(status);
        }
        closing_ = taken;
        animating_ = !taken;
        return;
    }
    if (!read) {
        return;
    }
    ShowStage(status);
    switch (status) {
    case 2:
    case 102:
        label_ = kTextActive;
        break;
    case 3:
    case 103:
        finished_ = true;
        label_ = kTextFinished;
        animating_ = false;
        break;
    case 9:
    case 91:
    case 92:
    case 93:
        stages_[static_cast<std::size_t>(stage_)] = Stage::Red;
        [[fallthrough]];
    case 8:
        endStatus_ = status;
        animating_ = false;
        closing_ = true;
        (void)stop_->Send();
        break;
    default:
        break;
    }
}

void TuneProgress::Button()
{
    stopping_ = true;
    if (stop_->Send() != kResultOk) {
        return;
    }
    animating_ = false;
    // The read after the Stop is the user's: it keeps every attempt.
    std::int16_t status = 0;
    const std::uint32_t result = link_->ReadAutoTuneStatus(station_, status);
    (void)Take(result, status);
    closing_ = true;
}

void TuneProgress::Close()
{
    animating_ = false;
    closing_ = true;
    (void)stop_->Send();
}

QString TuneProgress::RefusalText() const
{
    return StopRefusedText(station_, DriveRuns().RefusalOn(station_));
}

void TuneProgress::ShowEndMessage() const
{
    if (endStatus_ != 0) {
        ShowSystemMessage(endStatus_, QString::number(endStatus_));
    }
}
