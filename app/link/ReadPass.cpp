/*
 * Holds, for each station, what a pass has learned from its requests and decides from it whether
 * and how often the next one is sent. Selected comes first and picks the station, Attempts and
 * Answered then refer to that choice, and a recorded failure makes later Selected calls return it
 * at once. Step sets the current pass and puts the former one back.
 */
#include "app/link/ReadPass.h"

#include "app/link/ResultCodes.h"

#include <cstddef>

namespace {

// The pass whose step runs now; only the user-interface thread sends drive requests.
ReadPass*& CurrentPass()
{
    static ReadPass* passUnderWay = nullptr;
    return passUnderWay;
}

bool IsStation(int station)
{
    return station >= 0 && station < kStationCount;
}

}  // namespace

ReadPass::Step::Step(ReadPass& pass) : outer_(Swap(&pass)) {}

ReadPass::Step::~Step()
{
    Swap(outer_);
}

ReadPass* ReadPass::Current()
{
    return CurrentPass();
}

ReadPass* ReadPass::Swap(ReadPass* pass)
{
    ReadPass* was = CurrentPass();
    CurrentPass() = pass;
    return was;
}

std::optional<std::uint32_t> ReadPass::Selected(int station, bool knownSilent)
{
    // Cleared first, so that after a request that is not sent Answered changes nothing and returns
    // -1.
    selected_ = -1;
    if (!IsStation(station)) {
        return std::nullopt;
    }
    if (GaveUp(station)) {
        return failed_[static_cast<std::size_t>(station)];
    }
    if (leftOut_[static_cast<std::size_t>(station)]) {
        return kResultLeftOut;
    }
    Asking& asking = asking_[static_cast<std::size_t>(station)];
    // `knownSilent` counts on the first asking only; later calls keep the state, which Answered
    // may have raised to Every.
    if (asking == Asking::NotYet) {
        asking = knownSilent ? Asking::Once : Asking::Every;
    }
    selected_ = station;
    return std::nullopt;
}

int ReadPass::Attempts(int configured) const
{
    const bool once = selected_ >= 0 && asking_[static_cast<std::size_t>(selected_)] == Asking::Once;
    // With 3 configured, a station in Once gets 1; a setting of 0 still gives 1.
    return once || configured < 1 ? 1 : configured;
}

bool ReadPass::Missed(std::uint32_t result, std::uint32_t took, std::uint32_t timeout)
{
    const bool garbled = result != kResultOk && !IsDriveRefusal(result) && !IsPortFailure(result) && took >= timeout;
    return result == kResultTimeout || garbled;
}

int ReadPass::Answered(std::uint32_t result, std::uint32_t took, std::uint32_t timeout)
{
    if (selected_ < 0) {
        return -1;
    }
    const auto station = static_cast<std::size_t>(selected_);
    if (!Missed(result, took, timeout)) {
        if (result == kResultOk || IsDriveRefusal(result)) {
            asking_[station] = Asking::Every;
        }
        return -1;
    }
    failed_[station] = result;
    return selected_;
}

bool ReadPass::GaveUp(int station) const
{
    return IsStation(station) && failed_[static_cast<std::size_t>(station)] != kResultOk;
}

void ReadPass::GiveUp(int station, std::uint32_t result)
{
    if (IsStation(station) && result != kResultOk) {
        failed_[static_cast<std::size_t>(station)] = result;
    }
}
