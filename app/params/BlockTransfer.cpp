/*
 * Runs the read, write and check of a whole parameter list, from the first question to the closing
 * message. Each command needs a live link, listed rows and a configured station, suspends polling,
 * and leaves the transfer itself to the window's Batch hook. The returned BatchAnswer decides the
 * ending: a positive result goes to the failure display, and a cancelled run without failures ends
 * silently. PollingRearm switches polling back on whichever way a command leaves after creating
 * it.
 */
#include "app/params/BlockTransfer.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/MessageCatalogue.h"
#include "app/link/LinkSession.h"
#include "app/link/PollingService.h"
#include "app/params/AutoCalc.h"
#include "app/params/IndividualLists.h"
#include "app/params/ListCommandGuards.h"
#include "app/params/ListGridLook.h"
#include "app/params/ListRows.h"
#include "app/params/ListWindow.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"
#include "grid/GridModel.h"

namespace {

constexpr int kOfflineMessage = 1;
constexpr int kAllAgreed = 3;
constexpr int kReadQuestion = 4;
constexpr int kNoStationMessage = 17;
constexpr int kWriteQuestion = 21;
constexpr int kCheckFailed = 23;
constexpr int kReadDone = 100;
constexpr int kWriteDone = 102;
constexpr int kNothingToWrite = 107;
constexpr int kStillNothingToWrite = 108;
// Messages 4 and 21 are confirmed with this code, message 107 with kAnswerYes, so the two can't be
// swapped.
constexpr int kAnswerOk = 1;
constexpr int kAnswerYes = 6;

// Arms polling again when it goes out of scope (nothing while OFFLINE).
class PollingRearm {
public:
    PollingRearm() = default;
    ~PollingRearm() { EnablePolling(true); }
    // Not copyable, since a copy's destructor would arm polling while the command is still
    // running.
    PollingRearm(const PollingRearm&) = delete;
    PollingRearm& operator=(const PollingRearm&) = delete;
};

// Also shows the message, so it should be called once per command and not as a plain query.
bool Offline()
{
    if (LinkSession().OnlineFlag == 0) {
        ShowMessage(kOfflineMessage);
        return true;
    }
    return false;
}

// The current station must be configured before a batch: message 17 and nothing more.
bool StationMissing()
{
    if (StationIndex() < 0) {
        ShowMessage(kNoStationMessage);
        return true;
    }
    return false;
}

BatchAnswer RunBatch(ListWindow& window, BatchOperation op, bool writePresent = false)
{
    ListHooks& hooks = window.Hooks();
    // Without a hook nothing is transferred and the caller evaluates a default BatchAnswer.
    return hooks.Batch ? hooks.Batch(window, op, writePresent) : BatchAnswer{};
}

void ShowFailures(ListWindow& window, BatchOperation op, int count)
{
    if (window.Hooks().ShowFailures) {
        window.Hooks().ShowFailures(op, count);
    }
}

// The outcome of a Block Write: its failures, message 102, nothing after Cancel; false
// when nothing was sent.
bool WriteShown(ListWindow& window, const BatchAnswer& answer)
{
    // Failures are shown even when the run was also cancelled.
    if (answer.Result > 0) {
        ShowFailures(window, BatchOperation::Write, answer.Result);
        return true;
    }
    if (answer.Result == 0 && !answer.Cancelled) {
        ShowMessage(kWriteDone);
    }
    // False only for a negative result without Cancel, which leads BlockWriteList to its second
    // offer.
    return answer.Result == 0 || answer.Cancelled;
}

// A Block Write run; when it sent the value typed for the row the setting panel shows,
// the panel shows that value as sent.
BatchAnswer RunBlockWrite(ListWindow& window, bool writePresent = false)
{
    const GridModel& grid = window.Grid();
    const int row = grid.ActiveRow();
    // Noted before the run, because a sent value is recognised by its cell: filled before, blank
    // afterwards. The row is kept from before as well, so both tests look at the same cell.
    const bool typed = !grid.Text(kUpdatedColumn, row).trimmed().isEmpty();
    const BatchAnswer answer = RunBatch(window, BatchOperation::Write, writePresent);
    if (typed && grid.Text(kUpdatedColumn, row).trimmed().isEmpty()) {
        ShowSentValue(window, grid, row);
    }
    return answer;
}

// AutoTune and Trace lists can be written but are neither read nor checked.
bool ReadOrCheckKind(ListKind kind)
{
    return kind != ListKind::AutoTune && kind != ListKind::Trace;
}

}  // namespace

int BatchRowCount(ListWindow& window)
{
    switch (window.Kind()) {
    case ListKind::All:
        return LoadedParamDefCount();
    case ListKind::Functional:
        // The grid decides only between nothing and everything: with a single row shown, the count
        // is still that of all loaded definitions.
        return window.Grid().DataRowCount() > 0 ? LoadedParamDefCount() : 0;
    case ListKind::Individual1:
        return IndividualListCount(1);
    case ListKind::Individual2:
        return IndividualListCount(2);
    case ListKind::BasicSettings2:
        // The last record is left out, so 21 records give 20 rows.
        return static_cast<int>(Params().AutoCalcParams.size()) - 1;
    case ListKind::AutoTune:
        return window.Grid().MaxRows();
    case ListKind::Trace:
        return window.Grid().DataRowCount();
    }
    return 0;
}

void BlockReadList(ListWindow& window)
{
    if (Offline()) {
        // No PollingRearm exists yet at this point, so this exit arms polling itself.
        EnablePolling(true);
        return;
    }
    const ListBusyScope busy;
    if (NothingListed(window)) {
        return;
    }
    // Created after busy and so destroyed before it: polling is armed again while the list still
    // counts as busy.
    const PollingRearm rearm;
    if (ShowMessage(kReadQuestion) != kAnswerOk) {
        return;
    }
    // Polling stops only once the question is confirmed, and before the batch uses the link.
    EnablePolling(false);
    if (!ReadOrCheckKind(window.Kind()) || BatchRowCount(window) <= 0 || StationMissing()) {
        return;
    }
    const BatchAnswer a = RunBatch(window, BatchOperation::Read);
    if (a.Result > 0) {
        ShowFailures(window, BatchOperation::Read, a.Result);
    } else if (!a.Cancelled) {
        ShowMessage(kReadDone);
    }
}

void BlockWriteList(ListWindow& window)
{
    if (Offline()) {
        EnablePolling(true);
        return;
    }
    const ListBusyScope busy;
    if (NothingListed(window)) {
        return;
    }
    const PollingRearm rearm;
    if (ShowMessage(kWriteQuestion) != kAnswerOk) {
        return;
    }
    EnablePolling(false);
    if (BatchRowCount(window) <= 0 || StationMissing()) {
        return;
    }
    // The first run writes the updated values. If it reports nothing sent and the user answers
    // Yes, a second run is made with writePresent set; message 108 appears only if that one sends
    // nothing either.
    if (!WriteShown(window, RunBlockWrite(window)) && ShowMessage(kNothingToWrite) == kAnswerYes &&
        !WriteShown(window, RunBlockWrite(window, true))) {
        ShowMessage(kStillNothingToWrite);
    }
}

void BlockCheckList(ListWindow& window)
{
    // Tested only while online, so that an offline user gets the offline message below instead.
    if (LinkSession().OnlineFlag != 0 && NothingListed(window)) {
        return;
    }
    // Created before the Offline test, so that exit arms polling again without a call of its own.
    const PollingRearm rearm;
    EnablePolling(false);
    if (Offline()) {
        return;
    }
    const ListBusyScope busy;
    if (!ReadOrCheckKind(window.Kind()) || BatchRowCount(window) <= 0 || StationMissing()) {
        return;
    }
    const BatchAnswer a = RunBatch(window, BatchOperation::Check);
    if (a.Result > 0) {
        ShowFailures(window, BatchOperation::Check, a.Result);
    } else if (a.Cancelled) {
        return;
    } else if (a.Result == 0) {
        ShowMessage(kAllAgreed);
    } else {
        // What remains is a negative result that was not cancelled.
        ShowMessage(kCheckFailed);
    }
}
