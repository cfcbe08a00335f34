#include "app/transfer/SingleWriteFollowUp.h"

#include "app/core/MessageCatalogue.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/VbNumbers.h"
#include "app/params/AccDecIncrement.h"
#include "app/params/BlockTransfer.h"
#include "app/params/ListWindow.h"
#include "app/params/StationParamAccess.h"
#include "app/transfer/RunStation.h"
#include "app/transfer/TransferLink.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kWriteDone = 103;
constexpr int kIncrementQuestion = 106;
constexpr int kAnswerYes = 6;

enum class Follow {
    Store,           // the written text becomes the present value
    Nothing,         // the write already stored it
    LinkWritten,     // the linked row shows the written text
    LinkAdjust,      // the linked calibration value is read from the drive
    LinkParameter,   // the linked parameter is read from the drive
    ReadBack,        // the parameter itself is read again
    ClearPresent,    // a programmed-operation step: the row shows no value
    IncrementAsked,  // Pr.21: the time increments follow it, a Block Read is offered
};

struct FollowRule {
    int first;
    int last;
    std::array<int, 3> series;  // {0, 0, 0}: any series
    Follow follow;
    int linked;
};

constexpr std::array<int, 3> kAny = {0, 0, 0};
constexpr std::array<int, 3> kReadBackSeries = {85, 170, 170};

// The first rule of the written parameter and the series applies; the drive's own
// links (DriveLinkOf) come before these.
constexpr std::array<FollowRule, 10> kRules = {{
    {1, 1, kAny, Follow::LinkWritten, 18},
    {18, 18, kAny, Follow::LinkWritten, 1},
    {21, 21, kReadBackSeries, Follow::Nothing, 0},
    {21, 21, kAny, Follow::IncrementAsked, 0},
    {38, 39, kAny, Follow::Nothing, 0},
    {125, 126, kAny, Follow::Nothing, 0},
    {903, 903, kAny, Follow::Nothing, 0},
    {905, 905, kAny, Follow::Nothing, 0},
    {173, 176, kAny, Follow::ReadBack, 0},
    {201, 230, kAny, Follow::ClearPresent, 0},
}};

bool Applies(const FollowRule& rule, int paramNo, int series)
{
    if (paramNo < rule.first || paramNo > rule.last) {
        return false;
    }
    return rule.series == kAny || std::find(rule.series.begin(), rule.series.end(), series) != rule.series.end();
}

FollowRule RuleOf(int paramNo, int series)
{
    if (const DriveLink* link = DriveLinkOf(paramNo, series)) {
        return {paramNo, paramNo, kAny, link->FromAdjust ? Follow::LinkAdjust : Follow::LinkParameter, link->Linked};
    }
    const auto found =
        std::find_if(kRules.begin(), kRules.end(), [&](const FollowRule& r) { return Applies(r, paramNo, series); });
    return found != kRules.end() ? *found : FollowRule{0, 0, kAny, Follow::Store, 0};
}

int Station()
{
    return SystemData().CurrentStation;
}

// The linked calibration value from the drive; false when the read failed.
bool ReadLinkedAdjust(SingleWrite& w, int linked)
{
    AdjustTexts texts;
    if (w.Link.ReadAdjust(Station(), linked, texts) != 0) {
        return false;
    }
    w.Text = texts.offsetGain;
    (void)SetStationParam(Station(), linked, static_cast<float>(LeadingNumber(texts.offsetGain)), std::nullopt,
                          LeadingNumber(texts.analog));
    return true;
}

// The linked parameter from the drive; false when the read failed.
bool ReadLinkedParameter(SingleWrite& w, int linked)
{
    float value = kNoValue;
    ParamTexts texts;
    if (w.Link.ReadParameter(Station(), linked, value, texts) != 0) {
        return false;
    }
    w.Text = texts.value;
    (void)SetStationParam(Station(), linked, value);
    return true;
}

void ReadBack(SingleWrite& w)
{
    float value = kNoValue;
    ParamTexts texts;
    if (w.Link.ReadParameter(Station(), w.ParamNo, value, texts) == 0) {
        w.Text = texts.value;
    } else {
        value = kNoValue;
    }
    (void)SetStationParam(Station(), w.ParamNo, value);
    SetCell(&w.Grid, 5, w.Row, w.Text);
}

}  // namespace

void FinishSingleWrite(SingleWrite& w)
{
    const FollowRule rule = RuleOf(w.ParamNo, w.Series);
    switch (rule.follow) {
    case Follow::Store:
        (void)SetStationParam(Station(), w.ParamNo, static_cast<float>(LeadingNumber(w.Text)), kNoValue);
        break;
    case Follow::Nothing:
        break;
    case Follow::LinkWritten:
        RefreshLinkedRow(&w.Grid, Station(), rule.linked, w.Text);
        break;
    case Follow::LinkAdjust:
    case Follow::LinkParameter: {
        const bool read =
            rule.follow == Follow::LinkAdjust ? ReadLinkedAdjust(w, rule.linked) : ReadLinkedParameter(w, rule.linked);
        if (!read) {
            return;
        }
        RefreshLinkedRow(&w.Grid, Station(), rule.linked, w.Text);
        break;
    }
    case Follow::ReadBack:
        ReadBack(w);
        break;
    case Follow::ClearPresent:
        SetCell(&w.Grid, 5, w.Row, QString());
        break;
    case Follow::IncrementAsked:
        (void)CheckAccDecIncrement(w.Window, static_cast<float>(LeadingNumber(w.Text)));
        if (ShowMessage(kIncrementQuestion, w.Window.Caption()) == kAnswerYes) {
            BlockReadList(w.Window);
        }
        return;
    }
    ShowMessage(kWriteDone);
}
