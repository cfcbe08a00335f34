#include "app/diagnosis/testrun/TuneProgress.h"

#include "app/core/MessageCatalogue.h"
#include "app/link/ResultCodes.h"
#include "app/link/ResultTexts.h"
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

void TuneProgress::Tick()
{
    if (closing_) {
        return;
    }
    if (stopping_) {
        // After the Stop only the stop counts: the box closes once a retry was taken.
        closing_ = !stop_->Outstanding();
        return;
    }
    std::int16_t status = 0;
    const std::uint32_t result = link_->ReadAutoTuneStatus(station_, status);
    if (result != kResultOk) {
        pr96_ = CommErrMsg(result);
        return;
    }
    Store(status);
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
        label_ = kTextActive;
        break;
    case 3:
    case 103:
        stages_[2] = Stage::Green;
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
    animating_ = false;
    if (stop_->Send() != kResultOk) {
        return;
    }
    std::int16_t status = 0;
    if (link_->ReadAutoTuneStatus(station_, status) == kResultOk) {
        Store(status);
    }
    closing_ = true;
}

void TuneProgress::Close()
{
    animating_ = false;
    closing_ = true;
    (void)stop_->Send();
}

void TuneProgress::ShowEndMessage() const
{
    if (endStatus_ != 0) {
        ShowSystemMessage(endStatus_, QString::number(endStatus_));
    }
}
