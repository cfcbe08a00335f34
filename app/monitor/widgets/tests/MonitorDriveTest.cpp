// Both monitoring windows against simulated drives through the drive link, paced at a
// real baud rate: four rows and four meters running, input lamps from drivesim's
// terminals, RUN lit by a running drive, a silent station's time-out in its own rows
// only and one attempt of it after a wait, ticks at the windows' intervals only while
// they run and no box is open, and one reply time-out for a tick's reads however many
// stations are slow or silent; a value of a slow station shown waiting once overdue and
// live again after a fresh read.
#include "app/core/MessageBox.h"
#include "app/link/CommLine.h"
#include "app/link/DriveRuns.h"
#include "app/link/LinkSession.h"
#include "app/link/MonitorProcedures.h"
#include "app/link/OperationProcedures.h"
#include "app/link/PeriodicReads.h"
#include "app/link/PollingService.h"
#include "app/link/testsupport/FakePollingHost.h"
#include "app/link/testsupport/LinkDrive.h"
#include "app/link/testsupport/LoopProbe.h"
#include "app/link/testsupport/RunsClock.h"
#include "app/link/testsupport/TimerTicks.h"
#include "app/monitor/testsupport/MonitorFixture.h"
#include "app/monitor/widgets/frmMater.h"
#include "app/monitor/widgets/frmMoniData.h"
#include "app/monitor/widgets/tests/PickRow.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

class MonitorDrive : public LinkDrive {
protected:
    void SetUp() override
    {
        drivesimArguments_ = {"--station", "0", "--station", "1", "--station", "2", "--baud", "19200"};
        LinkDrive::SetUp();
        UseTestMonitorItems();
        Configure({0, 1, 2});
        Open();
        LinkSession().OnlineFlag = -1;
    }
    void TearDown() override
    {
        (void)SendRunCommand(2, 0);
        LinkSession().OnlineFlag = 0;
        LinkDrive::TearDown();
    }

    // Row or meter `row` on `station` showing `item`, as the user picks them.
    static void Pick(MonitorFormBase& w, int row, const QString& station, const char* item)
    {
        PickRow(w, row, station, item);
    }

    // Lets the window's timer run for `ms` (where no tick may come).
    static void LetRun(int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            QTest::qWait(10);
        }
    }

    BoxRecorder boxes;
};

// Stations that answer late, within a reply time-out of a second.
class SlowMonitorDrive : public MonitorDrive {
protected:
    SlowMonitorDrive() { replyTimeOut_ = 1000; }
};


TEST_F(MonitorDrive, DataDisplayShowsValuesLampsAndATimeOutInItsRowOnly)
{
    ASSERT_EQ(drive_->Command("inputs 1 5").substr(0, 2), "ok");
    ASSERT_EQ(SendRunCommand(2, 0x21), 0u);
    frmMoniData w;
    w.Activate();
    Pick(w, 0, QStringLiteral("00"), "Output frequency");
    Pick(w, 1, QStringLiteral("01"), "Input terminal");
    Pick(w, 2, QStringLiteral("02"), "Output terminal");
    Pick(w, 3, QStringLiteral("02"), "Output current");
    w.PressStart();
    DataBoard& board = w.Board();
    // Every lamp named and every row read, and two ticks after it (an output row's
    // word comes of two reads).
    ASSERT_TRUE(QTest::qWaitFor(
        [&w, &board] { return !w.Naming().Running() && board.Row(3).NowPanel.endsWith("A "); }, 30000));
    const int read = w.Ticks();
    ASSERT_TRUE(QTest::qWaitFor([&w, read] { return w.Ticks() > read + 1; }, 30000));
    EXPECT_EQ(board.Row(0).NowPanel, "0.00Hz ");
    EXPECT_EQ(board.Row(1).InputColors[0], kLampOn);
    EXPECT_EQ(board.Row(1).InputColors[1], kLampOff);
    EXPECT_EQ(board.Row(1).InputColors[2], kLampOn);
    EXPECT_EQ(board.Row(2).OutputColors[0], kLampOn);  // RUN
    EXPECT_TRUE(board.Row(3).NowPanel.endsWith("A ")) << board.Row(3).NowPanel.toStdString();
    const int ticks = w.Ticks();
    EXPECT_GT(ticks, 1);

    ASSERT_EQ(drive_->Command("fault 0 noreply").substr(0, 2), "ok");
    w.TickNow();
    EXPECT_EQ(board.Row(0).NowPanel, "TimeOut");
    EXPECT_EQ(board.Row(1).InputColors[0], kLampOn);
    EXPECT_TRUE(board.Row(3).NowPanel.endsWith("A ")) << board.Row(3).NowPanel.toStdString();
}

TEST_F(MonitorDrive, AStationLeftOutOfThePollingShowsNoNumberAfterStopAndStart)
{
    RunsClock clock;
    auto host = std::make_unique<FakePollingHost>();
    for (int poll = 0; poll < 8; ++poll) {
        host->Queue(0, kResultTimeout);
    }
    FakePollingHost& polling = *host;
    InstallPolling(std::move(host));
    frmMoniData w;
    w.Activate();
    Pick(w, 0, QStringLiteral("00"), "Output frequency");
    Pick(w, 1, QStringLiteral("01"), "Output frequency");
    w.PressStart();
    w.TickNow();
    DataBoard& board = w.Board();
    EXPECT_EQ(board.Row(0).NowPanel, "0.00Hz ");
    ASSERT_EQ(drive_->Command("fault 0 noreply").substr(0, 2), "ok");
    w.TickNow();
    EXPECT_EQ(board.Row(0).NowPanel, "TimeOut");
    // Its polls time out until the user answers the message: station 0 is left out.
    for (int poll = 0; poll < 8 && polling.messages.empty(); ++poll) {
        clock.PastSilentWait();
        Polling()->PollStationStatus(0, false);
    }
    ASSERT_EQ(polling.messages.size(), 1u);
    ASSERT_EQ(GetStationExcluded(0), -1);

    w.PressStart();
    w.PressStart();
    w.TickNow();
    EXPECT_EQ(board.Row(0).NowPanel, QString());
    EXPECT_EQ(board.Row(0).MaxPanel, QString());
    EXPECT_EQ(board.Row(1).NowPanel, "0.00Hz ");
    InstallPolling(std::make_unique<FakePollingHost>());
}

TEST_F(MonitorDrive, TicksKeepTheirIntervalAndStopWhenInactiveOrOffline)
{
    frmMoniData data;
    frmMater meters;
    for (MonitorFormBase* w : {static_cast<MonitorFormBase*>(&data), static_cast<MonitorFormBase*>(&meters)}) {
        const int interval = w == &data ? 50 : 200;
        w->Activate();
        for (int row = 0; row < 4; ++row) {
            Pick(*w, row, QStringLiteral("0%1").arg(row % 3), "Output frequency");
        }
        w->PressStart();
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(QTest::qWaitFor([w] { return w->Ticks() >= 2; }, 30000)) << interval;
        const int ticks = w->Ticks();
        EXPECT_LE(ticks, static_cast<int>(clock.elapsed() / interval) + 1) << interval;
        w->Deactivate();
        LetRun(interval * 2);
        EXPECT_EQ(w->Ticks(), ticks);
        w->Activate();
        LinkSession().OnlineFlag = 0;
        LetRun(interval * 2);
        EXPECT_EQ(w->Ticks(), ticks);
        LinkSession().OnlineFlag = -1;
        w->PressStart();
        w->Deactivate();
    }
}

// A silent station is asked one attempt a tick: its first time-out ends the tick's
// reads of it and its rows say so at once; the ticks after it do not ask it until its
// wait is over, while the other stations are read every tick; and no tick asks a drive
// while a box is open.
TEST_F(MonitorDrive, ASilentStationIsAskedOneAttemptAfterItsWaitAndNotWhileABoxIsOpen)
{
    ASSERT_GT(RetryAttempts(), 1);
    RunsClock clock;
    frmMoniData data;
    frmMater meters;
    for (MonitorFormBase* w : {static_cast<MonitorFormBase*>(&data), static_cast<MonitorFormBase*>(&meters)}) {
        const char* window = w == &data ? "data display" : "meters";
        ASSERT_EQ(drive_->Command("fault 0 none").substr(0, 2), "ok");
        clock.PastSilentWait();
        w->Activate();
        for (int row = 0; row < 4; ++row) {
            Pick(*w, row, row == 1 ? QStringLiteral("01") : QStringLiteral("00"), "Output frequency");
        }
        // The meters' ticks wait for the items' units.
        ASSERT_TRUE(QTest::qWaitFor([&meters] { return !meters.UnitReads().Running(); }));
        w->PressStart();
        ASSERT_EQ(drive_->Command("traffic reset").substr(0, 2), "ok");
        w->TickNow();
        const long request = ReceivedBy(0) / 3;
        ASSERT_GT(request, 0) << window;
        ASSERT_EQ(ReceivedBy(0), request * 3) << window;

        ASSERT_EQ(drive_->Command("fault 0 noreply").substr(0, 2), "ok");
        ASSERT_EQ(drive_->Command("traffic reset").substr(0, 2), "ok");
        w->TickNow();
        EXPECT_EQ(ReceivedBy(0), request) << window << ": the first time-out did not end the tick";
        EXPECT_GT(ReceivedBy(1), 0) << window;
        ASSERT_EQ(drive_->Command("traffic reset").substr(0, 2), "ok");
        w->TickNow();
        EXPECT_EQ(ReceivedBy(0), 0) << window << ": asked again before its wait";
        EXPECT_GT(ReceivedBy(1), 0) << window;
        for (int row : {0, 2, 3}) {
            const QString shown = w == &data ? data.Board().Row(row).NowPanel : meters.Board().At(row).NowPanel;
            EXPECT_EQ(shown, QStringLiteral("TimeOut")) << window << " row " << row;
        }
        ASSERT_EQ(drive_->Command("traffic reset").substr(0, 2), "ok");
        clock.PastSilentWait();
        w->TickNow();
        EXPECT_EQ(ReceivedBy(0), request) << window << ": after its wait, one attempt";

        ASSERT_EQ(drive_->Command("traffic reset").substr(0, 2), "ok");
        clock.PastSilentWait();
        int ticksInBox = -1;
        SetMessageBoxPresenter([&](const MessageBoxRequest&) {
            const int before = w->Ticks();
            w->TickNow();
            ticksInBox = w->Ticks() - before;
            return 1;
        });
        (void)DisplayMsgbox(QStringLiteral("box"));
        SetMessageBoxPresenter([](const MessageBoxRequest&) { return 1; });
        EXPECT_EQ(ticksInBox, 0) << window;
        EXPECT_EQ(ReceivedBy(0) + ReceivedBy(1), 0) << window;
        w->PressStart();
        w->Deactivate();
    }
}

TEST_F(MonitorDrive, MetersShowRunningValuesAndNeedles)
{
    ASSERT_EQ(SendRunCommand(2, 0x21), 0u);
    frmMater w;
    w.Activate();
    Pick(w, 0, QStringLiteral("00"), "Output frequency");
    Pick(w, 1, QStringLiteral("01"), "Output current");
    Pick(w, 2, QStringLiteral("02"), "Output voltage");
    Pick(w, 3, QStringLiteral("02"), "Output frequency");
    w.PressStart();
    MeterBoard& board = w.Board();
    // Every meter read.
    ASSERT_TRUE(QTest::qWaitFor(
        [&board] {
            for (int i = 0; i < 4; ++i) {
                if (board.At(i).NowPanel.isEmpty()) {
                    return false;
                }
            }
            return true;
        },
        30000));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(board.At(i).Dial, DialState::Needles) << i;
        EXPECT_FALSE(board.At(i).NowPanel.isEmpty()) << i;
    }
    EXPECT_EQ(board.At(0).NowPanel, "0.00Hz ");
    EXPECT_EQ(board.At(0).Unit, "Hz");
    ASSERT_EQ(drive_->Command("fault 1 noreply").substr(0, 2), "ok");
    w.TickNow();
    EXPECT_EQ(board.At(1).NowPanel, "TimeOut");
    EXPECT_EQ(board.At(1).MaxPanel, "");
    EXPECT_EQ(board.At(0).NowPanel, "0.00Hz ");
}

// The meters read a station that answers 0.8 s late while another window's reads of a
// slow station hold the program before each of their ticks, so that every tick comes
// late: one that comes late goes by, and the one after it reads however late it comes.
TEST_F(SlowMonitorDrive, MetersKeepReadingASlowStationWhileOtherReadsMakeEveryTickLate)
{
    frmMater meters;
    meters.Activate();
    Pick(meters, 0, QStringLiteral("00"), "Output frequency");
    ASSERT_EQ(drive_->Command("fault 0 late 800").substr(0, 2), "ok");
    ASSERT_EQ(drive_->Command("fault 1 late 800").substr(0, 2), "ok");
    QTimer other;
    other.setInterval(meters.Timer().interval());
    QObject::connect(&other, &QTimer::timeout, [] {
        std::int32_t bits = 0;
        (void)ReadInputTerminals(1, bits);
    });
    meters.PressStart();
    other.start();
    ASSERT_EQ(drive_->Command("traffic reset").substr(0, 2), "ok");
    EXPECT_TRUE(QTest::qWaitFor([this] { return RequestsTo(0) >= 3; }, 120000)) << RequestsTo(0);
    other.stop();
    meters.PressStart();
    EXPECT_EQ(meters.Board().At(0).NowPanel, "0.00Hz ");
}

// An output terminal row's word comes of two requests, one a location: on a station
// that answers 0.8 s late each goes at a tick of its own, so no tick holds the program
// for more than one request, and the lamps show the drive's outputs
// (RUN of a running drive).
TEST_F(SlowMonitorDrive, AnOutputRowOnASlowStationReadsOneLocationATick)
{
    ASSERT_EQ(SendRunCommand(2, 0x21), 0u);
    frmMoniData w;
    w.Activate();
    Pick(w, 0, QStringLiteral("02"), "Output terminal");
    w.PressStart();
    ASSERT_TRUE(QTest::qWaitFor([&w] { return !w.Naming().Running(); }, 30000));
    ASSERT_EQ(drive_->Command("fault 2 late 800").substr(0, 2), "ok");
    ASSERT_EQ(drive_->Command("traffic reset").substr(0, 2), "ok");
    w.Board().Row(0).OutputColors.fill(kLampOff);
    LoopProbe probe;
    probe.Start();
    // Two words, location by location.
    EXPECT_TRUE(QTest::qWaitFor([this] { return RequestsTo(2) >= 4; }, 60000)) << RequestsTo(2);
    probe.Stop();
    EXPECT_EQ(probe.MostInATurn(drive_->FaultedTimes(2)), 1) << "longest stall " << probe.LongestStallMs() << " ms";
    EXPECT_EQ(w.Board().Row(0).OutputColors[0], kLampOn);
    w.PressStart();
}

// Both windows read stations that answer 0.6 s late, within the time-out: each tick
// reads what fits in one time-out and the next goes on from there, and neither window
// stops reading however the other's reads hold the program before its own ticks.
TEST_F(SlowMonitorDrive, TwoWindowsOnSlowStationsKeepReadingEveryItem)
{
    frmMoniData data;
    frmMater meters;
    const char* items[] = {"Output frequency", "Output current", "Output voltage", "Output frequency"};
    for (int row = 0; row < 4; ++row) {
        Pick(data, row, QStringLiteral("00"), items[row]);
        Pick(meters, row, QStringLiteral("01"), items[row]);
    }
    ASSERT_EQ(drive_->Command("fault 0 late 600").substr(0, 2), "ok");
    ASSERT_EQ(drive_->Command("fault 1 late 600").substr(0, 2), "ok");
    ASSERT_EQ(drive_->Command("traffic reset").substr(0, 2), "ok");
    data.Activate();
    meters.Activate();
    data.PressStart();
    meters.PressStart();
    // Two rounds of each window's four items.
    EXPECT_TRUE(QTest::qWaitFor([this] { return RequestsTo(0) >= 8 && RequestsTo(1) >= 8; }, 180000))
        << "data display " << RequestsTo(0) << ", meters " << RequestsTo(1);
    data.PressStart();
    meters.PressStart();
    for (int row = 0; row < 4; ++row) {
        for (const QString& shown : {data.Board().Row(row).NowPanel, meters.Board().At(row).NowPanel}) {
            EXPECT_FALSE(shown.isEmpty()) << row;
            EXPECT_NE(shown, QStringLiteral("TimeOut")) << row;
        }
    }
}

// Both windows show eight values of a station that answers 0.9 s late: however their
// reads are spread over the ticks, a round of them takes longer than three seconds, so
// a value is shown waiting (still its number, faded) once overdue, and live again once
// a fresh read of it comes, the station still slow.
TEST_F(SlowMonitorDrive, ASlowStationsValueShowsWaitingOnceOverdueAndLiveAfterAFreshRead)
{
    TimerTicks ticks;
    frmMoniData data;
    frmMater meters;
    const char* items[] = {"Output frequency", "Output current", "Output voltage", "Output frequency"};
    for (int row = 0; row < 4; ++row) {
        Pick(data, row, QStringLiteral("00"), items[row]);
        Pick(meters, row, QStringLiteral("00"), items[row]);
    }
    data.PressStart();
    meters.PressStart();
    data.TickNow();
    meters.TickNow();
    const DataRow& row = data.Board().Row(0);
    ASSERT_EQ(row.NowPanel, QStringLiteral("0.00Hz "));
    ASSERT_FALSE(row.Waiting);
    ASSERT_EQ(drive_->Command("fault 0 late 900").substr(0, 2), "ok");
    // Ticks of both windows in turn until `shown` holds of the data display's first
    // row after one of them.
    const auto tickUntil = [&](const std::function<bool()>& shown) {
        for (int tick = 0; tick < 80; ++tick) {
            if (tick % 2 == 0) {
                ticks.Run(&data, [&data] { data.TickNow(); });
            } else {
                ticks.Run(&meters, [&meters] { meters.TickNow(); });
            }
            data.ShowAges();
            meters.ShowAges();
            if (shown()) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(tickUntil([&row] { return row.Waiting; }));
    EXPECT_EQ(row.NowPanel, QStringLiteral("0.00Hz ")) << "the value stays, waiting";
    ASSERT_TRUE(tickUntil([&row] { return !row.Waiting; }));
    EXPECT_EQ(row.NowPanel, QStringLiteral("0.00Hz "));
    EXPECT_LT(row.Age.Age(DriveRuns().Now()), ReadingAge::kLeastOverdue) << "a fresh read";
    data.PressStart();
    meters.PressStart();
}

// A tick of a window whose rows are on a slow station reads one row, the next tick the
// next row in turn; with two silent stations a tick asks one of them, and the next tick
// the other one, row by row. The ticks come after the reads' rest.
TEST_F(SlowMonitorDrive, ATicksReadsHoldTheProgramForOneTimeOutAndGoOnAtTheNextTick)
{
    struct TickCase {
        const char* name;
        const char* fault;
        std::array<const char*, 4> rows;
        // Whether stations 0 and 2 were asked at each tick (one request each time).
        std::vector<std::pair<bool, bool>> asked;
        const char* shown;
    };
    const std::vector<TickCase> cases = {
        {"one slow station",
         "fault 0 late 600",
         {"00", "00", "00", "00"},
         {{true, false}, {true, false}, {true, false}, {true, false}},
         "0.00Hz "},
        {"two silent stations",
         "fault all noreply",
         {"00", "02", "00", "02"},
         {{true, false}, {false, true}, {true, false}, {false, true}},
         "TimeOut"},
    };
    for (const TickCase& c : cases) {
        TimerTicks ticks;
        frmMoniData w;
        w.Activate();
        for (int row = 0; row < 4; ++row) {
            Pick(w, row, QString::fromLatin1(c.rows[static_cast<std::size_t>(row)]), "Output frequency");
        }
        w.PressStart();
        // The characters of one request.
        ASSERT_EQ(drive_->Command("traffic reset").substr(0, 2), "ok");
        w.TickNow();
        const auto onStation0 = std::count(c.rows.begin(), c.rows.end(), std::string_view("00"));
        const long request = ReceivedBy(0) / onStation0;
        ASSERT_GT(request, 0);
        ASSERT_EQ(drive_->Command(c.fault).substr(0, 2), "ok");
        for (std::size_t tick = 0; tick < c.asked.size(); ++tick) {
            ASSERT_EQ(drive_->Command("traffic reset").substr(0, 2), "ok");
            ticks.Run(&w, [&w] { w.TickNow(); });
            const auto [asked0, asked2] = c.asked[tick];
            EXPECT_EQ(ReceivedBy(0), asked0 ? request : 0) << c.name << ", tick " << tick;
            EXPECT_EQ(ReceivedBy(2), asked2 ? request : 0) << c.name << ", tick " << tick;
        }
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(w.Board().Row(row).NowPanel, QString::fromLatin1(c.shown)) << c.name << " row " << row;
        }
        w.PressStart();
        ASSERT_EQ(drive_->Command("fault all none").substr(0, 2), "ok");
        PeriodicReads().Forget();
    }
}

}  // namespace
