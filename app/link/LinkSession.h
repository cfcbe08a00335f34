// The drive-link session of the program run: the ONLINE state, the held
// communication settings, the one automation object of the open line, the result
// of the latest drive operation, the installed status polling and what its
// periodic reads know of each station. One record,
// reached through LinkSession(); tests start from ResetLinkSession().
#pragma once

#include "app/link/CommSettings.h"
#include "app/link/PeriodicReadState.h"
#include "app/link/ResultCodes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class IDispTalInvCommunication;
class PollingHost;
class StatusPoller;

// Closes the line of the automation object and releases the object; errors are ignored.
struct AutomationRelease {
    void operator()(IDispTalInvCommunication* object) const;
};

// Deletes the polling; defined with it, so the session needs none of its includes.
struct PollerRelease {
    void operator()(StatusPoller* poller) const;
};

struct LinkSessionRecord {
    // -1 ONLINE, 0 OFFLINE. Set only by the main window's ONLINE/OFFLINE switch;
    // read by every part that needs a drive.
    int OnlineFlag = 0;
    // The settings held for the program run; an open line keeps those it was opened with.
    ::CommSettings CommSettings;
    // The one automation object: CommOpen creates it, CommClose releases it; none
    // while the line was never opened, is closed or failed to open.
    std::unique_ptr<IDispTalInvCommunication, AutomationRelease> AutomationObject;
    // The result of the latest drive-link operation; only the drive link reads it.
    std::uint32_t LastResult = kResultOk;
    // The station the link last selected on the server (-1 none yet): a request that
    // lets the program paint between its attempts selects it again after each gap.
    int SelectedStation = -1;
    // The program's status polling over the host the main window installed; none
    // before it is installed.
    std::unique_ptr<PollingHost> PollHost;
    std::unique_ptr<StatusPoller, PollerRelease> Poller;
    // What the reads timers make know of each station's answers.
    PeriodicReadState PeriodicReads{};
    // The voltage class each station's identity reported on the open line (none while
    // not asked yet): the calibration reads that depend on it identify a drive once.
    std::array<std::optional<std::int16_t>, kStationCount> VoltageClass{};
};

// The program's drive-link session.
[[nodiscard]] LinkSessionRecord& LinkSession();

// Closes the line, removes the polling and puts every value back to its start.
void ResetLinkSession();

// The held communication settings.
[[nodiscard]] const CommSettings& GetCommSettings();

// Stores every field the settings dialog edits; RetryCount and WaitTimeFlag stay.
void SetCommSettings(const CommSettings& settings);

// Replaces every held field; used by the settings-file reader.
void ReplaceCommSettings(const CommSettings& settings);
