// Up to 32 simulated stations on one line: takes the received bytes, lets the
// addressed station answer, applies that station's fault, and queues the reply.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "tools/drivesim/Drive.h"
#include "tools/drivesim/Fault.h"
#include "tools/drivesim/OutputLine.h"
#include "tools/drivesim/RequestReader.h"

namespace drivesim {

class Simulator {
public:
    static constexpr int kStations = 32;

    explicit Simulator(OutputLine& line) : line_(line) {}

    [[nodiscard]] bool AddStation(int number, const StationModel& model, Clock::time_point now);
    [[nodiscard]] Drive* Station(int number);
    // number -1: every station.
    void SetFault(int number, const Fault& fault);
    [[nodiscard]] Fault FaultOf(int number) const { return faults_[static_cast<std::size_t>(number)]; }
    // A fault on the reads and writes of one parameter of one station ("none" lifts it);
    // the station's own fault comes first.
    void SetParamFault(int number, int param, const Fault& fault);
    // A fault on the run and stop commands of one station, or (stopOnly) on its stop
    // commands alone, which then comes before the first; "none" lifts it.
    void SetRunFault(int number, bool stopOnly, const Fault& fault);
    void SetLog(bool on) { log_ = on; }

    // Characters received and sent, requests answered and their asked-for reply waits.
    struct Traffic {
        std::size_t received = 0;
        std::size_t sent = 0;
        std::size_t requests = 0;
        long waitMs = 0;
        // Requests addressed to a station here, answered or not.
        std::size_t asked = 0;
    };
    // The whole line's count; with a station number, that station's requests and replies.
    [[nodiscard]] const Traffic& Counted() const { return traffic_; }
    [[nodiscard]] const Traffic& CountedFor(int number) const
    {
        return stationTraffic_[static_cast<std::size_t>(number)];
    }
    // The data replies the station sent intact (no fault but a late one spoiling them),
    // by instruction code as the request named it: the values it gave the PC.
    [[nodiscard]] const std::map<std::string, std::size_t>& ReadsOf(int number) const
    {
        return reads_[static_cast<std::size_t>(number)];
    }
    // When the station's requests that met a fault arrived (late, unanswered, spoilt or
    // refused), on the steady clock: the last kFaultedTimesKept since the start or the
    // last reset.
    static constexpr std::size_t kFaultedTimesKept = 10000;
    [[nodiscard]] const std::deque<Clock::time_point>& FaultedTimesOf(int number) const
    {
        return faultedAt_[static_cast<std::size_t>(number)];
    }
    void ResetTraffic()
    {
        traffic_ = Traffic{};
        stationTraffic_.fill(Traffic{});
        for (auto& reads : reads_)
            reads.clear();
        for (auto& times : faultedAt_)
            times.clear();
    }

    void OnBytes(const std::string& bytes, Clock::time_point now);

private:
    // The station that answers the request: the one it names, or with the station
    // text FF the lowest-numbered station on the line; -1 for none.
    [[nodiscard]] int Addressed(const Request& request) const;
    void Answer(const Request& request, Clock::time_point now);
    [[nodiscard]] Fault FaultFor(int number, const Request& request, Clock::time_point now) const;

    OutputLine& line_;
    RequestReader reader_;
    std::array<std::unique_ptr<Drive>, kStations> stations_{};
    std::array<Fault, kStations> faults_{};
    std::array<std::map<int, Fault>, kStations> paramFaults_{};
    std::array<Fault, kStations> runFaults_{};
    std::array<Fault, kStations> stopFaults_{};
    unsigned garbageSeed_ = 12345;
    bool log_ = false;
    Traffic traffic_;
    std::array<Traffic, kStations> stationTraffic_{};
    std::array<std::map<std::string, std::size_t>, kStations> reads_{};
    std::array<std::deque<Clock::time_point>, kStations> faultedAt_{};
};

}  // namespace drivesim
