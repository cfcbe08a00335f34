// How long the periodic reads of the timers' ticks may hold the program between two
// returns to the event loop: all windows' ticks that run in one go share one reply
// time-out. A read may start while what the reads of this stretch took, together
// with what its station's last read took, stays within the budget; the first read
// of a stretch always may. A reader (a window's tick) that was turned away waits in line:
// while it waits, the reads of readers behind it are turned away too, so the stretch
// of its next tick is its own and no reader is left without reads however long the
// others take. Back at the head of the line, the reader reads on in that tick, and
// the first read it makes of the station it was turned away from goes while the
// stretch is not spent, whatever it is expected to take: a read that comes after
// quick ones in each of its ticks (the oscilloscope's trigger after its channels, the
// polling's second station after the current one) is not put off for ever. A reader
// leaves the line once it read, when its timer stopped, or after kLineHold (a window
// that no longer reads holds no other up for longer).
// A stretch that waited long on a station (a read of over a quarter of the budget and
// over kQuickRead, or one that timed out) is followed by a rest of kRestPerHeld times what it held the
// program, in which no read goes: however slow or silent the stations, the user has
// the program about three quarters of the time. Stretches of quick reads rest not.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class TickBudget {
public:
    // Who reads: a window's tick (any address that stays the same from tick to tick).
    using Reader = const void*;
    // Whether a reader still ticks (its timer runs); empty: while it is in line.
    using Ticking = std::function<bool()>;
    // The longest a reader waits in line, in ms.
    static constexpr std::uint32_t kLineHold = 5000;
    // The rest after a stretch that waited long, against what the stretch held the program.
    static constexpr std::uint32_t kRestPerHeld = 3;
    // A read no longer than this, in ms, is quick whatever the budget: no wait one feels.
    static constexpr std::uint32_t kQuickRead = 100;

    // May `reader` start a read of `station` expected to take `expected` ms, with a
    // budget of `budget` ms, at `now` (ms, wrapping)? True opens the stretch (when it
    // was not open); false puts the reader in line (once).
    [[nodiscard]] bool Grant(Reader reader, int station, std::uint32_t expected, std::uint32_t budget,
                             std::uint32_t now, const Ticking& ticking);
    // A granted read took `ms`, and ended at `now`.
    void Spend(std::uint32_t ms, std::uint32_t now);
    // The program got back to its event loop: the next read opens a new stretch, after
    // the rest this one earned.
    void Close();
    [[nodiscard]] bool Open() const { return open_; }
    // How much of the rest after the last stretch is left at `now`, in ms.
    [[nodiscard]] std::uint32_t RestLeft(std::uint32_t now) const { return Resting(now) ? rest_ - (now - restFrom_) : 0; }
    // True once for an open stretch: the caller arranges its Close at the return to
    // the event loop.
    [[nodiscard]] bool ArrangeClose();

    // A tick of `reader` starts, and ends.
    void TickStarted(Reader reader);
    void TickEnded(Reader reader);
    // The reader is in line.
    [[nodiscard]] bool Waits(Reader reader) const;

private:
    struct Waiter {
        Reader Who = nullptr;
        Ticking StillTicking;
        // When it was first turned away.
        std::uint32_t Since = 0;
        bool TurnedAwayThisTick = false;
        // The station of the first read turned away in its last tick that was.
        int Station = -1;
    };
    void TurnAway(Reader reader, int station, std::uint32_t now, const Ticking& ticking);
    void DropStopped(std::uint32_t now);
    [[nodiscard]] bool Resting(std::uint32_t now) const { return now - restFrom_ < rest_; }
    [[nodiscard]] Waiter* Find(Reader reader);

    std::vector<Waiter> line_;
    // The reader that came from the head of the line, for the rest of its tick, and
    // the station whose next read of it goes whatever it is expected to take.
    Reader ahead_ = nullptr;
    int aheadStation_ = -1;
    std::uint32_t spent_ = 0;
    // The open stretch's budget, whether one of its reads took long, and when its last ended.
    std::uint32_t budget_ = 0;
    bool waitedLong_ = false;
    std::uint32_t lastEnd_ = 0;
    // The rest after the last stretch: so long from its last read's end.
    std::uint32_t rest_ = 0;
    std::uint32_t restFrom_ = 0;
    bool open_ = false;
    bool closeArranged_ = false;
};
