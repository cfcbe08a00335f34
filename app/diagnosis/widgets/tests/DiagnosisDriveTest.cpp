// The alarm and diagnosis windows against simulated drives through both servers:
// the history of each station, a silent station's cells, the details of the selected
// cell after every read, Alarm Clear and VFD Reset;
// the running data at the alarm; each live chart once; the health check's cells, and
// what its ticks ask a silent or a slow station and the stations beside a slow one.
#include "app/core/ReferenceData.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/diagnosis/AlarmHistoryFile.h"
#include "app/diagnosis/AlarmHistoryState.h"
#include "app/diagnosis/AlarmPasses.h"
#include "app/diagnosis/DiagnosisLink.h"
#include "app/diagnosis/widgets/DiagnosisControls.h"
#include "app/diagnosis/widgets/frmAlmRireki.h"
#include "app/diagnosis/widgets/frmArarmOn.h"
#include "app/diagnosis/widgets/frmErrKalte1.h"
#include "app/diagnosis/widgets/frmErrKalte11.h"
#include "app/diagnosis/widgets/frmErrKalte2.h"
#include "app/diagnosis/widgets/frmErrKalte4.h"
#include "app/diagnosis/widgets/frmErrKalte9.h"
#include "app/diagnosis/widgets/frmStatsChk.h"
#include "app/link/LinkSession.h"
#include "app/link/OperationProcedures.h"
#include "app/link/PeriodicReads.h"
#include "app/link/PollingService.h"
#include "app/link/StatusPoller.h"
#include "app/link/testsupport/FakePollingHost.h"
#include "app/link/testsupport/LinkDrive.h"
#include "app/link/testsupport/LoopProbe.h"
#include "app/link/testsupport/RunsClock.h"
#include "app/link/testsupport/TimerTicks.h"
#include "grid/GridModel.h"
#include "grid/view/GridView.h"
#include "platform/testsupport/TempDir.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>
#include <string>

namespace {

constexpr int kSeriesM4 = 247;

// Turns the event loop until the window's pass of reads ended.
template <typename Window>
bool ReadsEnded(const Window& window)
{
    return QTest::qWaitFor([&window] { return !window.Reading(); }, 60000);
}

// Turns the event loop until the chart's diagnosis has read the drive.
void WaitForReadings(const ChartFrame& chart)
{
    ASSERT_TRUE(QTest::qWaitFor([&chart] { return !chart.Reading(); }, 30000));
}

class DiagnosisDrive : public LinkDrive {
protected:
    void SetUp() override
    {
        LinkDrive::SetUp();
        Configure({0, 1, 2});
        Open();
        LinkSession().OnlineFlag = -1;
        ResetAlarmHistoryState();
        References().AlarmTable = {
            {16, 3001, QStringLiteral("E.OC1"), QStringLiteral("Overcurrent trip"), QStringLiteral("Too much current.")},
            {49, 3008, QStringLiteral("E.THM"), QStringLiteral("Motor overload trip"), QStringLiteral("Check Pr.9.")},
        };
    }
    void TearDown() override
    {
        LinkSession().OnlineFlag = 0;
        References().AlarmTable.clear();
        References().TroubleA1.clear();
        References().TroubleA2.clear();
        References().MonitorItems.clear();
        ResetAlarmHistoryState();
        LinkDrive::TearDown();
    }
    void Command(const std::string& line) { ASSERT_EQ(drive_->Command(line).rfind("ok", 0), 0u) << line; }
    static void ConfigureOnly(const std::vector<int>& stations)
    {
        SystemData().StationTable = SystemHeader();
        Configure(stations);
    }
    // The health check's items: current, voltage and converter voltage.
    static void UseHealthItems()
    {
        References().MonitorItems = {
            {2, QStringLiteral("Output current"), QStringLiteral("A"), 1, 0, 0, 1538, 0},
            {3, QStringLiteral("Output voltage"), QStringLiteral("V"), 1, 0, 0, 1539, 0},
            {7, QStringLiteral("Converter output voltage"), QStringLiteral("V"), 1, 0, 0, 1544, 0}};
    }
    ChartContext Chart(int symptom)
    {
        return {QStringLiteral("NO.%1").arg(symptom), symptom, 0, kSeriesM4, &link_};
    }

    DriveDiagnosisLink link_;
    BoxRecorder boxes;
};

// Stations that answer late, within a reply time-out of a second.
class SlowDiagnosisDrive : public DiagnosisDrive {
protected:
    SlowDiagnosisDrive() { replyTimeOut_ = 1000; }
};

// Four stations with alarms in their history, a reply time-out of a second.
class MixedDiagnosisDrive : public SlowDiagnosisDrive {
protected:
    MixedDiagnosisDrive() { drivesimArguments_.insert(drivesimArguments_.end(), {"--station", "3"}); }
    void SetUp() override
    {
        SlowDiagnosisDrive::SetUp();
        Configure({3});
        InstallPolling(std::make_unique<FakePollingHost>());
        Command("history 0 16 49");
        Command("history 3 49 16");
    }
    // Stations 1 and 2 silent, station 2 already left out by the polling, station 3
    // 0.9 s late; the counts start again.
    void Fail()
    {
        Command("fault 1 noreply");
        Command("fault 2 noreply");
        Polling()->ExcludeStation(2);
        Command("fault 3 late 900");
        Command("traffic reset");
    }
};

TEST_F(DiagnosisDrive, AlarmHistoryReadsEveryStationAndShowsASilentOnesFailure)
{
    Command("history 1 16 49");
    Command("history 2 16");
    frmAlmRireki window({});
    ASSERT_TRUE(ReadsEnded(window));
    GridModel& grid = window.Grid();
    EXPECT_EQ(grid.Text(2, 2), QStringLiteral("E.OC1"));
    EXPECT_EQ(grid.Text(3, 2), QStringLiteral("E.THM"));
    EXPECT_EQ(grid.Text(4, 2), QString());
    EXPECT_EQ(grid.Text(2, 3), QStringLiteral("E.OC1"));
    EXPECT_FALSE(AlarmHistoryState().History[1][0].PowerOnTime.isEmpty());
    window.SelectCell(3, 2);
    EXPECT_TRUE(window.TimeLabel().text().startsWith(QStringLiteral("E.THM:Motor overload trip\n")));

    Command("fault 1 noreply");
    window.BlockRead();
    ASSERT_TRUE(ReadsEnded(window));
    for (int e = 2; e <= 9; ++e) {
        EXPECT_EQ(grid.Text(e, 2), QStringLiteral("TimeOut")) << e;
    }
    EXPECT_EQ(grid.Text(2, 3), QStringLiteral("E.OC1")) << "station 02 answers";
    EXPECT_EQ(grid.Text(2, 1), QString());
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(DiagnosisDrive, TheDetailsExplainWhatTheSelectedCellShowsAfterEveryRead)
{
    TempDir dir;
    const QString file = QString::fromStdString(dir.File("history.adt"));
    Command("history 1 49 16");
    {
        frmAlmRireki older({});
        ASSERT_TRUE(ReadsEnded(older));
        ASSERT_TRUE(older.AlarmDataWrite(file));
    }
    // Station 01's second entry, E.THM, clicked; then drivesim's command (if any) and
    // one way of reading or showing the cells again.
    struct Case {
        const char* name;
        const char* command;
        std::function<void(frmAlmRireki&)> read;
        const char* cell;
        const char* explanation;
    };
    const auto blockRead = [](frmAlmRireki& w) { w.BlockRead(); };
    const Case cases[] = {
        {"Block Read, station silent", "fault 1 noreply", blockRead, "TimeOut", ""},
        {"Block Read, new alarms", "history 1 49 16", blockRead, "E.OC1", "Too much current."},
        {"Alarm Clear", nullptr, [](frmAlmRireki& w) { w.AlarmClear(); }, "", ""},
        {"file", nullptr, [&file](frmAlmRireki& w) { ASSERT_TRUE(w.AlarmDataRead(file)); }, "E.OC1",
         "Too much current."},
        {"station no longer configured", nullptr,
         [](frmAlmRireki& w) {
             ConfigureOnly({0, 2});
             w.Activated();
         },
         "E.THM", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigureOnly({0, 1, 2});
        Command("fault 1 none");
        Command("history 1 16 49");
        frmAlmRireki window({});
        ASSERT_TRUE(ReadsEnded(window));
        window.resize(900, 500);
        window.show();
        auto* view = window.findChild<GridView*>();
        ASSERT_NE(view, nullptr);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(window.Grid().index(1, 2)).center());
        ASSERT_EQ(window.Grid().ActiveRow(), 2);
        ASSERT_EQ(window.MessageLabel().text(), QStringLiteral("Check Pr.9."));
        if (c.command != nullptr) {
            Command(c.command);
        }
        c.read(window);
        ASSERT_TRUE(ReadsEnded(window));
        EXPECT_EQ(window.Grid().Text(3, 2), QString::fromLatin1(c.cell));
        EXPECT_EQ(window.MessageLabel().text(), QString::fromLatin1(c.explanation));
        EXPECT_EQ(window.TimeLabel().text().isEmpty(), std::string(c.explanation).empty());
    }
    // A silent station answering again: its alarm is explained again.
    ConfigureOnly({0, 1, 2});
    Command("fault 1 none");
    Command("history 1 16 49");
    frmAlmRireki window({});
    ASSERT_TRUE(ReadsEnded(window));
    window.SelectCell(3, 2);
    Command("fault 1 noreply");
    window.BlockRead();
    ASSERT_TRUE(ReadsEnded(window));
    EXPECT_TRUE(window.MessageLabel().text().isEmpty());
    Command("fault 1 none");
    window.BlockRead();
    ASSERT_TRUE(ReadsEnded(window));
    EXPECT_TRUE(window.TimeLabel().text().startsWith(QStringLiteral("E.THM:Motor overload trip\n")));
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(DiagnosisDrive, AlarmClearReadsAgainAndARefusalIsShown)
{
    Command("history 1 16");
    Command("history 2 49");
    frmAlmRireki window({});
    ASSERT_TRUE(ReadsEnded(window));
    window.Grid().SetActiveCell(3, 2);
    window.AlarmClear();
    ASSERT_TRUE(ReadsEnded(window));
    EXPECT_EQ(window.Grid().Text(2, 2), QString());
    EXPECT_EQ(window.Grid().Text(2, 3), QStringLiteral("E.THM"));
    Command("fault 2 nak");
    window.Grid().SetActiveCell(3, 3);
    window.AlarmClear();
    ASSERT_TRUE(ReadsEnded(window));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(window.Grid().Text(2, 3), QStringLiteral("E.THM"));

    Command("fault 2 none");
    Command("alarm 2 16");
    window.Grid().SetActiveCell(2, 3);
    window.Reset();
    OperationModeReading mode;
    ASSERT_EQ(ReadOperationMode(2, mode), 0u);
    EXPECT_NE(mode.runState, 3);
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(DiagnosisDrive, AlarmDiagnosisShowsTheRunningDataAtTheAlarm)
{
    Command("alarm 1 16");
    Command("fault 2 noreply");
    frmArarmOn window({});
    ASSERT_TRUE(ReadsEnded(window));
    GridModel& grid = window.Grid();
    EXPECT_EQ(grid.Text(2, 2), QStringLiteral("E.OC1:Overcurrent trip"));
    for (int c = 3; c <= 6; ++c) {
        bool numeric = false;
        (void)grid.Text(c, 2).toDouble(&numeric);
        EXPECT_TRUE(numeric) << c << " " << grid.Text(c, 2).toStdString();
        EXPECT_EQ(grid.Text(c, 3), QStringLiteral("TimeOut"));
    }
    EXPECT_EQ(grid.Text(2, 3), QString());
    EXPECT_TRUE(grid.Text(3, 2).contains(QLatin1Char('.')));
}

// Each pass of the alarm windows (the opening, Block Read, the reads after Alarm Clear)
// beside a silent station, a silent one the polling left out and a slow one: the loop
// never held longer than a time-out and a half second, the silent station asked one
// request's attempts, the left-out one not at all ("No Node"), the table whole; the history file as a pass
// straight through made it, the entries that failed saved as never read.
TEST_F(MixedDiagnosisDrive, EveryAlarmPassTurnsTheLoopAndAsksASilentStationOneRequestsAttempts)
{
    TempDir dir;
    const QString file = QString::fromStdString(dir.File("history.adt"));
    enum class Press { Opening, BlockRead, AlarmClear };
    struct Case {
        const char* name;
        bool history;  // the alarm history, else the alarm diagnosis
        Press press;
    };
    const Case cases[] = {
        {"history opening", true, Press::Opening},     {"history Block Read", true, Press::BlockRead},
        {"history Alarm Clear", true, Press::AlarmClear}, {"diagnosis opening", false, Press::Opening},
        {"diagnosis Block Read", false, Press::BlockRead}, {"diagnosis Alarm Clear", false, Press::AlarmClear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Command("fault all none");
        Command("history 0 16 49");
        Polling()->ResetPolling();
        // The history as a pass straight through reads it with no fault.
        AlarmHistoryPass straight;
        while (straight.Next(link_)) {
        }
        const AlarmHistoryTable& clean = straight.Table();
        LoopProbe probe;
        std::unique_ptr<frmAlmRireki> history;
        std::unique_ptr<frmArarmOn> diagnosis;
        const auto open = [&] {
            if (c.history) {
                history = std::make_unique<frmAlmRireki>(DiagnosisHooks{});
            } else {
                diagnosis = std::make_unique<frmArarmOn>(DiagnosisHooks{});
            }
        };
        const auto ended = [&] { return c.history ? ReadsEnded(*history) : ReadsEnded(*diagnosis); };
        if (c.press == Press::Opening) {
            Fail();
            probe.Start();
        }
        open();
        GridModel& grid = c.history ? history->Grid() : diagnosis->Grid();
        if (c.press != Press::Opening) {
            ASSERT_TRUE(ended());
            Fail();
            probe.Start();
            grid.SetActiveCell(2, 1);
            if (c.press == Press::BlockRead) {
                c.history ? history->BlockRead() : diagnosis->BlockRead();
            } else {
                c.history ? history->AlarmClear() : diagnosis->AlarmClear();
            }
        }
        ASSERT_TRUE(ended());
        probe.Stop();
        EXPECT_EQ(probe.MostInATurn(drive_->FaultedTimes(1)), 1) << "longest stall " << probe.LongestStallMs() << " ms";
        EXPECT_EQ(AskedOf(1), GetCommSettings().RetryCount);
        EXPECT_EQ(AskedOf(2), 0);
        const bool cleared = c.press == Press::AlarmClear;
        if (c.history) {
            const QString first[] = {cleared ? QString() : QStringLiteral("E.OC1"), QStringLiteral("TimeOut"),
                                     QStringLiteral("No Node"), QStringLiteral("E.THM")};
            for (int row = 1; row <= 4; ++row) {
                EXPECT_EQ(grid.Text(2, row), first[row - 1]) << row;
            }
            for (int e = 3; e <= 9; ++e) {
                EXPECT_EQ(grid.Text(e, 2), QStringLiteral("TimeOut")) << e;
                EXPECT_EQ(grid.Text(e, 3), QStringLiteral("No Node")) << e;
            }
            ASSERT_TRUE(history->AlarmDataWrite(file));
            StationFlagList flags{};
            AlarmHistoryTable saved{};
            ASSERT_EQ(DecodeAlarmHistory(dir.Read("history.adt"), 1252, flags, saved), 0);
            AlarmHistoryTable expected = clean;
            for (const int station : {1, 2}) {
                expected[static_cast<std::size_t>(station)].fill(AlarmEntry{0, {}, NeverReadText()});
            }
            if (cleared) {
                expected[0] = saved[0];
            }
            EXPECT_TRUE(saved == expected);
            EXPECT_EQ(dir.Read("history.adt"), EncodeAlarmHistory(flags, expected, 1252));
        } else {
            EXPECT_EQ(grid.Text(2, 1), cleared ? QStringLiteral("unk:Unknown") : QStringLiteral("E.OC1:Overcurrent trip"));
            EXPECT_EQ(grid.Text(2, 4), QStringLiteral("E.THM:Motor overload trip"));
            for (int col = 3; col <= 6; ++col) {
                EXPECT_EQ(grid.Text(col, 2), QStringLiteral("TimeOut")) << col;
                EXPECT_EQ(grid.Text(col, 3), QStringLiteral("No Node")) << col;
                EXPECT_FALSE(grid.Text(col, 4).isEmpty()) << col;
                EXPECT_NE(grid.Text(col, 4), QStringLiteral("TimeOut")) << col;
            }
        }
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

// A window closed, a pass started afresh, or the line going OFFLINE while a pass runs:
// nothing is left running or half shown.
TEST_F(MixedDiagnosisDrive, APassEndsWithItsWindowAndStartsAfreshOnBlockRead)
{
    Command("fault 3 late 900");
    {
        frmAlmRireki window({});
        ASSERT_TRUE(QTest::qWaitFor([this] { return AskedOf(3) > 0; }));
        ASSERT_TRUE(window.Reading());
    }
    frmAlmRireki window({});
    window.BlockRead();
    ASSERT_TRUE(ReadsEnded(window));
    EXPECT_EQ(window.Grid().Text(2, 4), QStringLiteral("E.THM"));
    window.BlockRead();
    window.SetButton(false);
    EXPECT_FALSE(window.Reading());
    EXPECT_EQ(window.Grid().Text(2, 4), QStringLiteral("E.THM")) << "the last whole pass stays";
}

TEST_F(DiagnosisDrive, TheLiveChartsReadTheDrive)
{
    References().TroubleA1 = {{1.0f, QStringLiteral("A1 one")}, {65536.0f, QStringLiteral("A1 high")}};
    References().TroubleA2 = {{4.0f, QStringLiteral("A2 four")}};
    Command("inputs 0 1");
    Command("trouble 0 0x10001");
    frmErrKalte2 two(Chart(2));
    two.Confirm();
    WaitForReadings(two);
    EXPECT_EQ(LampColour(two.Status().LampAt(0)), kLampRed);
    EXPECT_EQ(two.Reasons().Text().toPlainText(), QStringLiteral("A1 one\nA1 high\n"));
    EXPECT_FALSE(two.ModePanel().Mode().text().isEmpty());

    Command("trouble2 0 4 3000");
    frmErrKalte1 one(Chart(1));
    one.Entry().setText(QStringLiteral("30"));
    one.Confirm();
    WaitForReadings(one);
    EXPECT_EQ(one.Status().Value(kSettingRow).text(), QStringLiteral("30.00"));
    EXPECT_TRUE(one.Reasons().Text().toPlainText().endsWith(QStringLiteral("A2 four\n")));

    frmErrKalte4 four(Chart(4));
    WaitForReadings(four);
    EXPECT_EQ(four.Reasons().Text().toPlainText(), QStringLiteral("STF is ON.\n"));

    Command("set 0 79 1");
    frmErrKalte9 nine(Chart(9));
    WaitForReadings(nine);
    EXPECT_EQ(nine.Pr79().text(), QStringLiteral("1"));
    EXPECT_TRUE(nine.Reasons().Text().toPlainText().endsWith(QStringLiteral("Pr.79 is 1(4). Turn 0.")));

    Command("inputs 0 0");
    ASSERT_EQ(SetOperationMode(0, kModePu), 0u);
    Command("set 0 77 1");
    frmErrKalte11 eleven(Chart(11));
    WaitForReadings(eleven);
    EXPECT_EQ(eleven.Pr77().text(), QStringLiteral("1"));
    EXPECT_EQ(eleven.Reasons().Text().toPlainText(), QStringLiteral("Pr.77 is 1. Turn it to 0."));
}

TEST_F(DiagnosisDrive, HealthCheckShowsEachItemWithItsUnit)
{
    UseHealthItems();
    frmStatsChk window({});
    Command("fault 1 noreply");
    for (int tick = 0; tick < 3; ++tick) {
        window.SampleNext();
    }
    EXPECT_TRUE(window.Grid().Text(2, 1).endsWith(QLatin1Char('A'))) << window.Grid().Text(2, 1).toStdString();
    EXPECT_TRUE(window.Grid().Text(4, 3).endsWith(QLatin1Char('V')));
    EXPECT_EQ(window.Grid().Text(2, 2), QStringLiteral("TimeOut")) << "a silent station's cells say so";
    EXPECT_TRUE(boxes.boxes.empty());
}

// A tick of a silent station asks it one attempt of one item: the row ends at the first
// time-out and says so at once; until its wait is over the station is not asked and its
// row keeps saying so; every tick of the other stations reads their whole row.
TEST_F(DiagnosisDrive, HealthCheckAsksASilentStationOneAttemptAfterItsWaitAndTheOthersTheirRows)
{
    UseHealthItems();
    RunsClock clock;
    frmStatsChk window({});
    // The characters each station received during one round of ticks.
    const auto round = [&] {
        Command("traffic reset");
        for (int tick = 0; tick < 3; ++tick) {
            window.SampleNext();
        }
        std::vector<long> received;
        for (int n = 0; n < 3; ++n) {
            received.push_back(ReceivedBy(n));
        }
        return received;
    };
    const std::vector<long> rows = round();
    ASSERT_GT(rows[2], 0);
    ASSERT_EQ(rows[2] % 3, 0);
    const long read = rows[2] / 3;

    Command("fault 2 noreply");
    EXPECT_EQ(round(), (std::vector<long>{rows[0], rows[1], read})) << "one read, one attempt";
    for (int col = 2; col <= 4; ++col) {
        EXPECT_EQ(window.Grid().Text(col, 3), QStringLiteral("TimeOut")) << col;
        EXPECT_FALSE(window.Grid().Text(col, 1).isEmpty()) << col;
    }
    EXPECT_EQ(round(), (std::vector<long>{rows[0], rows[1], 0})) << "asked before its wait";
    EXPECT_EQ(window.Grid().Text(2, 3), QStringLiteral("TimeOut"));
    clock.PastSilentWait();
    EXPECT_EQ(round(), (std::vector<long>{rows[0], rows[1], read})) << "after its wait, one attempt";
    Command("fault 2 none");
    clock.PastSilentWait();
    EXPECT_EQ(round(), rows);
    EXPECT_TRUE(window.Grid().Text(2, 3).endsWith(QLatin1Char('A'))) << window.Grid().Text(2, 3).toStdString();
    EXPECT_TRUE(boxes.boxes.empty());
}

// A station that answers 0.6 s late, within a reply time-out of a second: its turn
// reads what of its row fits in one time-out (one cell), the other stations take their
// turns as they do without it, and its next turn goes on from the cell after it.
TEST_F(SlowDiagnosisDrive, HealthCheckReadsASlowStationsRowCellByCellWhileTheOthersTakeTheirTurns)
{
    UseHealthItems();
    TimerTicks timerTicks;
    frmStatsChk window({});
    Command("fault 1 late 600");
    struct Tick {
        std::vector<long> requests;  // to stations 0, 1 and 2
        int cellsOfStation1;         // read so far
    };
    const std::vector<Tick> ticks = {
        {{3, 0, 0}, 0}, {{0, 1, 0}, 1}, {{0, 0, 3}, 1}, {{3, 0, 0}, 1},
        {{0, 1, 0}, 2}, {{0, 0, 3}, 2}, {{3, 0, 0}, 2}, {{0, 1, 0}, 3},
    };
    for (std::size_t t = 0; t < ticks.size(); ++t) {
        Command("traffic reset");
        timerTicks.Run(&window, [&window] { window.SampleNext(); });
        EXPECT_EQ((std::vector<long>{RequestsTo(0), RequestsTo(1), RequestsTo(2)}), ticks[t].requests) << "tick " << t;
        for (int col = 2; col <= 4; ++col) {
            const QString cell = window.Grid().Text(col, 2);
            EXPECT_EQ(!cell.isEmpty(), col - 2 < ticks[t].cellsOfStation1) << "tick " << t << " col " << col;
            EXPECT_NE(cell, QStringLiteral("TimeOut")) << "tick " << t << " col " << col;
        }
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

// The health check's ticks on the real clock, one every 500 ms as its timer makes
// them, while station 1 answers 0.8 s late: every turn of stations 0 and 2 reads their
// whole row, as it does with no slow station beside them, while station 1's cells come
// one at a time, its reads resting between; its row is whole in the end.
TEST_F(SlowDiagnosisDrive, HealthCheckReadsTheAnsweringStationsAtEveryTurnBesideASlowOne)
{
    UseHealthItems();
    frmStatsChk window({});
    Command("fault 1 late 800");
    const auto station1Whole = [&window] {
        for (int col = 2; col <= 4; ++col) {
            if (window.Grid().Text(col, 2).isEmpty()) {
                return false;
            }
        }
        return true;
    };
    int turns = 0;
    for (int tick = 0; tick < 120 && !(station1Whole() && turns >= 6); ++tick) {
        Command("traffic reset");
        const int station = window.Sampler().NextStation();
        {
            const PeriodicTick scope(LinkSession().PeriodicReads, &window, {});
            window.SampleNext();
        }
        LinkSession().PeriodicReads.Budget.Close();
        const std::vector<long> requests = {RequestsTo(0), RequestsTo(1), RequestsTo(2)};
        if (station != 1) {
            ++turns;
            std::vector<long> whole(3, 0);
            whole[static_cast<std::size_t>(station)] = 3;
            EXPECT_EQ(requests, whole) << "tick " << tick << ", station " << station;
        } else {
            EXPECT_LE(requests[1], 1) << "tick " << tick;
        }
        QTest::qWait(500);
    }
    EXPECT_TRUE(station1Whole());
    for (int col = 2; col <= 4; ++col) {
        EXPECT_NE(window.Grid().Text(col, 2), QStringLiteral("TimeOut")) << col;
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
