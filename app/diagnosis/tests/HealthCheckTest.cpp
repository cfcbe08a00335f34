// The health check: its items from the monitor-item table, the percentages and their
// colours, the round over the configured stations, hold, the display toggle, an
// excluded station and OFFLINE; a silent station's row ends at its first time-out, is
// asked one attempt a read after a wait until it answers, and shows the time-out while
// it waits, also for its silent run's stop.
#include "app/diagnosis/HealthCheck.h"
#include "app/diagnosis/testsupport/DiagnosisFixture.h"
#include "app/diagnosis/testsupport/ScriptedDiagnosisLink.h"
#include "app/link/DriveRuns.h"
#include "app/link/LinkSession.h"
#include "app/link/PeriodicReads.h"
#include "app/link/ResultCodes.h"
#include "app/link/SingleAttempt.h"
#include "app/link/testsupport/RunsClock.h"

namespace {

// Only the fields the tests vary are parameters. In these tests masks 1 and 255 mark a
// health-check item and mask 6 does not; a model of 0 is the entry not tied to a model key.
MonitorItem Item(int no, int mask, int code, int model = 0)
{
    MonitorItem item;
    item.ItemNo = static_cast<std::int16_t>(no);
    item.Name = QStringLiteral("Item %1").arg(no);
    item.Unit = QStringLiteral("A");
    item.UseMask = static_cast<std::uint8_t>(mask);
    item.MonitorCode = static_cast<std::int16_t>(code);
    item.ModelKey = static_cast<std::int16_t>(model);
    return item;
}

// The number is taken from the text, so the two cannot disagree; toFloat gives 0 for a text that
// is not a number.
MonitorReading Reading(const QString& text, const QString& unit = QStringLiteral("A"))
{
    MonitorReading r;
    r.text = text;
    r.unitText = unit;
    r.value = text.toFloat();
    return r;
}

// Records, for each monitor read, whether it went as one attempt.
class AttemptRecordingLink : public ScriptedDiagnosisLink {
public:
    // Gains one entry for each ReadMonitor call, failed ones included, and so stays in step with
    // `reads` as long as both are cleared together.
    std::vector<bool> once;

    std::uint32_t ReadMonitor(int station, int code, MonitorReading& reading) override
    {
        // Noted within the call itself, while whatever the sampler has set up around its read
        // still holds.
        once.push_back(SingleAttempt::Active());
        return ScriptedDiagnosisLink::ReadMonitor(station, code, reading);
    }
};

// Keeps only the texts, in row order, so that a whole row can be compared in one expectation and a
// missing cell shows up as well as a wrong one.
std::vector<QString> Texts(const std::vector<HealthCellUpdate>& cells)
{
    std::vector<QString> texts;
    for (const HealthCellUpdate& cell : cells) {
        texts.push_back(cell.Text);
    }
    return texts;
}

class HealthCheckTest : public DiagnosisFixture {
protected:
    // Filled in before the sampler is built by the test that needs percentages; the others leave
    // it as it starts.
    HealthRefTable refs{};
    ScriptedDiagnosisLink link;
};

// Of the marked entries 2, 3 and 5 to 16 only the first nine are kept: 2, 3, 5, 6, 7, 8, 9, 10,
// 11. Item 2 stands in the table twice, once for model 37, and must still give one item, which is
// why index 1 is already item 3.
TEST_F(HealthCheckTest, ItemsAreTheMarkedOnesInTableOrderAtMostNine)
{
    // A reference to the shared table, not a copy: BuildHealthItems takes no argument and sees
    // what is put here.
    auto& table = References().MonitorItems;
    table = {Item(2, 1, 1538), Item(2, 1, 1538, 37), Item(3, 255, 1539), Item(4, 6, 1541)};
    for (int n = 5; n <= 16; ++n) {
        table.push_back(Item(n, 1, 1536 + n));
    }
    const std::vector<MonitorItem> items = BuildHealthItems();
    ASSERT_EQ(items.size(), 9u);
    EXPECT_EQ(items[0].ItemNo, 2);
    EXPECT_EQ(items[1].ItemNo, 3);
    EXPECT_EQ(items[2].ItemNo, 5) << "item 4 is not a health-check item";
    EXPECT_EQ(items[8].ItemNo, 11);
    table.clear();
    EXPECT_TRUE(BuildHealthItems().empty());
}

// The cases sit on the colour limits: 2.00 of 2.5 is exactly 80% and stays white, 160.02 of 200 is
// 80.01% and turns yellow, exactly 100% is still yellow and 100.01% is red. A rated value of 0
// gives dashes instead of a division, and item 3, which has no rated value, repeats its absolute
// text.
TEST_F(HealthCheckTest, PercentagesAndColours)
{
    const HealthRefs r{2.5f, 200.0f, 0.0f};
    struct Case {
        int item;
        QString text;
        QString percent;
        HealthColour colour;
    };
    const std::vector<Case> cases = {
        {0, QStringLiteral("2.00"), QStringLiteral("80.00%"), HealthColour::White},
        {0, QStringLiteral("2.50"), QStringLiteral("100.00%"), HealthColour::Yellow},
        {1, QStringLiteral("200.02"), QStringLiteral("100.01%"), HealthColour::Red},
        {1, QStringLiteral("160.02"), QStringLiteral("80.01%"), HealthColour::Yellow},
        {2, QStringLiteral("300"), QStringLiteral("----"), HealthColour::White},
        {3, QStringLiteral("300"), QStringLiteral("300A"), HealthColour::White},
    };
    for (const Case& c : cases) {
        const HealthCell cell = FormatHealthCell(c.item, Reading(c.text), r);
        EXPECT_EQ(cell.Absolute, c.text + QStringLiteral("A"));
        EXPECT_EQ(cell.Percent, c.percent) << c.text.toStdString();
        EXPECT_EQ(cell.Colour, c.colour) << c.text.toStdString();
    }
}

// With one station the round comes back to it at each tick; with three, the fourth tick wraps
// round to the first.
TEST_F(HealthCheckTest, TheRoundVisitsEachConfiguredStationInTurn)
{
    const auto never = [](int) { return false; };
    Configure({4});
    HealthSampler one({Item(2, 1, 1538)}, refs);
    for (int tick = 0; tick < 3; ++tick) {
        (void)one.Tick(link, true, never);
        EXPECT_EQ(one.Sampled(), 4);
    }
    Configure({1, 4, 9});
    HealthSampler three({Item(2, 1, 1538)}, refs);
    std::vector<int> sampled;
    // The link is shared with the first sampler, whose reads of station 4 would otherwise come
    // first in the record.
    link.reads.clear();
    for (int tick = 0; tick < 4; ++tick) {
        (void)three.Tick(link, true, never);
        sampled.push_back(three.Sampled());
    }
    EXPECT_EQ(sampled, (std::vector<int>{1, 4, 9, 1}));
    EXPECT_EQ(link.reads.front(), "monitor 1 1538");
    // With no station configured there is no next one: the answer is -1 and a tick must return an
    // empty row.
    Configure({});
    HealthSampler none({Item(2, 1, 1538)}, refs);
    EXPECT_EQ(none.NextStation(), -1);
    EXPECT_TRUE(none.Tick(link, true, never).empty());
}

// A row whose reads another timer's slow read in the same pass put off goes on at the
// next tick when its station answers at once, before the station in turn: a quick
// station's row is not left for a whole round, whatever the timers' phases.
TEST_F(HealthCheckTest, AQuickStationsRowPutOffGoesOnAtTheNextTick)
{
    const auto never = [](int) { return false; };
    Configure({1, 4, 9});
    RunsClock clock;
    HealthSampler sampler({Item(2, 1, 1538)}, refs);
    // Its address is passed at each tick, so that all four ticks count as the same reader's.
    const int reader = 0;
    std::vector<int> sampled;
    std::vector<std::size_t> cells;
    for (int tick = 0; tick < 4; ++tick) {
        {
            // Lives only for this block, so the tick's scope has ended before the budget is closed
            // and the clock moves on.
            const PeriodicTick scope(LinkSession().PeriodicReads, &reader, {});
            if (tick == 0) {
                // The polling's read of a slow station held this pass most of a time-out.
                LinkSession().PeriodicReads.Budget.HeldOutside(900, 1000, clock.now);
            }
            cells.push_back(sampler.Tick(link, true, never).size());
            sampled.push_back(sampler.Sampled());
        }
        // Ends the pass, so that the 900 held at tick 0 no longer counts at tick 1, where the row
        // put off is expected to be read.
        LinkSession().PeriodicReads.Budget.Close();
        clock.now += kHealthTickMs;
    }
    // Tick 0 takes station 1 but gives no cells; tick 1 takes station 1 again and gives its one
    // cell; only then do 4 and 9 follow.
    EXPECT_EQ(sampled, (std::vector<int>{1, 1, 4, 9}));
    EXPECT_EQ(cells, (std::vector<std::size_t>{0, 1, 1, 1}));
}

// One sampler is carried through all the states in turn, so each step builds on the one before:
// the held rows are drawn from the values of the first read, and hold is still on when the station
// is excluded.
TEST_F(HealthCheckTest, HoldToggleExcludedAndOffline)
{
    Configure({0});
    // Rated values for the first three item positions: 9.00 of 10 is 90.00%, which is yellow, and
    // 100 of 200 is 50.00%. The fourth item has none.
    refs[0] = {10.0f, 200.0f, 400.0f};
    link.monitors[1538] = Reading(QStringLiteral("9.00"));
    link.monitors[1539] = Reading(QStringLiteral("100"), QStringLiteral("V"));
    HealthSampler sampler({Item(2, 1, 1538), Item(3, 1, 1539), Item(8, 1, 1544), Item(9, 1, 1545)}, refs);
    // A failure other than a time-out: it empties its own cell and does not put the time-out text
    // there.
    link.failures["monitor 0 1545"] = kResultSumMismatch;
    std::vector<HealthCellUpdate> cells = sampler.UpdateStationRow(link, 0, true, false);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0].Text, QStringLiteral("9.00A"));
    EXPECT_EQ(cells[3].Text, QString()) << "a failed read empties the cell";

    sampler.ToggleDisplay();
    sampler.ToggleHold();
    link.reads.clear();
    cells = sampler.UpdateStationRow(link, 0, true, false);
    EXPECT_TRUE(link.reads.empty()) << "held: nothing is read";
    // The fourth item has no percentage and looks the same in both displays, so it is left out of
    // the held redraw.
    ASSERT_EQ(cells.size(), 3u) << "only the rated items are redrawn";
    EXPECT_EQ(cells[0].Text, QStringLiteral("90.00%"));
    EXPECT_EQ(cells[0].Colour, HealthColour::Yellow);
    EXPECT_EQ(cells[1].Text, QStringLiteral("50.00%"));

    // Being excluded goes before hold: the whole row comes back, the unrated item too, where the
    // held redraw gave three cells.
    cells = sampler.UpdateStationRow(link, 0, true, true);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[2].Text, QStringLiteral("No Node"));
    EXPECT_TRUE(sampler.UpdateStationRow(link, 0, false, false).empty());
}

// The cases depend on their order, because the sampler remembers from one to the next that the
// station is silent. Moving or dropping one changes what the following ones should expect.
TEST_F(HealthCheckTest, ARowEndsAtItsFirstTimeOutAndASilentStationIsAskedOnceAfterItsWait)
{
    Configure({0});
    RunsClock clock;
    AttemptRecordingLink silent;
    silent.monitors[1538] = Reading(QStringLiteral("9.00"));
    HealthSampler sampler({Item(2, 1, 1538), Item(3, 1, 1539), Item(8, 1, 1544), Item(9, 1, 1545)}, refs);
    const QString t = QStringLiteral("TimeOut");
    const std::vector<std::string> all = {"monitor 0 1538", "monitor 0 1539", "monitor 0 1544", "monitor 0 1545"};
    // Only 1538 is scripted with a unit; the other codes are answered with their own number and no
    // unit.
    const std::vector<QString> values = {QStringLiteral("9.00A"), QStringLiteral("1539"), QStringLiteral("1544"),
                                         QStringLiteral("1545")};
    struct Case {
        const char* what;
        bool pastWait;
        std::vector<std::string> timingOut;
        std::vector<std::string> reads;
        std::vector<QString> texts;
    };
    const std::vector<Case> cases = {
        {"answering", true, {}, all, values},
        {"falls silent after the first item", true, {"monitor 0 1539"}, {"monitor 0 1538", "monitor 0 1539"},
         {QStringLiteral("9.00A"), t, t, t}},
        {"not asked before its wait: the row shows the time-out", false, {}, {}, {t, t, t, t}},
        {"silent: one read", true, {"monitor 0 1538", "monitor 0 1539"}, {"monitor 0 1538"}, {t, t, t, t}},
        {"answers again", true, {}, all, values},
    };
    for (const Case& c : cases) {
        // The clock stands still between cases unless this moves it, which is what keeps the third
        // case inside the wait.
        if (c.pastWait) {
            clock.PastSilentWait();
        }
        // In the case inside the wait no failure is set, so the station would answer if asked: the
        // time-outs shown there can come only from what the sampler remembers.
        silent.failures.clear();
        for (const std::string& read : c.timingOut) {
            silent.failures[read] = kResultTimeout;
        }
        silent.reads.clear();
        silent.once.clear();
        const std::vector<HealthCellUpdate> cells = sampler.UpdateStationRow(silent, 0, true, false);
        EXPECT_EQ(silent.reads, c.reads) << c.what;
        // Also checks the count: one entry for each expected read, and none where the row is not
        // asked.
        EXPECT_EQ(silent.once, std::vector<bool>(c.reads.size(), true)) << c.what << ": each read one attempt";
        EXPECT_EQ(Texts(cells), c.texts) << c.what;
    }

    // Held and toggled, a timed-out cell keeps saying so.
    clock.PastSilentWait();
    // The last case left the station answering, so it has to fall silent again here. The first
    // item times out and the whole row shows it.
    silent.failures["monitor 0 1538"] = kResultTimeout;
    (void)sampler.UpdateStationRow(silent, 0, true, false);
    sampler.ToggleDisplay();
    sampler.ToggleHold();
    // Three cells and not four, as the item without a rated value is not redrawn; the rated ones
    // show the time-out, not a percentage or dashes.
    EXPECT_EQ(Texts(sampler.UpdateStationRow(silent, 0, true, false)), (std::vector<QString>{t, t, t}));
}

// The same wait as for any silent station, but with a run registered on it: after the time-out the
// station counts as silent for the runs too, the next row is drawn without a read, and past the
// wait a single read goes out.
TEST_F(HealthCheckTest, TheRowOfARunsSilentStationWaitsWhileItsStopGoesFirst)
{
    Configure({0});
    RunsClock clock;
    // The callback answers with a time-out as well, so the run cannot make the station look as if
    // it had come back.
    const int run = DriveRuns().Register(0, [] { return kResultTimeout; });
    HealthSampler sampler({Item(2, 1, 1538), Item(3, 1, 1539)}, refs);
    link.failures["monitor 0 1538"] = kResultTimeout;
    (void)sampler.UpdateStationRow(link, 0, true, false);
    EXPECT_TRUE(DriveRuns().Silent(0));
    link.reads.clear();
    const QString t = QStringLiteral("TimeOut");
    EXPECT_EQ(Texts(sampler.UpdateStationRow(link, 0, true, false)), (std::vector<QString>{t, t}));
    EXPECT_TRUE(link.reads.empty());
    clock.PastSilentWait();
    (void)sampler.UpdateStationRow(link, 0, true, false);
    EXPECT_EQ(link.reads, (std::vector<std::string>{"monitor 0 1538"}));
    // The fixture's TearDown does not touch the runs, so the test takes back what it registered.
    DriveRuns().Clear(run);
}

}  // namespace
