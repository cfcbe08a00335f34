/*
 * Moves the program between OFFLINE and ONLINE, driving the host window through progress, cancel
 * and state callbacks. Switch picks the direction from the session's OnlineFlag; going online
 * opens the line, prepares the stations one after another, and turns the flag and polling on only
 * when no cancel came. Findings leave PrepareStation in a StationOutcome, which Report folds into
 * the LineSwitchReport one step later. Message boxes wait until the progress display has ended.
 */
#include "app/link/LineControlSequence.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/CommLine.h"
#include "app/link/ConfigurationProcedures.h"
#include "app/link/LinkSession.h"
#include "app/link/PollingService.h"
#include "app/link/ResultCodes.h"
#include "app/link/SingleAttempt.h"

#include <QScopedValueRollback>
#include <QStringList>

namespace {

LineSwitchReport Outcome(LineSwitchOutcome outcome)
{
    LineSwitchReport report;
    report.outcome = outcome;
    return report;
}

constexpr int kMessageOpenFailed = 1000;
constexpr int kMessageNoAnswer = 2001;

// One box naming every station that stayed silent, one for the first refusal.
void ShowReports(const LineSwitchReport& report)
{
    if (!report.silentStations.empty()) {
        QStringList numbers;
        for (int station : report.silentStations) {
            numbers << QString::number(station);
        }
        (void)ShowSystemMessage(kMessageNoAnswer, numbers.join(QStringLiteral(", ")));
    }
    if (report.refusingStation >= 0) {
        ShowCommError(report.refusingStation, report.refusal);
    }
}

// A request sent once, also when it times out.
template <typename Request>
std::uint32_t Once(Request&& request)
{
    const SingleAttempt once;
    return request();
}

}  // namespace

LineSwitchReport LineControlSequence::Switch()
{
    // Host callbacks let pending events run, so a second call can arrive while a switch is under
    // way; it gets Busy and changes nothing.
    if (running_) {
        return Outcome(LineSwitchOutcome::Busy);
    }
    const QScopedValueRollback<bool> running(running_, true);
    return LinkSession().OnlineFlag == -1 ? GoOffline() : GoOnline();
}

LineSwitchReport LineControlSequence::GoOffline()
{
    LinkSession().OnlineFlag = 0;
    EnablePolling(false);
    host_.ApplyLineState(false);
    return Outcome(LineSwitchOutcome::Offline);
}

LineSwitchReport LineControlSequence::GoOnline()
{
    LineSwitchReport report;
    host_.BeginProgress(SystemData().ConfiguredCount);
    QString error;
    report.openResult = CommOpen(error);
    if (report.openResult != kResultOk) {
        host_.EndProgress();
        report.outcome = LineSwitchOutcome::OpenFailed;
        (void)ShowSystemMessage(kMessageOpenFailed, error);
        return report;
    }
    if (!PrepareStations(report)) {
        CommClose();
        host_.EndProgress();
        report.outcome = LineSwitchOutcome::Cancelled;
        ShowReports(report);
        return report;
    }
    // Set only after the last cancel point, so a failed open or a cancel leaves the flag as it
    // was.
    LinkSession().OnlineFlag = -1;
    if (StatusPoller* poller = Polling()) {
        // Silent stations are excluded after the reset and before polling is enabled, so polling
        // starts with them already left out.
        poller->ResetPolling();
        for (int station : report.silentStations) {
            poller->ExcludeStation(station);
        }
    }
    EnablePolling(true);
    host_.EndProgress();
    host_.ApplyLineState(true);
    report.outcome = LineSwitchOutcome::Online;
    ShowReports(report);
    return report;
}

bool LineControlSequence::PrepareStations(LineSwitchReport& report)
{
    const std::vector<int> stations = ConfiguredStationNumbers();
    // A station's outcome counts once the user let the sequence go on after it: a Cancel
    // taken right after a request came while that request was out, and the station it
    // went to is not reported.
    StationOutcome last;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const int station = stations[i];
        // The previous station's outcome is still in `last` here: with stations 1, 2 and 3, a
        // cancel at i = 1 drops what station 1 gave, while a cancel at i = 2 drops only station
        // 2's.
        if (!host_.StationProgress(static_cast<int>(i), station)) {
            return false;
        }
        Report(last, report);
        if (!PrepareStation(station, last)) {
            return false;
        }
    }
    // No progress call follows the last station, so its outcome is taken here.
    Report(last, report);
    return true;
}

bool LineControlSequence::PrepareStation(int station, StationOutcome& outcome)
{
    outcome = {station};
    std::uint32_t result = Once([station] { return WritePuCode(station); });
    if (result == kResultTimeout) {
        // A station that does not answer would only time out again on the release.
        outcome.silent = true;
        return true;
    }
    // A refusal of the code, unlike a time-out, does not stop the releases, but it stays the
    // failure reported even if a release fails too. A failed release of level 2 skips level 3, and
    // a time-out here counts as a refusal, not as silence.
    for (int level : {2, 3}) {
        if (!host_.BetweenRequests()) {
            return false;
        }
        const std::uint32_t release = Once([station, level] { return ReleaseAccessLevel(station, level); });
        if (release != kResultOk) {
            if (result == kResultOk) {
                result = release;
            }
            break;
        }
    }
    outcome.failure = result;
    return true;
}

void LineControlSequence::Report(StationOutcome& outcome, LineSwitchReport& report)
{
    if (outcome.silent) {
        report.silentStations.push_back(outcome.station);
    } else if (outcome.failure != kResultOk && report.refusingStation < 0) {
        report.refusingStation = outcome.station;
        report.refusal = outcome.failure;
    }
    outcome = {};
}
