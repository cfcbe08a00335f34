#include "app/link/DriveRuns.h"

#include "app/link/ResultCodes.h"

#include <algorithm>

int DriveRunRegistry::Register(int station, StopCall stop)
{
    const int id = nextId_++;
    runs_.push_back({id, station, std::move(stop)});
    return id;
}

void DriveRunRegistry::Clear(int id)
{
    std::erase_if(runs_, [id](const Run& run) { return run.Id == id; });
}

std::vector<int> DriveRunRegistry::Stations() const
{
    std::vector<int> stations;
    for (const Run& run : runs_) {
        stations.push_back(run.Station);
    }
    return stations;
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
