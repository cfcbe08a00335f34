#include "app/link/DriveRuns.h"

#include "app/link/ResultCodes.h"

#include <algorithm>

int DriveRunRegistry::Register(int station, StopCall stop)
{
    const int id = nextId_++;
    runs_.push_back({id, station, std::move(stop), kResultOk});
    Changed();
    return id;
}

void DriveRunRegistry::Clear(int id)
{
    if (std::erase_if(runs_, [id](const Run& run) { return run.Id == id; }) > 0) {
        Changed();
    }
}

std::vector<int> DriveRunRegistry::Stations() const
{
    std::vector<int> stations;
    for (const Run& run : runs_) {
        stations.push_back(run.Station);
    }
    return stations;
}

void DriveRunRegistry::SetRefused(int id, std::uint32_t result)
{
    const auto run = std::find_if(runs_.begin(), runs_.end(), [id](const Run& r) { return r.Id == id; });
    if (run == runs_.end() || result == kResultOk || run->Refusal == result) {
        return;
    }
    run->Refusal = result;
    Changed();
}

std::vector<DriveRunRegistry::Failure> DriveRunRegistry::Refused() const
{
    std::vector<Failure> refused;
    for (const Run& run : runs_) {
        if (run.Refusal != kResultOk) {
            refused.push_back({run.Station, run.Refusal});
        }
    }
    return refused;
}

void DriveRunRegistry::Changed() const
{
    if (changed_) {
        changed_();
    }
}

std::vector<DriveRunRegistry::Failure> DriveRunRegistry::StopAll()
{
    std::vector<Failure> failures;
    // A stop call may clear its own run; work on a copy of the list.
    const std::vector<Run> runs = runs_;
    for (const Run& run : runs) {
        std::uint32_t result = kResultOk;
        try {
            result = run.Stop ? run.Stop() : kResultOk;
        } catch (...) {
            result = kResultLinkFailure;
        }
        if (result == kResultOk) {
            Clear(run.Id);
        } else {
            SetRefused(run.Id, result);
            failures.push_back({run.Station, result});
        }
    }
    return failures;
}

DriveRunRegistry& DriveRuns()
{
    static DriveRunRegistry registry;
    return registry;
}
