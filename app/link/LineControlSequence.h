// The ONLINE/OFFLINE switch as the main window runs it, apart from the window.
// ONLINE opens the line, announces the parameter unit and releases access levels 2
// and 3 on every configured station (with progress and a cancel between requests, each
// request sent once, so a silent station holds the program one reply time-out),
// starts the polling and then reports, once per switch, the stations that stayed
// silent (together, in one box) and the first station that refused; after a Cancel,
// those it found before the request the Cancel came within. OFFLINE stops the polling
// and keeps the line open until the next switch.
#pragma once

#include <cstdint>
#include <vector>

// What the sequence needs of the window that runs it.
class LineControlHost {
public:
    virtual ~LineControlHost() = default;
    // Going ONLINE starts: hourglass and busy window for `stations` stations.
    virtual void BeginProgress(int stations) = 0;
    // Before each station: `done` stations are finished and `station` is next. The
    // host shows it and lets pending events run; false cancels going ONLINE.
    [[nodiscard]] virtual bool StationProgress(int done, int station) = 0;
    // Between two requests to the same station: pending events run; false cancels.
    [[nodiscard]] virtual bool BetweenRequests() = 0;
    // The busy window closes and the pointer returns (also after a failure or cancel).
    virtual void EndProgress() = 0;
    // The switch took place: the window shows the new state (button, mode label,
    // mode buttons, command state). Not called when the state stays as it was.
    virtual void ApplyLineState(bool online) = 0;
};

enum class LineSwitchOutcome {
    Online,      // the line is open and polled
    Offline,     // polling stopped; the line stays open
    OpenFailed,  // message 1000 shown; OFFLINE with no line open
    Cancelled,   // the user cancelled between requests; OFFLINE with no line open
    Busy,        // a switch was already under way (events let through reached it)
};

// What a switch did, for the window and its tests; the boxes are shown already.
struct LineSwitchReport {
    LineSwitchOutcome outcome = LineSwitchOutcome::Offline;
    std::uint32_t openResult = 0;     // CommOpen's failure code
    std::vector<int> silentStations;  // no answer to the parameter-unit code: left out of polling
    int refusingStation = -1;         // the first answering station whose code or release failed
    std::uint32_t refusal = 0;        // and its failure code
};

class LineControlSequence {
public:
    explicit LineControlSequence(LineControlHost& host) : host_(host) {}

    // Switches OFFLINE to ONLINE or back, by OnlineFlag.
    LineSwitchReport Switch();

    // True while a switch runs (between stations events are let through).
    [[nodiscard]] bool Running() const { return running_; }

private:
    LineSwitchReport GoOnline();
    LineSwitchReport GoOffline();
    // What preparing one station found: no answer, or the first failure of an answer.
    struct StationOutcome {
        int station = -1;
        bool silent = false;
        std::uint32_t failure = 0;
    };
    // The parameter-unit code and access-level release of each configured station;
    // false when the user cancelled.
    [[nodiscard]] bool PrepareStations(LineSwitchReport& report);
    [[nodiscard]] bool PrepareStation(int station, StationOutcome& outcome);
    // Takes a prepared station's outcome into the report, and clears it.
    static void Report(StationOutcome& outcome, LineSwitchReport& report);

    LineControlHost& host_;
    bool running_ = false;
};
