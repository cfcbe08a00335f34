#include "app/link/TickBudget.h"

#include <algorithm>

bool TickBudget::Long(std::uint32_t expected, std::uint32_t budget)
{
    return expected > std::max(budget / 4, kQuickRead);
}

bool TickBudget::Grant(Reader reader, int station, std::uint32_t expected, std::uint32_t budget, std::uint32_t now,
                       const Ticking& ticking, Urgency urgency, Standing standing)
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
        NoteRead(reader, station, now);
        return true;
    }
    auto place = std::find_if(line_.begin(), line_.end(),
                              [&](const Place& p) { return p.Who == reader && p.Station == station; });
    if (place == line_.end()) {
        line_.push_back({reader, station, ticking, now, now, standing});
        place = std::prev(line_.end());
    }
    place->Asked = now;
    place->Is = standing;
    place->StillTicking = ticking;
    const bool roomLeft = !open_ || spent_ <= room;
    // The motor the program drives goes first, after its own short rest, but not before
    // the head of the line once its reader came for it after the rest (unless it leaves
    // the time to a read due soon), nor before a due head of another reader while its
    // reader is here or once it is half a turn late; a garbling station's head never
    // holds it.
    if (urgency != Urgency::Normal) {
        const Place* head = Head(now);
        const bool headLate = head->Who != reader && Due(*head, now) &&
                              (now - head->Asked <= kQuickRead || Latest(*head, now) < -std::int64_t{kAnswersTurn / 2});
        const bool headWaits =
            LongDue(now) && head->Is != Standing::Garbled &&
            ((head->Station != station && !Yields(*head, now) &&
              static_cast<std::int32_t>(head->Asked - (restFrom_ + rest_)) >= 0) ||
             headLate);
        if (Resting(now, urgency) || !roomLeft || headWaits) {
            return false;
        }
        line_.erase(place);
        Opened(budget, false);
        grantedUrgent_ = true;
        NoteRead(reader, station, now);
        if (urgency == Urgency::Urgent) {
            drivenStation_ = station;
            drivenAt_ = now;
        }
        return true;
    }
    // While the program drives a motor the other readers read its station only when due,
    // so that the motor's values keep their pace.
    const bool driven = station == drivenStation_ && now - drivenAt_ < kHeadGrace;
    if (!LongDue(now) || (driven && !Due(*place, now))) {
        return false;
    }
    Place* head = Head(now);
    // A place that is due goes when its reader comes, unless the head is due too and
    // has less than two turns left: no place waits for the head's reader while its own
    // is here and there is time.
    const bool headHasTime = static_cast<std::int32_t>(Deadline(*head) - now) >= static_cast<std::int32_t>(2 * kAnswersTurn);
    if (Due(*place, now) && (&*place == head || headHasTime || !Due(*head, now)) && !Resting(now, Urgency::Urgent) &&
        roomLeft) {
        Take(place, station, budget, now);
        return true;
    }
    // A read that is not due within a turn leaves the time to one that is.
    if (Yields(*place, now)) {
        return false;
    }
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
        late->Is = Standing::Answers;
        late->Since = now;
        std::rotate(late, std::next(late), line_.end());
        headStation_ = -1;
        return false;
    }
    if (head->Station != station || (head != &*place && !graceOver) || !roomLeft) {
        return false;
    }
    Take(place, station, budget, now);
    return true;
}

void TickBudget::Take(std::vector<Place>::iterator place, int station, std::uint32_t budget, std::uint32_t now)
{
    const Reader reader = place->Who;
    // The other readers' places of the station go behind the other stations' and wait
    // afresh, so the slow stations take turns.
    line_.erase(place);
    for (Place& p : line_) {
        p.Since = p.Station == station ? now : p.Since;
    }
    std::stable_partition(line_.begin(), line_.end(), [station](const Place& p) { return p.Station != station; });
    headStation_ = -1;
    Opened(budget, false);
    NoteRead(reader, station, now);
}

void TickBudget::NoteRead(Reader reader, int station, std::uint32_t now)
{
    const auto read =
        std::find_if(reads_.begin(), reads_.end(), [&](const LastRead& r) { return r.Who == reader && r.Station == station; });
    if (read == reads_.end()) {
        reads_.push_back({reader, station, now});
    } else {
        read->At = now;
    }
}

bool TickBudget::Eligible(const Place& place, std::uint32_t now)
{
    return now - place.Asked < kAskedWithin;
}

std::uint32_t TickBudget::Within(Standing standing)
{
    switch (standing) {
    case Standing::Silent:
        return kProbeWithin;
    case Standing::Garbled:
        return kGarbledWithin;
    case Standing::Answers:
        break;
    }
    return kAnswersWithin;
}

std::uint32_t TickBudget::Deadline(const Place& place) const
{
    const auto read = std::find_if(reads_.begin(), reads_.end(),
                                   [&](const LastRead& r) { return r.Who == place.Who && r.Station == place.Station; });
    // A reader's first read of a station (a window that just opened) comes sooner.
    if (place.Is == Standing::Silent || read == reads_.end()) {
        return place.Since + Within(place.Is) / (place.Is == Standing::Silent ? 1 : 2);
    }
    return read->At + Within(place.Is);
}

std::int64_t TickBudget::Latest(const Place& place, std::uint32_t now) const
{
    // Counted back from the last, each taking kAnswersTurn; a garbling station's place
    // takes no turn before the others'.
    const auto left = [now](std::uint32_t deadline) {
        return static_cast<std::int64_t>(static_cast<std::int32_t>(deadline - now));
    };
    const std::int64_t own = left(Deadline(place));
    std::vector<std::int64_t> after;
    for (const Place& p : line_) {
        const std::int64_t d = left(Deadline(p));
        if (&p != &place && Eligible(p, now) && (d > own || (d == own && &p > &place)) &&
            (p.Is == Standing::Garbled) == (place.Is == Standing::Garbled)) {
            after.push_back(d);
        }
    }
    std::sort(after.begin(), after.end(), std::greater<>());
    std::int64_t latest = own + kAnswersTurn;
    for (const std::int64_t d : after) {
        latest = std::min(d, latest) - kAnswersTurn;
    }
    return std::min(own, latest) - kAnswersTurn;
}

bool TickBudget::Due(const Place& place, std::uint32_t now) const
{
    if (!Eligible(place, now)) {
        return false;
    }
    const std::int64_t since = static_cast<std::int64_t>(Within(place.Is)) -
                               static_cast<std::int32_t>(Deadline(place) - now);
    return Latest(place, now) <= 0 && (place.Is == Standing::Silent || since >= kDueLeast);
}

bool TickBudget::Soon(const Place& place, std::uint32_t now) const
{
    return place.Is != Standing::Garbled && Eligible(place, now) && Latest(place, now) <= kAnswersTurn;
}

bool TickBudget::Yields(const Place& place, std::uint32_t now) const
{
    return !Soon(place, now) && std::any_of(line_.begin(), line_.end(), [&](const Place& p) { return Soon(p, now); });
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

std::size_t TickBudget::HeadAt(std::uint32_t now) const
{
    // The place to be read soonest goes first once it is due, so that every station
    // that answers is read by each of its readers in bounded time; else the probes of a
    // silent station, so that its box comes in bounded time. A garbling station's place
    // comes after them.
    std::size_t head = line_.size();
    for (std::size_t i = 0; i < line_.size(); ++i) {
        const bool before = head == line_.size() ||
                            (line_[head].Is == Standing::Garbled && line_[i].Is != Standing::Garbled) ||
                            ((line_[head].Is == Standing::Garbled) == (line_[i].Is == Standing::Garbled) &&
                             static_cast<std::int32_t>(Deadline(line_[i]) - Deadline(line_[head])) < 0);
        if (Due(line_[i], now) && before) {
            head = i;
        }
    }
    if (head < line_.size()) {
        return head;
    }
    const auto probe =
        std::find_if(line_.begin(), line_.end(), [](const Place& p) { return p.Is == Standing::Silent; });
    return probe != line_.end() ? static_cast<std::size_t>(probe - line_.begin()) : 0;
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

bool TickBudget::CloseForInput()
{
    const bool heldLong = open_ && Long(spent_, budget_);
    awaitsInput_ = awaitsInput_ || heldLong;
    Close();
    return heldLong;
}

bool TickBudget::ArrangeClose()
{
    if (!open_ || closeArranged_) {
        return false;
    }
    closeArranged_ = true;
    return true;
}

bool TickBudget::DueFor(Reader reader, int station, std::uint32_t now) const
{
    if (!LongDue(now)) {
        return false;
    }
    const Place& head = line_[HeadAt(now)];
    return head.Who == reader && head.Station == station && Due(head, now);
}

bool TickBudget::Waits(Reader reader) const
{
    return std::any_of(line_.begin(), line_.end(), [reader](const Place& p) { return p.Who == reader; });
}

void TickBudget::DropStale(std::uint32_t now)
{
    std::erase_if(reads_, [now](const LastRead& r) { return now - r.At >= kForgetRead; });
    std::erase_if(line_, [now](const Place& p) {
        return (p.StillTicking && !p.StillTicking()) || now - p.Asked >= kLineHold;
    });
}
