// How long the periodic reads of the timers' ticks may hold the program between two
// returns to the event loop: all windows' ticks that run in one go share one reply
// time-out. A read may start while what the reads of this stretch took, together
// with what its station's last read took, stays within the budget; the first read
// of a stretch always may.
// A read is long when its station's last read was (over a quarter of the budget and
// over kQuickRead, or a time-out). Beside slow or silent stations the timers' reads
// hold the program about a third of the time (kHeldShare) at most: a stretch in which a
// read waited long is followed by a rest in which no long read goes, so that the long
// reads take what the quick reads of the last seconds left of that share, at least a
// twentieth and at most a quarter of the time, however slow or silent the stations;
// the quick reads take what they need of the rest, which is the pace they have with no
// slow station unless that held the program more than 28 % of the time. Quick
// reads rest only after a stretch in which a station was newly found silent (a read
// expected quick took the whole budget): a station that falls silent may not be the
// only one, and each found silent holds the program for a whole time-out. They rest
// three times what that stretch held at most, so that what they show is not overdue
// for long; a station already known silent that still does not answer rests only the
// long reads. A read the caller marks urgent (the
// value of a motor the program drives) rests only half as long as the stretch held the
// program, and goes before the long reads that wait: on a station that answers 0.9 s
// late it comes every 1.5 s or so.
// Readers (a window's tick) turned away wait in line, one line for quick reads and one
// for long reads: while a reader waits first in a line, the reads of that kind of the
// readers behind it are turned away too (and long reads while a quick one waits), so
// its next read is its own and no reader is left without reads however long the
// others take. The head of the long line leads one stretch: its first long read goes
// while the stretch is not spent, whatever it is expected to take, so a read that
// comes after quick ones in each of its ticks (the oscilloscope's trigger after its
// channels, the polling's second station after the current one) is not put off for
// ever, and it reads on first for the rest of that tick. A reader leaves a line once
// it read, when its timer stopped, or when it asked for nothing for kLineHold (a
// window that no longer reads holds no other up for longer).
#pragma once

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
    // How much a read matters now: the value of a motor the program drives is urgent.
    enum class Urgency { Normal, Urgent };
    // The longest a reader waits in line, in ms.
    static constexpr std::uint32_t kLineHold = 5000;
    // The share of the program's time, in percent, the timers' reads may hold it: the
    // quick reads what they need, the long reads what is left, within these bounds; an
    // urgent read's rest is this part of what it held.
    static constexpr std::uint32_t kHeldShare = 33;
    static constexpr std::uint32_t kLeastLongShare = 5;
    static constexpr std::uint32_t kMostLongShare = 25;
    static constexpr std::uint32_t kUrgentRestPart = 2;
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
    // was not open); false puts the reader in line (once).
    [[nodiscard]] bool Grant(Reader reader, int station, std::uint32_t expected, std::uint32_t budget,
                             std::uint32_t now, const Ticking& ticking, Urgency urgency = Urgency::Normal);
    // A granted read took `ms`, and ended at `now`.
    void Spend(std::uint32_t ms, std::uint32_t now);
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

    // A tick of `reader` starts, and ends.
    void TickStarted(Reader reader);
    void TickEnded(Reader reader);
    // The reader is in a line.
    [[nodiscard]] bool Waits(Reader reader) const;

private:
    struct Waiter {
        Reader Who = nullptr;
        Ticking StillTicking;
        // When it was last turned away.
        std::uint32_t Since = 0;
        bool TurnedAwayThisTick = false;
        // The station of the first read turned away in its last tick that was.
        int Station = -1;
    };
    using Line = std::vector<Waiter>;
    static void TurnAway(Line& line, Reader reader, int station, std::uint32_t now, const Ticking& ticking);
    void DropStopped(std::uint32_t now);
    [[nodiscard]] std::uint32_t RestOf(Urgency urgency) const
    {
        return urgency == Urgency::Urgent ? held_ / kUrgentRestPart : rest_;
    }
    [[nodiscard]] bool Resting(std::uint32_t now, Urgency urgency) const { return now - restFrom_ < RestOf(urgency); }
    [[nodiscard]] static Waiter* Find(Line& line, Reader reader);
    // The share of the last kShareSeconds, in percent, the quick reads held the program.
    [[nodiscard]] std::uint32_t QuickShare(std::uint32_t now) const;
    // Whether a quick read may go at `now`: always while no station was slow in the
    // last kShareSeconds; else while the quick reads held the program no more than
    // kHeldShare less the long reads' least share, beyond a burst of kQuickBurst.
    [[nodiscard]] bool QuickTime(std::uint32_t now);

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

    // Readers turned away from a quick read by a spent budget, and from a long read.
    Line quickLine_;
    Line longLine_;
    // The reader that came from the head of the long line, for the rest of its tick,
    // whether one did in this stretch, and the station whose next read of it goes
    // whatever it is expected to take; the reader that came from the head of the quick
    // line, for the rest of its tick.
    Reader ahead_ = nullptr;
    bool aheadUsed_ = false;
    int aheadStation_ = -1;
    Reader quickAhead_ = nullptr;
    std::uint32_t spent_ = 0;
    // The open stretch's budget, whether one of its reads took long, and when its last ended.
    std::uint32_t budget_ = 0;
    bool waitedLong_ = false;
    // The last read granted was expected quick; one such read of the open stretch took
    // the whole budget: a station was newly found silent.
    bool grantedQuick_ = false;
    bool foundSilent_ = false;
    std::uint32_t lastEnd_ = 0;
    // What the last stretch that waited long held the program, when it ended, and the
    // rest of the long reads from then (RestAfter); urgent ones rest half of what it held.
    std::uint32_t held_ = 0;
    std::uint32_t restFrom_ = 0;
    std::uint32_t rest_ = 0;
    // The last stretch that waited long found a station silent: the quick reads rest
    // too, for quickRest_ from restFrom_.
    bool restsAll_ = false;
    std::uint32_t quickRest_ = 0;
    bool open_ = false;
    bool closeArranged_ = false;
};
