/*
 * Opens the MDI child windows by kind, reusing one that is already open, and keeps the main
 * window's shared controls matched to the active one. Open builds a window through the factory
 * table, enters it in children_ and shows it; after that the area's subWindowActivated signal and
 * the subwindow's destroyed signal drive the bookkeeping. Both routes pass through ChildActivated,
 * which updates the book of open kinds before the shared controls are set. The lookups all search
 * children_, and previous_ remembers which window has to be told that it is no longer active.
 */
#include "app/shell/ChildWindowHost.h"

#include "app/core/ReferenceData.h"
#include "app/core/StationSeries.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/widgets/ChildScrollArea.h"
#include "app/link/LinkSession.h"
#include "app/link/OpeningReads.h"
#include "app/link/PollingService.h"
#include "app/link/ReadPass.h"
#include "app/link/RequestGaps.h"
#include "app/params/ListIdentity.h"
#include "app/params/ListWindow.h"
#include "app/shell/AnalyzerWindowLink.h"
#include "app/shell/AutoTuneWindowLink.h"
#include "app/shell/BusyWindow.h"
#include "app/shell/ChildBook.h"
#include "app/shell/ChildNormalSize.h"
#include "app/shell/CommandState.h"
#include "app/shell/DiagnosisWindowLink.h"
#include "app/shell/ListWindowLink.h"
#include "app/shell/MonitorWindowLink.h"
#include "app/shell/ShellControls.h"
#include "app/shell/ShellState.h"
#include "app/shell/SystemWindowLink.h"
#include "app/shell/TestRunWindowLink.h"
#include "app/shell/TraceWindowLink.h"
#include "app/shell/UiFont.h"
#include "app/trace/TagNumbers.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <array>

namespace {

constexpr int kLoadingText = 68;

// How each kind is made: its window with its link, or, for the two trace dialogs, its dialog.
struct WindowKindEntry {
    // Each row sets exactly one of the two. Open tests ShowDialog first and then calls Create
    // without a null check, so a row with neither would crash.
    WindowFactory Create = nullptr;
    DialogOpener ShowDialog = nullptr;
};

// The index is the kind number, so the order of the rows must follow the kinds. Leaving out the
// last row would still compile and give that kind two null pointers.
constexpr std::array<WindowKindEntry, kWindowKindCount> kWindowKinds{{
    {&SystemWindowLink::Create},           // system settings
    {&CreateListWindow},                   // all list
    {&CreateListWindow},                   // functional list
    {&CreateListWindow},                   // individual list 1
    {&CreateListWindow},                   // individual list 2
    {&CreateBasicSettings1},               // basic settings 1
    {&CreateBasicSettings2},               // basic settings 2
    {&MonitorWindowLink::Create},          // data display
    {&MonitorWindowLink::Create},          // meters
    {&MonitorWindowLink::Create},          // oscilloscope
    {&DiagnosisWindowLink::Create},        // alarm history
    {&DiagnosisWindowLink::Create},        // VFD status
    {&DiagnosisWindowLink::Create},        // diagnosis with alarm
    {&DiagnosisWindowLink::Create},        // diagnosis without alarm
    {&TestRunWindowLink::Create},          // test run
    {&AutoTuneWindowLink::Create},         // auto-tuning
    {&TraceWindowLink::Create},            // trace
    {nullptr, &TraceWindowLink::ShowDialog},  // trace settings
    {&TraceWindowLink::CreateSheet},       // trace parameter sheet
    {&AnalyzerWindowLink::Create},         // machine analyzer
    {nullptr, &TraceWindowLink::ShowDialog},  // trace reference values
}};

QString KindTitle(int kind)
{
    // The cast would turn -1 into a huge index, so callers pass only a kind that was checked or
    // came from a Child.
    return References().WindowTable.at(static_cast<std::size_t>(kind)).Title;
}

}  // namespace

// The record of one open window. It is held by unique_ptr, so its address stays the same while
// children_ grows. Sub is not owned here: the MDI area's widget tree deletes it, and Closed then
// drops the record.
struct ChildWindowHost::Child {
    int Kind = -1;
    QMdiSubWindow* Sub = nullptr;
    ChildWindow Window;
};

ChildWindowHost::ChildWindowHost(QMdiArea& area, ShellControls& controls)
    : area_(area), controls_(controls), context_{*area.window(), controls, *this}
{
    // Qt also emits this signal with null when no subwindow is active; Find then returns null and
    // Activated does nothing.
    connect(&area_, &QMdiArea::subWindowActivated, this, &ChildWindowHost::Activated);
}

ChildWindowHost::~ChildWindowHost()
{
    // From here an activation is ignored and a closing window only drops its entry, so neither
    // reaches the shared controls.
    detached_ = true;
}

// Null also comes back for the dialog kinds, so a null result does not mean that nothing was
// shown.
QMdiSubWindow* ChildWindowHost::Open(int kind)
{
    if (kind < 0 || kind >= kWindowKindCount) {
        return nullptr;
    }
    // A window that is already open is only activated: this path starts no read pass and shows no
    // busy window.
    if (QWidget* open = WindowOf(kind)) {
        for (const auto& child : children_) {
            if (child->Window.Widget == open) {
                area_.setActiveSubWindow(child->Sub);
                return child->Sub;
            }
        }
    }
    const WindowKindEntry& entry = kWindowKinds[static_cast<std::size_t>(kind)];
    // The dialog kinds leave before the load bracket starts and never get an entry in children_.
    if (entry.ShowDialog != nullptr) {
        entry.ShowDialog(context_, kind);
        return nullptr;
    }
    SetUiReady(0);
    // The window reads the current station's values once as it opens, up to its
    // activation, as one pass of reads: a missed attempt goes again after the program
    // painted, and a station that answered none of a request's attempts (one, for a
    // station known to be silent) is not asked again.
    const OpeningReads opening(SystemData().CurrentStation);
    ReadPass pass(LeftOutStations());
    // The program is busy opening it (the hourglass): between the attempts it takes the
    // user's presses and refuses them.
    pass.SetGap([] {
        RequestGaps::KeepBusy();
        return true;
    });
    // opening, pass and passStep end only when Open returns, in reverse order, so what Activated
    // does during show() and setActiveSubWindow() below still falls inside the pass.
    const ReadPass::Step passStep(pass);
    // The list and basic settings kinds, 1 to 6, get their shared controls before the window
    // exists. UpdateCommandState cannot serve here, because the child is not in children_ yet; the
    // window's own calls follow when it is activated.
    if (kind >= WkAllList && kind <= WkBasicSettings2) {
        controls_.ApplyCommandState(CommandStateFor(
            {kind, LinkSession().OnlineFlag == -1, SystemData().ConfiguredCount > 0, Shell().TraceDataLoaded,
             Shell().AnalyzerResultPresent, StationSeries(SystemData().CurrentStation)}));
    }
    const QString title = KindTitle(kind);
    QWidget* frame = area_.window();
    // Remembered before anything is shown, so that the frame is activated again at the end only if
    // it was active at the start. An opening that began while another window was active does not
    // pull the frame forward.
    const bool frameActive = frame->isActiveWindow();
    ShowBusyWindow(-1, LoadText(kLoadingText), title);
    auto child = std::make_unique<Child>();
    child->Kind = kind;
    // The factory can reach this host through context_, but the new child enters children_ only
    // further down, so a lookup made inside Create does not find it.
    child->Window = entry.Create(context_, kind);
    QWidget* widget = child->Window.Widget;
    ApplyUiFont(*widget);
    widget->setProperty("Tag", QString::number(kind));
    // The form's frame is a child of its MDI window before the form enters it: a form
    // looks for its MDI window when it is given its parent.
    child->Sub = new QMdiSubWindow;
    child->Sub->setWidget(new ChildScrollArea(widget, child->Sub));
    area_.addSubWindow(child->Sub);
    // Without this attribute closing would only hide the subwindow; destroyed would not be emitted
    // and Closed would not run.
    child->Sub->setAttribute(Qt::WA_DeleteOnClose);
    GiveNormalSize(*child->Sub, area_);
    KeepWholeWhenRestored(*child->Sub, area_);
    widget->setWindowTitle(
        kind == WkSystemSettings ? title + QLatin1Char(' ') + SystemData().CurrentSystemFile : title);
    const QMdiSubWindow* sub = child->Sub;
    // The pointer is captured only to be compared. When destroyed arrives the QMdiSubWindow part
    // of the object is already gone, so Closed must not dereference it.
    connect(child->Sub, &QObject::destroyed, this, [this, sub] { Closed(sub); });
    // This must come before the window is shown, because Activated ignores a subwindow that Find
    // does not know. The move leaves child empty, which is why the code below uses
    // children_.back().
    children_.push_back(std::move(child));
    if (OpeningsBusy() == 0) {
        ShowBusyWindow(0);
    }
    if (frameActive) {
        frame->activateWindow();
    }
    QMdiSubWindow* shown = children_.back()->Sub;
    // The new window is already counted, so Count() - 1 is the number of the others: 0 for the
    // first window opened.
    if (OpensMaximised(kind, Count() - 1)) {
        shown->showMaximized();
    } else {
        shown->show();
    }
    area_.setActiveSubWindow(shown);
    // A window whose opening reads go on in steps keeps the program busy until they end.
    if (OpeningsBusy() == 0) {
        SetUiReady(-1);
    }
    return shown;
}

ChildWindowHost::Child* ChildWindowHost::Find(const QMdiSubWindow* sub) const
{
    const auto it = std::find_if(children_.begin(), children_.end(), [sub](const auto& c) { return c->Sub == sub; });
    return it == children_.end() ? nullptr : it->get();
}

ChildWindowHost::Child* ChildWindowHost::Active() const
{
    // currentSubWindow still names the window while the application is inactive, when
    // activeSubWindow would give null.
    return Find(area_.currentSubWindow());
}

int ChildWindowHost::ActiveKind() const
{
    const Child* child = Active();
    return child ? child->Kind : -1;
}

QWidget* ChildWindowHost::ActiveWidget() const
{
    const Child* child = Active();
    return child ? child->Window.Widget : nullptr;
}

ListWindow* ChildWindowHost::ActiveList() const
{
    const Child* child = Active();
    return child ? child->Window.List : nullptr;
}

ChildCommands* ChildWindowHost::ActiveCommands() const
{
    const Child* child = Active();
    // The commands object belongs to the child's record, which Closed erases, so a caller should
    // fetch it anew and not keep the pointer.
    return child ? child->Window.Commands.get() : nullptr;
}

ChildFiles* ChildWindowHost::ActiveFiles() const
{
    const Child* child = Active();
    return child ? child->Window.Files : nullptr;
}

ChildWindowHost::Child* ChildWindowHost::FindKind(int kind) const
{
    const auto it = std::find_if(children_.begin(), children_.end(), [kind](const auto& c) { return c->Kind == kind; });
    return it == children_.end() ? nullptr : it->get();
}

QWidget* ChildWindowHost::WindowOf(int kind) const
{
    const Child* child = FindKind(kind);
    return child ? child->Window.Widget : nullptr;
}

ChildCommands* ChildWindowHost::CommandsOf(int kind) const
{
    const Child* child = FindKind(kind);
    return child ? child->Window.Commands.get() : nullptr;
}

ChildFiles* ChildWindowHost::FilesOf(int kind) const
{
    const Child* child = FindKind(kind);
    return child ? child->Window.Files : nullptr;
}

int ChildWindowHost::KindOf(const ListWindow& list) const
{
    // The match is by address: it finds this very list object, not one with equal contents.
    const auto it =
        std::find_if(children_.begin(), children_.end(), [&list](const auto& c) { return c->Window.List == &list; });
    return it == children_.end() ? -1 : (*it)->Kind;
}

bool ChildWindowHost::AnyListOpen() const
{
    // Basic settings 1 is tested by kind, so it counts even when its List is null.
    return std::any_of(children_.begin(), children_.end(),
                       [](const auto& c) { return c->Window.List != nullptr || c->Kind == WkBasicSettings1; });
}

void ChildWindowHost::UpdateCommandState()
{
    if (const Child* child = Active()) {
        UpdateCommandState(*child);
    }
}

void ChildWindowHost::UpdateCommandState(const Child& child)
{
    // Only an OnlineFlag of exactly -1 counts as online. Commands is dereferenced without a check
    // below, so every factory has to supply one.
    const CommandState state = CommandStateFor(
        {child.Kind, LinkSession().OnlineFlag == -1, SystemData().ConfiguredCount > 0, Shell().TraceDataLoaded,
         Shell().AnalyzerResultPresent, StationSeries(SystemData().CurrentStation)});
    controls_.ApplyCommandState(state);
    ApplyWindowCalls(state.Calls, *child.Window.Commands);
}

void ChildWindowHost::FollowStation()
{
    Child* child = Active();
    if (child == nullptr) {
        return;
    }
    child->Window.Commands->FollowStation();
}

bool ChildWindowHost::FocusActive()
{
    Child* child = Active();
    if (child == nullptr) {
        return false;
    }
    if (child->Window.List != nullptr) {
        child->Window.List->FocusGrid();
        return true;
    }
    // The window's own active control, the one that had the focus in it last.
    QWidget* window = child->Window.Widget;
    // focusWidget is null when nothing in the window has had the focus, and a window is not its
    // own ancestor; in both cases the window itself takes the focus.
    QWidget* control = window->focusWidget();
    (control != nullptr && window->isAncestorOf(control) ? control : window)->setFocus();
    return true;
}

void ChildWindowHost::Activated(QMdiSubWindow* sub)
{
    if (detached_) {
        return;
    }
    Child* child = Find(sub);
    if (child == nullptr) {
        return;
    }
    // The old window is left before the new one's controls are set, because Deactivated hides
    // strips the new one may need. Going from the all list to an individual list hides both
    // strips, then UpdateCommandState shows them again. A repeated activation of the same window
    // skips this step.
    if (previous_ && previous_ != sub) {
        if (const Child* before = Find(previous_)) {
            Deactivated(*before);
        }
    }
    previous_ = sub;
    const ActivationState state = ChildActivated(child->Kind, false);
    // Open puts the system file's name only in the system settings title; the other kinds that
    // carry it get it here, and each activation picks up the current name.
    if (state.CaptionWithSystemFile) {
        child->Window.Widget->setWindowTitle(KindTitle(child->Kind) + QLatin1Char(' ') + SystemData().CurrentSystemFile);
    }
    UpdateCommandState(*child);
    child->Window.Commands->Activated();
}

ActivationState ChildWindowHost::ChildActivated(int kind, bool closing)
{
    // The book is updated first, since the count it returns decides AnyOpen: closing the only open
    // window gives 0, and the main window goes to its idle menus.
    const int open = MarkKindOpen(kind, !closing);
    const ActivationState state =
        ActivationStateFor({kind, closing, open, LinkSession().OnlineFlag == -1, SystemData().ConfiguredCount > 0});
    controls_.ApplyActivation(state, closing ? QString() : KindTitle(kind));
    return state;
}

void ChildWindowHost::Deactivated(const Child& child)
{
    child.Window.Commands->Deactivated();
    // The lists use both the setting panel and the command bar, while basic settings 2 has only
    // the command bar, so just the second flag is set for it.
    if (child.Kind >= WkAllList && child.Kind <= WkIndividualList2) {
        controls_.HideStrips(true, true);
    } else if (child.Kind == WkBasicSettings2) {
        controls_.HideStrips(false, true);
    }
}

void ChildWindowHost::Closed(const QMdiSubWindow* sub)
{
    const auto it = std::find_if(children_.begin(), children_.end(), [sub](const auto& c) { return c->Sub == sub; });
    if (it == children_.end()) {
        return;
    }
    // Copied out first, because the erase destroys the record. The erase itself comes before the
    // detached_ test, so no entry with a dead Sub stays behind even while the main window is
    // ending.
    const int kind = (*it)->Kind;
    children_.erase(it);
    if (detached_) {
        return;
    }
    const ActivationState state = ChildActivated(kind, true);
    if (state.ClearListIdentity) {
        ClearListIdentity(QString::number(kind));
    }
    switch (state.ForgetFile) {
    case RememberedFile::Monitor:
        Shell().CurrentMonitorFile.clear();
        break;
    case RememberedFile::Meter:
        Shell().CurrentMeterFile.clear();
        break;
    case RememberedFile::Oscillo:
        Shell().CurrentOscilloFile.clear();
        break;
    case RememberedFile::Alarm:
        Shell().CurrentAlarmFile.clear();
        break;
    case RememberedFile::None:
        break;
    }
    // The window that is active now gets its own controls back.
    if (Child* active = Active()) {
        // The closing step has just hidden the panels, even if a background window closed, so the
        // active window's state is applied again. With previous_ already set to it, Activated
        // skips Deactivated.
        previous_ = active->Sub;
        Activated(active->Sub);
    }
}
