#include "app/link/TickBudget.h"

#include <algorithm>

bool TickBudget::Long(std::uint32_t expected, std::uint32_t budget)
{
    return expected > std::max(budget / 4, kQuickRead);
}

bool TickBudget::Grant(Reader reader, int station, std::uint32_t expected, std::uint32_t budget, std::uint32_t now,
                       const Ticking& ticking, Urgency urgency)
{
    DropStopped(now);
    const bool isLong = Long(expected, budget);
    Line& line = isLong ? longLine_ : quickLine_;
    // The head of the long line leads one stretch's long reads, when no quick read waits:
    // its first long read after the tick it was turned away in goes while the stretch
    // is not spent, whatever it is expected to take, and it reads on first for the rest
    // of its tick.
    const bool leads = isLong && ahead_ == nullptr && !aheadUsed_ && !line.empty() && line.front().Who == reader &&
                       !line.front().TurnedAwayThisTick && quickLine_.empty();
    const bool quickHead = !isLong && !line.empty() && line.front().Who == reader;
    const bool first = isLong ? reader == ahead_ || leads || urgency == Urgency::Urgent ||
                                    (line.empty() && quickLine_.empty())
                              : reader == quickAhead_ || quickHead || line.empty();
    const bool anyLength = (leads && station == line.front().Station) || (reader == ahead_ && station == aheadStation_);
    // After a station was newly found silent the quick reads rest too, but no longer than
    // three times what that stretch held: the long reads' rest leaves them their time.
    const bool rests = isLong ? Resting(now, urgency) : restsAll_ && now - restFrom_ < quickRest_;
    const bool fits = !rests && (!open_ || (spent_ < budget && (anyLength || expected <= budget - spent_)));
    // Beside slow stations the quick reads wait for their share of the program's time;
    // they do not stand in line for it.
    if (first && fits && !isLong && !QuickTime(now)) {
        return false;
    }
    if (!first || !fits) {
        TurnAway(line, reader, station, now, ticking);
        return false;
    }
    if (leads) {
        ahead_ = reader;
        aheadUsed_ = true;
        aheadStation_ = line.front().Station;
    }
    if (quickHead) {
        quickAhead_ = reader;
    }
    std::erase_if(line, [reader](const Waiter& w) { return w.Who == reader; });
    if (reader == ahead_ && station == aheadStation_) {
        aheadStation_ = -1;
    }
    if (!open_) {
        budget_ = budget;
    }
    open_ = true;
    grantedQuick_ = !isLong;
    return true;
}

bool TickBudget::QuickTime(std::uint32_t now)
{
    const bool slowStations = held_ > 0 && now - restFrom_ < rest_ + kShareSeconds * 1000;
    if (!slowStations) {
        quickTime_ = kQuickBurst * 100;
    } else {
        // Counted in hundredths of a ms, so that no part of a ms earned is lost however
        // often the reads ask.
        const std::int64_t earned = static_cast<std::int64_t>(now - quickTimeAt_) * (kHeldShare - kLeastLongShare);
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
    waitedLong_ = waitedLong_ || isLong;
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

void TickBudget::TurnAway(Line& line, Reader reader, int station, std::uint32_t now, const Ticking& ticking)
{
    Waiter* waiter = Find(line, reader);
    if (waiter == nullptr) {
        line.push_back({reader, ticking, now, false, station});
        waiter = &line.back();
    }
    waiter->Since = now;
    if (!waiter->TurnedAwayThisTick) {
        waiter->Station = station;
    }
    waiter->TurnedAwayThisTick = true;
}

void TickBudget::Close()
{
    if (open_ && waitedLong_) {
        held_ = spent_;
        restFrom_ = lastEnd_;
        restsAll_ = foundSilent_;
        rest_ = RestAfter(held_, lastEnd_);
        quickRest_ = std::min(rest_, held_ * kRestPerHeld);
    }
    waitedLong_ = false;
    foundSilent_ = false;
    open_ = false;
    closeArranged_ = false;
    spent_ = 0;
    ahead_ = nullptr;
    aheadUsed_ = false;
    aheadStation_ = -1;
    quickAhead_ = nullptr;
    // A tick runs within one stretch.
    for (Line* line : {&quickLine_, &longLine_}) {
        for (Waiter& waiter : *line) {
            waiter.TurnedAwayThisTick = false;
        }
    }
}

bool TickBudget::ArrangeClose()
{
    if (!open_ || closeArranged_) {
        return false;
    }
    closeArranged_ = true;
    return true;
}

void TickBudget::TickStarted(Reader reader)
{
    for (Line* line : {&quickLine_, &longLine_}) {
        if (Waiter* waiter = Find(*line, reader)) {
            waiter->TurnedAwayThisTick = false;
        }
    }
}

void TickBudget::TickEnded(Reader reader)
{
    if (reader == ahead_) {
        ahead_ = nullptr;
        aheadStation_ = -1;
    }
    if (reader == quickAhead_) {
        quickAhead_ = nullptr;
    }
}

bool TickBudget::Waits(Reader reader) const
{
    const auto in = [reader](const Line& line) {
        return std::any_of(line.begin(), line.end(), [reader](const Waiter& w) { return w.Who == reader; });
    };
    return in(quickLine_) || in(longLine_);
}

void TickBudget::DropStopped(std::uint32_t now)
{
    for (Line* line : {&quickLine_, &longLine_}) {
        std::erase_if(*line, [now](const Waiter& w) {
            return (w.StillTicking && !w.StillTicking()) || now - w.Since >= kLineHold;
        });
    }
}

TickBudget::Waiter* TickBudget::Find(Line& line, Reader reader)
{
    const auto it = std::find_if(line.begin(), line.end(), [reader](const Waiter& w) { return w.Who == reader; });
    return it == line.end() ? nullptr : &*it;
}
