// A measurement from the window against simulated drives through the drive link: for
// each trigger timing an inside trigger from drivesim's input terminals, the run taken
// over by the sampling dialog's OK and shown as a trace, a bit lane and the trigger line;
// scrolling after a run while its station is silent makes no request, and the run's
// drawing asks a station the polling left out nothing.
#include "app/link/LinkSession.h"
#include "app/link/PollingService.h"
#include "app/link/testsupport/FakePollingHost.h"
#include "app/link/testsupport/LinkDrive.h"
#include "app/link/testsupport/LoopProbe.h"
#include "app/monitor/oscillo/sampling/tests/CountingClock.h"
#include "app/monitor/oscillo/sampling/widgets/frmSampling.h"
#include "app/monitor/oscillo/widgets/frmOsiro.h"
#include "app/monitor/testsupport/MonitorFixture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <functional>
#include <memory>

namespace {

class OsiroDrive : public LinkDrive {
protected:
    void SetUp() override
    {
        LinkDrive::SetUp();
        ResetOscillo();
        UseTestMonitorItems();
        Configure({0, 1, 2});
        Open();
        LinkSession().OnlineFlag = -1;
        Command("inputs 1 1");
    }
    void TearDown() override
    {
        LinkSession().OnlineFlag = 0;
        LinkDrive::TearDown();
        ResetOscillo();
    }

    void Command(const std::string& line) { ASSERT_EQ(drive_->Command(line).rfind("ok", 0), 0u) << line; }

    // CH1 the bus voltage of station 0, CH2 input terminal STF of station 1, the trigger
    // input terminal 1 of station 2 rising, at `timing`.
    static void SetUp(SamplingMode timing)
    {
        OsiroState& s = Oscillo();
        s.Channels[0].ItemName = QStringLiteral("Bus voltage");
        s.Channels[0].Station = 0;
        s.Channels[0].MonitorNo = 7;
        s.Channels[0].FullScale = 1000.0f;
        s.Channels[1].ItemName = QStringLiteral("STF");
        s.Channels[1].Station = 1;
        s.Channels[1].InputBit = 0;
        s.Setting.SamplingTime = 50;
        s.Setting.TrigerKind = kTriggerInside;
        s.Setting.TrigerStation = 2;
        s.Setting.TrigerInputBit = 1;
        s.Setting.TrigerOutputBit = -1;
        s.Setting.TrigerRise = -1;
        s.Setting.TrigerBefore = timing == SamplingMode::Before ? -1 : 0;
        s.Setting.TrigerDuring = timing == SamplingMode::During ? -1 : 0;
        s.Setting.TrigerAfter = timing == SamplingMode::After ? -1 : 0;
    }

    // A window of its own measuring the first three samples of a direct measurement with
    // the outside trigger, then OK, `beforeOk` run first.
    // `setUp` changes the settings before Start.
    std::unique_ptr<frmOsiro> MeasureThreeSamples(const std::function<void()>& beforeOk = {},
                                                  const std::function<void()>& setUp = {})
    {
        OsiroHooks hooks;
        hooks.Run = [beforeOk](QDialog& dialog) {
            auto& sampling = dynamic_cast<frmSampling&>(dialog);
            while (sampling.Engine().Steps() < 3 && !sampling.Engine().Stopped()) {
                sampling.SamplingTick();
                QCoreApplication::processEvents();
            }
            if (beforeOk) {
                beforeOk();
            }
            sampling.OkButton().click();
        };
        auto window = std::make_unique<frmOsiro>(nullptr, std::move(hooks));
        window->resize(700, 440);
        SetUp(SamplingMode::Direct);
        Oscillo().Setting.TrigerKind = kTriggerOutside;
        if (setUp) {
            setUp();
        }
        window->PressStart();
        return window;
    }

    // Pixels of `colour` in the columns from `first` to `last` of the picture.
    static int Pixels(const QImage& image, const QColor& colour, int first, int last)
    {
        int n = 0;
        for (int x = first; x <= last; ++x) {
            for (int y = 0; y < image.height(); ++y) {
                n += image.pixelColor(x, y) == colour ? 1 : 0;
            }
        }
        return n;
    }
};

TEST_F(OsiroDrive, AnInsideTriggerRunIsShownForEachTiming)
{
    struct Case {
        SamplingMode timing;
        int trigger;
    };
    for (const Case c : {Case{SamplingMode::Before, 3}, Case{SamplingMode::During, 3}, Case{SamplingMode::After, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.timing));
        Command("inputs 2 0");
        OsiroHooks hooks;
        hooks.Run = [this](QDialog& dialog) {
            auto& sampling = dynamic_cast<frmSampling&>(dialog);
            const auto run = [&sampling](std::uint32_t steps) {
                while (sampling.Engine().Steps() < steps && !sampling.Engine().Stopped()) {
                    sampling.SamplingTick();
                    QCoreApplication::processEvents();
                }
            };
            run(3);
            Command("inputs 2 2");
            run(6);
            sampling.OkButton().click();
        };
        // Steps on a clock that moves only as the engine looks at it: no step's time
        // passes while its reads wait on a busy machine, so the trigger is tested at
        // every step.
        hooks.Clock = CountingClock();
        frmOsiro window(nullptr, std::move(hooks));
        window.resize(700, 440);
        SetUp(c.timing);
        window.PressStart();
        ASSERT_TRUE(window.HoldsData());
        EXPECT_EQ(Oscillo().TrigerPoint, c.trigger);
        EXPECT_FALSE(IsMissingSample(Oscillo().Channels[0].Samples[0]));
        EXPECT_EQ(Oscillo().Channels[1].Samples[0], 1.0f);
        // The unit as the drive answers it.
        EXPECT_FALSE(window.findChild<QLabel*>(QStringLiteral("lblTanniUe0"))->text().isEmpty());

        // The view from sample 0: the trace and the lane start at the left edge, the
        // trigger line stands at the trigger sample.
        window.ScrollBar().setValue(0);
        const QImage wave = window.WaveArea().grab().toImage();
        const QImage bits = window.BitArea().grab().toImage();
        EXPECT_GT(Pixels(wave, ChannelColour(0), 0, 4), 0);
        EXPECT_GT(Pixels(bits, ChannelColour(1), 0, 4), 0);
        const int x = c.trigger * bits.width() / 400;
        const QColor line = window.PaintView().TriggerColour;
        EXPECT_GT(Pixels(bits, line, std::max(0, x - 1), x + 1), 10);
        EXPECT_EQ(Pixels(bits, line, 20, 60), 0);
    }
}

TEST_F(OsiroDrive, ScrollingAfterAMeasurementAsksTheDriveNothing)
{
    const std::unique_ptr<frmOsiro> measured = MeasureThreeSamples();
    frmOsiro& window = *measured;
    ASSERT_TRUE(window.HoldsData());
    QLabel& unit = *window.findChild<QLabel*>(QStringLiteral("lblTanniUe0"));
    const QString shown = unit.text();
    EXPECT_FALSE(shown.isEmpty());

    // Station 0 falls silent: dragging the scroll bar and Play Back wait for nothing.
    Command("fault 0 noreply");
    Command("traffic reset");
    for (int step = 1; step <= 30; ++step) {
        window.ScrollBar().setValue(window.ScrollBar().value() + 1);
    }
    window.PressPlayBack();
    EXPECT_EQ(drive_->Command("traffic 0").rfind("ok in 0 out 0 requests 0", 0), 0u) << drive_->Command("traffic 0");
    EXPECT_EQ(unit.text(), shown);
    Command("fault 0 none");
}

// The samples handed over are drawn with each channel's unit: a station the polling
// left out has none, and OK asks it nothing.
TEST_F(OsiroDrive, OkAsksAStationLeftOutByThePollingNothing)
{
    InstallPolling(std::make_unique<FakePollingHost>());
    Command("fault 0 noreply");
    Polling()->ExcludeStation(0);
    const std::unique_ptr<frmOsiro> window = MeasureThreeSamples([this] { Command("traffic reset"); });
    ASSERT_TRUE(window->HoldsData());
    EXPECT_EQ(AskedOf(0), 0);
    EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("lblTanniUe0"))->text().isEmpty());
    Command("fault 0 none");
    InstallPolling(std::make_unique<FakePollingHost>());
}

// A station that falls silent before OK is asked one attempt for the units of the run's
// drawing, however many of its channels are drawn (two here): OK holds the program one
// reply time-out at most.
TEST_F(OsiroDrive, OkAsksAStationThatFellSilentOneAttemptForItsUnits)
{
    ASSERT_GE(GetCommSettings().RetryCount, 2);
    const std::unique_ptr<frmOsiro> window = MeasureThreeSamples(
        [this] {
            Command("fault 0 noreply");
            Command("traffic reset");
        },
        [] {
            OsiroChannel& second = Oscillo().Channels[2];
            second.ItemName = QStringLiteral("Output frequency");
            second.Station = 0;
            second.MonitorNo = 1;
            second.FullScale = 120.0f;
        });
    ASSERT_TRUE(window->HoldsData());
    EXPECT_EQ(AskedOf(0), 1);
    EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("lblTanniUe0"))->text().isEmpty());
    Command("fault 0 none");
}

// Stations 0 and 2 fall silent before OK, a channel drawn on each: the drawing asks each
// one attempt for its unit, with the program painted between the two.
TEST_F(OsiroDrive, OkReadsTheUnitsOfTwoStationsThatFellSilentOneATurn)
{
    LoopProbe probe;
    const std::unique_ptr<frmOsiro> window = MeasureThreeSamples(
        [this, &probe] {
            Command("fault 0 noreply");
            Command("fault 2 noreply");
            Command("traffic reset");
            probe.Start();
        },
        [] {
            OsiroChannel& third = Oscillo().Channels[2];
            third.ItemName = QStringLiteral("Output frequency");
            third.Station = 2;
            third.MonitorNo = 1;
            third.FullScale = 120.0f;
        });
    probe.Stop();
    Command("fault 0 none");
    Command("fault 2 none");
    ASSERT_TRUE(window->HoldsData());
    EXPECT_EQ(AskedOf(0), 1);
    EXPECT_EQ(AskedOf(2), 1);
    EXPECT_EQ(probe.MostInATurn(drive_->FaultedTimes({0, 2})), 1)
        << "longest stall " << probe.LongestStallMs() << " ms";
}

}  // namespace
