/*
 * Presses the main window's controls one after another while drivesim plays a fault, and keeps a
 * row of measurements for each press. Run hands the main window's buttons and the menu entries to
 * RunKey, which builds a list of stages (open, press, end) and lets RunStages play them on an
 * event loop of its own. Buttons seen in a window that an action brought up land in found_, and
 * RunKey calls itself for them with longer keys. Each action starts from closed windows and
 * replays its whole path, so its stages end with AddEnding. The stages talk to each other through
 * members such as opened_, holder_ and note_.
 */
#include "app/shell/bench/ActionSweep.h"

#include "app/core/SystemDataRecord.h"
#include "app/link/CommSettings.h"
#include "app/link/DriveRuns.h"
#include "app/link/LinkSession.h"
#include "app/link/PollingService.h"
#include "app/link/StatusPoller.h"
#include "app/shell/ChildWindowHost.h"
#include "app/shell/bench/EndModalWork.h"
#include "app/shell/bench/OnlineMainWindow.h"
#include "app/shell/bench/SweepCases.h"
#include "app/shell/frmMainFlame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>

#include <algorithm>
#include <sstream>

namespace {

// Also the precision of closedMs, as a window's going is noticed at the next look.
constexpr int kWatchInterval = 20;
// How long an opening or a press before the measured one is given.
constexpr int kSettleMs = 1500;
constexpr int kStepMs = 1000;
constexpr int kPrepareMs = 500;
// How long a window is given to open when only its controls are sought.
constexpr int kCoverageMs = 400;
// How long the end of an action may take, and the quiet after it when it was measured.
constexpr int kEndingMs = 30000;
constexpr int kQuietMs = 300;
constexpr int kLeaveOutMs = 60000;
// First part of the key of a main window button; RunKey takes any other first part for a menu
// entry's key.
const QString kMain = QStringLiteral("Main");
// Joins the parts of keys and of captions; RunKey splits a key at it again, so a control's own
// name must not contain it.
const QString kApart = QStringLiteral(" > ");
const std::string kStation = std::to_string(OnlineMainWindow::kStation);

// The windows shown besides the main window: dialogs and windows of their own.
std::vector<QWidget*> OtherWindows(const QWidget& main)
{
    std::vector<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Popups, tool tips and tool windows have window types of their own, so an open menu does
        // not count here.
        if (w != &main && w->isVisible() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog)) {
            out.push_back(w);
        }
    }
    return out;
}

// drivesim's count of the requests to `station` since its counts were reset.
int AskedOf(const OnlineMainWindow& main, const std::string& station)
{
    const std::string line = main.Output("traffic " + station);
    const std::string::size_type at = line.find("asked ");
    // The 6 steps over "asked " to the digits, so "asked 12" gives 12; a reply without the word
    // gives -1.
    return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + 6);
}

// Whether the action of `caption` (its control's `key`) is run: KELDARE_SWEEP_ONLY, when
// set, keeps the actions whose caption or key begins with one of its ';'-separated
// starts, and those on the way to them.
bool Wanted(const QString& caption, const QString& key)
{
    const QString only = qEnvironmentVariable("KELDARE_SWEEP_ONLY");
    if (only.isEmpty()) {
        return true;
    }
    const QStringList starts = only.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return std::any_of(starts.begin(), starts.end(), [&](const QString& start) {
        // Prefixes are tried both ways. With the start "A > B", the caption "A" is kept because
        // the start begins with it, and "A > B > C" because it begins with the start.
        return caption.startsWith(start) || start.startsWith(caption) || key.startsWith(start) ||
               start.startsWith(key);
    });
}

}  // namespace

// Both arguments are kept as references and must outlive the sweep.
ActionSweep::ActionSweep(const OnlineMainWindow& main, const SweepVariant& variant) : main_(main), variant_(variant) {}

double ActionSweep::StretchGoalMs() const
{
    // With a reply time-out of 1000 the goal is 1500.
    return GetCommSettings().TimeOut + kGoalMarginMs;
}

bool ActionSweep::GoalMet(const SweepRow& row) const
{
    // A row with a note misses the goal whatever its times say. At least one paint is needed
    // because a window that never painted has no wait to judge. The -1 of variants that leave no
    // station out passes the last test.
    return row.note.isEmpty() && row.stretchMs <= StretchGoalMs() && row.paintWaitMs <= StretchGoalMs() &&
           row.paints > 0 && row.clickWaitMs <= kClickGoalMs && row.leftOutRequests <= 0;
}

bool ActionSweep::Run(bool measure, std::string& error)
{
    measure_ = measure;
    // Must come before the first action, since the rows of this variant count requests to a
    // station that is already left out.
    if (variant_.leftOut && !LeaveOut(error)) {
        return false;
    }
    frmMainFlame& window = main_.Window();
    for (const SweepControl& button :
         ButtonsOf(window, kMain, {window.MdiArea(), window.Strips().CommandBar})) {
        RunKey(button, kMain + kApart + button.caption);
    }
    for (const SweepControl& entry : MenuEntries(*window.menuBar())) {
        RunKey(entry, entry.caption);
    }
    // A station that cannot be left out again later in the sweep does not end it: RunKey writes
    // that error into the row's note.
    return true;
}

bool ActionSweep::LeaveOut(std::string& error)
{
    StatusPoller* polling = Polling();
    if (polling == nullptr || !main_.Command("fault " + kStation + " noreply")) {
        error = "station 3 could not be made silent";
        return false;
    }
    // The stage does nothing itself and waits for the polling to give the station up, while
    // answers_ is there for the box. Its act is an empty lambda, not an empty function, because
    // RunStages calls act without a test.
    RunStages({{[] {}, 0, [polling] { return polling->GetStationExcluded(OnlineMainWindow::kStation) == -1; },
                kLeaveOutMs, {}, {}}});
    // RunStages also returns when the time is up, so the result is looked at once more.
    if (polling->GetStationExcluded(OnlineMainWindow::kStation) != -1) {
        error = "station 3 was not left out by the polling's box";
        return false;
    }
    return true;
}

// True just at the first meeting of a key that has a case. A key with neither case nor skip is
// noted in uncovered_ on the way.
bool ActionSweep::Met(const QString& key, const QString& caption)
{
    if (!met_.insert(key).second) {
        return false;
    }
    // A case goes before a skip of every button of its window.
    if (FindSweepCase(key) != nullptr) {
        return true;
    }
    if (SweepSkipReason(key) == nullptr) {
        uncovered_.push_back({key, caption});
    }
    return false;
}

void ActionSweep::RunKey(const SweepControl& control, const QString& caption)
{
    // Met is asked first, so that a control the filter drops is still listed when it has no case.
    if (!Met(control.key, caption) || !Wanted(caption, control.key)) {
        return;
    }
    const QStringList path = control.key.split(kApart);
    // Without measuring, buttons are recorded by Met but not pressed; menu entries alone are
    // triggered, to see what their windows hold.
    if (!measure_ && path.size() > 1) {
        return;
    }
    std::vector<Stage> stages;
    SweepControl entry;
    // A button's control does not carry the entry that opens its window, so the entry is looked up
    // again by the first part of the key.
    if (path.front() != kMain) {
        const std::vector<SweepControl> entries = MenuEntries(*main_.Window().menuBar());
        const auto at = std::find_if(entries.begin(), entries.end(),
                                     [&](const SweepControl& e) { return e.key == path.front(); });
        if (at != entries.end()) {
            entry = *at;
        }
    }
    if (path.size() > 1) {
        // Not null here: Met returned true, which it does just for a key with a case.
        const SweepCase* c = FindSweepCase(control.key);
        // Such a case has its window opened under the fault too, not just its button pressed under
        // it.
        if (measure_ && c->faultFirst) {
            stages.push_back({[this] { SetFault(true); }, 0, {}, 0, {}, {}});
        }
        AddOpening(stages, entry, path);
    }
    const QString pressed = path.back();
    // The number of buttons on the path: 0 for a menu entry, 1 for "A > B", 2 for "A > B > C".
    const int depth = static_cast<int>(path.size()) - 1;
    AddMeasured(stages, caption, [this, entry, pressed, depth] {
        if (depth == 0) {
            return TriggerEntry(entry);
        }
        // Sought by name at the time of the press, because the window was opened anew for this
        // action.
        QAbstractButton* button = FindButton(pressed, depth);
        if (button == nullptr || !button->isEnabled() || !button->isVisible()) {
            return false;
        }
        // Noted before the click, which may run a dialog's own event loop or close the window
        // before it returns. Buttons in child windows have the main window as their window and set
        // no holder.
        if (button->window() != &main_.Window()) {
            holder_ = button->window();
            holding_ = true;
        }
        button->click();
        return true;
    });
    // Wraps the end that AddMeasured set: the row is stored and the probe stopped first, so the
    // search for new buttons is not measured. It has to happen before AddEnding's stages close the
    // windows.
    stages.back().ended = [this, ended = stages.back().ended, key = control.key, depth] {
        ended();
        QWidget* front = WindowInFront(depth == 0);
        if (depth == 0) {
            opened_ = front;
        }
        // After a button, the window it sits in is passed over, as its buttons were found when it
        // was opened.
        if (front != nullptr && (depth == 0 || front != opened_)) {
            Discover(key, front);
        }
    };
    AddEnding(stages);
    found_.clear();
    RunStages(std::move(stages));
    // Going ONLINE again takes a left-out station back in: it is left out again.
    std::string error;
    if (variant_.leftOut && Polling() != nullptr &&
        Polling()->GetStationExcluded(OnlineMainWindow::kStation) != -1 && !LeaveOut(error) && !rows_.empty()) {
        // The note makes GoalMet fail for the action after which the station could not be left out
        // again.
        rows_.back().note = QString::fromStdString(error);
    }
    // A copy, because the calls below clear and refill found_.
    const std::vector<SweepControl> found = found_;
    for (const SweepControl& child : found) {
        RunKey(child, caption + kApart + child.caption);
    }
}

void ActionSweep::AddOpening(std::vector<Stage>& stages, const SweepControl& entry, const QStringList& path)
{
    if (path.front() == kMain) {
        // Nothing to open. With no least time and no condition, this stage ends at the first look
        // after it started.
        stages.push_back({[this] { opened_ = &main_.Window(); }, 0, {}, kSettleMs, {}, {}});
    } else {
        // Given at least 1500 ms, then up to 6000 ms until a window is there. If none comes,
        // opened_ is null and the later stages find no button in it.
        stages.push_back({[entry] { (void)TriggerEntry(entry); }, kSettleMs, [this] { return WindowInFront(true) != nullptr; },
                          kSettleMs * 4, [this] { opened_ = WindowInFront(true); }, {}});
    }
    if (const SweepCase* c = FindSweepCase(path.join(kApart)); c != nullptr && c->prepare != nullptr) {
        stages.push_back({[this, prepare = c->prepare] {
                              if (opened_) {
                                  prepare(main_, *opened_);
                              }
                          },
                          kPrepareMs, {}, kPrepareMs, {}, {}});
    }
    // Leaves out the last part, which AddMeasured presses: for "A > B > C" just B is clicked here.
    // The name is captured by value, as the stage runs after this method has returned.
    for (int i = 1; i + 1 < path.size(); ++i) {
        stages.push_back({[this, name = path[i], i] {
                              if (QAbstractButton* button = FindButton(name, i)) {
                                  button->click();
                              }
                          },
                          kStepMs, {}, kStepMs, {}, {}});
    }
}

void ActionSweep::AddMeasured(std::vector<Stage>& stages, const QString& caption, const std::function<bool()>& act)
{
    // Serves as both least and greatest time, so an action is watched equally long whether or not
    // it finishes early.
    const int watch = measure_ ? variant_.watchMs : kCoverageMs;
    // The order matters: old results are cleared, the fault set and the counts reset before the
    // probe starts, so neither the opening's requests nor the commands to drivesim enter the
    // measurement. The press comes last.
    stages.push_back({[this, act] {
                          note_.clear();
                          holder_ = nullptr;
                          holding_ = false;
                          closedMs_ = -1.0;
                          pressed_.start();
                          if (measure_) {
                              SetFault(true);
                          }
                          (void)main_.Command("traffic reset");
                          boxesBefore_ = answers_.Boxes();
                          probe_.Start(main_.Window());
                          if (!act()) {
                              note_ = QStringLiteral("not there or not enabled");
                          }
                      },
                      watch, {}, watch, [this, caption] {
                          probe_.Stop();
                          if (!measure_) {
                              return;
                          }
                          SweepRow row;
                          row.action = caption;
                          row.variant = QString::fromLatin1(variant_.name);
                          row.stretchMs = probe_.LongestStretchMs();
                          row.paintWaitMs = probe_.LongestPaintWaitMs();
                          row.paints = probe_.Paints();
                          row.clickWaitMs = probe_.ClickWaitMs();
                          row.leftOutRequests = variant_.leftOut ? AskedOf(main_, kStation) : -1;
                          row.boxes = answers_.Boxes() - boxesBefore_;
                          row.note = note_;
                          row.closedMs = closedMs_;
                          rows_.push_back(row);
                      },
                      [this] {
                          // holding_ is needed beside holder_, since a null pointer alone could
                          // mean either no such window or one already deleted. The first time
                          // found is kept.
                          if (holding_ && closedMs_ < 0.0 && (holder_.isNull() || !holder_->isVisible())) {
                              closedMs_ = static_cast<double>(pressed_.elapsed());
                          }
                      }});
}

void ActionSweep::AddEnding(std::vector<Stage>& stages)
{
    const int quiet = measure_ ? kQuietMs : 0;
    stages.push_back({[this] {
                          // A left-out station stays silent between actions, or the polling could
                          // take it back in.
                          if (!variant_.leftOut) {
                              SetFault(false);
                          }
                          CloseEverything();
                      },
                      quiet,
                      [this] {
                          // Repeated at each look, because one call ends at most one modal window
                          // and closing may bring up another.
                          CloseEverything();
                          return Settled();
                      },
                      kEndingMs, [this] {
                          if (!variant_.leftOut) {
                              if (StatusPoller* polling = Polling()) {
                                  polling->ResetPolling();
                              }
                          }
                      },
                      {}});
    // The line ONLINE and station 3 current again, as the next action expects.
    stages.push_back({[this] {
                          frmMainFlame& window = main_.Window();
                          if (LinkSession().OnlineFlag != -1) {
                              window.LineControl();
                          }
                          // Setting the text does not make the box act as if the user had left it,
                          // so the handler is called directly.
                          if (SystemData().CurrentStation != OnlineMainWindow::kStation) {
                              window.Strips().StationBox->setText(QString::number(OnlineMainWindow::kStation));
                              window.LeaveStationBox();
                          }
                      },
                      quiet,
                      [this] { return Settled(); },
                      kEndingMs,
                      {},
                      {}});
}

// Plays the stages in order and returns after the last one has ended. The list must not be empty,
// as the loop is quit just when a stage ends. The lambda may refer to the locals because exec
// blocks here.
void ActionSweep::RunStages(std::vector<Stage> stages)
{
    QEventLoop loop;
    QTimer watch;
    std::size_t at = 0;
    bool started = false;
    QElapsedTimer clock;
    watch.setInterval(kWatchInterval);
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
        if (at >= stages.size()) {
            return;
        }
        Stage& stage = stages[at];
        if (started && stage.watch) {
            stage.watch();
        }
        if (!started) {
            started = true;
            clock.start();
            // Run from a timer of its own: an act that opens a modal dialog does not return until
            // it closes, and Qt does not fire a timer again while its own slot is still running.
            // Called directly, it would stop the looks that must end the dialog.
            QTimer::singleShot(0, &loop, stage.act);
            return;
        }
        const qint64 elapsed = clock.elapsed();
        // The condition is first asked once the least time is over. The greatest time ends the
        // stage even when it is unmet, so ended must not rely on it.
        if ((elapsed >= stage.minMs && (!stage.done || stage.done())) || elapsed >= stage.maxMs) {
            if (stage.ended) {
                stage.ended();
            }
            started = false;
            if (++at == stages.size()) {
                watch.stop();
                loop.quit();
            }
        }
    });
    watch.start();
    loop.exec();
}

void ActionSweep::Discover(const QString& prefix, QWidget* window)
{
    frmMainFlame& main = main_.Window();
    std::vector<SweepControl> buttons =
        window == &main ? std::vector<SweepControl>{} : ButtonsOf(*window, prefix);
    // The command bar lies in the main window but serves the active child window, so its buttons
    // get that child's key as prefix.
    if (window != &main && main.Strips().CommandBar->isVisible() && main_.Host().ActiveWidget() == window) {
        for (const SweepControl& button : ButtonsOf(*main.Strips().CommandBar, prefix)) {
            buttons.push_back(button);
        }
    }
    found_.insert(found_.end(), buttons.begin(), buttons.end());
}

QWidget* ActionSweep::WindowInFront(bool childFirst) const
{
    if (QWidget* child = main_.Host().ActiveWidget(); childFirst && child != nullptr) {
        return child;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    const std::vector<QWidget*> others = OtherWindows(main_.Window());
    if (!others.empty()) {
        return others.back();
    }
    return main_.Host().ActiveWidget();
}

QAbstractButton* ActionSweep::FindButton(const QString& name, int depth) const
{
    std::vector<QWidget*> windows;
    // At depth 1 the button may be in the opened window or in the command bar, and the opened
    // window is searched first. Deeper buttons are in whatever the previous press brought to the
    // front.
    if (depth == 1) {
        windows = {opened_.data(), main_.Window().Strips().CommandBar};
    } else {
        windows = {WindowInFront()};
    }
    for (QWidget* window : windows) {
        if (window == nullptr) {
            continue;
        }
        for (const SweepControl& button : ButtonsOf(*window, QString())) {
            // With an empty prefix the keys begin with the separator, as " > B".
            if (button.key == kApart + name) {
                return qobject_cast<QAbstractButton*>(button.object.data());
            }
        }
    }
    return nullptr;
}

void ActionSweep::SetFault(bool on) const
{
    const std::string fault = on && *variant_.fault != '\0' ? variant_.fault : "none";
    (void)main_.Command("fault " + kStation + " " + fault);
    for (const QString& other : QString::fromLatin1(variant_.others).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // "2 late 900" is cut at the first space: station 2, fault "late 900". Lifting sends
        // "none" to the same stations.
        const QString station = other.section(QLatin1Char(' '), 0, 0);
        (void)main_.Command("fault " + station.toStdString() + " " +
                            (on ? other.section(QLatin1Char(' '), 1).toStdString() : std::string("none")));
    }
}

bool NeedsFourthStation(const SweepVariant& variant)
{
    // The space at the end keeps a longer number that begins with the same digit from matching.
    const std::string fourth = std::to_string(OnlineMainWindow::kFourthStation) + " ";
    for (const QString& other : QString::fromLatin1(variant.others).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (other.toStdString().rfind(fourth, 0) == 0) {
            return true;
        }
    }
    return false;
}

bool ActionSweep::Settled() const
{
    return QApplication::activeModalWidget() == nullptr && DriveRuns().Empty() &&
           main_.Window().MdiArea()->subWindowList().isEmpty() && OtherWindows(main_.Window()).empty();
}

void ActionSweep::CloseEverything() const
{
    SystemData().ListModified = 0;
    // One modal window a call, and nothing behind it is touched yet; AddEnding calls again until
    // Settled holds.
    if (EndModalWork()) {
        return;
    }
    for (QWidget* other : OtherWindows(main_.Window())) {
        other->close();
    }
    for (QMdiSubWindow* sub : main_.Window().MdiArea()->subWindowList()) {
        sub->close();
    }
    // A main window left disabled would make the next action's button count as not enabled.
    main_.Window().setEnabled(true);
}
