// The sweep of the main window's actions against drivesim: every menu entry, and every
// button of the windows and dialogs they open, run as the user runs them with station
// 3 (current) in one variant of fault, each measured by an ActionProbe. An entry is
// triggered with its menus opened first; a button's window is opened with no fault
// (where the variant can lift it), made ready, the buttons before it pressed, then the
// fault set and the button pressed. Each action is watched for the variant's time and
// then ended: the station answers again, modal windows are ended (EndModalWork), child
// windows and dialogs closed, the line ONLINE and station 3 current again. The boxes
// are answered as Return does (ReturnAnswers). Controls the table neither runs nor
// skips are reported as having no case.
#pragma once

#include "app/shell/bench/ActionProbe.h"
#include "app/shell/bench/ReturnAnswers.h"
#include "app/shell/bench/SweepControls.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <set>
#include <string>
#include <vector>

class OnlineMainWindow;
class QAbstractButton;

struct SweepVariant {
    const char* name;
    // drivesim's fault of station 3 while the action runs ("" none).
    const char* fault;
    // Station 3 silent and left out by the polling's box before the sweep starts.
    bool leftOut;
    // How long each action is watched, ms.
    int watchMs;
    // drivesim's faults of other stations, set and lifted together with station 3's
    // ("station fault" apart by ';', "" none); station 2 is on the line where one is its.
    const char* others = "";
};

inline constexpr SweepVariant kSweepVariants[] = {
    {"none", "", false, 2000},
    {"late", "late 900", false, 5000},
    {"silent", "noreply", false, 4000},
    {"left_out", "noreply", true, 3000},
    // Several stations failing at once.
    {"several", "late 900", false, 5000, "0 noreply;2 late 900"},
};

// Whether the variant puts station 2 on the line.
[[nodiscard]] bool NeedsFourthStation(const SweepVariant& variant);

struct SweepRow {
    QString action;
    QString variant;
    double stretchMs = 0.0;
    double paintWaitMs = 0.0;
    int paints = 0;
    double clickWaitMs = 0.0;
    // How long the window of the button pressed stayed after the press, where it was a
    // dialog or window of its own that went (-1 where it stayed).
    double closedMs = -1.0;
    // Requests to station 3 while it was left out (-1 in the other variants).
    int leftOutRequests = -1;
    int boxes = 0;
    // What kept the action from running as its case says ("" none).
    QString note;
};

class ActionSweep {
public:
    // Goals: a stretch and a wait for a paint of at most the reply time-out + 0.5 s,
    // a click taken within 1.5 s, a left-out station asked nothing.
    static constexpr double kClickGoalMs = 1500.0;
    static constexpr int kGoalMarginMs = 500;

    ActionSweep(const OnlineMainWindow& main, const SweepVariant& variant);

    // Runs the whole sweep; with `measure` false only opens the window of every entry
    // that has a case, with no fault, for the controls of the main window and of those
    // windows that have neither a case nor a skip. False with `error` when the variant
    // could not be set up.
    bool Run(bool measure, std::string& error);

    [[nodiscard]] const std::vector<SweepRow>& Rows() const { return rows_; }
    // The keys met with neither a case nor a skip, with their captions.
    [[nodiscard]] const std::vector<QStringList>& Uncovered() const { return uncovered_; }
    [[nodiscard]] bool GoalMet(const SweepRow& row) const;
    [[nodiscard]] double StretchGoalMs() const;

private:
    struct Stage {
        std::function<void()> act;
        int minMs = 0;
        std::function<bool()> done;
        int maxMs = 30000;
        std::function<void()> ended;
        // At every look while the stage runs.
        std::function<void()> watch;
    };

    void RunStages(std::vector<Stage> stages);
    void RunKey(const SweepControl& control, const QString& caption);
    // The stages that open the entry's window and press the buttons of `path` but the last.
    void AddOpening(std::vector<Stage>& stages, const SweepControl& entry, const QStringList& path);
    void AddMeasured(std::vector<Stage>& stages, const QString& caption, const std::function<bool()>& act);
    void AddEnding(std::vector<Stage>& stages);
    void Discover(const QString& prefix, QWidget* window);
    bool Met(const QString& key, const QString& caption);
    // The modal window, else the newest window of its own, else the active child
    // window; with `childFirst` the active child window before them.
    [[nodiscard]] QWidget* WindowInFront(bool childFirst = false) const;
    [[nodiscard]] QAbstractButton* FindButton(const QString& name, int depth) const;
    void SetFault(bool on) const;
    [[nodiscard]] bool Settled() const;
    void CloseEverything() const;
    [[nodiscard]] bool LeaveOut(std::string& error);

    const OnlineMainWindow& main_;
    const SweepVariant& variant_;
    bool measure_ = true;
    ReturnAnswers answers_;
    ActionProbe probe_;
    std::vector<SweepRow> rows_;
    std::vector<QStringList> uncovered_;
    std::set<QString> met_;
    // The buttons found in the windows the last action opened, by key, in order.
    std::vector<SweepControl> found_;
    QPointer<QWidget> opened_;
    // The window of the button pressed, while it is one of its own, and when it went.
    QPointer<QWidget> holder_;
    bool holding_ = false;
    QElapsedTimer pressed_;
    double closedMs_ = -1.0;
    QString note_;
    int boxesBefore_ = 0;
};
