// The sampling dialog on the offscreen platform over the timed stand-in: its timer
// runs the engine, the lamps, the bar and the failed reads follow it, a failed
// trigger read is told, OK hands over, and the polling comes back on every way out.
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/link/CommLine.h"
#include "app/link/LinkSession.h"
#include "app/link/PollingService.h"
#include "app/link/testsupport/FakePollingHost.h"
#include "app/monitor/oscillo/sampling/tests/SamplingFixture.h"
#include "app/monitor/oscillo/sampling/widgets/frmSampling.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Fixture that adds a fake polling host and an online session to the sampling setup, so a test can
// watch the dialog switch polling off and on again.
class frmSamplingTest : public SamplingFixture {
protected:
    void SetUp() override
    {
        SamplingFixture::SetUp();
        auto host = std::make_unique<FakePollingHost>();
        // Keeps a plain pointer before ownership moves into InstallPolling, so a test can still
        // flip the host's online state; it must not be used once that host is gone.
        host_ = host.get();
        InstallPolling(std::move(host));
        LinkSession().OnlineFlag = -1;
        EnablePolling(true);
    }
    void TearDown() override
    {
        // Undoes the global state the tests change; a Japanese language base left behind would
        // break later tests that compare English texts.
        LinkSession().OnlineFlag = 0;
        Settings().LanguageBase = kLanguageEnglish;
    }

    // Lets the dialog's timer run while the clock moves `ms` in steps of 1 ms.
    void Pass(std::uint32_t ms)
    {
        // The clock moves before the events run, so a timer with interval 0 gets a chance to fire
        // at every millisecond and no step time is jumped over.
        for (std::uint32_t k = 0; k < ms; ++k) {
            ++now;
            QCoreApplication::processEvents();
        }
    }

    static QColor Colour(std::uint32_t rgb) { return QColor(QRgb(0xFF000000u | rgb)); }

    FakePollingHost* host_ = nullptr;
};

TEST_F(frmSamplingTest, PollingIsOffWhileOpenAndBackOnEveryWayOut)
{
    const std::pair<const char*, std::function<void(frmSampling&)>> ways[] = {
        {"OK", [](frmSampling& d) { d.OkButton().click(); }},
        {"Cancel", [](frmSampling& d) { d.CancelButton().click(); }},
        {"close box", [](frmSampling& d) { d.close(); }},
        {"Esc", [](frmSampling& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
    };
    // Each way out gets its own dialog, and the first assertion proves that the previous one left
    // polling on.
    for (const auto& [name, way] : ways) {
        ASSERT_TRUE(PollingTimerEnabled()) << name;
        // A marker value that shows afterwards whether the samples were handed over: OK replaces
        // it, the other ways leave it.
        state.Channels[0].Samples.fill(-5.0f);
        {
            frmSampling dialog(state, timed, Clock());
            dialog.show();
            EXPECT_FALSE(PollingTimerEnabled()) << name;
            // The steps fall 200 ms apart starting at about 0, so 450 ms covers those at 0, 200
            // and 400.
            Pass(450);
            EXPECT_EQ(dialog.Engine().Steps(), 3u) << name;
            way(dialog);
            EXPECT_TRUE(PollingTimerEnabled()) << name;
            EXPECT_FALSE(dialog.isVisible()) << name;
            EXPECT_FALSE(dialog.SamplingTimer().isActive()) << name;
            EXPECT_EQ(dialog.HandedOver(), std::string(name) == "OK") << name;
        }
        // Checked again after the block has destroyed the dialog, so the destructor must not
        // disturb the restored polling either.
        EXPECT_TRUE(PollingTimerEnabled()) << name;
        EXPECT_EQ(state.Channels[0].Samples[0], std::string(name) == "OK" ? 1.0f : -5.0f) << name;
        // Index 5 lies beyond the three steps taken (0 to 2), so OK must mark it as missing rather
        // than leave the old value.
        const float notTaken = state.Channels[0].Samples[5];
        EXPECT_TRUE(std::string(name) == "OK" ? IsMissingSample(notTaken) : notTaken == -5.0f) << name;
    }
}

TEST_F(frmSamplingTest, PollingStaysOffAfterwardsWhileOffline)
{
    {
        frmSampling dialog(state, timed, Clock());
        // The host goes offline while the dialog is open, so closing must look at the state at
        // that moment and not simply restore what it found.
        host_->online = false;
        dialog.CancelButton().click();
    }
    EXPECT_FALSE(PollingTimerEnabled());
}

TEST_F(frmSamplingTest, TheTimerRunsTheStepsAndTheDialogShowsThem)
{
    frmSampling dialog(state, timed, Clock());
    EXPECT_EQ(dialog.windowTitle(), "Sampling");
    EXPECT_EQ(dialog.LampLabel(0).text(), "Sampling");
    EXPECT_EQ(dialog.LampLabel(1).text(), "End");
    dialog.show();
    EXPECT_TRUE(dialog.SamplingTimer().isActive());
    EXPECT_EQ(dialog.SamplingTimer().interval(), 0);
    EXPECT_EQ(dialog.LampTimer().interval(), 500);
    for (int i = 2; i < SamplingLamps::kCount; ++i) {
        EXPECT_FALSE(dialog.Lamp(i).isVisible()) << i;
    }
    EXPECT_TRUE(dialog.FailedReads(0).isVisible());
    EXPECT_FALSE(dialog.FailedReads(1).isVisible());
    EXPECT_EQ(dialog.FailedReads(0).text(), "CH1: no failed reads");
    // One millisecond short of the third step: only those at 0 and 200 have run.
    Pass(399);
    EXPECT_EQ(dialog.Engine().Steps(), 2u);
    timed.failures[0] = kResultTimeout;
    // Brings the clock to 799 ms, past the steps at 400 and 600. Both count as failed, which is
    // why samples 2 and 3 are missing further down.
    Pass(400);
    EXPECT_EQ(dialog.FailedReads(0).text(), "CH1: 2 failed reads (last: TimeOut)");
    timed.failures.clear();
    clock.PastSilentWait();
    // Ticks by hand, one step period at a time, because running the thousands of remaining steps
    // through Pass would need 200 event rounds for each.
    while (!dialog.Engine().Stopped()) {
        now += 200;
        dialog.SamplingTick();
    }
    dialog.SamplingTick();
    EXPECT_FALSE(dialog.SamplingTimer().isActive());
    EXPECT_FALSE(dialog.StopText().isVisible());
    EXPECT_EQ(dialog.Engine().Lamps().Blinking(), 1);
    EXPECT_EQ(dialog.Lamp(0).palette().color(QPalette::Window), Colour(kLampDark));
    // Only the difference between two ticks is compared, so the test does not depend on which
    // blink phase comes first. The lamp that has finished must stay dark through both.
    dialog.LampTick();
    const QColor blink = dialog.Lamp(1).palette().color(QPalette::Window);
    dialog.LampTick();
    EXPECT_NE(dialog.Lamp(1).palette().color(QPalette::Window), blink);
    EXPECT_EQ(dialog.Lamp(0).palette().color(QPalette::Window), Colour(kLampDark));
    dialog.OkButton().click();
    EXPECT_TRUE(IsMissingSample(state.Channels[0].Samples[2]));
    EXPECT_TRUE(IsMissingSample(state.Channels[0].Samples[3]));
    // The step in which the station waited after its time-out asked nothing.
    EXPECT_EQ(state.Channels[0].Samples[8191], 8191.0f);
}

TEST_F(frmSamplingTest, AStepWhoseTimePassedIsCountedWithItsReason)
{
    for (const int language : {kLanguageEnglish, kLanguageJapanese}) {
        Settings().LanguageBase = language;
        frmSampling dialog(state, timed, Clock());
        dialog.SamplingTick();
        // Jumps over the step due at 200 straight to the one at 400, so exactly one step is
        // missed.
        now += 400;
        dialog.SamplingTick();
        EXPECT_EQ(dialog.Engine().MissedSteps(), 1u);
        EXPECT_EQ(dialog.FailedReads(0).text(),
                  ExpandMessage(2114, {QStringLiteral("|1"), QStringLiteral("1"), QStringLiteral("|2"),
                                       QStringLiteral("1"), QStringLiteral("|3"), LoadText(4950)}));
        // The expected text above is built from the same entry, so a missing reason would match
        // itself; this check rules that out.
        EXPECT_FALSE(LoadText(4950).isEmpty());
        dialog.CancelButton().click();
    }
}

// The trigger's station falls silent: sampling stops once as many attempts as a read
// has missed, one after each wait, and says why; OK still hands over.
TEST_F(frmSamplingTest, AFailedTriggerReadIsToldAndOkStillHandsOver)
{
    Analog(0, "Bus voltage", 1);
    timed.monitors[{1, kBusVoltage}] = MonitorReading{};
    Trigger(kTriggerInside, SamplingMode::Before);
    // The input never changes, so the trigger cannot fire and only the failed reads can end the
    // sampling.
    timed.inputScript = [](int) { return 0; };
    // Reads 1 and 2 succeed and every read from the third on fails, for as many reads as there are
    // attempts.
    for (int read = 3; read < 3 + RetryAttempts(); ++read) {
        timed.failingTriggerReads.insert(read);
    }
    frmSampling dialog(state, timed, Clock());
    EXPECT_EQ(dialog.LampLabel(1).text(), "Waiting Trigger");
    EXPECT_EQ(dialog.Lamp(1).palette().color(QPalette::Window), Colour(kLampGreen));
    dialog.show();
    Pass(1000);
    // A whole second passes, yet the third read is not repeated, because the silent station is
    // left alone until its wait is over.
    EXPECT_EQ(timed.inputReads, 3);
    // The count bounds the loop, so an engine that never stops fails the checks below instead of
    // hanging the test.
    for (int wait = 0; wait < RetryAttempts() && !dialog.Engine().Stopped(); ++wait) {
        EXPECT_FALSE(dialog.StopText().isVisible());
        clock.PastSilentWait();
        Pass(200);
    }
    EXPECT_EQ(timed.inputReads, 2 + RetryAttempts());
    EXPECT_FALSE(dialog.SamplingTimer().isActive());
    EXPECT_TRUE(dialog.StopText().isVisible());
    EXPECT_EQ(dialog.StopText().text(), "Sampling stopped: the trigger could not be read (TimeOut).");
    dialog.OkButton().click();
    EXPECT_TRUE(dialog.HandedOver());
    // The third step kept its channel sample although the trigger read in that step failed.
    EXPECT_EQ(state.Channels[0].Samples[2], 3.0f);
    EXPECT_EQ(state.TrigerPoint, 0);
}

TEST_F(frmSamplingTest, JapaneseLampRowsForATriggerAfter)
{
    // Set before the dialog is built, since the texts are checked right after construction.
    Settings().LanguageBase = kLanguageJapanese;
    Trigger(kTriggerInside, SamplingMode::After);
    frmSampling dialog(state, timed, Clock());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("サンプリング"));
    EXPECT_EQ(dialog.LampLabel(0).text(), QStringLiteral("トリガ待ち"));
    EXPECT_EQ(dialog.LampLabel(1).text(), QStringLiteral("トリガ成立"));
    EXPECT_EQ(dialog.LampLabel(2).text(), QStringLiteral("サンプリング"));
    EXPECT_EQ(dialog.LampLabel(3).text(), QStringLiteral("終了"));
    EXPECT_EQ(dialog.OkButton().text(), LoadText(1));
    dialog.CancelButton().click();
}

}  // namespace
