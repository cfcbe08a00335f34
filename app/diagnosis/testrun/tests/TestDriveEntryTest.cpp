// The running-frequency entry (format, spin step and limits) and the monitor tick.
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/diagnosis/testrun/TestDriveEntry.h"
#include "app/diagnosis/testrun/TestDriveJog.h"
#include "app/diagnosis/testrun/TestDriveMonitor.h"
#include "app/diagnosis/testrun/testsupport/RecordingTestRunLink.h"
#include "app/link/CommLine.h"
#include "app/link/DriveRuns.h"
#include "app/link/LinkSession.h"
#include "app/link/ResultCodes.h"
#include "app/link/testsupport/RunsClock.h"
#include "modelfile/SeriesCodes.h"

#include <gtest/gtest.h>

namespace {

// The text is padded on the left to a width that depends on the decimals: 9 characters for two, 8
// for one and 6 for none. A longer text loses its leading characters: 1234567.00 has 10, so the 1
// is cut off.
TEST(TestDriveEntry, Format)
{
    EXPECT_EQ(FormatEntry(12.5, 2), QStringLiteral("    12.50"));
    EXPECT_EQ(FormatEntry(1500, 1), QStringLiteral("  1500.0"));
    EXPECT_EQ(FormatEntry(7, 0), QStringLiteral("     7"));
    EXPECT_EQ(FormatEntry(1234567, 2), QStringLiteral("234567.00"));  // the last 9 characters
}

// The limit depends on the unit first and on the series second: for Hz 300 or 400, for r/min 3600
// or 24000, and without a unit 65535 for both series tried. For % it is 0, which leaves no room to
// spin up.
TEST(TestDriveEntry, SpinLimits)
{
    struct Case {
        const char* unit;
        int series;
        double limit;
    };
    const Case cases[] = {
        {"Hz", kSeriesP3, 300}, {"Hz", kSeriesL3, 400},     {"r/min", kSeriesP3, 3600},
        {"r/min", kSeriesN3, 24000}, {"", kSeriesP3, 65535}, {"", kSeriesL3, 65535},
        {"%", kSeriesL3, 0},    {"%", kSeriesP3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        EXPECT_EQ(SpinLimit(QString::fromLatin1(c.unit), c.series), c.limit);
    }
}

// A step that would leave the range from 0 to the limit gives the text back as it was, not even
// padded: "400.00" stays so, while "399.99" becomes the padded 400.00. Only the leading number
// counts, so "12x" goes up to 13. Text without a number counts as 0 going up and is left alone
// going down.
TEST(TestDriveEntry, SpinSteps)
{
    struct Case {
        const char* text;
        bool up;
        double step;
        int decimals;
        double limit;
        const char* expected;
    };
    const Case cases[] = {
        {"abc", true, 0.01, 2, 400, "     0.01"},
        {"abc", true, 0.1, 1, 300, "     0.1"},
        {"abc", false, 0.01, 2, 400, "abc"},
        {"60.00", false, 0.01, 2, 400, "    59.99"},
        {"0.00", false, 0.01, 2, 400, "0.00"},
        {"399.99", true, 0.01, 2, 400, "   400.00"},
        {"400.00", true, 0.01, 2, 400, "400.00"},
        {"12x", true, 1, 0, 400, "    13"},
        {"5", true, 0.01, 2, 0, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SpinEntry(QString::fromLatin1(c.text), c.up, c.step, c.decimals, c.limit),
                  QString::fromLatin1(c.expected));
    }
}

class MonitorTickTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Settings().LanguageBase = kLanguageEnglish;
        BuildConstantTables();
        link = std::make_shared<RecordingTestRunLink>();
        jog = TestDriveJog::Create(link);
        // Station 3, so the station number in the recorded calls cannot be mistaken for a default
        // of 0.
        jog->SetUp(3, kSeriesL3);
    }
    // The waits of the periodic reads; every station is taken to answer at the start.
    RunsClock clock;
    std::shared_ptr<RecordingTestRunLink> link;
    std::shared_ptr<TestDriveJog> jog;
    // Where the monitor's turn stands.
    MonitorTurn next;
};

TEST_F(MonitorTickTest, ReadsThreeMonitorsAndTurnsWhileTheDriveRuns)
{
    // The link gives this one reading for each monitor code, so the tests tell the reads apart by
    // the recorded calls.
    link->monitor = {30.0f, QStringLiteral("30.00"), QStringLiteral("Hz"), 2};
    link->runState = 1;
    const MonitorTick tick = RunMonitorTick(*link, kSeriesL3, *jog, next);
    // The order matters: the frequency comes first, then the current, then the voltage, and a
    // time-out on the way leaves the later ones unasked.
    EXPECT_EQ(link->calls, (QStringList{QStringLiteral("monitor 3 1537"), QStringLiteral("monitor 3 1538"),
                                        QStringLiteral("monitor 3 1539")}));
    EXPECT_EQ(tick.Frequency.Text, QStringLiteral("30.00"));
    EXPECT_EQ(tick.Turning, true);
    // Two decimals are what the jog already uses after SetUp for this series, so the entry keeps
    // its format.
    EXPECT_FALSE(tick.EntryFormatChanged);
    link->runState = 3;
    EXPECT_EQ(RunMonitorTick(*link, kSeriesL3, *jog, next).Turning, false);  // an alarm: still
    link->runState = 1;
    // Only the number is changed and the text still reads 30.00, so it is the value that decides
    // whether the motor turns.
    link->monitor.value = 0.0f;
    EXPECT_EQ(RunMonitorTick(*link, kSeriesL3, *jog, next).Turning, false);  // frequency 0: still
}

TEST_F(MonitorTickTest, TheStepFollowsTheDecimalsTheDriveReports)
{
    // One decimal in the reading gives a step of 0.1. The change is reported on the tick that
    // finds it; the next tick sees the same decimals and reports none.
    link->monitor = {0.0f, QStringLiteral("0.0"), QStringLiteral("Hz"), 1};
    const MonitorTick tick = RunMonitorTick(*link, kSeriesL3, *jog, next);
    EXPECT_TRUE(tick.EntryFormatChanged);
    EXPECT_FLOAT_EQ(jog->Step(), 0.1f);
    EXPECT_EQ(jog->Decimals(), 1);
    EXPECT_FALSE(RunMonitorTick(*link, kSeriesL3, *jog, next).EntryFormatChanged);
    // Unlike FormatEntry, this gives the number without padding on the left.
    EXPECT_EQ(ReformatEntry(QStringLiteral("    12.50"), 1), QStringLiteral("12.5"));
}

TEST_F(MonitorTickTest, FailuresAndExclusion)
{
    link->monitorResult = kResultTimeout;
    link->calls.clear();
    // The first read times out and the current is shown as timed out without being asked, which is
    // why one call is counted for two texts.
    MonitorTick tick = RunMonitorTick(*link, kSeriesN3, *jog, next);
    // A silent station times out once a tick.
    EXPECT_EQ(link->Count(QStringLiteral("monitor")), 1);
    EXPECT_EQ(tick.Frequency.Text, QStringLiteral("TimeOut"));
    EXPECT_EQ(tick.Current.Text, QStringLiteral("TimeOut"));
    EXPECT_EQ(tick.Voltage.Text, QString());  // series 85 has no voltage monitor
    EXPECT_EQ(tick.Turning, false);
    // The same silent station, now ticked as a series with a voltage monitor, so the third text
    // shows the time-out too.
    tick = RunMonitorTick(*link, kSeriesL3, *jog, next);
    EXPECT_EQ(tick.Voltage.Text, QStringLiteral("TimeOut"));
    // Exclusion is told before the time-out: the texts change to No Node although the station was
    // silent a moment ago, and nothing is sent.
    link->excluded = true;
    link->calls.clear();
    tick = RunMonitorTick(*link, kSeriesL3, *jog, next);
    EXPECT_EQ(tick.Frequency.Text, QStringLiteral("No Node"));
    EXPECT_EQ(tick.Voltage.Text, QStringLiteral("No Node"));
    EXPECT_TRUE(link->calls.empty());
    // The station is still excluded here, and being offline wins: the whole tick is skipped.
    link->online = false;
    EXPECT_TRUE(RunMonitorTick(*link, kSeriesL3, *jog, next).Skipped);
}

// Every tick asks one attempt of each read, with a run of the station or without. A
// monitor that times out after the frequency was read ends the tick; until the
// station's wait is over the ticks after it ask nothing and show the time-out at once,
// never the values read before.
TEST_F(MonitorTickTest, EachReadGoesOnceAndASilentStationIsNotAskedUntilItsWaitIsOver)
{
    ResetLinkSession();
    const int set = RetryAttempts();
    // With a setting of one attempt the check below would pass even if the tick did not limit its
    // reads.
    ASSERT_GT(set, 1);
    for (const bool run : {false, true}) {
        SCOPED_TRACE(run ? "a run of the station" : "no run");
        link->monitorAttempts.clear();
        // The registered stop just answers OK, as no drive is involved; id 0 stands for the pass
        // without a run.
        const int id = run ? DriveRuns().Register(3, [] { return kResultOk; }) : 0;
        const MonitorTick tick = RunMonitorTick(*link, kSeriesL3, *jog, next);
        DriveRuns().Clear(id);
        EXPECT_EQ(tick.Current.Text, QStringLiteral("0.00"));
        // Three entries of value 1: three reads with one attempt each.
        EXPECT_EQ(link->monitorAttempts, std::vector<int>(3, 1));
    }
    // The limit holds for the tick alone, and the user's setting is as it was before.
    EXPECT_EQ(RetryAttempts(), set);

    link->monitor = {30.0f, QStringLiteral("30.00"), QStringLiteral("Hz"), 2};
    link->runState = 1;
    // Only the current fails. The frequency is read before it and keeps its value for this tick,
    // while the voltage after it is not asked, which makes two calls.
    link->monitorResults[1538] = kResultTimeout;
    link->calls.clear();
    MonitorTick tick = RunMonitorTick(*link, kSeriesL3, *jog, next);
    EXPECT_EQ(link->Count(QStringLiteral("monitor")), 2);
    EXPECT_EQ(tick.Frequency.Text, QStringLiteral("30.00"));
    EXPECT_EQ(tick.Current.Text, QStringLiteral("TimeOut"));
    EXPECT_EQ(tick.Voltage.Text, QStringLiteral("TimeOut"));

    // The link would answer again from here on, so an empty call list shows that the tick held
    // back by itself.
    link->monitorResults.clear();
    link->calls.clear();
    tick = RunMonitorTick(*link, kSeriesL3, *jog, next);
    EXPECT_TRUE(link->calls.empty()) << "asked before its wait";
    EXPECT_EQ(tick.Frequency.Text, QStringLiteral("TimeOut"));
    EXPECT_EQ(tick.Current.Text, QStringLiteral("TimeOut"));
    EXPECT_EQ(tick.Voltage.Text, QStringLiteral("TimeOut"));
    EXPECT_EQ(tick.Turning, false);
    // Moves the test's clock beyond the wait instead of sleeping; the next tick then asks for all
    // three monitors again.
    clock.PastSilentWait();
    tick = RunMonitorTick(*link, kSeriesL3, *jog, next);
    EXPECT_EQ(link->Count(QStringLiteral("monitor")), 3);
    EXPECT_EQ(tick.Frequency.Text, QStringLiteral("30.00"));
    EXPECT_EQ(tick.Turning, true);
}

// The frequency read goes first while the jog's run lasts and until the motor it ran
// stands still: never for a motor the drive runs from elsewhere, nor for another station.
TEST_F(MonitorTickTest, TheFrequencyGoesFirstOnlyForTheMotorTheJogRan)
{
    link->monitor = {30.0f, QStringLiteral("30.00"), QStringLiteral("Hz"), 2};
    link->runState = 1;
    (void)RunMonitorTick(*link, kSeriesL3, *jog, next);
    // The drive turns, but the jog has started nothing, so the turn gives this station no
    // preference.
    EXPECT_FALSE(next.Moving) << "run from its terminals";
    JogHooks hooks;
    // StartJog takes its frequency from this hook; a text that is not a number would start
    // nothing.
    hooks.EntryText = [] { return QStringLiteral("30.00"); };
    jog->SetHooks(hooks);
    jog->StartJog(0);
    ASSERT_NE(jog->RunningFlag(), 0);
    (void)RunMonitorTick(*link, kSeriesL3, *jog, next);
    EXPECT_TRUE(next.Moving);
    jog->StopJog();
    ASSERT_EQ(jog->RunningFlag(), 0);
    (void)RunMonitorTick(*link, kSeriesL3, *jog, next);
    // The jog's flag is already 0, but the link still reports run state 1 and 30 Hz, as for a
    // motor that is slowing down.
    EXPECT_TRUE(next.Moving) << "until it stands still";
    jog->SetUp(2, kSeriesL3);
    (void)RunMonitorTick(*link, kSeriesL3, *jog, next);
    EXPECT_FALSE(next.Moving) << "another station's motor";
    jog->SetUp(3, kSeriesL3);
    (void)RunMonitorTick(*link, kSeriesL3, *jog, next);
    // Going to station 2 dropped the mark. Coming back does not restore it, though the drive still
    // reports that it turns, because the jog has no run of its own any more.
    EXPECT_FALSE(next.Moving) << "back on the station, the run is over";
}

TEST_F(MonitorTickTest, SeriesP3ReadsTheMotorSpeed)
{
    jog->SetUp(3, kSeriesP3);
    (void)RunMonitorTick(*link, kSeriesP3, *jog, next);
    // For this series the first read uses code 1542 in place of 1537.
    EXPECT_EQ(link->calls.first(), QStringLiteral("monitor 3 1542"));
}

TEST(TestDriveMonitor, MotorFramesAndDrivePictures)
{
    // The four pictures 0 to 3 go round: direction 1 steps up and wraps from 3 to 0, direction 2
    // steps down and wraps from 0 to 3, and direction 3 keeps the picture.
    EXPECT_EQ(NextMotorFrame(3, 1), 0);
    EXPECT_EQ(NextMotorFrame(0, 2), 3);
    EXPECT_EQ(NextMotorFrame(2, 3), 2);
    struct Case {
        int series;
        const char* suffix;
        int picture;
        std::optional<bool> pr63;
    };
    // The suffix matters for series L3, where "-NA" gives picture 3 and none gives 1. CheckPr63
    // has three states, and M4 is the case that leaves it without a value. A series of 0 gets
    // picture 0.
    const Case cases[] = {
        {kSeriesR3, "", 4, true},         {kSeriesN3, "", 2, true},  {kSeriesM3J, "", 2, true},
        {kSeriesL3, "-NA", 3, false},     {kSeriesL3, "", 1, false}, {kSeriesM4, "", 5, std::nullopt},
        {kSeriesM3, "", 0, false},        {0, "", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.series);
        const DrivePicture picture = DrivePictureFor(c.series, QString::fromLatin1(c.suffix));
        EXPECT_EQ(picture.Picture, c.picture);
        EXPECT_EQ(picture.CheckPr63, c.pr63);
    }
}

}  // namespace
