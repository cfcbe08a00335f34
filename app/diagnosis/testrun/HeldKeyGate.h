// Tells a fresh press of a key that starts a motor from a key still held. A held key
// repeats either as presses alone or as release and press pairs, and the pairs are not
// always marked as repeats. A press marked as a repeat, or one with no release seen
// since the key's last press, never counts as fresh. After a stop the program made (a
// station change, the focus lost, a refused start, a box), a key counts as fresh again
// only once it was seen released, and released for longer than the keyboard's repeat
// interval with a margin: a key held through the stop starts nothing until it is let
// go and pressed again. A release that went to another window leaves the key down
// here, so the next press after it starts nothing, and its release and another press do.
// A release that ends the hold itself (the jog key let go) is no stop of the program's:
// the press that follows starts again, as a hold goes on through a repeat.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

class HeldKeyGate {
public:
    // Milliseconds of a monotonic clock.
    using Clock = std::function<std::int64_t()>;

    // The shortest release a fresh press needs after a stop: twice the repeat interval
    // of `repeatRate` repeats a second, and never under kMinQuietTime.
    static constexpr std::int64_t kMinQuietTime = 100;
    [[nodiscard]] static std::int64_t QuietTimeFor(int repeatRate);

    // A gate for a keyboard repeating `repeatRate` times a second; `clock` unset: the
    // steady clock.
    explicit HeldKeyGate(int repeatRate = 30, Clock clock = {});

    [[nodiscard]] std::int64_t QuietTime() const { return quietTime_; }
    // A press of `key` as its key event says; true when it is a fresh press.
    [[nodiscard]] bool Pressed(int key, bool autoRepeat);
    // A release of `key`, marked as a repeat or not; told once what it triggers is done,
    // so time spent on it does not count as time the key was up.
    void Released(int key);
    // The program stopped the motor: every key held now, or let go so lately that it
    // may be between the release and the press of a repeat, needs a release first.
    void Stopped();

private:
    struct KeyState {
        bool Down = false;
        bool NeedsRelease = false;
        bool AfterStop = false;
        bool EverReleased = false;
        std::int64_t ReleasedAt = 0;
    };
    [[nodiscard]] bool ReleasedLately(const KeyState& state, std::int64_t now) const;

    std::int64_t quietTime_;
    Clock clock_;
    std::map<int, KeyState> keys_;
};
