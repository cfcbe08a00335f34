/*
 * Simulates four things together on a clock of its own: the stations, the drive line, the polling
 * and the window in front. RunUntil moves now_ to the next due timer, Pass plays one turn of the
 * event loop, and Tick runs a reader whose drive calls end in Ask. Ask adds the reply's time to
 * now_ by the station's fault and records the request, so a slow station delays whatever else is
 * due. SetFront tears one window's reader down and builds the next. The link session, system data
 * and run clock are shared by the whole process: the constructor sets them and the destructor
 * resets them, so a second world alive at the same time would upset the first.
 */
#include "app/shell/testsupport/ScheduleWorld.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/ConstantTables.h"
#include "app/core/ReferenceData.h"
#include "app/core/SystemDataRecord.h"
#include "app/diagnosis/HealthCheck.h"
#include "app/diagnosis/testrun/TestDriveJog.h"
#include "app/diagnosis/testrun/TestDriveMonitor.h"
#include "app/diagnosis/testrun/testsupport/RecordingTestRunLink.h"
#include "app/diagnosis/testsupport/ScriptedDiagnosisLink.h"
#include "app/link/DriveCall.h"
#include "app/link/DriveRuns.h"
#include "app/link/LinkSession.h"
#include "app/link/PeriodicReads.h"
#include "app/link/StatusPoller.h"
#include "app/link/testsupport/FakePollingHost.h"
#include "app/monitor/DataBoard.h"
#include "app/monitor/HariTable.h"
#include "app/monitor/MeterBoard.h"
#include "app/monitor/oscillo/OsiroState.h"
#include "app/monitor/oscillo/sampling/SamplingEngine.h"
#include "app/monitor/testsupport/ScriptedMonitorDrive.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The longest a request holds the line. The soak's checks keep their own constant of the same
// value, so change both together.
constexpr std::uint32_t kTimeOut = 1000;
constexpr std::uint32_t kNakCode = 0x80010003u;
constexpr std::uint32_t kBadSumCode = 0x800107D3u;
constexpr std::uint32_t kWrongStationCode = 0x800107D6u;
constexpr std::uint32_t kGarbageCode = 0x800107D5u;
constexpr int kOutputFrequency = 1537;

MonitorItem Item(int item, const char* name, int mode, const char* unit)
{
    MonitorItem row;
    row.ItemNo = static_cast<std::int16_t>(item);
    row.Name = QString::fromUtf8(name);
    row.Unit = QString::fromUtf8(unit);
    row.UseMask = 255;
    row.DispMode = static_cast<std::uint8_t>(mode);
    // Item 1 becomes 1537, the code RunLink answers with the run's frequency. The oscilloscope's
    // set-up takes 1536 off again to get from a code back to its item.
    row.MonitorCode = static_cast<std::int16_t>(1536 + item);
    row.ModelKey = 0;
    return row;
}

// The monitor items the windows offer: the no-display entry and nine numeric ones.
std::vector<MonitorItem> Items()
{
    // The no-display entry must stay first: the VFD status window's set-up skips the first entry
    // to get its items.
    return {Item(0, "(none)", 255, ""),          Item(1, "Output frequency", 1, "Hz"),
            Item(2, "Output current", 1, "A"),   Item(3, "Output voltage", 1, "V"),
            Item(7, "Bus voltage", 1, "V"),      Item(8, "Output power", 1, "kW"),
            Item(9, "Motor torque", 1, "%"),     Item(10, "Input power", 1, "kW"),
            Item(11, "Set frequency", 1, "Hz"),  Item(12, "Load meter", 1, "%")};
}

}  // namespace

// A timer of the event loop whose ticks run as the program's gated ticks do.
struct ScheduleWorld::Timer {
    // The gate reads the world's clock, and its address also tells Ask which reader is asking, so
    // a Timer must stay where it is while ticks run.
    explicit Timer(ScheduleWorld& world) : gate([&world] { return world.now_; }) {}
    LateTickGate gate;
    int interval = 0;
    // Compared with now_ by signed difference, so that the order holds when the clock wraps.
    std::uint32_t due = 0;
    bool on = false;
    std::function<void()> tick;
};

// The order of the members matters. The host comes before the poller built on it, and the drive
// before the boards and the sampling engine that use it, so that those go first on destruction.
struct ScheduleWorld::Readers {
    explicit Readers(ScheduleWorld& w) : world(w), polling(w), front(w), poller(host), drive(w), link(w) {}

    // The drive calls of every reader go to the world's line.
    struct PollHost : FakePollingHost {
        explicit PollHost(ScheduleWorld& w) : world(w) {}
        std::uint32_t ReadOperationMode(int station, ModeReading& reading) override
        {
            // Filled in whatever the fault is; the result from Ask alone tells whether the read
            // succeeded.
            reading = {1, 0, 0};
            return world.Ask(station);
        }
        int ShowSystemMessage(int code, const QString& text) override
        {
            // The text is read as the station's number. The soak takes a station's first box as
            // the time from which it is left out.
            world.boxes_.push_back({world.now_, text.toInt()});
            return FakePollingHost::ShowSystemMessage(code, text);
        }
        ScheduleWorld& world;
    };
    struct Drive : ScriptedMonitorDrive {
        explicit Drive(ScheduleWorld& w) : world(w) {}
        std::uint32_t ReadMonitor(int station, int code, MonitorReading& reading) override
        {
            reading = {10.0f, QStringLiteral("10.00"), QStringLiteral("Hz"), 2};
            return world.Ask(station, code);
        }
        std::uint32_t ReadInputTerminals(int station, std::int32_t& bits) override
        {
            bits = 0;
            return world.Ask(station);
        }
        std::uint32_t ReadOutputTerminals(int station, std::int32_t& bits) override
        {
            bits = 0;
            return world.Ask(station);
        }
        std::uint32_t ReadOperationMode(int station, OperationModeReading& reading) override
        {
            reading = {};
            return world.Ask(station);
        }
        // Windows and polling share the poller's list, so a station the polling has given up is
        // left out here too.
        bool IsStationExcluded(int station) override { return world.Excluded(station); }
        ScheduleWorld& world;
    };
    struct Diagnosis : ScriptedDiagnosisLink {
        explicit Diagnosis(ScheduleWorld& w) : world(w) {}
        std::uint32_t ReadMonitor(int station, int code, MonitorReading& reading) override
        {
            reading = {10.0f, QStringLiteral("10.00"), QStringLiteral("Hz"), 2};
            return world.Ask(station, code);
        }
        ScheduleWorld& world;
    };
    struct RunLink : RecordingTestRunLink {
        explicit RunLink(ScheduleWorld& w) : world(w) {}
        bool Excluded(int station) override { return world.Excluded(station); }
        // The run's frequency as the drive had it when the request came.
        std::uint32_t ReadMonitor(int station, int code, MonitorReading& reading) override
        {
            // Taken before Ask moves now_ on: a reply that takes 900 ms carries a frequency 900 ms
            // old, as a real late answer would.
            const float hz = code == kOutputFrequency ? static_cast<float>(world.RunHz()) : 10.0f;
            reading = {hz, QString::number(static_cast<double>(hz), 'f', 2), QStringLiteral("Hz"), 2};
            return world.Ask(station, code);
        }
        ScheduleWorld& world;
    };

    ScheduleWorld& world;
    Timer polling;
    Timer front;
    PollHost host{world};
    StatusPoller poller;
    Drive drive;
    Diagnosis link;
    QTemporaryDir folder;
    std::unique_ptr<HealthSampler> health;
    std::unique_ptr<DataBoard> data;
    std::unique_ptr<MeterBoard> meters;
    std::unique_ptr<OsiroState> scope;
    std::unique_ptr<SamplingEngine> sampling;
    std::shared_ptr<RunLink> runLink;
    std::shared_ptr<TestDriveJog> jog;
    MonitorTurn turn;
};

// The station table is filled before the configured list is built, and both before the readers
// exist. The polling's timer is started last, so its first tick comes one full interval from now.
ScheduleWorld::ScheduleWorld()
{
    ResetLinkSession();
    ReplaceCommSettings(CommSettings{});
    BuildConstantTables();
    References().MonitorItems = Items();
    SystemData().StationTable = SystemHeader();
    for (int n = 0; n < kStations; ++n) {
        StationInfo& info = SystemData().StationTable.Station[static_cast<std::size_t>(n)];
        info.ModelName.Assign(QStringLiteral("VQ-K340"));
        info.Capacity = 3.7f;
    }
    BuildConfiguredStationList();
    SystemData().CurrentStation = kCurrentStation;
    // The clock captures this world, so the destructor has to replace it before the world is gone.
    DriveRuns().SetClock([this] { return now_; });
    PeriodicReads().Forget();
    LinkSession().OnlineFlag = -1;
    readers_ = std::make_unique<Readers>(*this);
    Timer& polling = readers_->polling;
    // The setting is in seconds, the timer in milliseconds: 0.5 gives 500.
    polling.interval = static_cast<int>(GetCommSettings().PollInterval * 1000);
    polling.tick = [this] { readers_->poller.PollTick(); };
    polling.on = true;
    polling.due = now_ + static_cast<std::uint32_t>(polling.interval);
}

ScheduleWorld::~ScheduleWorld()
{
    // StopFront works on readers_, so it must come before they are released.
    StopFront();
    readers_.reset();
    DriveRuns().SetClock({});
    ResetLinkSession();
    SystemData().StationTable = SystemHeader();
    BuildConfiguredStationList();
    SystemData().CurrentStation = 0;
}

// A negative station means all of them. The new fault counts from the next request; one already
// answered keeps its result.
void ScheduleWorld::SetFault(int station, StationFault fault)
{
    for (int n = 0; n < kStations; ++n) {
        if (station < 0 || n == station) {
            faults_[static_cast<std::size_t>(n)] = fault;
        }
    }
}

bool ScheduleWorld::Excluded(int station) const
{
    return readers_->poller.GetStationExcluded(station) != 0;
}

// The one place where the line costs time. It picks the result and duration from the station's
// fault, moves now_ on, and records the request with its start and end.
std::uint32_t ScheduleWorld::Ask(int station, int code)
{
    // Tick names the running timer's gate as the reader, so comparing addresses tells polling from
    // window. A request that matches neither gate is recorded as Other.
    const TickBudget::Reader reader = LinkSession().PeriodicReads.Reader;
    const Asker by = reader == &readers_->polling.gate ? Asker::Polling
                     : reader == &readers_->front.gate ? Asker::Front
                                                       : Asker::Other;
    // A station outside the table behaves as a silent one and costs the full time-out.
    const StationFault fault = station >= 0 && station < kStations ? faults_[static_cast<std::size_t>(station)]
                                                                   : StationFault{Fault::NoReply, 0};
    std::uint32_t result = kResultOk;
    std::uint32_t took = kReplyMs;
    switch (fault.Kind) {
    case Fault::None:
        break;
    case Fault::NoReply:
        took = kTimeOut;
        result = kResultTimeout;
        break;
    case Fault::Late:
        // A delay of 400 ms succeeds after 400; one of 1000 or more fails after 1000, as no caller
        // waits longer.
        took = std::min(fault.LateMs, kTimeOut);
        result = fault.LateMs < kTimeOut ? kResultOk : kResultTimeout;
        break;
    case Fault::Nak:
        result = kNakCode;
        break;
    case Fault::BadSum:
        result = kBadSumCode;
        break;
    case Fault::WrongStation:
        // Held for the whole time-out, unlike Nak and BadSum, which fail after kReplyMs. The
        // soak's notion of a quick station rests on this difference.
        took = kTimeOut;
        result = kWrongStationCode;
        break;
    case Fault::Garbage:
        took = kTimeOut;
        result = kGarbageCode;
        break;
    }
    now_ += took;
    // now_ has already moved, so the start is worked back from it. A refusal counts as not
    // answered here, though the station did reply.
    requests_.push_back({now_ - took, station, by, result == kResultOk, code, now_});
    // As the drive link notes every answer and every request that went unanswered.
    return NoteAnswer(station, result);
}

std::vector<int> ScheduleWorld::FrontStations() const
{
    switch (front_) {
    case Front::None:
        return {};
    case Front::Oscilloscope:
        return {scopeStations[0], scopeStations[1]};
    case Front::TestRun:
        return {runStation};
    default: {
        std::vector<int> all;
        for (int n = 0; n < kStations; ++n) {
            all.push_back(n);
        }
        return all;
    }
    }
}

// The old window is stopped before front_ changes. Setting the same window again starts it afresh.
void ScheduleWorld::SetFront(Front front)
{
    StopFront();
    front_ = front;
    StartFront();
}

void ScheduleWorld::StartFront()
{
    Readers& r = *readers_;
    Timer& t = r.front;
    // Assigned in place: the gate's history starts anew while its address, by which Ask knows the
    // reader, stays the same.
    t.gate = LateTickGate([this] { return now_; });
    switch (front_) {
    case Front::None:
        // Returns before the timer is switched on, so the polling runs alone.
        return;
    case Front::VfdStatus: {
        std::vector<MonitorItem> items(References().MonitorItems.begin() + 1, References().MonitorItems.end());
        r.health = std::make_unique<HealthSampler>(items, HealthRefTable{});
        t.interval = kHealthTickMs;
        t.tick = [this] {
            (void)readers_->health->Tick(readers_->link, true, [this](int s) { return Excluded(s); });
        };
        break;
    }
    case Front::DataDisplay: {
        r.data = std::make_unique<DataBoard>(r.drive);
        for (int row = 0; row < DataBoard::kRows; ++row) {
            DataRow& d = r.data->Row(row);
            d.StationText = QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
            r.data->ChangeRowStation(row, row, false);
            r.data->SelectItem(row, 1);
        }
        r.data->blnStartFlag = true;
        t.interval = 50;
        t.tick = [this] { readers_->data->Tick(); };
        break;
    }
    case Front::Meters: {
        // The meters read their table from a file, so one is written first: point 3 becomes the
        // row 3,997,0,0,0,0.
        QFile hari(r.folder.filePath(QStringLiteral("Hari.dat")));
        if (hari.open(QIODevice::WriteOnly)) {
            for (int k = 0; k < kHariPoints; ++k) {
                hari.write(QByteArray::number(k) + "," + QByteArray::number(1000 - k) + ",0,0,0,0\r\n");
            }
            // Closing writes out the buffered rows before OpenTables reads the file by its name.
            hari.close();
        }
        r.meters = std::make_unique<MeterBoard>(r.drive);
        (void)r.meters->OpenTables(hari.fileName());
        for (int i = 0; i < MeterBoard::kMeters; ++i) {
            Meter& m = r.meters->At(i);
            m.StationText = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
            r.meters->ChangeMeterStation(i, i, false);
            r.meters->SelectItem(i, 1);
        }
        r.meters->blnStartFlag = true;
        t.interval = 200;
        t.tick = [this] { readers_->meters->Tick(); };
        break;
    }
    case Front::Oscilloscope: {
        r.scope = std::make_unique<OsiroState>();
        // Channel 1 an item that reads 0 while the drive shows an alarm, channel 2 one
        // that does not.
        for (int ch = 0; ch < 2; ++ch) {
            OsiroChannel& c = r.scope->Channels[static_cast<std::size_t>(ch)];
            c.ItemName = ch == 0 ? QStringLiteral("Output frequency") : QStringLiteral("Bus voltage");
            c.Station = static_cast<std::int16_t>(scopeStations[static_cast<std::size_t>(ch)]);
            c.MonitorNo = static_cast<std::int16_t>(kScopeCodes[static_cast<std::size_t>(ch)] - 1536);
        }
        r.scope->Setting.SamplingTime = 200;
        r.scope->Setting.TrigerKind = kTriggerOutside;
        r.scope->Setting.TrigerStation = static_cast<std::int16_t>(scopeStations[0]);
        r.scope->Setting.TrigerInputBit = -1;
        r.scope->Setting.TrigerOutputBit = -1;
        // The sampling pauses the polling while it runs.
        r.polling.on = false;
        // With no interval the timer is due again in every pass, so the sampling steps follow each
        // other as fast as the line lets them.
        t.interval = 0;
        t.tick = [this] {
            Readers& rs = *readers_;
            // A stopped engine is replaced, so sampling goes on for as long as the window stays in
            // front.
            if (!rs.sampling || rs.sampling->Stopped()) {
                rs.sampling = std::make_unique<SamplingEngine>(*rs.scope, rs.drive, [this] { return now_; });
            }
            (void)rs.sampling->RunDueStep();
        };
        break;
    }
    case Front::TestRun: {
        r.runLink = std::make_shared<Readers::RunLink>(*this);
        r.jog = TestDriveJog::Create(r.runLink);
        JogHooks hooks;
        hooks.EntryText = [] { return QStringLiteral("10.00"); };
        r.jog->SetHooks(hooks);
        r.jog->SetUp(runStation, 0);
        r.turn = {};
        r.jog->StartJog(0);
        // RunHz is worked out before the edge enters the list, so the time up to now still counts
        // as not driven.
        jogEdges_.push_back({now_, true, RunHz()});
        t.interval = kMonitorInterval;
        t.tick = [this] {
            Readers& rs = *readers_;
            // The JOG changes before the monitors are read, so the same tick already reads for the
            // new state.
            JogTurn();
            (void)RunMonitorTick(*rs.runLink, 0, *rs.jog, rs.turn);
        };
        break;
    }
    }
    t.on = true;
    t.due = now_ + static_cast<std::uint32_t>(t.interval);
}

void ScheduleWorld::StopFront()
{
    if (!readers_) {
        return;
    }
    Readers& r = *readers_;
    r.front.on = false;
    if (r.jog) {
        r.jog->StopJog();
        // The JOG may be in its idle time already; a second release in a row would spoil the
        // alternation of the edges.
        if (jogEdges_.back().Pressed) {
            jogEdges_.push_back({now_, false, RunHz()});
        }
    }
    // Ends the oscilloscope's pause. The due time may lie far back by now; Pass then runs one
    // tick, not one for each interval missed.
    r.polling.on = true;
    r.health.reset();
    r.data.reset();
    r.meters.reset();
    // The engine was built on the scope's state, so it goes first.
    r.sampling.reset();
    r.scope.reset();
    r.jog.reset();
    r.runLink.reset();
}

// Moves the simulated frequency from hzAt_ to now_ and returns it. The last edge decides the
// direction for that whole stretch, so it must be called before a new edge is added. A second call
// at the same time changes nothing.
double ScheduleWorld::RunHz()
{
    const bool driven = !jogEdges_.empty() && jogEdges_.back().Pressed;
    // After 500 ms the frequency has moved by half of kRampHzPerS, until it meets kJogHz or 0.
    const double ramp = kRampHzPerS * (now_ - hzAt_) / 1000.0;
    hz_ = driven ? std::min(kJogHz, hz_ + ramp) : std::max(0.0, hz_ - ramp);
    hzAt_ = now_;
    return hz_;
}

// Turns a held JOG into a released one and back once its time is up. It is checked at monitor
// ticks, so an edge may come somewhat late. The list must hold an edge already, which StartFront
// sees to.
void ScheduleWorld::JogTurn()
{
    const JogEdge last = jogEdges_.back();
    if (now_ - last.At < (last.Pressed ? kJogHoldMs : kJogIdleMs)) {
        return;
    }
    // Taken before the new edge is added, so that the ramp up to here keeps the old direction.
    const double hz = RunHz();
    if (last.Pressed) {
        readers_->jog->StopJog();
    } else {
        readers_->jog->StartJog(0);
    }
    jogEdges_.push_back({now_, !last.Pressed, hz});
}

// May end past the time asked: with 10 ms left, a pass that meets a silent station still takes its
// full 1000 ms. Calls still posted at the end wait for the next run.
void ScheduleWorld::RunUntil(std::uint32_t until)
{
    while (static_cast<std::int32_t>(until - now_) > 0) {
        std::uint32_t next = until;
        for (const Timer* t : {&readers_->polling, &readers_->front}) {
            if (t->on && static_cast<std::int32_t>(t->due - next) < 0) {
                next = t->due;
            }
        }
        // Idle time is skipped in one jump, but not while calls are posted, since those are due at
        // once.
        if (posted_.empty() && static_cast<std::int32_t>(next - now_) > 0) {
            now_ = next;
            continue;
        }
        Pass();
    }
}

void ScheduleWorld::Pass()
{
    const std::uint32_t start = now_;
    // As the event loop runs a pass: the calls the last one posted, then the timers that
    // fell due, then the input that waited since the last pass began.
    std::vector<std::function<void()>> posted;
    // Swapped out first, so that what these calls post waits for the next pass and the list being
    // walked does not change.
    posted.swap(posted_);
    for (const std::function<void()>& call : posted) {
        call();
    }
    // Chosen by the pass's start, so a timer that falls due while an earlier tick holds the line
    // waits for the next pass.
    std::vector<Timer*> due;
    for (Timer* t : {&readers_->polling, &readers_->front}) {
        if (t->on && static_cast<std::int32_t>(t->due - start) <= 0) {
            due.push_back(t);
        }
    }
    // The longest overdue goes first; on a tie the stable sort keeps the polling ahead of the
    // window.
    std::stable_sort(due.begin(), due.end(), [](const Timer* a, const Timer* b) {
        return static_cast<std::int32_t>(a->due - b->due) < 0;
    });
    TickBudget& budget = LinkSession().PeriodicReads.Budget;
    for (Timer* t : due) {
        if (!t->on) {
            continue;
        }
        // As the event loop reschedules a timer that fired.
        const auto interval = static_cast<std::uint32_t>(t->interval);
        // Due at 1000 with an interval of 200: a pass at 1050 sets 1200, while one at 1500 finds
        // 1200 past and sets 1700. Missed ticks are dropped, not made up.
        t->due += interval;
        if (static_cast<std::int32_t>(t->due - start) <= 0) {
            t->due = start + interval;
        }
        // The tick is put off by one pass so that waiting input gets its turn, and the gate is
        // then told that it did.
        if (budget.AwaitsInput()) {
            posted_.push_back([this, t] {
                if (t->on) {
                    Tick(*t, true);
                }
            });
        } else {
            Tick(*t, false);
        }
    }
    // The loop's own work takes a little time.
    if (now_ == start) {
        // Without this a timer with no interval could keep RunUntil at the same moment for ever.
        ++now_;
    }
    const std::uint32_t held = now_ - start;
    heldMs_ += held;
    if (held > longestPass_) {
        longestPass_ = held;
        longestPassAt_ = start;
    }
    // Input that came while the last pass ran waited for this one when it followed at once.
    const std::uint32_t since = start == lastPassEnd_ ? lastPassStart_ : start;
    if (now_ - since > longestInputWait_) {
        longestInputWait_ = now_ - since;
        longestInputWaitAt_ = since;
    }
    lastPassStart_ = start;
    lastPassEnd_ = now_;
}

void ScheduleWorld::Tick(Timer& t, bool inputTaken)
{
    // A refused tick reads nothing and leaves without Ended; the timer has its next due time
    // already.
    if (!t.gate.Go(t.interval, inputTaken)) {
        return;
    }
    {
        Timer* self = &t;
        // Names this gate as the reader for Ask while the tick runs. The inner braces end it
        // before the budget is asked about closing.
        const PeriodicTick scope(LinkSession().PeriodicReads, &t.gate, [self] { return self->on; });
        t.tick();
    }
    // The stretch closes at the next pass, as the program's posted call closes it.
    if (LinkSession().PeriodicReads.Budget.ArrangeClose()) {
        posted_.push_back([this] {
            // It takes two passes because input comes last in a pass: the first call closes the
            // stretch, the input follows, and InputTaken runs at the start of the next. Ticks put
            // off meanwhile are queued behind it.
            if (LinkSession().PeriodicReads.Budget.CloseForInput()) {
                posted_.push_back([] { LinkSession().PeriodicReads.Budget.InputTaken(); });
            }
        });
    }
    t.gate.Ended();
}
