/*
 * Runs the command-bar buttons, the Edit button and the parameter keys on the active list window,
 * and ties the number and value boxes to that list. RunParamAction turns most keys into a button
 * and calls Run, so key and button take the same path. The active list is looked up on each call
 * and not kept, since the user can switch windows in between. Some commands go to a hook when one
 * is set, and Run hands the focus back to the child window once a command has run.
 */
#include "app/shell/CommandBarCommands.h"

#include "app/core/IgnoringErrors.h"
#include "app/core/ReferenceRows.h"
#include "app/params/BlockTransfer.h"
#include "app/params/KeyFilters.h"
#include "app/params/ListCommandGuards.h"
#include "app/params/ListCommands.h"
#include "app/params/ListRows.h"
#include "app/params/ListWindow.h"
#include "app/params/ParamHelp.h"
#include "app/shell/ChildWindowHost.h"
#include "app/shell/MainWindowHooks.h"
#include "app/shell/ShellState.h"
#include "app/transfer/BatchMembers.h"
#include "app/transfer/frmRWErr.h"
#include "app/views/frmKobetuEdit.h"
#include "grid/GridModel.h"

#include <QLineEdit>

#include <utility>

void CommandBarCommands::Run(CommandButton button)
{
    ListWindow* list = host_.ActiveList();
    // Change list comes before the null test because it also works from a window without a list;
    // the tab passed is then 0.
    if (button == kCmdChangeList) {
        if (hooks_.ChangeList) {
            hooks_.ChangeList();
        } else {
            ChangeList(host_.ActiveKind(), list != nullptr ? SelectedTab(*list) : 0);
        }
        focusActiveChild_();
        return;
    }
    if (list == nullptr) {
        return;
    }
    switch (button) {
    case kCmdHelp: {
        ListBusyScope busy;
        GridModel& grid = list->Grid();
        (void)HelpOnSelectedParam(grid.MaxRows(), grid.MaxRows() > 0 ? grid.Text(1, grid.ActiveRow()) : QString());
        break;
    }
    case kCmdInit:
        InitializeParams(*list);
        break;
    case kCmdCopy:
        // Copy has no built-in fallback: without the hook only the focus moves.
        if (hooks_.CopyFromFile) {
            hooks_.CopyFromFile(*list);
        }
        break;
    case kCmdBlockRead:
        // Block read and block write give the focus back before the transfer as well as after it.
        focusActiveChild_();
        IgnoringErrors([list] { BlockReadList(*list); });
        break;
    case kCmdRead:
        ReadSelectedParam(*list);
        break;
    case kCmdBlockCheck:
        BlockCheckList(*list);
        break;
    case kCmdBlockWrite:
        focusActiveChild_();
        IgnoringErrors([list] { BlockWriteList(*list); });
        break;
    case kCmdWrite:
        WriteSelectedParam(*list);
        break;
    case kCmdChangeList:
        break;
    }
    focusActiveChild_();
}

void CommandBarCommands::EditIndividualList()
{
    // Refused while the UI is marked not ready, as during ChildWindowHost::Open.
    if (Shell().UiReady == 0) {
        return;
    }
    {
        ListBusyScope busy;
        const int kind = host_.ActiveKind();
        if (kind == WkIndividualList1 || kind == WkIndividualList2) {
            const int list = kind == WkIndividualList1 ? 1 : 2;
            if (hooks_.EditIndividualList) {
                hooks_.EditIndividualList(list);
            } else {
                ShowIndividualListEditor(list, host_.ActiveList(), &frame_);
            }
        }
        focusActiveChild_();
    }
}

void CommandBarCommands::ParamNoLeft()
{
    IgnoringErrors([this] {
        ListWindow* list = host_.ActiveList();
        if (list == nullptr) {
            return;
        }
        GridModel& grid = list->Grid();
        // An empty grid clears the box, but a selected row without a number leaves the box's text
        // as it is.
        if (grid.MaxRows() <= 0) {
            strips_.ParamNo->clear();
            return;
        }
        const QString number = grid.Text(1, grid.ActiveRow());
        if (!number.isEmpty()) {
            strips_.ParamNo->setText(number);
        }
    });
}

void CommandBarCommands::SetValueKeyReleased(int keyCode)
{
    FilterNumericKeyDown(keyCode);
    // A code that is 0 after the filter ends here, and the entry is not taken.
    if (keyCode == 0) {
        return;
    }
    ListWindow* list = host_.ActiveList();
    if (list == nullptr) {
        return;
    }
    (void)TakePanelEntry(*list);
}

void CommandBarCommands::RunParamAction(ParamKeyAction action)
{
    const std::pair<ParamKeyAction, CommandButton> commands[] = {
        {ParamKeyAction::HelpOnParam, kCmdHelp},      {ParamKeyAction::ChangeList, kCmdChangeList},
        {ParamKeyAction::InitializeParams, kCmdInit}, {ParamKeyAction::CopyFromFile, kCmdCopy},
        {ParamKeyAction::BlockRead, kCmdBlockRead},   {ParamKeyAction::ReadParam, kCmdRead},
        {ParamKeyAction::BlockCheck, kCmdBlockCheck}, {ParamKeyAction::BlockWrite, kCmdBlockWrite},
        {ParamKeyAction::WriteParam, kCmdWrite},
    };
    // Keys found in the table end in Run, which returns the focus to the child window. The two
    // focus actions below must stay out of it, or the box would lose the focus again at once.
    for (const auto& [key, button] : commands) {
        if (key == action) {
            Run(button);
            return;
        }
    }
    switch (action) {
    case ParamKeyAction::FocusParamNumber:
        strips_.ParamNo->setFocus();
        break;
    case ParamKeyAction::FocusSetValue:
        strips_.SetValue->setFocus();
        break;
    case ParamKeyAction::EditIndividualList:
        EditIndividualList();
        break;
    default:
        break;
    }
}
