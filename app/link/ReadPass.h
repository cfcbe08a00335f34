// A pass of several drive reads a window makes in a row (its opening, Start, File Open,
// Block Read, the reads after a clear): while one of its steps runs, every request goes
// as one attempt; a station that did not answer an attempt (no reply, or one the link
// could not read after the whole reply time-out) is not asked again in the pass, its
// further requests standing for that failure unsent; and a station the polling has
// left out is not asked at all (No Node). So a silent station costs a pass one reply
// time-out, and a pass run step by step (ReadPassSteps) holds the program one time-out
// at most at a time. Stops and the timers' periodic reads made in a box within a step
// go by their own rules (OutsideOpening).
#pragma once

#include "app/core/StationRecords.h"

#include <array>
#include <cstdint>
#include <optional>

class ReadPass {
public:
    // `leftOut`: the stations the polling has left out as the pass begins.
    explicit ReadPass(const std::array<bool, kStationCount>& leftOut = {}) : leftOut_(leftOut) {}
    ReadPass(const ReadPass&) = delete;
    ReadPass& operator=(const ReadPass&) = delete;

    // Makes `pass` the one whose rules hold while it lives. Scopes nest.
    class Step {
    public:
        explicit Step(ReadPass& pass);
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        ReadPass* outer_;
    };

    // The pass whose step runs now, or none.
    [[nodiscard]] static ReadPass* Current();
    // Makes `pass` current and returns the one that was (OutsideOpening leaves the pass).
    static ReadPass* Swap(ReadPass* pass);

    // What a request to `station` stands for without being sent: the failure that made
    // the pass give it up, or No Node for a station the polling left out. Nothing when
    // it is to be sent; the station is then the one whose answer Answered takes.
    [[nodiscard]] std::optional<std::uint32_t> Selected(int station);
    // The selected station's request ended with `result` after `took` ms, the reply
    // time-out being `timeout` ms. Returns the station the pass gave up for it, or -1.
    int Answered(std::uint32_t result, std::uint32_t took, std::uint32_t timeout);
    // The pass gave the station up.
    [[nodiscard]] bool GaveUp(int station) const;
    // Gives the station up unasked (the user cancelled between its requests): its
    // further requests stand for `result` unsent.
    void GiveUp(int station, std::uint32_t result);

private:
    std::array<bool, kStationCount> leftOut_{};
    std::array<std::uint32_t, kStationCount> failed_{};
    int selected_ = -1;
};
