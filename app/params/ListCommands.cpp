/*
 * Runs the user's commands on a list window. The single transfers and the initialisation check the
 * link first, then take the busy flag, then check that something is listed. The real work goes
 * through the window's hooks, which may be empty and are tested before each call. The close
 * question uses the modified flag and the result of saving to decide whether the window stays.
 */
#include "app/params/ListCommands.h"

#include "app/core/MessageCatalogue.h"
#include "app/core/SaveAnswers.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/LinkSession.h"
#include "app/link/ParameterProcedures.h"
#include "app/link/RequestGaps.h"
#include "app/link/ResultCodes.h"
#include "app/params/BlockTransfer.h"
#include "app/params/ListCommandGuards.h"
#include "app/params/ListRows.h"
#include "app/params/ListWindow.h"
#include "app/params/ParamClasses.h"
#include "app/params/ParamRecord.h"
#include "grid/GridModel.h"

namespace {

constexpr int kOfflineMessage = 1;
constexpr int kReadQuestion = 4;
constexpr int kNotOnlineMessage = 8;
constexpr int kSaveQuestion = 28;
constexpr int kAnswerOk = 1;
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;
constexpr int kAnswerCancel = 2;
constexpr int kInitCancelled = 3;

// Tells the user as well as testing, so callers just return on true.
bool Offline()
{
    if (LinkSession().OnlineFlag == 0) {
        ShowMessage(kOfflineMessage);
        return true;
    }
    return false;
}

}  // namespace

void ReadSelectedParam(ListWindow& window)
{
    if (Offline()) {
        return;
    }
    const ListBusyScope busy;
    if (NothingListed(window)) {
        return;
    }
    GridModel& grid = window.Grid();
    const int row = grid.ActiveRow();
    const int n = RowParamNo(grid, row);
    // A negative number means the active row holds no parameter; testing it first avoids asking a
    // question that leads nowhere.
    if (n < 0 || ShowMessage(kReadQuestion) != kAnswerOk) {
        return;
    }
    if (window.Hooks().ReadOne) {
        window.Hooks().ReadOne(n, row, window, grid);
    }
}

void WriteSelectedParam(ListWindow& window)
{
    if (Offline()) {
        return;
    }
    const ListBusyScope busy;
    if (NothingListed(window)) {
        return;
    }
    GridModel& grid = window.Grid();
    const int row = grid.ActiveRow();
    const int n = RowParamNo(grid, row);
    // Unlike the read, this asks no question here before calling the hook.
    if (n >= 0 && window.Hooks().WriteOne) {
        window.Hooks().WriteOne(n, row, window, grid);
    }
}

void InitializeParams(ListWindow& window)
{
    if (Offline()) {
        return;
    }
    const ListBusyScope busy;
    if (NothingListed(window)) {
        return;
    }
    ListHooks& hooks = window.Hooks();
    const int choice = hooks.AskInitChoice ? hooks.AskInitChoice() : kInitCancelled;
    // Choices 0 to 2 go on to the clear; 3, a negative answer or a missing dialog hook ends the
    // command before anything is sent.
    if (choice < 0 || choice >= kInitCancelled) {
        return;
    }
    if (hooks.WaitShow) {
        hooks.WaitShow(choice);
    }
    // Declared outside the inner block, whose end closes the gaps before the error message or the
    // block read starts.
    std::uint32_t r = kResultOk;
    {
        // The program paints between the clear's attempts on a station that does not answer.
        const RequestGaps gaps;
        r = ClearParameters(SystemData().CurrentStation, choice);
    }
    if (r != kResultOk) {
        ShowCommError(SystemData().CurrentStation, r);
        return;
    }
    // The clear changed values in the drive, so the PC copy is read again to match; after a failed
    // clear this is not reached.
    BlockReadList(window);
}

void OpenSpecialParamDialog(ListWindow& window, int paramNo)
{
    if (!IsSpecialParam(paramNo)) {
        return;
    }
    // Special parameters below 900 can be opened without a link.
    const bool needsDrive = paramNo >= 900;
    if (needsDrive && LinkSession().OnlineFlag == 0) {
        ShowMessage(kNotOnlineMessage);
        return;
    }
    if (window.Hooks().OpenDialog) {
        window.Hooks().OpenDialog(paramNo, window);
    }
}

bool ConfirmCloseModified(ListWindow& window)
{
    std::function<int()> save;
    // An empty function is passed on when no save hook is set, which the other overload treats as
    // unable to save.
    if (window.Hooks().FileSave) {
        save = [&window] { return window.Hooks().FileSave(window); };
    }
    return ConfirmCloseModified(window.Caption(), save);
}

bool ConfirmCloseModified(const QString& caption, const std::function<int()>& save)
{
    // Without unsaved changes there is no question, and false lets the window close.
    if (SystemData().ListModified != -1) {
        return false;
    }
    switch (ShowMessage(kSaveQuestion, caption)) {
    case kAnswerYes:
        // Closed only when the file was written: a cancelled dialog, a failed write, or
        // values still unsaved keep it.
        if (!save) {
            return true;
        }
        // The order matters: save() runs first, and the flag is read afterwards to see whether it
        // is still -1. A saved file with the flag cleared gives false, so the window closes.
        return save() != kFileSaved || SystemData().ListModified == -1;
    case kAnswerNo:
        return false;
    case kAnswerCancel:
        return true;
    // An unexpected answer keeps the window open, so no changes are lost.
    default:
        return true;
    }
}
