// A drive for the monitoring windows' tests: answers set per station (and monitor
// code or parameter), a failure code per station, and a log of every read.
#pragma once

#include "app/monitor/MonitorDrive.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Answers the monitoring windows' reads from maps that a test fills, so no line or drive is
// needed. Each Read method hands its map and key to Answer, which checks the station's failure
// code first, then the map, and falls back to kNoAnswer. Most reads also leave a line in the log,
// written before the answer is looked up, so a failed read is logged too. The members are public
// and consulted afresh at every call, so a test may change an answer between two ticks.
class ScriptedMonitorDrive : public MonitorDrive {
public:
    // A failure code for every read of the station (0 lifts it).
    std::map<int, std::uint32_t> failures;
    std::map<std::pair<int, int>, MonitorReading> monitors;  // (station, code)
    std::map<int, std::int32_t> inputs;
    std::map<int, std::int32_t> outputs;
    std::map<int, QString> versions;
    std::map<std::pair<int, int>, float> parameters;         // (station, parameter)
    // Location and terminal share one number: location 2, terminal 3 gives 23. The terminal has to
    // stay within 0 to 9, or location 1 with terminal 13 would land on the same key.
    std::map<std::pair<int, int>, std::int16_t> inputFunctions;   // (station, location * 10 + terminal)
    std::map<std::pair<int, int>, std::int16_t> outputFunctions;
    std::map<int, OperationModeReading> modes;
    std::set<int> excluded;
    std::vector<std::string> log;
    // Reads of terminal assignments made.
    int assignmentReads = 0;

    std::uint32_t ReadMonitor(int station, int code, MonitorReading& reading) override
    {
        log.push_back("monitor " + std::to_string(station) + " " + std::to_string(code));
        return Answer(station, monitors, std::pair{station, code}, reading);
    }
    std::uint32_t ReadInputTerminals(int station, std::int32_t& bits) override
    {
        log.push_back("inputs " + std::to_string(station));
        return Answer(station, inputs, station, bits);
    }
    std::uint32_t ReadOutputTerminals(int station, std::int32_t& bits) override
    {
        log.push_back("outputs " + std::to_string(station));
        return Answer(station, outputs, station, bits);
    }
    std::uint32_t ReadRomVersion(int station, QString& text) override
    {
        log.push_back("version " + std::to_string(station));
        return Answer(station, versions, station, text);
    }
    std::uint32_t ReadParameter(int station, int paramNo, float& value) override
    {
        log.push_back("parameter " + std::to_string(station) + " " + std::to_string(paramNo));
        return Answer(station, parameters, std::pair{station, paramNo}, value);
    }
    std::uint32_t ReadInputAssignment(int station, int location, int terminal, std::int16_t& function) override
    {
        // Assignment reads are counted and not logged, so a test that compares the log sees none
        // of them; the count rises for failed reads too.
        ++assignmentReads;
        return Answer(station, inputFunctions, std::pair{station, location * 10 + terminal}, function);
    }
    std::uint32_t ReadOutputAssignment(int station, int location, int terminal, std::int16_t& function) override
    {
        ++assignmentReads;
        return Answer(station, outputFunctions, std::pair{station, location * 10 + terminal}, function);
    }
    std::uint32_t ReadOperationMode(int station, OperationModeReading& reading) override
    {
        log.push_back("mode " + std::to_string(station));
        return Answer(station, modes, station, reading);
    }
    bool IsStationExcluded(int station) override { return excluded.count(station) != 0; }

    // What a read answers that nothing was set for.
    static constexpr std::uint32_t kNoAnswer = 0x80010000u;

private:
    // Returns 0 only when `out` was written. On a failure code or a missing entry `out` keeps what
    // the caller had in it, so callers must look at the result before using the value. A station
    // entered in `failures` with 0 is treated like one that is not entered.
    template <typename Map, typename Key, typename Value>
    std::uint32_t Answer(int station, const Map& map, const Key& key, Value& out)
    {
        const auto failure = failures.find(station);
        if (failure != failures.end() && failure->second != 0) {
            return failure->second;
        }
        const auto it = map.find(key);
        if (it == map.end()) {
            return kNoAnswer;
        }
        out = it->second;
        return 0;
    }
};
