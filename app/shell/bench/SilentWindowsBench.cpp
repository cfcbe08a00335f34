// How free the event loop stays, and what a window still reads, while a window that
// reads a drive on a timer works with stations that answer late or not at all: the
// main window ONLINE against drivesim (OnlineMainWindow), the window opened and its
// work started as the user does it. Each benchmark is a window (kCases) in a variant
// (kVariants): every station answering at once ("none", the pace to compare with),
// station 3, the one the window reads, silent (drivesim's "fault 3 noreply") once the
// window works ("after") or before it opens ("before"), answering 800 ms late once it
// works ("slow"; for the trace window and the analog calibration dialog from before
// they open, so that their opening's reads meet it as a user's first opening does),
// silent together with station 0, which the window reads as well where
// it reads both and the main window's polling reads anyway ("two_silent"), or with
// stations 0 and 1 ("three_silent"), or station 3 answering 800 ms late, station 1
// silent and station 2 garbling while station 0 answers at once ("mixed", long enough
// for the silent station's box; only its line holds station 2, which the polling then
// asks too); for the variant's seconds, or
// KELDARE_SILENT_WINDOWS_SECONDS when set, at the shipped reply time-out (1000 ms) and
// attempts. A 10 ms timer probes the loop: longest_stall_ms is the longest time between
// two of its ticks, free_share the share of the time the loop was not held beyond the
// probe's interval, boxes the program's boxes meanwhile (each answered at once as
// Return does). The label gives each item the window reads with the fresh values it
// got meanwhile (drivesim's intact data replies to the item's instruction, the
// polling's reads of the same instruction included where it has one); fresh_least is
// the fewest of the items of the stations that answer (-1 when none does), and
// pace_least the least share of an answering station's item's fresh values a second
// against the same window in "none" (-1 when that did not run before). goal_met 1 when
// the goal holds: a longest stall of at most one reply time-out plus 0.5 s, a free
// share of at least 60 %, every item of a station that answers (late or not) read at
// least once, and beside a slow station each item of a station without a fault read at
// least half as often as with no fault.
// BM_JogOnSlowStation holds the test run's JOG FWD on station 3, makes the station
// answer 800 ms late once the drive runs, releases the button after 3 s and goes on
// until the drive stands still: frequency_age_ms is the longest time meanwhile since
// the station last gave the frequency the window shows (goal: 5 s at most, as for each monitor of a JOG).
// Run with KELDARE_SOURCE_DIR set to the source tree and KELDARE_PROGRAM_DIR to the
// program folder of the build.
#include "app/analyzer/widgets/frmAnalyzeStart.h"
#include "app/analyzer/widgets/frmAnalyzer.h"
#include "app/core/ReferenceRows.h"
#include "app/diagnosis/testrun/widgets/frmATuneDialog1.h"
#include "app/diagnosis/testrun/widgets/frmAutoTune.h"
#include "app/diagnosis/testrun/widgets/frmTestDrive.h"
#include "app/diagnosis/widgets/frmAlmRireki.h"
#include "app/diagnosis/widgets/frmArarmOn.h"
#include "app/diagnosis/widgets/frmStatsChk.h"
#include "app/link/CommSettings.h"
#include "app/link/DriveRuns.h"
#include "app/link/LinkSession.h"
#include "app/link/testsupport/LoopProbe.h"
#include "app/monitor/oscillo/sampling/widgets/frmSampling.h"
#include "app/monitor/oscillo/widgets/frmOsiro.h"
#include "app/monitor/widgets/MonitorFormBase.h"
#include "app/monitor/widgets/frmMater.h"
#include "app/monitor/widgets/frmMoniData.h"
#include "app/params/BlockTransfer.h"
#include "app/params/ListWindow.h"
#include "app/params/StationParamAccess.h"
#include "app/shell/ChildWindowHost.h"
#include "app/shell/bench/EndModalWork.h"
#include "app/shell/bench/MonitorChoices.h"
#include "app/shell/bench/OnlineMainWindow.h"
#include "app/shell/bench/ReturnAnswers.h"
#include "app/shell/bench/SpecialDialogSteps.h"
#include "app/shell/frmMainFlame.h"
#include "app/trace/widgets/frmTrace.h"
#include "app/transfer/frmAllrw.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kWatchInterval = 50;
// How long a window may take to start its work, and to end it once the station answers again.
constexpr int kSettleMs = 30000;
constexpr int kGoalMarginMs = 500;
constexpr double kGoalFreeShare = 0.6;
const std::string kStation = std::to_string(OnlineMainWindow::kStation);
// The stations whose items the windows read: the one that fails in every variant, and the other.
constexpr int kFirst = OnlineMainWindow::kStation;
constexpr int kSecond = OnlineMainWindow::kOtherStation;
// The order in which the stations fail: the window's, then the ones only the polling reads.
constexpr int kFailOrder[] = {kFirst, kSecond, OnlineMainWindow::kThirdStation, OnlineMainWindow::kFourthStation};
constexpr double kGoalPace = 0.5;
constexpr double kGoalFrequencyAgeMs = 5000.0;

// Answers the program's boxes at once as Return does, counting them, and the dialogs
// the windows open modally as the user does: OK on the analyzer's safety sheet and on
// the tuning parameter dialog, "With voltage/current source" in the analog calibration.
class Answers : public QObject {
public:
    Answers() { qApp->installEventFilter(this); }
    ~Answers() override { qApp->removeEventFilter(this); }
    Answers(const Answers&) = delete;
    Answers& operator=(const Answers&) = delete;

    [[nodiscard]] int Boxes() const { return boxes_.Boxes(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show) {
            return false;
        }
        if (auto* sheet = qobject_cast<frmAnalyzeStart*>(watched)) {
            QTimer::singleShot(0, sheet, [sheet] { sheet->OkButton().click(); });
        } else if (auto* tuning = qobject_cast<frmATuneDialog1*>(watched)) {
            QTimer::singleShot(0, tuning, [tuning] { tuning->OkButton()->click(); });
        } else {
            ChooseWithSource(*watched);
        }
        return false;
    }

private:
    ReturnAnswers boxes_;
};

template <typename Form>
Form* Opened(const OnlineMainWindow& main, int kind)
{
    return qobject_cast<Form*>(main.Host().WindowOf(kind));
}

// Rows 1 and 2 on station 3, rows 3 and 4 on station 0, showing `first` and `second`
// in turn, as the user picks them; then Start. With `fileOpen`, the rows saved and
// their file opened again while the window runs (File > Open).
void StartRows(const OnlineMainWindow& main, int kind, const char* first, const char* second, bool fileOpen)
{
    auto* form = qobject_cast<MonitorFormBase*>(main.Open(kind));
    if (form == nullptr) {
        return;
    }
    ChooseMonitorRows(*form, first, second);
    form->PressStart();
    if (fileOpen) {
        static const QTemporaryDir files;
        const QString path = files.filePath(QStringLiteral("rows%1").arg(kind));
        if (form->SaveFile(path)) {
            (void)form->LoadFile(path);
        }
    }
}

// Frequency and voltage rows, then Start.
void StartMonitor(const OnlineMainWindow& main, int kind)
{
    StartRows(main, kind, "Output frequency", "Output voltage", false);
}

bool MonitorTicks(const OnlineMainWindow& main, int kind)
{
    const auto* form = Opened<MonitorFormBase>(main, kind);
    return form != nullptr && form->Ticks() > 1;
}

// The pass that Start, the items chosen or File Open began runs (the names of the data
// display's lamps, the meters' units), or the window ticks.
bool MonitorPassOrTicks(const OnlineMainWindow& main, int kind)
{
    if (auto* data = Opened<frmMoniData>(main, kind); data != nullptr && data->Naming().Running()) {
        return true;
    }
    if (auto* meters = Opened<frmMater>(main, kind); meters != nullptr && meters->UnitReads().Running()) {
        return true;
    }
    return MonitorTicks(main, kind);
}

// Channel 1 the output frequency of station 3, channel 2 that of station 0, 200 ms a
// sample without a trigger; then Measurement Start, whose sampling dialog is modal.
void StartOscilloscope(const OnlineMainWindow& main)
{
    auto* form = qobject_cast<frmOsiro*>(main.Open(WkOscilloscope));
    if (form == nullptr) {
        return;
    }
    ChooseOscilloChannels();
    form->PressStart();
}

// The motor data the tuning needs, Pr.96 asking for a tuning; Check with its parameter
// dialog answered, then FWD: the progress box opens and reads the tuning's status.
void StartTuning(const OnlineMainWindow& main)
{
    auto* form = qobject_cast<frmAutoTune*>(main.Open(WkAutoTuning));
    if (form == nullptr) {
        return;
    }
    const std::pair<int, float> values[] = {{71, 3.0f}, {80, 1.5f}, {81, 4.0f}, {96, 1.0f}, {800, 0.0f}};
    for (const auto& [paramNo, value] : values) {
        (void)SetStationParam(kFirst, paramNo, value);
    }
    (void)main.Command("set " + kStation + " 96 1");
    form->CheckButton()->click();
    if (form->DriveButton(0)->isEnabled()) {
        form->DriveButton(0)->click();
    }
}

// Torque 50 %, Start: the safety sheet answered, the run dialog measures until a stop
// (drivesim holds the measurement).
void StartAnalyzer(const OnlineMainWindow& main)
{
    auto* form = dynamic_cast<frmAnalyzer*>(main.Open(WkMachineAnalyzer));
    if (form == nullptr) {
        return;
    }
    form->TorqueBox()->setText(QStringLiteral("50"));
    form->StartButton()->click();
}

bool OpenAllList(const OnlineMainWindow& main)
{
    return main.OpenActive(WkAllList) != nullptr;
}

// Block Read of the all list that is open, confirmed.
void BlockReadAllList(const OnlineMainWindow& main)
{
    if (auto* list = dynamic_cast<ListWindow*>(main.Host().WindowOf(WkAllList))) {
        BlockReadList(*list);
    }
}

// An alarm window whose opening's pass of reads ended: Block Read pressed, its pass the
// one the stations' faults meet (where they fail before the window opens, the
// opening's pass is).
template <typename Form, int Kind>
bool BlockReadOnceOpened(const OnlineMainWindow& main)
{
    auto* form = Opened<Form>(main, Kind);
    if (form == nullptr || form->Reading() || !form->BlockReadButton().isEnabled()) {
        return false;
    }
    form->BlockReadButton().click();
    return true;
}

// An item a window reads: what it shows, of which station, by which instruction code
// (as drivesim's "reads" names it).
struct Item {
    const char* name;
    int station;
    const char* instruction;
};

struct WindowCase {
    const char* name;
    // What is made ready before the station falls silent in either variant; false when it failed.
    bool (*prepare)(const OnlineMainWindow&);
    // Opens the window and starts its work; returns when a modal dialog it opens closes.
    void (*start)(const OnlineMainWindow&);
    // True once the work runs.
    bool (*working)(const OnlineMainWindow&);
    // Also measured with the station silent before the window opens.
    bool before;
    // What the window reads, each counted in its fresh values.
    std::vector<Item> items;
    // Where station 3 answers late, it does so before the window opens: the opening's
    // reads meet it, as they do when a user opens the window on a slow station.
    bool slowOpening = false;
};

// The health check's items (the monitor items it samples) of both stations.
std::vector<Item> HealthItems()
{
    const std::pair<const char*, const char*> monitors[] = {
        {"current", "0602"},    {"voltage", "0603"},         {"converter_voltage", "0678"},
        {"thermal", "067A"},    {"peak_current", "067B"},    {"peak_voltage", "067C"},
        {"load_meter", "0681"}, {"energized_hours", "0684"}, {"run_hours", "0687"},
    };
    std::vector<Item> items;
    for (const int station : {kFirst, kSecond}) {
        for (const auto& [name, instruction] : monitors) {
            items.push_back({name, station, instruction});
        }
    }
    return items;
}

// The monitor windows' rows as StartMonitor picks them; station 3's series reads its
// output frequency at monitor 6.
std::vector<Item> MonitorRows()
{
    return {{"frequency", kFirst, "0606"},
            {"voltage", kFirst, "0603"},
            {"frequency", kSecond, "0601"},
            {"voltage", kSecond, "0603"}};
}

// The data display's terminal rows: each station's input terminals, and its output
// terminals by the read of their first location.
std::vector<Item> TerminalRows()
{
    return {{"inputs", kFirst, "0623"}, {"outputs", kFirst, "065A"}, {"inputs", kSecond, "0623"},
            {"outputs", kSecond, "065A"}};
}

const WindowCase kCases[] = {
    {"polling",
     nullptr,
     [](const OnlineMainWindow&) {},
     [](const OnlineMainWindow& m) { return m.Window().ErrCheckTimer()->isActive(); },
     false,
     {{"mode", kFirst, "0510"}, {"mode", kSecond, "0510"}}},
    {"vfd_status", nullptr, [](const OnlineMainWindow& m) { (void)m.Open(WkHealthCheck); },
     [](const OnlineMainWindow& m) {
         const auto* form = Opened<frmStatsChk>(m, WkHealthCheck);
         return form != nullptr && form->Timer().isActive();
     },
     true, HealthItems()},
    // Its Absolute/% toggle pressed as it opens: the pass that reads every row again.
    {"vfd_status_toggle", nullptr,
     [](const OnlineMainWindow& m) {
         if (auto* form = qobject_cast<frmStatsChk*>(m.Open(WkHealthCheck))) {
             form->DisplayButton().click();
         }
     },
     [](const OnlineMainWindow& m) {
         const auto* form = Opened<frmStatsChk>(m, WkHealthCheck);
         return form != nullptr && (form->Redrawing() || form->Timer().isActive());
     },
     true, HealthItems()},
    {"data_display", nullptr, [](const OnlineMainWindow& m) { StartMonitor(m, WkDataDisplay); },
     [](const OnlineMainWindow& m) { return MonitorTicks(m, WkDataDisplay); }, true, MonitorRows()},
    {"meters", nullptr, [](const OnlineMainWindow& m) { StartMonitor(m, WkMeters); },
     [](const OnlineMainWindow& m) { return MonitorTicks(m, WkMeters); }, true, MonitorRows()},
    // The passes of Start and of File Open while running, measured from their start:
    // the data display's lamp names of its terminal rows, the meters' units.
    {"data_display_start", nullptr,
     [](const OnlineMainWindow& m) {
         StartRows(m, WkDataDisplay, "Input terminal status", "Output terminal status", false);
     },
     [](const OnlineMainWindow& m) { return MonitorPassOrTicks(m, WkDataDisplay); }, true, TerminalRows()},
    {"data_display_open", nullptr,
     [](const OnlineMainWindow& m) {
         StartRows(m, WkDataDisplay, "Input terminal status", "Output terminal status", true);
     },
     [](const OnlineMainWindow& m) { return MonitorPassOrTicks(m, WkDataDisplay); }, true, TerminalRows()},
    {"meters_start", nullptr, [](const OnlineMainWindow& m) { StartMonitor(m, WkMeters); },
     [](const OnlineMainWindow& m) { return MonitorPassOrTicks(m, WkMeters); }, true, MonitorRows()},
    {"meters_open", nullptr,
     [](const OnlineMainWindow& m) { StartRows(m, WkMeters, "Output frequency", "Output voltage", true); },
     [](const OnlineMainWindow& m) { return MonitorPassOrTicks(m, WkMeters); }, true, MonitorRows()},
    {"oscilloscope",
     nullptr,
     StartOscilloscope,
     [](const OnlineMainWindow&) {
         const auto* dialog = qobject_cast<frmSampling*>(QApplication::activeModalWidget());
         return dialog != nullptr && dialog->Engine().Steps() >= 3;
     },
     true,
     {{"channel1", kFirst, "0606"}, {"channel2", kSecond, "0601"}}},
    {"trace",
     nullptr,
     [](const OnlineMainWindow& m) { (void)m.Open(WkTraceDisplay); },
     [](const OnlineMainWindow& m) {
         const auto* form = Opened<frmTrace>(m, WkTraceDisplay);
         return form != nullptr && form->PollTimer().isActive();
     },
     true,
     {{"trace_status", kFirst, "0696"}},
     true},
    {"pr900",
     OpenAllList,
     [](const OnlineMainWindow& m) { OpenSpecialFromList(m, 900); },
     [](const OnlineMainWindow&) { return MeterDialogReading(); },
     true,
     {{"fm_monitor", kFirst, "0601"}}},
    {"pr902",
     OpenAllList,
     [](const OnlineMainWindow& m) { OpenSpecialFromList(m, 902); },
     [](const OnlineMainWindow&) { return AnalogDialogReading(); },
     true,
     {{"input", kFirst, "0386"}},
     true},
    {"analyzer",
     [](const OnlineMainWindow& m) { return m.Command("analyzer " + kStation + " hold"); },
     StartAnalyzer,
     [](const OnlineMainWindow& m) { return m.Status().find("analyzer state 1 ") != std::string::npos; },
     false,
     {{"state", kFirst, "0700"}}},
    {"auto_tuning",
     nullptr,
     StartTuning,
     [](const OnlineMainWindow& m) {
         const auto* form = Opened<frmAutoTune>(m, WkAutoTuning);
         return form != nullptr && form->ProgressBox() != nullptr;
     },
     false,
     {{"tuning_status", kFirst, "0505"}}},
    {"test_run",
     nullptr,
     [](const OnlineMainWindow& m) { (void)m.Open(WkTestRun); },
     [](const OnlineMainWindow& m) {
         const auto* form = Opened<frmTestDrive>(m, WkTestRun);
         return form != nullptr && form->MonitorTimer()->isActive();
     },
     true,
     {{"current", kFirst, "0602"}, {"voltage", kFirst, "0603"}, {"frequency", kFirst, "0606"}}},
    // One pass of reads of every station's alarm history, of the running data at every
    // station's alarm: station 3's newest and oldest entries, its newest alarm's data.
    {"alarm_history",
     nullptr,
     [](const OnlineMainWindow& m) { (void)m.Open(WkAlarmHistory); },
     BlockReadOnceOpened<frmAlmRireki, WkAlarmHistory>,
     true,
     {{"newest", kFirst, "0631"}, {"oldest", kFirst, "0638"}}},
    {"alarm_diagnosis",
     nullptr,
     [](const OnlineMainWindow& m) { (void)m.Open(WkAlarmDiagnosis); },
     BlockReadOnceOpened<frmArarmOn, WkAlarmDiagnosis>,
     true,
     {{"run_data", kFirst, "0631"}}},
    // The batch window's pass of a list's Block Read on station 3, one request a
    // parameter (its result list answered as Return does).
    {"list_block_read",
     OpenAllList,
     BlockReadAllList,
     [](const OnlineMainWindow&) { return qobject_cast<frmAllrw*>(QApplication::activeModalWidget()) != nullptr; },
     true,
     {}},
};

// How the stations fail: drivesim's fault (none: no fault), on the first `failing`
// stations of kFailOrder (faults apart by '|' go to them in turn, the last to the
// rest), set once the window works or before it opens; for how long,
// in ms: so much, and where station 3 answers late so much more for each item the
// window reads of it (time for each to be read once when a slow station's reads are
// spread over the ticks: a slow read a stretch, each stretch followed by the slow
// reads' rest of three times its length, the polling's reads of the station taking
// their turns). A silent station is
// asked one attempt (a reply time-out) and then waits 2.5 s; 6.5 s hold two such
// cycles, where a shorter run would weigh a second time-out against too little time.
struct Variant {
    const char* name;
    const char* fault;
    int failing;
    bool beforeOpening;
    int ms;
    int msPerItem;
};

const Variant kVariants[] = {
    {"none", "", 0, false, 20000, 0},
    {"after", "noreply", 1, false, 6500, 0},
    {"before", "noreply", 1, true, 6500, 0},
    {"slow", "late 800", 1, false, 4000, 11000},
    {"two_silent", "noreply", 2, false, 6500, 0},
    {"three_silent", "noreply", 3, false, 6500, 0},
    {"mixed", "late 800|none|noreply|garbage", 4, false, 40000, 11000},
};

// The fault of the `index`th failing station of the variant.
std::string FaultOf(const Variant& v, std::size_t index)
{
    std::string faults = v.fault;
    for (std::size_t i = 0; i < index; ++i) {
        const std::size_t bar = faults.find('|');
        if (bar == std::string::npos) {
            break;
        }
        faults.erase(0, bar + 1);
    }
    return faults.substr(0, faults.find('|'));
}

// Whether any of the variant's faults starts with `kind`.
bool HasFault(const Variant& v, const std::string& kind)
{
    for (std::size_t i = 0; i < static_cast<std::size_t>(v.failing); ++i) {
        if (FaultOf(v, i).rfind(kind, 0) == 0) {
            return true;
        }
    }
    return false;
}

// The variant's time for the window, or KELDARE_SILENT_WINDOWS_SECONDS when set.
int DurationMs(const WindowCase& c, const Variant& v)
{
    const char* set = std::getenv("KELDARE_SILENT_WINDOWS_SECONDS");
    const int seconds = set != nullptr ? std::atoi(set) : 0;
    if (seconds > 0) {
        return seconds * 1000;
    }
    const auto items = std::count_if(c.items.begin(), c.items.end(), [](const Item& i) { return i.station == kFirst; });
    return v.ms + v.msPerItem * static_cast<int>(items);
}

std::vector<int> FailingStations(const Variant& v)
{
    return {std::begin(kFailOrder), std::begin(kFailOrder) + v.failing};
}

// The line holds the fourth station only where the variant fails it.
bool FailsFourthStation(const Variant& v)
{
    const std::vector<int> failing = FailingStations(v);
    return std::find(failing.begin(), failing.end(), OnlineMainWindow::kFourthStation) != failing.end();
}

// The station's fault in the variant ("none" when it has none).
std::string StationFault(const Variant& v, int station)
{
    const std::vector<int> failing = FailingStations(v);
    const auto at = std::find(failing.begin(), failing.end(), station);
    return at == failing.end() ? "none" : FaultOf(v, static_cast<std::size_t>(at - failing.begin()));
}

// The station has no fault in the variant.
bool Unfaulted(const Variant& v, int station)
{
    return StationFault(v, station) == "none";
}

// The station gives values in the variant: it is not among the silent ones.
bool Answering(const Variant& v, int station)
{
    return StationFault(v, station) != "noreply";
}

// drivesim's intact data replies of the station since its counts started, by instruction.
std::map<std::string, int> FreshReads(const OnlineMainWindow& main, int station)
{
    std::istringstream lines(main.Output("reads " + std::to_string(station)));
    std::map<std::string, int> counts;
    std::string word;
    std::string instruction;
    int count = 0;
    while (lines >> word >> instruction >> count && word == "read") {
        counts[instruction] = count;
    }
    return counts;
}

struct Outcome {
    double seconds = 0.0;
    double longestStallMs = 0.0;
    double freeShare = 0.0;
    int boxes = 0;
    // The fresh values of each of the window's items.
    std::vector<int> fresh;
    std::string error;
};

// One measurement in one event loop: the window started (before or after the stations
// fail), the probe over the variant's time, then the stations answering again and the
// window's modal work ended.
Outcome Measure(const OnlineMainWindow& main, Answers& answers, const WindowCase& c, const Variant& v)
{
    Outcome out;
    if (c.prepare != nullptr && !c.prepare(main)) {
        out.error = std::string(c.name) + ": not prepared";
        return out;
    }
    enum class Phase { Starting, Failing, Ending };
    Phase phase = Phase::Starting;
    QEventLoop loop;
    LoopProbe probe;
    int boxesBefore = 0;
    QDeadlineTimer deadline(kSettleMs);
    const auto finish = [&] {
        (void)main.Command("fault all none");
        phase = Phase::Ending;
        deadline.setRemainingTime(kSettleMs);
    };
    const auto end = [&] {
        probe.Stop();
        out.seconds = static_cast<double>(probe.TotalMs()) / 1000.0;
        out.longestStallMs = probe.LongestStallMs();
        out.freeShare = probe.FreeShare();
        out.boxes = answers.Boxes() - boxesBefore;
        std::map<int, std::map<std::string, int>> reads;
        for (const int station : {kFirst, kSecond}) {
            reads[station] = FreshReads(main, station);
        }
        for (const Item& item : c.items) {
            out.fresh.push_back(reads[item.station][item.instruction]);
        }
        finish();
    };
    const auto fail = [&] {
        const std::vector<int> failing = FailingStations(v);
        for (std::size_t i = 0; i < failing.size(); ++i) {
            if (!main.Command("fault " + std::to_string(failing[i]) + " " + FaultOf(v, i))) {
                out.error = "drivesim took no fault";
            }
        }
        (void)main.Command("traffic reset");
        boxesBefore = answers.Boxes();
        phase = Phase::Failing;
        probe.Start();
        QTimer::singleShot(DurationMs(c, v), &loop, end);
    };
    QTimer watch;
    watch.setInterval(kWatchInterval);
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
        if (phase == Phase::Starting) {
            if (c.working(main)) {
                fail();
            } else if (deadline.hasExpired()) {
                out.error = std::string(c.name) + ": the window's work did not start";
                finish();
            }
        } else if (phase == Phase::Ending) {
            EndModalWork();
            if ((QApplication::activeModalWidget() == nullptr && DriveRuns().Empty()) || deadline.hasExpired()) {
                watch.stop();
                loop.quit();
            }
        }
    });
    if (v.beforeOpening || (c.slowOpening && HasFault(v, "late"))) {
        fail();
    }
    watch.start();
    QTimer::singleShot(0, &loop, [&] { c.start(main); });
    loop.exec();
    return out;
}

// The label: each item with its fresh values; and the fewest of those of the items of
// stations that answer (-1 when none does).
int LeastFresh(const WindowCase& c, const Variant& v, const Outcome& out, std::string& label)
{
    int least = -1;
    for (std::size_t i = 0; i < c.items.size(); ++i) {
        const Item& item = c.items[i];
        label += std::string(label.empty() ? "" : " ") + item.name + "@" + std::to_string(item.station) + "=" +
                 std::to_string(out.fresh[i]);
        if (Answering(v, item.station)) {
            least = least < 0 ? out.fresh[i] : std::min(least, out.fresh[i]);
        }
    }
    return least;
}

// The fresh values a second of each item of each window with no fault, as "none" measured them.
std::map<const WindowCase*, std::vector<double>>& PaceWithoutFault()
{
    static std::map<const WindowCase*, std::vector<double>> paces;
    return paces;
}

// The least share of the fresh values a second of the items of the stations without a
// fault against the window's with no fault; -1 when that is not known or every station
// of the window's items has one.
double LeastPace(const WindowCase& c, const Variant& v, const Outcome& out)
{
    std::vector<double> paces;
    for (std::size_t i = 0; i < c.items.size(); ++i) {
        paces.push_back(out.seconds > 0.0 ? out.fresh[i] / out.seconds : 0.0);
    }
    if (v.failing == 0) {
        PaceWithoutFault()[&c] = paces;
        return 1.0;
    }
    const auto known = PaceWithoutFault().find(&c);
    double least = -1.0;
    for (std::size_t i = 0; known != PaceWithoutFault().end() && i < c.items.size(); ++i) {
        const double without = known->second[i];
        if (Unfaulted(v, c.items[i].station) && without > 0.0) {
            const double share = paces[i] / without;
            least = least < 0.0 ? share : std::min(least, share);
        }
    }
    return least;
}

void BM_SilentWindow(benchmark::State& state, const WindowCase* c, const Variant* v)
{
    std::string error;
    Answers answers;
    OnlineMainWindow main(error, FailsFourthStation(*v));
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        const Outcome out = Measure(main, answers, *c, *v);
        if (!out.error.empty()) {
            state.SkipWithError(out.error.c_str());
            break;
        }
        state.SetIterationTime(out.seconds);
        std::string label;
        const int least = LeastFresh(*c, *v, out, label);
        const double pace = LeastPace(*c, *v, out);
        const double goalMs = GetCommSettings().TimeOut + kGoalMarginMs;
        state.counters["longest_stall_ms"] = out.longestStallMs;
        state.counters["free_share"] = out.freeShare;
        state.counters["boxes"] = out.boxes;
        state.counters["fresh_least"] = least;
        state.counters["pace_least"] = pace;
        const bool slow = HasFault(*v, "late");
        state.counters["goal_met"] = out.longestStallMs <= goalMs && out.freeShare >= kGoalFreeShare && least != 0 &&
                                             (!slow || pace < 0.0 || pace >= kGoalPace)
                                         ? 1
                                         : 0;
        state.SetLabel(label);
    }
}

// The fresh values of station 3's frequency as the test run reads it (monitor 6 on its
// series), and the output frequency drivesim's station 3 runs at (-1 when not known).
int FrequencyReads(const OnlineMainWindow& main)
{
    return FreshReads(main, kFirst)["0606"];
}

double OutputFrequency(const OnlineMainWindow& main)
{
    const std::string status = main.Status();
    const std::string::size_type at = status.find(" output ");
    return at == std::string::npos ? -1.0 : std::atof(status.c_str() + at + 8);
}

struct JogOutcome {
    double seconds = 0.0;
    double longestStallMs = 0.0;
    double freeShare = 0.0;
    double frequencyAgeMs = 0.0;
    std::string error;
};

constexpr int kJogWatchInterval = 100;
constexpr int kJogHoldMs = 3000;

// The test run's JOG FWD held on station 3 until the drive runs, the station then 800 ms
// late, the button released 3 s later; measured until the window read the frequency
// after the drive stood still.
JogOutcome MeasureJog(const OnlineMainWindow& main)
{
    JogOutcome out;
    auto* form = qobject_cast<frmTestDrive*>(main.Open(WkTestRun));
    if (form == nullptr) {
        out.error = "the test run did not open";
        return out;
    }
    enum class Phase { Starting, Pressed, Held, Released, Ending };
    Phase phase = Phase::Starting;
    QEventLoop loop;
    LoopProbe probe;
    QElapsedTimer clock;
    QDeadlineTimer deadline(kSettleMs);
    int lastReads = 0;
    qint64 lastFresh = 0;
    qint64 stoodStill = -1;
    const auto finish = [&] {
        probe.Stop();
        out.seconds = static_cast<double>(probe.TotalMs()) / 1000.0;
        out.longestStallMs = probe.LongestStallMs();
        out.freeShare = probe.FreeShare();
        (void)main.Command("fault all none");
        phase = Phase::Ending;
        deadline.setRemainingTime(kSettleMs);
    };
    QTimer watch;
    watch.setInterval(kJogWatchInterval);
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
        switch (phase) {
        case Phase::Starting:
            if (form->JogButton(0)->isEnabled() && form->MonitorTimer()->isActive()) {
                QTest::mousePress(form->JogButton(0), Qt::LeftButton);
                phase = Phase::Pressed;
            }
            break;
        case Phase::Pressed:
            if (OutputFrequency(main) > 0.0) {
                (void)main.Command("fault " + kStation + " late 800");
                (void)main.Command("traffic reset");
                probe.Start();
                clock.start();
                phase = Phase::Held;
                QTimer::singleShot(kJogHoldMs, &loop, [&] {
                    QTest::mouseRelease(form->JogButton(0), Qt::LeftButton);
                    phase = Phase::Released;
                });
            }
            break;
        case Phase::Held:
        case Phase::Released: {
            const qint64 now = clock.elapsed();
            out.frequencyAgeMs = std::max(out.frequencyAgeMs, static_cast<double>(now - lastFresh));
            const int reads = FrequencyReads(main);
            if (reads > lastReads) {
                lastReads = reads;
                lastFresh = now;
                if (stoodStill >= 0) {
                    finish();
                    break;
                }
            }
            if (phase == Phase::Released && stoodStill < 0 && OutputFrequency(main) == 0.0) {
                stoodStill = now;
            }
            break;
        }
        case Phase::Ending:
            EndModalWork();
            if ((QApplication::activeModalWidget() == nullptr && DriveRuns().Empty()) || deadline.hasExpired()) {
                watch.stop();
                loop.quit();
            }
            return;
        }
        if (phase != Phase::Ending && deadline.hasExpired()) {
            out.error = "the jog did not run and end in time";
            finish();
        }
    });
    watch.start();
    loop.exec();
    form->close();
    return out;
}

void BM_JogOnSlowStation(benchmark::State& state)
{
    std::string error;
    Answers answers;
    OnlineMainWindow main(error);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        const JogOutcome out = MeasureJog(main);
        if (!out.error.empty()) {
            state.SkipWithError(out.error.c_str());
            break;
        }
        state.SetIterationTime(out.seconds);
        state.counters["longest_stall_ms"] = out.longestStallMs;
        state.counters["free_share"] = out.freeShare;
        state.counters["frequency_age_ms"] = out.frequencyAgeMs;
        state.counters["goal_met"] = out.frequencyAgeMs <= kGoalFrequencyAgeMs ? 1 : 0;
    }
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const WindowCase& c : kCases) {
        for (const Variant& v : kVariants) {
            if (v.beforeOpening && !c.before) {
                continue;
            }
            const std::string name = std::string("BM_SilentWindow/") + c.name + "/" + v.name;
            benchmark::RegisterBenchmark(name.c_str(), BM_SilentWindow, &c, &v)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kSecond);
        }
    }
    benchmark::RegisterBenchmark("BM_JogOnSlowStation", BM_JogOnSlowStation)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
    return true;
}();

}  // namespace
