// The jog: the keys and JOG buttons that start and stop it, the stop that is sent in
// every state and retried until taken, the registry of drives started from the PC,
// and the entry's Enter while OFFLINE.
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/diagnosis/testrun/TestDriveJog.h"
#include "app/diagnosis/testrun/testsupport/RecordingTestRunLink.h"
#include "app/link/DriveRuns.h"
#include "app/link/ResultCodes.h"
#include "modelfile/SeriesCodes.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// One key event as the window gets it. The modifiers belong to the event itself, so a release of
// Shift carries none.
struct Key {
    bool pressed;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool autoRepeat = false;
};

const Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr int kRepeatRate = 30;
// 1000 ms divided by 30 repeats, rounded down.
constexpr std::int64_t kRepeatInterval = 33;
const Qt::KeyboardModifiers kNone = Qt::NoModifier;

class Jog : public ::testing::Test {
protected:
    void SetUp() override
    {
        Settings().LanguageBase = kLanguageEnglish;
        link = std::make_shared<RecordingTestRunLink>();
        jog = TestDriveJog::Create(link);
        JogHooks hooks;
        // The entry hooks read and write the fixture's own text, so a test sees both what the jog
        // took and what it wrote back.
        hooks.EntryText = [this] { return entry; };
        hooks.SetEntryText = [this](const QString& text) { entry = text; };
        hooks.FocusEntry = [this] { ++entryFocused; };
        hooks.EnableJog = [this](bool enabled) { jogEnabled = enabled; };
        jog->SetHooks(hooks);
        // The gate runs on the fixture's clock, so time passes for it only when a test moves now.
        // The retry of a refused stop does not use this clock.
        jog->SetKeyGate(HeldKeyGate(kRepeatRate, [this] { return now; }));
        jog->SetUp(0, kSeriesL3);
    }
    void TearDown() override
    {
        // The link must take the stop again before StopAll, or a run left by a failed test would
        // stay in the shared registry and spoil the next one.
        link->stopResult = 0;
        (void)DriveRuns().StopAll();
    }

    // The run commands sent, in order: 0x21, 0x31, 0x41.
    [[nodiscard]] QStringList RunCommands() const
    {
        QStringList commands;
        for (const QString& call : link->calls) {
            if (call.startsWith(QLatin1String("run "))) {
                // A call reads "run 0 0x21"; the section from the third word on leaves the command
                // and drops the station.
                commands << call.section(QLatin1Char(' '), 2);
            }
        }
        return commands;
    }

    // The clock stands still while the keys are played, so a release and a press in one list have
    // no gap between them.
    void Press(const std::vector<Key>& keys)
    {
        for (const Key& k : keys) {
            jog->HandleJogKey(k.pressed, k.key, k.modifiers, k.autoRepeat);
        }
    }

    // Shift+F5 held: Shift, F5, then the auto-repeat pairs of a held key.
    void HoldShiftF5(int repeats)
    {
        Press({{true, Qt::Key_Shift, kShift}, {true, Qt::Key_F5, kShift}});
        for (int i = 0; i < repeats; ++i) {
            // The time moves once for each pair: a held key's release and the press after it come
            // at the same moment.
            now += kRepeatInterval;
            Press({{false, Qt::Key_F5, kShift, true}, {true, Qt::Key_F5, kShift, true}});
        }
    }

    BoxRecorder boxes;
    std::shared_ptr<RecordingTestRunLink> link;
    std::shared_ptr<TestDriveJog> jog;
    QString entry = QStringLiteral("12.5");
    std::int64_t now = 0;  // the key gate's clock, in milliseconds
    int entryFocused = 0;
    bool jogEnabled = true;
};

TEST_F(Jog, ShiftF5HeldSendsOneRunAndItsReleaseOneStop)
{
    HoldShiftF5(60);  // about 2 s of auto-repeat
    EXPECT_EQ(RunCommands(), QStringList{QStringLiteral("0x21")});
    // While a run lasts the flag is -1, not 1; compare it with 0 to ask whether the jog runs.
    EXPECT_EQ(jog->RunningFlag(), -1);
    // This release carries no repeat mark, unlike the 60 before it, and that is what ends the jog.
    // Letting go of Shift afterwards sends no second stop.
    Press({{false, Qt::Key_F5, kShift}, {false, Qt::Key_Shift, kNone}});
    EXPECT_EQ(RunCommands(), (QStringList{QStringLiteral("0x21"), QStringLiteral("0x41")}));
    EXPECT_EQ(jog->RunningFlag(), 0);
    // The frequency is written before the run command, so the drive does not start at an older
    // setting.
    EXPECT_EQ(link->calls.first(), QStringLiteral("write 0 12.5"));
    // The start also writes the entry back in the jog's format, 12.5 becoming 12.50 padded to 9
    // characters.
    EXPECT_EQ(entry, QStringLiteral("    12.50"));
}

TEST_F(Jog, KeySequences)
{
    // The expected commands are those sent by the keys alone; the clean-up at the end of the loop
    // comes after the comparison.
    struct Case {
        const char* name;
        std::vector<Key> keys;
        QStringList commands;
    };
    const QString fwd = QStringLiteral("0x21");
    const QString rev = QStringLiteral("0x31");
    const QString stop = QStringLiteral("0x41");
    const std::vector<Case> cases = {
        {"Shift released first: the next auto-repeated F5 stops",
         {{true, Qt::Key_Shift, kShift}, {true, Qt::Key_F5, kShift}, {false, Qt::Key_Shift, kNone},
          {false, Qt::Key_F5, kNone, true}, {true, Qt::Key_F5, kNone, true}, {false, Qt::Key_F5, kNone}},
         {fwd, stop}},
        {"Shift+F6 runs in reverse", {{true, Qt::Key_F6, kShift}, {false, Qt::Key_F6, kShift}}, {rev, stop}},
        {"a letter key stops", {{true, Qt::Key_F5, kShift}, {true, Qt::Key_A, kNone}}, {fwd, stop}},
        {"Shift alone keeps it running", {{true, Qt::Key_F5, kShift}, {true, Qt::Key_Shift, kShift, true}}, {fwd}},
        {"Alt+O stops first", {{true, Qt::Key_F5, kShift}, {true, Qt::Key_O, Qt::AltModifier}}, {fwd, stop}},
        {"Space does nothing", {{true, Qt::Key_F5, kShift}, {true, Qt::Key_Space, kNone}}, {fwd}},
        {"F5 without Shift starts nothing", {{true, Qt::Key_F5, kNone}, {false, Qt::Key_F5, kNone}}, {}},
        {"Ctrl+Shift+F5 starts nothing", {{true, Qt::Key_F5, kShift | Qt::ControlModifier}}, {}},
        {"a second start while running sends nothing",
         {{true, Qt::Key_F5, kShift}, {true, Qt::Key_F6, kShift}}, {fwd}},
        {"a held key's auto-repeat after a stop starts nothing",
         {{true, Qt::Key_F5, kShift}, {true, Qt::Key_A, kNone}, {false, Qt::Key_F5, kShift, true},
          {true, Qt::Key_F5, kShift, true}},
         {fwd, stop}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // More than the quiet time of 100 ms, so the first press of each case counts as fresh
        // after the keys were let go at the end of the one before.
        now += 1000;
        link->calls.clear();
        Press(c.keys);
        EXPECT_EQ(RunCommands(), c.commands);
        // Some cases leave the jog running, for example the one with Space, so it is stopped here.
        // The releases have to follow, or the gate would take the keys as held through this stop.
        jog->StopJog();
        Press({{false, Qt::Key_F5, kNone}, {false, Qt::Key_F6, kNone}});  // the keys let go
    }
}

// A held key repeats as release and press pairs or as presses alone, not always marked
// as repeats. Whatever stopped the jog, the keys held through the stop start nothing;
// only a press after the key was let go for longer than the quiet time starts again.
TEST_F(Jog, AKeyHeldThroughAStopStartsNothingUntilLetGoLongEnough)
{
    struct Hold {
        const char* name;
        int key;  // F5 by the window's keys, Space on JOG REV
        bool pairs;
    };
    struct Stop {
        const char* name;
        std::function<void()> stop;
    };
    const Hold holds[] = {{"F5, pairs", Qt::Key_F5, true},
                          {"F5, presses alone", Qt::Key_F5, false},
                          {"Space, pairs", Qt::Key_Space, true},
                          {"Space, presses alone", Qt::Key_Space, false}};
    const Stop stops[] = {
        {"the station changed",
         [this] {
             // Stop first, then the new station: this is the order of a change of station while a
             // key is down.
             jog->StopJog();
             jog->SetUp(1, kSeriesL3);
         }},
        {"the focus lost or a box shown", [this] { jog->StopJog(); }},
        {"a stop the drive refused, taken when resent",
         [this] {
             // The first stop is refused and the resent one is taken, so two stop commands are
             // sent before the repeats begin.
             link->stopResult = kResultTimeout;
             jog->StopJog();
             link->stopResult = 0;
             DriveRuns().Retry();
         }},
        {"a refused start", [this] { link->runResult = kResultTimeout; }},
    };
    const QString fwd = QStringLiteral("0x21");
    const QString rev = QStringLiteral("0x31");
    const QString stop = QStringLiteral("0x41");
    for (const Hold& hold : holds) {
        for (const Stop& s : stops) {
            SCOPED_TRACE(std::string(hold.name) + ", " + s.name);
            const bool space = hold.key == Qt::Key_Space;
            const QString run = space ? rev : fwd;
            const auto press = [&] {
                // Neither path marks its events as repeats. That is the hard case, in which only
                // the stop and the time since the release can tell a held key from a new press.
                space ? jog->ButtonKeyDown(1, Qt::Key_Space, false) : Press({{true, hold.key, kShift}});
            };
            const auto release = [&] {
                space ? jog->ButtonKeyUp(Qt::Key_Space, false) : Press({{false, hold.key, kShift}});
            };
            now += 1000;
            link->calls.clear();
            const bool refusedStart = std::string(s.name) == "a refused start";
            if (refusedStart) {
                s.stop();
            }
            press();
            if (!refusedStart) {
                s.stop();
            }
            // The drive would take a run again from here on, so a start by the held key would show
            // up and not be hidden by a refusal.
            link->runResult = 0;
            // Taken after the stop, so it holds whatever the start and the stop sent. Each check
            // below asks what was added to it.
            const QStringList before = RunCommands();
            for (int i = 0; i < 60; ++i) {  // 2 s of repeats
                now += kRepeatInterval;
                if (hold.pairs) {
                    // In pairs the release comes at the same moment as the press, a gap of 0 ms,
                    // which is far from the quiet time.
                    release();
                }
                press();
            }
            EXPECT_EQ(RunCommands(), before) << "the held key started a run";
            EXPECT_EQ(jog->RunningFlag(), 0);

            release();
            // Exactly 100 ms: the gap must be longer than the quiet time, so this press is still
            // part of the old hold.
            now += HeldKeyGate::QuietTimeFor(kRepeatRate);
            press();
            EXPECT_EQ(RunCommands(), before) << "let go for the quiet time only";
            release();
            // One millisecond more, 101 ms after the latest release, and the press counts as new.
            now += HeldKeyGate::QuietTimeFor(kRepeatRate) + 1;
            press();
            EXPECT_EQ(RunCommands(), (before + QStringList{run})) << "a fresh press starts";
            release();
            EXPECT_EQ(RunCommands(), (before + QStringList{run, stop}));
            // One of the stops moves the jog to station 1; each round starts again from station 0.
            jog->SetUp(0, kSeriesL3);
        }
    }
}

// The keys reach a JOG button here and not the window, and the rules differ: Shift stops a run at
// the button, while at the window Shift alone keeps it going. F5 sends nothing from the button, as
// the window handles it.
TEST_F(Jog, ButtonHandlers)
{
    struct Case {
        const char* name;
        bool running;
        int key;  // 0: the mouse
        bool down;
        QStringList commands;
    };
    const std::vector<Case> cases = {
        {"Space down starts that button", false, Qt::Key_Space, true, {QStringLiteral("0x31")}},
        {"Space up stops", true, Qt::Key_Space, false, {QStringLiteral("0x41")}},
        {"a letter while running stops", true, Qt::Key_A, true, {QStringLiteral("0x41")}},
        {"Shift while running stops", true, Qt::Key_Shift, true, {QStringLiteral("0x41")}},
        {"F5 while running is left to the window", true, Qt::Key_F5, true, {}},
        {"a letter while stopped does nothing", false, Qt::Key_A, true, {}},
        {"mouse down starts", false, 0, true, {QStringLiteral("0x31")}},
        {"mouse up stops", true, 0, false, {QStringLiteral("0x41")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        now += 1000;
        if (c.running) {
            // The run goes forward while the button under test is the reverse one, so a wrong
            // start would show as 0x31.
            jog->StartJog(0);
        }
        link->calls.clear();
        if (c.key == 0) {
            c.down ? jog->ButtonPressed(1) : jog->ButtonReleased();
        } else {
            c.down ? jog->ButtonKeyDown(1, c.key, false) : jog->ButtonKeyUp(c.key, false);
        }
        EXPECT_EQ(RunCommands(), c.commands);
        jog->StopJog();
    }
}

TEST_F(Jog, TheRunIsRegisteredUntilItsStopIsTaken)
{
    jog->StartJog(0);
    // The braces make a list with one element, station 0, not an empty list.
    EXPECT_EQ(DriveRuns().Stations(), std::vector<int>{0});
    jog->StopJog();
    EXPECT_TRUE(DriveRuns().Empty());
}

TEST_F(Jog, TheRegisteredStopOutlivesTheWindowAndIsSentOffline)
{
    jog->StartJog(0);
    link->online = false;
    // The window's jog is gone, and the registered stop still works: what it needs must not belong
    // to the jog alone.
    jog.reset();
    link->calls.clear();
    // StopAll gives back the stops that failed, so an empty result means the drive took this one
    // even with the link offline.
    EXPECT_TRUE(DriveRuns().StopAll().empty());
    EXPECT_EQ(RunCommands(), QStringList{QStringLiteral("0x41")});
}

TEST_F(Jog, TheStopGoesToTheStationTheRunStartedOn)
{
    jog->StartJog(0);
    // The run keeps the station it was started on. If the stop used the current station, it would
    // go to 3 and leave the motor of station 0 running.
    jog->SetUp(3, kSeriesL3);  // the window set up for another station meanwhile
    link->calls.clear();
    jog->StopJog();
    EXPECT_EQ(link->calls, QStringList{QStringLiteral("run 0 0x41")});
    EXPECT_EQ(jog->RunningFlag(), 0);
    EXPECT_TRUE(DriveRuns().Empty());
}

TEST_F(Jog, StopJogSendsWhileOffline)
{
    jog->StartJog(0);
    // Being offline holds back a start but not a stop, since a motor started from here may still
    // be turning.
    link->online = false;
    jog->StopJog();
    EXPECT_EQ(RunCommands().last(), QStringLiteral("0x41"));
    EXPECT_EQ(jog->RunningFlag(), 0);
}

TEST_F(Jog, AFailedStopIsReportedOnceKeptAndRetriedUntilTaken)
{
    jog->StartJog(0);
    link->stopResult = kResultTimeout;
    jog->StopJog();
    // One box: the motor may still run, with the communication error in it.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Communication Error"));
    EXPECT_TRUE(boxes.boxes[0].message.startsWith(QStringLiteral("The stop command did not reach the VFD: the motor of station 00 may still run.")))
        << boxes.boxes[0].message.toStdString();
    EXPECT_TRUE(boxes.boxes[0].message.contains(QStringLiteral("Node : 0\r\n"))) << boxes.boxes[0].message.toStdString();
    // The box carries a function that gives its current text. While the stop is refused it returns
    // the same message; once the stop is taken it returns the good news checked further down.
    ASSERT_TRUE(boxes.boxes[0].Follow);
    EXPECT_EQ(boxes.boxes[0].Follow(), boxes.boxes[0].message);
    EXPECT_EQ(DriveRuns().Refused().size(), 1u);
    // A refused stop leaves the jog in its running state and the buttons disabled, so no new start
    // can come between the retries.
    EXPECT_EQ(jog->RunningFlag(), -1);
    EXPECT_FALSE(jogEnabled);
    EXPECT_TRUE(jog->RetryActive());
    EXPECT_FALSE(DriveRuns().Empty());

    jog->StopJog();  // another trigger: sent again, not reported again
    EXPECT_EQ(boxes.boxes.size(), 1u);
    link->stopResult = 0;
    // Waiting this way lets the event loop run, which the retry needs. It takes real time, at most
    // 3 seconds, and ends as soon as the flag is 0.
    EXPECT_TRUE(QTest::qWaitFor([this] { return jog->RunningFlag() == 0; }, 3000));
    EXPECT_EQ(boxes.boxes.size(), 1u);
    // The box, were it still up, says the stop was taken.
    EXPECT_EQ(boxes.boxes[0].Follow(), QStringLiteral("The VFD of station 00 took the stop command: the motor stops."));
    EXPECT_FALSE(jog->RetryActive());
    EXPECT_TRUE(jogEnabled);
    EXPECT_TRUE(DriveRuns().Empty());
}

TEST_F(Jog, AFailedStopOfTheRegistryIsLeftToItsCallerToReport)
{
    jog->StartJog(0);
    link->stopResult = kResultTimeout;
    // The registry hands the failure back to its caller and shows no box. The jog's own stop then
    // fails on the same run and stays silent too, but it keeps the retry going.
    const auto failures = DriveRuns().StopAll();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Station, 0);
    jog->StopJog();
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_TRUE(jog->RetryActive());
}

TEST_F(Jog, StartChecks)
{
    // Not a number: nothing is sent, the entry gets the focus.
    entry = QStringLiteral("abc");
    jog->StartJog(0);
    EXPECT_TRUE(link->calls.empty());
    // The focus goes back to the entry so that the user can correct the number.
    EXPECT_EQ(entryFocused, 1);
    // OFFLINE: nothing.
    entry = QStringLiteral("10");
    link->online = false;
    jog->StartJog(0);
    EXPECT_TRUE(link->calls.empty());
    link->online = true;
    // A refused frequency is the drive's NAK, shown; no run.
    link->writeResult = 0x80010004u;
    // The write comes before the run, so a refused frequency ends the start there.
    jog->StartJog(0);
    EXPECT_EQ(RunCommands(), QStringList());
    EXPECT_EQ(boxes.boxes.size(), 1u);
    link->writeResult = 0;
    // A refused run command: shown, not running, not registered.
    link->runResult = kResultTimeout;
    // The second box is the refused run command. The jog stays at 0 and registers nothing, so no
    // stop is owed for it.
    jog->StartJog(0);
    EXPECT_EQ(jog->RunningFlag(), 0);
    EXPECT_EQ(boxes.boxes.size(), 2u);
    EXPECT_TRUE(DriveRuns().Empty());
}

// A reverse start on this series first reads the word at 00B0: "0" ends it with a box and no run,
// "9999" lets it through.
TEST_F(Jog, ReverseOnSeries85NeedsTheMemoryWord)
{
    jog->SetUp(0, kSeriesN3);
    link->e2romWord = QStringLiteral("0");
    jog->StartJog(1);
    EXPECT_EQ(RunCommands(), QStringList());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, QStringLiteral("The setting value is out of range."));
    link->e2romWord = QStringLiteral("9999");
    jog->StartJog(1);
    EXPECT_EQ(RunCommands(), QStringList{QStringLiteral("0x31")});
    // Two starts, two reads: the word is asked for each time and not remembered from the first.
    EXPECT_EQ(link->Count(QStringLiteral("e2rom 0 00B0")), 2);
    jog->StopJog();
    link->calls.clear();
    jog->StartJog(0);  // forward needs no word
    EXPECT_EQ(link->Count(QStringLiteral("e2rom")), 0);
}

TEST_F(Jog, EnterWritesOnlineAndIsRefusedOffline)
{
    // Enter writes the frequency and sends no run command. The result tells whether the entry was
    // written: offline it is false and a box says why.
    EXPECT_TRUE(jog->EnterPressed());
    EXPECT_EQ(link->calls, QStringList{QStringLiteral("write 0 12.5")});
    link->calls.clear();
    link->online = false;
    EXPECT_FALSE(jog->EnterPressed());
    EXPECT_TRUE(link->calls.empty());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.startsWith(QStringLiteral("Off line.")));
}

}  // namespace
