#include "app/link/TickBudget.h"

#include <algorithm>

bool TickBudget::Grant(Reader reader, int station, std::uint32_t expected, std::uint32_t budget, std::uint32_t now,
                       const Ticking& ticking)
{
    DropStopped(now);
    const bool ahead = reader == ahead_;
    const bool first = ahead || line_.empty() || line_.front().Who == reader;
    const bool anyLength = ahead && station == aheadStation_;
    const bool fits = open_ ? spent_ < budget && (anyLength || expected <= budget - spent_) : !Resting(now);
    if (!first || !fits) {
        TurnAway(reader, station, now, ticking);
        return false;
    }
    if (!ahead && !line_.empty()) {
        ahead_ = reader;
        aheadStation_ = line_.front().Station;
        line_.erase(line_.begin());
    }
    if (reader == ahead_ && station == aheadStation_) {
        aheadStation_ = -1;
    }
    if (!open_) {
        budget_ = budget;
        rest_ = 0;
    }
    open_ = true;
    return true;
}

void TickBudget::Spend(std::uint32_t ms, std::uint32_t now)
{
    spent_ += ms;
    waitedLong_ = waitedLong_ || ms > std::max(budget_ / 4, kQuickRead);
    lastEnd_ = now;
}

void TickBudget::TurnAway(Reader reader, int station, std::uint32_t now, const Ticking& ticking)
{
    Waiter* waiter = Find(reader);
    if (waiter == nullptr) {
        line_.push_back({reader, ticking, now, false, station});
        waiter = &line_.back();
    }
    if (!waiter->TurnedAwayThisTick) {
        waiter->Station = station;
    }
    waiter->TurnedAwayThisTick = true;
}

void TickBudget::Close()
{
    if (open_ && waitedLong_) {
        rest_ = spent_ * kRestPerHeld;
        restFrom_ = lastEnd_;
    }
    waitedLong_ = false;
    open_ = false;
    closeArranged_ = false;
    spent_ = 0;
    ahead_ = nullptr;
    aheadStation_ = -1;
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
    if (Waiter* waiter = Find(reader)) {
        waiter->TurnedAwayThisTick = false;
    }
}

void TickBudget::TickEnded(Reader reader)
{
    if (reader == ahead_) {
        ahead_ = nullptr;
        aheadStation_ = -1;
    }
}

bool TickBudget::Waits(Reader reader) const
{
    return std::any_of(line_.begin(), line_.end(), [reader](const Waiter& w) { return w.Who == reader; });
}

void TickBudget::DropStopped(std::uint32_t now)
{
    std::erase_if(
        line_, [now](const Waiter& w) { return (w.StillTicking && !w.StillTicking()) || now - w.Since >= kLineHold; });
}

TickBudget::Waiter* TickBudget::Find(Reader reader)
{
    const auto it = std::find_if(line_.begin(), line_.end(), [reader](const Waiter& w) { return w.Who == reader; });
    return it == line_.end() ? nullptr : &*it;
}
