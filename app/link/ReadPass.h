// A pass of several drive reads a window makes in a row (its opening, Start, File Open,
// Block Read, the reads after a clear): while one of its steps runs, a request that an
// attempt missed (no reply, or one the link could not read after the whole reply
// time-out) is sent again up to the configured attempts, the program painting between
// two attempts (see AttemptRequest), so a short glitch of the line costs the pass
// nothing. A station whose request missed every attempt is not asked again in the
// pass, its further requests standing for that failure unsent; a station the link
// knew to be silent when the pass first asked it has one attempt until it answers; and
// a station the polling has left out is not asked at all (No Node). So a pass holds
// the program one reply time-out at most at a time. Stops and the timers' periodic
// reads made in a box within a step go by their own rules (OutsideOpening).
#pragma once

#include "app/core/StationRecords.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

class ReadPass {
public:
    // What runs between two attempts of a request; false: no further attempt (the work
    // was cancelled).
    using Gap = std::function<bool()>;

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
    // `knownSilent`: the link knows the station to be silent (its last request went
    // unanswered); when the pass first asks it so, its requests have one attempt until
    // it answers.
    [[nodiscard]] std::optional<std::uint32_t> Selected(int station, bool knownSilent = false);
    // The station whose request is to be sent, or -1.
    [[nodiscard]] int SelectedStation() const { return selected_; }
    // The attempts the selected station's request has, of the `configured` ones.
    [[nodiscard]] int Attempts(int configured) const;
    // An attempt that ended with `result` after `took` ms, the reply time-out being
    // `timeout` ms, missed: no reply, or one the link could not read once the whole
    // time-out had passed. A refusal, a quick failure or a broken port is an answer.
    [[nodiscard]] static bool Missed(std::uint32_t result, std::uint32_t took, std::uint32_t timeout);
    // The selected station's request ended with `result`, its last attempt after `took`
    // ms. Returns the station the pass gave up for it (that attempt missed), or -1.
    int Answered(std::uint32_t result, std::uint32_t took, std::uint32_t timeout);
    // The pass gave the station up.
    [[nodiscard]] bool GaveUp(int station) const;
    // Gives the station up unasked (the user cancelled between its requests): its
    // further requests stand for `result` unsent.
    void GiveUp(int station, std::uint32_t result);

    // The pass's own gap between attempts (a window that takes Cancel there); without
    // one, RequestGaps::BetweenAttempts runs.
    void SetGap(Gap gap) { gap_ = std::move(gap); }
    [[nodiscard]] const Gap& OwnGap() const { return gap_; }

private:
    // How the pass asks a station: not yet, with every attempt, or with one (known
    // silent when first asked, and no answer since).
    enum class Asking : std::uint8_t { NotYet, Every, Once };

    std::array<bool, kStationCount> leftOut_{};
    std::array<std::uint32_t, kStationCount> failed_{};
    std::array<Asking, kStationCount> asking_{};
    int selected_ = -1;
    Gap gap_;
};
