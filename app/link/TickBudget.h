// How long the periodic reads of the timers' ticks may hold the program between two
// returns to the event loop: all windows' ticks that run in one go share one reply
// time-out, the budget. A quick read may start while what the stretch held stays
// within half of it and, with its station's last read, within it; the first read of a
// stretch always may. So no stretch holds the program much over one and a half.
// A read is long when its station's last read was (over a quarter of the budget and
// over kQuickRead, or a time-out). A stretch in which a read waited long is followed
// by a rest in which no long read goes, so that the long reads take what the quick
// reads of the last seconds left of kHeldShare, at least kLeastLongShare and at most
// kMostLongShare of the time, however slow or silent the stations. Beside slow
// stations the quick reads take what they need up to kMostQuickShare, the readers that
// want more taking turns. Quick reads rest only after a stretch in which a station was
// newly found silent (a read expected quick took the whole budget), as long as that
// stretch held the program at most. A read the caller marks urgent (the value of a
// motor the program drives) rests only a fifth of what the stretch held the program,
// a read of a measurement as long as it held it; both go before the long reads that
// wait, but after the head of the line once its reader came for it, and after a due
// head of another reader (see Grant).
// The long reads wait in one line, a place for each reader and station. Each place is
// to be read by a deadline: kAnswersWithin after its reader's last read of the station
// when the station answers, however late (half that for a reader's first read of it),
// kGarbledWithin when its reply could not be read, kProbeWithin after a silent
// station's probe was turned away. A place is due once it must start, for it and every
// place with a later deadline to be read in time, each taking kAnswersTurn (a garbling
// station's places count apart, after the others). The due place with the soonest
// deadline is the head, a garbling station's only when no other is due; else the first
// probe (which brings a silent station's box), else the first place. A due place goes
// when its reader comes, rest or not, after a fifth of what the last stretch that
// waited long held, unless the head is due too with less than two turns left; a read
// that is not due within a turn waits while another is: so a station that answers is
// read by each reader that asks for it within about kAnswersWithin, whatever the
// other stations do. Otherwise only the head's station is
// read, by the head's reader once the rest is over, or after kHeadGrace by whichever
// reader of the station asks first, whatever the read is expected to take, in a
// stretch that held the program no more than a quarter of the budget (kQuickRead at
// least); while it is due the quick reads leave it that room. While the program drives
// a motor, the other readers read its station only when due.
// The station's other places then go behind the other stations' and wait afresh, so
// slow stations, and the readers of each, take turns. A head whose station no reader
// asks for within kHeadGrace goes to the back, and a place nobody asked for in
// kLineHold, or whose reader's timer stopped, is dropped, so no reader or station
// holds the line, and every place comes to the head in turn.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class TickBudget {
public:
    // Who reads: a window's tick (any address that stays the same from tick to tick).
    using Reader = const void*;
    // Whether a reader still ticks (its timer runs); empty: while it is in line.
    using Ticking = std::function<bool()>;
    // How much a read matters now: the value of a motor the program drives is urgent; a
    // measurement the user waits for (the oscilloscope's sampling) goes first too, but
    // leaves the program half of the time.
    enum class Urgency { Normal, Measure, Urgent };
    // What is known of the station a read is for: it answers (however late), it is
    // known to be silent (the read is a probe, which brings its box), or its last reply
    // could not be read (garbled, or naming another station).
    enum class Standing { Answers, Silent, Garbled };
    // How soon after its reader's last read of the station a waiting place is to be
    // read, by its station's standing (a probe's from when it was turned away); what
    // each place due before it is counted to take; and the soonest a place of a station
    // that answers is due after its reader's last read of it.
    static constexpr std::uint32_t kAnswersWithin = 9500;
    static constexpr std::uint32_t kGarbledWithin = 20000;
    static constexpr std::uint32_t kProbeWithin = 3000;
    static constexpr std::uint32_t kAnswersTurn = 1200;
    static constexpr std::uint32_t kDueLeast = 2500;
    // The longest a place in the line is kept without its reader asking for it, in ms.
    static constexpr std::uint32_t kLineHold = 5000;
    // How long the head of the line stays first without its reader asking for it.
    static constexpr std::uint32_t kHeadGrace = 2500;
    // The share of the program's time, in percent, the timers' reads may hold it: the
    // quick reads what they need, the long reads what is left, within these bounds; an
    // urgent read's rest is this part of what it held.
    static constexpr std::uint32_t kHeldShare = 40;
    static constexpr std::uint32_t kLeastLongShare = 20;
    static constexpr std::uint32_t kMostLongShare = 25;
    static constexpr std::uint32_t kUrgentRestPart = 5;
    // The most the quick reads hold the program beside slow stations: over half of it,
    // so that a window whose reads held it all (with the polling beside it) still reads
    // its stations at least half as often.
    static constexpr std::uint32_t kMostQuickShare = 65;
    // The rest after a stretch that waited long, against what it held the program, while
    // no quick read held it.
    static constexpr std::uint32_t kRestPerHeld = (100 - kMostLongShare) / kMostLongShare;
    // A read no longer than this, in ms, is quick whatever the budget: no wait one feels.
    static constexpr std::uint32_t kQuickRead = 100;

    // A read expected to take `expected` ms, with a budget of `budget` ms, is long.
    [[nodiscard]] static bool Long(std::uint32_t expected, std::uint32_t budget);
    // The rest after a stretch that waited long and held the program `held` ms, ending
    // at `now`: the long reads take at most what the quick reads of the last
    // seconds left of kHeldShare, within their bounds.
    [[nodiscard]] std::uint32_t RestAfter(std::uint32_t held, std::uint32_t now) const;

    // May `reader` start a read of `station` expected to take `expected` ms, with a
    // budget of `budget` ms, at `now` (ms, wrapping)? True opens the stretch (when it
    // was not open); false keeps a long read's place in the line.
    [[nodiscard]] bool Grant(Reader reader, int station, std::uint32_t expected, std::uint32_t budget,
                             std::uint32_t now, const Ticking& ticking, Urgency urgency = Urgency::Normal,
                             Standing standing = Standing::Answers);
    // The reader's read of the station ended without waiting for the budget (it was
    // made, or stood for a time-out unsent): its place in the line, if any, goes.
    void Served(Reader reader, int station);
    // A granted read took `ms`, and ended at `now`.
    void Spend(std::uint32_t ms, std::uint32_t now);
    // A read outside the timers (a step of a pass of reads) held the program `ms`, ending
    // at `now`: the timers' reads of the same stretch count it, as a read of a budget of
    // `budget` ms would be; it brings no rest.
    void HeldOutside(std::uint32_t ms, std::uint32_t budget, std::uint32_t now);
    // What the open stretch held the program so far, in ms; 0 while none is open.
    [[nodiscard]] std::uint32_t Held() const { return open_ ? spent_ : 0; }
    // The program got back to its event loop: the next read opens a new stretch, after
    // the rest this one earned for long reads.
    void Close();
    [[nodiscard]] bool Open() const { return open_; }
    // How much of the rest after the last stretch that waited long is left at `now`,
    // in ms.
    [[nodiscard]] std::uint32_t RestLeft(std::uint32_t now) const
    {
        return Resting(now, Urgency::Normal) ? rest_ - (now - restFrom_) : 0;
    }
    // True once for an open stretch: the caller arranges its Close at the return to
    // the event loop.
    [[nodiscard]] bool ArrangeClose();
    // Close at the return to the event loop; true when the stretch held the program
    // long (see Long): the timers' ticks then wait (AwaitsInput) until the loop took
    // the input that came meanwhile, which the caller tells with InputTaken.
    [[nodiscard]] bool CloseForInput();
    [[nodiscard]] bool AwaitsInput() const { return awaitsInput_; }
    void InputTaken() { awaitsInput_ = false; }
    // The reader has a place in the line.
    [[nodiscard]] bool Waits(Reader reader) const;
    // The reader's place for the station is the head of the line, due at `now` (see
    // Due), and may go: a reader that asks its stations in turn comes for it first.
    [[nodiscard]] bool DueFor(Reader reader, int station, std::uint32_t now) const;

private:
    struct Place {
        Reader Who = nullptr;
        int Station = -1;
        Ticking StillTicking;
        // When it was taken, and when its reader last asked for it.
        std::uint32_t Since = 0;
        std::uint32_t Asked = 0;
        Standing Is = Standing::Answers;
    };
    // When a reader's read of a station was last granted.
    struct LastRead {
        Reader Who = nullptr;
        int Station = -1;
        std::uint32_t At = 0;
    };
    // A reader's last read of a station is forgotten this long after, in ms.
    static constexpr std::uint32_t kForgetRead = 60000;
    void DropStale(std::uint32_t now);
    void NoteRead(Reader reader, int station, std::uint32_t now);
    // The place's read goes: its station's other places wait afresh behind the others'.
    void Take(std::vector<Place>::iterator place, int station, std::uint32_t budget, std::uint32_t now);
    // Whether the place's reader asked for it within kAskedWithin of `now` (a reader
    // that reads its stations in turn asks for each now and then).
    static constexpr std::uint32_t kAskedWithin = 4000;
    [[nodiscard]] static bool Eligible(const Place& place, std::uint32_t now);
    // How soon a place is to be read, by its station's standing.
    [[nodiscard]] static std::uint32_t Within(Standing standing);
    // When the place is to be read by (see the head of this file).
    [[nodiscard]] std::uint32_t Deadline(const Place& place) const;
    // The place is due at `now`: its reader asked for it within kAskedWithin, and it
    // must start for it and the places with later deadlines to be read in time, each
    // taking kAnswersTurn (a station that answers: no sooner than kDueLeast after its
    // reader's last read of it).
    [[nodiscard]] bool Due(const Place& place, std::uint32_t now) const;
    // The latest the place may start, in ms from `now`, for it and every place with a
    // later deadline to be read in time.
    [[nodiscard]] std::int64_t Latest(const Place& place, std::uint32_t now) const;
    // The place, not a garbling station's, is due within a turn: a read that is not
    // leaves it the time.
    [[nodiscard]] bool Soon(const Place& place, std::uint32_t now) const;
    // The place is not due soon and another is: its read leaves that one the time.
    [[nodiscard]] bool Yields(const Place& place, std::uint32_t now) const;
    // The place that goes next at `now` (0 when the line is empty): the due place with
    // the soonest deadline (a garbling station's after the others), else the first
    // probe, else the first.
    [[nodiscard]] std::size_t HeadAt(std::uint32_t now) const;
    [[nodiscard]] Place* Head(std::uint32_t now) { return line_.empty() ? nullptr : &line_[HeadAt(now)]; }
    // A long read waits for its turn at `now`: the line is not empty and the rest over,
    // or its head is due and its short rest over.
    [[nodiscard]] bool LongDue(std::uint32_t now) const
    {
        return !line_.empty() && (!Resting(now, Urgency::Normal) ||
                                  (Due(line_[HeadAt(now)], now) && !Resting(now, Urgency::Urgent)));
    }
    // The most a stretch may have held the program for the head of the line to go.
    [[nodiscard]] static std::uint32_t Room(std::uint32_t budget) { return std::max(budget / 4, kQuickRead); }
    [[nodiscard]] bool Resting(std::uint32_t now, Urgency urgency) const
    {
        switch (urgency) {
        case Urgency::Urgent:
            return now - urgentFrom_ < urgentHeld_ / kUrgentRestPart;
        case Urgency::Measure:
            return now - urgentFrom_ < urgentHeld_;
        case Urgency::Normal:
            break;
        }
        return now - restFrom_ < rest_;
    }
    // The share of the last kShareSeconds, in percent, the quick reads held the program.
    [[nodiscard]] std::uint32_t QuickShare(std::uint32_t now) const;
    // Whether a quick read may go at `now`: always while no station was slow in the
    // last kShareSeconds; else while the quick reads held the program no more than
    // kMostQuickShare, beyond a burst of kQuickBurst.
    [[nodiscard]] bool QuickTime(std::uint32_t now);
    // The quick reads share their time beside slow stations in turn: the readers turned
    // away for want of it go in the order they were, each once there is some.
    [[nodiscard]] bool QuickTurn(Reader reader, std::uint32_t now, const Ticking& ticking);
    // Opens the stretch for a granted read.
    void Opened(std::uint32_t budget, bool quick);

    // What the quick reads held the program in one second of the tick count.
    struct QuickSecond {
        std::uint32_t Second = 0;
        std::uint32_t Held = 0;
    };
    static constexpr std::size_t kShareSeconds = 10;
    std::array<QuickSecond, kShareSeconds> quick_{};
    // The time, in hundredths of a ms, the quick reads may still hold the program beside
    // slow stations (at most kQuickBurst ms), and when it was last counted.
    static constexpr std::int64_t kQuickBurst = 100;
    std::int64_t quickTime_ = kQuickBurst * 100;
    std::uint32_t quickTimeAt_ = 0;

    // The readers turned away for want of the quick reads' time, in turn, and when
    // each last asked.
    struct QuickWaiter {
        Reader Who = nullptr;
        Ticking StillTicking;
        std::uint32_t Asked = 0;
    };
    std::vector<QuickWaiter> quickLine_;
    // The reader whose turn it was in this stretch: it reads on while there is time.
    Reader quickHolder_ = nullptr;
    // The long reads waiting, in order; the head's station when a long read was last
    // asked for, the end of the rest it waited for, and when its grace began.
    std::vector<Place> line_;
    std::vector<LastRead> reads_;
    // The station of the last urgent read, and when it was granted.
    int drivenStation_ = -1;
    std::uint32_t drivenAt_ = 0;
    std::uint32_t headDue_ = 0;
    std::uint32_t headRestEnd_ = 0;
    int headStation_ = -1;
    std::uint32_t spent_ = 0;
    // The open stretch's budget, whether one of its reads took long, and when its last ended.
    std::uint32_t budget_ = 0;
    bool waitedLong_ = false;
    // The last read granted was expected quick; one such read of the open stretch took
    // the whole budget: a station was newly found silent.
    bool grantedQuick_ = false;
    bool foundSilent_ = false;
    // The last read granted was urgent; one such read of the open stretch took long.
    bool grantedUrgent_ = false;
    bool waitedUrgent_ = false;
    std::uint32_t lastEnd_ = 0;
    // What the last stretch that waited long held the program, when it ended, and the
    // rest of the long reads from then (RestAfter). Urgent reads rest from the end of
    // the last stretch that waited long on any read, a part of what it held; a stretch
    // that waited long on urgent reads alone leaves the other long reads' rest as it was.
    std::uint32_t urgentFrom_ = 0;
    std::uint32_t urgentHeld_ = 0;
    std::uint32_t held_ = 0;
    std::uint32_t restFrom_ = 0;
    std::uint32_t rest_ = 0;
    // The last stretch that waited long found a station silent: the quick reads rest
    // too, for quickRest_ from restFrom_.
    bool restsAll_ = false;
    std::uint32_t quickRest_ = 0;
    bool open_ = false;
    bool closeArranged_ = false;
    bool awaitsInput_ = false;
};
