// What the main window says about refused stops: each station once, two digits, in
// the order the runs were recorded; nothing while every stop was taken; the box of
// OFFLINE refused and the question before the end say when the stops were taken after all.
#include "app/shell/RefusedStops.h"

#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/link/ResultCodes.h"

#include <gtest/gtest.h>

namespace {

using Failures = std::vector<DriveRunRegistry::Failure>;

TEST(RefusedStops, TheStationsAreNamedOnceInTheirOrder)
{
    Settings().LanguageBase = kLanguageEnglish;
    const Failures refused{{7, kResultTimeout}, {0, kResultTimeout}, {7, kResultLinkFailure}};
    EXPECT_EQ(RefusedStations(refused), QStringLiteral("07, 00"));
    EXPECT_EQ(StopNotTakenNote(refused), QStringLiteral("Station 07, 00: stop not taken"));
    EXPECT_TRUE(StopNotTakenNote({}).isEmpty());
    EXPECT_TRUE(ExitAnywayQuestion(refused).contains(QStringLiteral("station 07, 00 may still run")));
    EXPECT_TRUE(ExitAnywayQuestion(refused).endsWith(QStringLiteral("End the program anyway?")));
    EXPECT_TRUE(StaysOnlineText({{3, kResultTimeout}}).contains(QStringLiteral("station 03 may still run")));
    EXPECT_TRUE(StaysOnlineText({{3, kResultTimeout}}).contains(QStringLiteral("stays ONLINE")));
}

// The box of OFFLINE refused and the question before the end say the stop did not
// reach the VFD when no station answered it, and that the VFD did not take it when one
// answered with a refusal (a NAK), in both languages.
TEST(RefusedStops, TheTextsTellARefusalFromAStopThatDidNotReachTheDrive)
{
    const struct {
        int language;
        Failures refused;
        const char* lead;
    } cases[] = {
        {kLanguageEnglish, {{3, kResultTimeout}, {5, kResultTimeout}},
         "The stop command did not reach the VFD: the motor of station 03, 05 may still run.\n"},
        {kLanguageEnglish, {{3, kResultTimeout}, {5, 0x80010004u}},
         "The VFD did not take the stop command: the motor of station 03, 05 may still run.\n"},
        {kLanguageEnglish, {{3, kResultNoConnect}}, "The stop command did not reach the VFD"},
        {kLanguageJapanese, {{3, kResultTimeout}}, "停止指令がインバータに届きませんでした。局番03の"},
        {kLanguageJapanese, {{3, 0x80010004u}}, "停止指令がインバータに受け付けられていません。局番03の"},
    };
    for (const auto& c : cases) {
        Settings().LanguageBase = c.language;
        const QString lead = QString::fromUtf8(c.lead);
        SCOPED_TRACE(c.lead);
        EXPECT_TRUE(StaysOnlineText(c.refused).startsWith(lead)) << StaysOnlineText(c.refused).toStdString();
        EXPECT_TRUE(ExitAnywayQuestion(c.refused).startsWith(lead)) << ExitAnywayQuestion(c.refused).toStdString();
    }
    Settings().LanguageBase = kLanguageEnglish;
    const Failures silent{{3, kResultTimeout}};
    EXPECT_TRUE(StaysOnlineText(silent).endsWith(QStringLiteral("stays ONLINE and sends the stop again until it is taken.")));
    EXPECT_TRUE(ExitAnywayQuestion(silent).endsWith(QStringLiteral("End the program anyway?")));
}

// Once the last refused stop was taken the note names the stations that took theirs;
// nothing while one is still refused or none was.
TEST(RefusedStops, TheTakenNoteNamesTheStationsOnceTheLastStopWasTaken)
{
    Settings().LanguageBase = kLanguageEnglish;
    const Failures before{{7, kResultTimeout}, {0, kResultTimeout}};
    EXPECT_EQ(StopTakenNote(before, {}), QStringLiteral("Station 07, 00: stop taken"));
    EXPECT_TRUE(StopTakenNote(before, {{0, kResultTimeout}}).isEmpty());
    EXPECT_TRUE(StopTakenNote({}, {}).isEmpty());
    EXPECT_TRUE(StopTakenNote({}, before).isEmpty());
}

TEST(RefusedStops, TheJapaneseTextsNameTheStationsToo)
{
    Settings().LanguageBase = kLanguageJapanese;
    const Failures refused{{12, kResultTimeout}};
    for (const QString& text : {StopNotTakenNote(refused), ExitAnywayQuestion(refused), StaysOnlineText(refused),
                                StopTakenNote(refused, {}), ExitAnywayFollow(refused)}) {
        EXPECT_TRUE(text.contains(QStringLiteral("局番12"))) << text.toStdString();
    }
    Settings().LanguageBase = kLanguageEnglish;
}

// The box that keeps the program ONLINE says so once every stop it named was taken.
TEST(RefusedStops, TheStaysOnlineBoxSaysWhenTheStopsWereTaken)
{
    Settings().LanguageBase = kLanguageEnglish;
    BoxRecorder boxes;
    std::uint32_t answer = kResultTimeout;
    DriveRuns().Register(3, [&answer] { return answer; });
    DriveRuns().Register(5, [&answer] { return answer; });
    EXPECT_FALSE(StopDriveRunsForOffline());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    const MessageBoxRequest box = boxes.boxes[0];
    EXPECT_TRUE(box.message.contains(QStringLiteral("station 03, 05 may still run"))) << box.message.toStdString();
    ASSERT_TRUE(box.Follow);
    EXPECT_EQ(box.Follow(), box.message);

    answer = kResultOk;
    DriveRuns().Retry();
    EXPECT_TRUE(DriveRuns().Empty());
    EXPECT_EQ(box.Follow(), QStringLiteral("The VFD of station 03, 05 took the stop command: the motor stops."));
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

// The question before the end follows the stops it named: taken, it says so and asks
// plainly; while one is refused it stays as asked.
TEST(RefusedStops, TheExitQuestionSaysWhenTheStopsWereTaken)
{
    Settings().LanguageBase = kLanguageEnglish;
    BoxRecorder boxes;
    boxes.answers = {7};
    std::uint32_t answer = kResultSumMismatch;
    DriveRuns().Register(4, [&answer] { return answer; });
    EXPECT_FALSE(MayEndWithRunsStopped());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    const MessageBoxRequest box = boxes.boxes[0];
    EXPECT_TRUE(box.message.endsWith(QStringLiteral("End the program anyway?"))) << box.message.toStdString();
    ASSERT_TRUE(box.Follow);
    EXPECT_EQ(box.Follow(), box.message);

    answer = kResultOk;
    DriveRuns().Retry();
    EXPECT_TRUE(DriveRuns().Empty());
    EXPECT_EQ(box.Follow(),
              QStringLiteral("The VFD of station 04 took the stop command: the motor stops.\nEnd the program?"));
    EXPECT_TRUE(MayEndWithRunsStopped());
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

}  // namespace
