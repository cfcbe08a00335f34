#include "app/link/TickBudget.h"

#include <algorithm>

bool TickBudget::Long(std::uint32_t expected, std::uint32_t budget)
{
    return expected > std::max(budget / 4, kQuickRead);
}

bool TickBudget::Grant(Reader reader, int station, std::uint32_t expected, std::uint32_t budget, std::uint32_t now,
                       const Ticking& ticking, Urgency urgency, bool probe)
{
    DropStale(now);
    const std::uint32_t room = open_ ? Room(budget_) : Room(budget);
    if (!Long(expected, budget)) {
        // After a station was newly found silent the quick reads rest too, but no longer
        // than that stretch held. While a long read is due they leave it its room in the
        // stretch.
        const bool rests = restsAll_ && now - restFrom_ < quickRest_;
        const std::uint32_t limit = LongDue(now) ? room : budget;
        // A read expected quick may find its station newly silent and take the whole
        // budget: none starts once the stretch held the program half of it.
        const bool fits = !open_ || (spent_ + expected <= limit && spent_ <= budget_ / 2);
        if (rests || !fits || !QuickTurn(reader, now, ticking)) {
            return false;
        }
        Opened(budget, true);
        return true;
    }
    auto place = std::find_if(line_.begin(), line_.end(),
                              [&](const Place& p) { return p.Who == reader && p.Station == station; });
    if (place == line_.end()) {
        line_.push_back({reader, station, ticking, now, now, probe});
        place = std::prev(line_.end());
    }
    place->Asked = now;
    place->Probe = probe;
    place->StillTicking = ticking;
    const bool roomLeft = !open_ || spent_ <= room;
    // The motor the program drives goes first, after its own short rest, but not before
    // the head of the line once its reader came for it after the rest.
    if (urgency != Urgency::Normal) {
        const Place* head = Head(now);
        const bool headWaits = LongDue(now) && head->Station != station &&
                               static_cast<std::int32_t>(head->Asked - (restFrom_ + rest_)) >= 0;
        if (Resting(now, urgency) || !roomLeft || headWaits) {
            return false;
        }
        line_.erase(place);
        Opened(budget, false);
        grantedUrgent_ = true;
        return true;
    }
    if (Resting(now, urgency)) {
        return false;
    }
    Place* head = Head(now);
    // The head's grace runs from the first long read asked after the rest that found it
    // at the head.
    const std::uint32_t restEnd = restFrom_ + rest_;
    if (head->Station != headStation_ || restEnd != headRestEnd_) {
        headStation_ = head->Station;
        headRestEnd_ = restEnd;
        headDue_ = now;
    }
    // The head goes to its own reader within its grace, then to any reader of its
    // station; a head whose station no reader came for goes to the back.
    const bool graceOver = now - headDue_ >= kHeadGrace;
    if (head->Station != station && graceOver) {
        const auto late = line_.begin() + (head - line_.data());
        // It is a probe again when its reader comes for it, and waits afresh.
        late->Probe = false;
        late->Since = now;
        std::rotate(late, std::next(late), line_.end());
        headStation_ = -1;
        return false;
    }
    if (head->Station != station || (head != &*place && !graceOver) || !roomLeft) {
        return false;
    }
    // The other readers' places of the station go behind the other stations' and wait
    // afresh, so the slow stations take turns.
    line_.erase(place);
    for (Place& p : line_) {
        p.Since = p.Station == station ? now : p.Since;
    }
    std::stable_partition(line_.begin(), line_.end(), [station](const Place& p) { return p.Station != station; });
    headStation_ = -1;
    Opened(budget, false);
    return true;
}

bool TickBudget::QuickTurn(Reader reader, std::uint32_t now, const Ticking& ticking)
{
    std::erase_if(quickLine_, [now](const QuickWaiter& w) {
        return (w.StillTicking && !w.StillTicking()) || now - w.Asked >= kLineHold;
    });
    const auto waiter =
        std::find_if(quickLine_.begin(), quickLine_.end(), [reader](const QuickWaiter& w) { return w.Who == reader; });
    if (waiter != quickLine_.end()) {
        waiter->Asked = now;
    }
    const bool first = quickLine_.empty() || waiter == quickLine_.begin() || reader == quickHolder_;
    if (first && QuickTime(now)) {
        if (waiter != quickLine_.end()) {
            quickLine_.erase(waiter);
        }
        quickHolder_ = reader;
        return true;
    }
    if (waiter == quickLine_.end()) {
        quickLine_.push_back({reader, ticking, now});
    }
    return false;
}

void TickBudget::Opened(std::uint32_t budget, bool quick)
{
    if (!open_) {
        budget_ = budget;
    }
    open_ = true;
    grantedQuick_ = quick;
    grantedUrgent_ = false;
}

TickBudget::Place* TickBudget::Head(std::uint32_t now)
{
    if (line_.empty()) {
        return nullptr;
    }
    // The probes of a silent station go first, so that its box comes in bounded time; a
    // slow station's place that waited kProbesAhead goes before them, so that no probe
    // holds it out for good.
    const auto probe = std::find_if(line_.begin(), line_.end(), [](const Place& p) { return p.Probe; });
    const auto slow = std::find_if(line_.begin(), line_.end(), [](const Place& p) { return !p.Probe; });
    if (probe != line_.end() && (slow == line_.end() || now - slow->Since < kProbesAhead)) {
        return &*probe;
    }
    return &*slow;
}

void TickBudget::Served(Reader reader, int station)
{
    std::erase_if(line_, [&](const Place& p) { return p.Who == reader && p.Station == station; });
}

bool TickBudget::QuickTime(std::uint32_t now)
{
    const bool slowStations = (held_ > 0 && now - restFrom_ < rest_ + kShareSeconds * 1000) ||
                              (urgentHeld_ > 0 && now - urgentFrom_ < kShareSeconds * 1000);
    if (!slowStations) {
        quickTime_ = kQuickBurst * 100;
    } else {
        // Counted in hundredths of a ms, so that no part of a ms earned is lost however
        // often the reads ask.
        const std::int64_t earned = static_cast<std::int64_t>(now - quickTimeAt_) * kMostQuickShare;
        quickTime_ = std::min<std::int64_t>(quickTime_ + earned, kQuickBurst * 100);
    }
    quickTimeAt_ = now;
    return quickTime_ > 0;
}

void TickBudget::Spend(std::uint32_t ms, std::uint32_t now)
{
    spent_ += ms;
    const bool isLong = Long(ms, budget_);
    if (!isLong) {
        quickTime_ -= static_cast<std::int64_t>(ms) * 100;
    }
    waitedUrgent_ = waitedUrgent_ || (isLong && grantedUrgent_);
    waitedLong_ = waitedLong_ || (isLong && !grantedUrgent_);
    foundSilent_ = foundSilent_ || (grantedQuick_ && ms >= budget_);
    lastEnd_ = now;
    if (!isLong) {
        QuickSecond& second = quick_[(now / 1000) % quick_.size()];
        if (second.Second != now / 1000) {
            second = {now / 1000, 0};
        }
        second.Held += ms;
    }
}

void TickBudget::HeldOutside(std::uint32_t ms, std::uint32_t budget, std::uint32_t now)
{
    if (!open_) {
        budget_ = budget;
        open_ = true;
    }
    spent_ += ms;
    lastEnd_ = now;
}

std::uint32_t TickBudget::RestAfter(std::uint32_t held, std::uint32_t now) const
{
    const std::uint32_t quick = QuickShare(now);
    const std::uint32_t share =
        std::clamp(kHeldShare > quick ? kHeldShare - quick : 0, kLeastLongShare, kMostLongShare);
    return held * (100 - share) / share;
}

std::uint32_t TickBudget::QuickShare(std::uint32_t now) const
{
    std::uint32_t held = 0;
    for (const QuickSecond& second : quick_) {
        if (now / 1000 - second.Second < quick_.size()) {
            held += second.Held;
        }
    }
    return held * 100 / (static_cast<std::uint32_t>(quick_.size()) * 1000);
}

void TickBudget::Close()
{
    if (open_ && (waitedLong_ || waitedUrgent_)) {
        urgentHeld_ = spent_;
        urgentFrom_ = lastEnd_;
    }
    if (open_ && waitedLong_) {
        held_ = spent_;
        restFrom_ = lastEnd_;
        restsAll_ = foundSilent_;
        rest_ = RestAfter(held_, lastEnd_);
        quickRest_ = std::min(rest_, held_);
    }
    waitedLong_ = false;
    waitedUrgent_ = false;
    foundSilent_ = false;
    quickHolder_ = nullptr;
    open_ = false;
    closeArranged_ = false;
    spent_ = 0;
}

bool TickBudget::ArrangeClose()
{
    if (!open_ || closeArranged_) {
        return false;
    }
    closeArranged_ = true;
    return true;
}

bool TickBudget::Waits(Reader reader) const
{
    return std::any_of(line_.begin(), line_.end(), [reader](const Place& p) { return p.Who == reader; });
}

void TickBudget::DropStale(std::uint32_t now)
{
    std::erase_if(line_, [now](const Place& p) {
        return (p.StillTicking && !p.StillTicking()) || now - p.Asked >= kLineHold;
    });
}
