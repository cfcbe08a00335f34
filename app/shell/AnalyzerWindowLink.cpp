/*
 * Connects an analyzer window to the main window through hooks that call back into the link.
 * Create makes the link first because the window's constructor takes its hooks, then attaches the
 * window and hands the link to the ChildWindow. The hooks hold the link's address, which stays the
 * same when the unique_ptr is moved.
 */
#include "app/shell/AnalyzerWindowLink.h"

#include "app/shell/FrameKeys.h"
#include "app/shell/ShellState.h"
#include "app/shell/UiFont.h"
#include "app/analyzer/widgets/frmAnalyzeProgress.h"
#include "app/analyzer/widgets/frmAnalyzeStart.h"

namespace {

// What the safety sheet and the run dialog get of the main window: its font.
TraceHooks DialogHooks()
{
    TraceHooks hooks;
    hooks.ApplyUiFont = [](QWidget& form) { ApplyUiFont(form); };
    return hooks;
}

}  // namespace

ChildWindow AnalyzerWindowLink::Create(WindowContext& context, int)
{
    ChildWindows& host = context.Host;
    auto link = std::make_unique<AnalyzerWindowLink>(context.Frame, [&host] { host.UpdateCommandState(); });
    auto* window = new frmAnalyzer(link->Hooks());
    link->Attach(*window);
    return LinkedWindow(window, std::move(link));
}

AnalyzerWindowHooks AnalyzerWindowLink::Hooks()
{
    AnalyzerWindowHooks hooks;
    hooks.CommonKeyDown = FrameKeyHook(frame_);
    hooks.ResultPresent = [this](bool present) {
        Shell().AnalyzerResultPresent = present;
        // The window pointer is null until Attach, so a report during the window's construction
        // stores the flag but refreshes nothing.
        if (window_ != nullptr && updateCommandState_) {
            updateCommandState_();
        }
    };
    hooks.Run.Confirm = [this](const QString& target) {
        return frmAnalyzeStart(DialogHooks(), &frame_).Confirm(target);
    };
    hooks.Run.Analyzer = [this](int station, int mode, int torque, int stroke, AnalyzerResultTable& result) {
        frmAnalyzeProgress dialog(DialogHooks(), AnalyzerLink(), {}, &frame_);
        return dialog.Analyzer(station, mode, torque, stroke, result);
    };
    return hooks;
}

// Relies on Attach having run, which Create does before it gives the link away.
bool AnalyzerWindowLink::ReadOwnFile(const QString& path)
{
    return window_->LoadAnalyzerData(path);
}

bool AnalyzerWindowLink::WriteOwnFile(const QString& path)
{
    return window_->SaveAnalyzerData(path);
}
