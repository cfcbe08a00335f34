/*
 * Splits long series of drive reads into steps of one read per Next call. Each pass fixes its
 * station list when constructed and keeps a running count, from which division gives the station
 * and the remainder the entry or kind. The call that makes the last read already returns false, so
 * results must be taken after that call too.
 */
#include "app/diagnosis/AlarmPasses.h"

#include "app/core/ConfiguredStations.h"

namespace {

constexpr std::size_t kEntries = kAlarmEntries;
constexpr std::size_t kKinds = kAlarmRunKinds;

}  // namespace

AlarmHistoryPass::AlarmHistoryPass() : stations_(ConfiguredStationNumbers())
{
    // Stations that are not read keep code 0 with the text "0", so a save does not mark them as
    // never read.
    for (StationAlarms& station : table_) {
        station.fill(AlarmEntry{0, QStringLiteral("0"), {}});
    }
}

bool AlarmHistoryPass::Next(DiagnosisLink& link)
{
    const std::size_t total = stations_.size() * kEntries;
    if (read_ < total) {
        // With eight entries a station, count 19 gives the third listed station (19 / 8 = 2) and
        // index 3, which the link knows as entry 4.
        const int station = stations_[read_ / kEntries];
        const std::size_t entry = read_ % kEntries;
        table_[static_cast<std::size_t>(station)][entry] = ReadAlarmEntry(link, station, static_cast<int>(entry) + 1);
        ++read_;
    }
    return read_ < total;
}

AlarmRunDataPass::AlarmRunDataPass(const StationFlagList& flags)
{
    for (std::size_t s = 0; s < flags.size(); ++s) {
        if (flags[s]) {
            stations_.push_back(static_cast<int>(s));
        }
    }
}

bool AlarmRunDataPass::Next(DiagnosisLink& link)
{
    // A completed station is offered until the next call, so the caller must look at Completed
    // after each step.
    completed_.reset();
    const std::size_t total = stations_.size() * kKinds;
    if (read_ < total) {
        const int station = stations_[read_ / kKinds];
        const std::size_t kind = read_ % kKinds;
        // Starting from fresh data keeps the previous station's alarm name from showing when this
        // station's kind 1 read fails.
        if (kind == 0) {
            data_ = AlarmRunData();
        }
        ReadAlarmRunKind(link, station, static_cast<int>(kind) + 1, data_);
        ++read_;
        if (kind + 1 == kKinds) {
            completed_ = Whole{station, data_};
        }
    }
    return read_ < total;
}
