// The oscilloscope window showing a run loaded from a file, and its scale dialog,
// grabbed into pictures for looking at them (not a test of the suite):
//   KELDARE_DEMO_OUT=DIR KELDARE_DEMO_LANG=ja|en oscillo_demo
// writes DIR/osiro_LANG.png and DIR/scale_LANG.png. CH1 is a frequency rising to 50 Hz,
// CH2 a current with a few failed reads, CH3 and CH4 terminal bits; the trigger fired
// at sample 4096 and the run was ended with OK at sample 4330 (later samples missing).
// DIR/osiro_gap_LANG.png: 40 samples every 500 ms, measured by the sampling engine, of
// the falling output frequency of station 05 on CH1 and of station 00 on CH2 while
// station 05 is silent for 5 s: CH2 misses each step whose CH1 read waited for its
// time-out, and the steps that passed meanwhile.
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/link/LinkSession.h"
#include "app/link/ResultCodes.h"
#include "app/monitor/oscillo/OdtFile.h"
#include "app/monitor/oscillo/sampling/SamplingEngine.h"
#include "app/monitor/oscillo/widgets/frmOsiro.h"
#include "app/monitor/oscillo/widgets/frmScale.h"
#include "app/monitor/testsupport/MonitorFixture.h"

#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

class OsiroDemo : public MonitorFixture {
protected:
    void SetUp() override
    {
        MonitorFixture::SetUp();
        ja = qEnvironmentVariable("KELDARE_DEMO_LANG") == QLatin1String("ja");
        Settings().LanguageBase = ja ? kLanguageJapanese : kLanguageEnglish;
        if (ja) {
            const char* names[] = {"(なし)", "出力周波数", "出力電流", "出力電圧", "入力端子", "出力端子", "ソフト",
                                   "母線電圧", "範囲", "電力", "出力電力"};
            for (std::size_t i = 0; i < References().MonitorItems.size(); ++i) {
                References().MonitorItems[i].Name = QString::fromUtf8(names[i]);
            }
        }
    }

    // The window with `run` loaded from a file, grabbed into DIR/NAME_LANG.png.
    void Show(const OsiroState& run, std::unique_ptr<ScriptedMonitorDrive> drive, const char* name)
    {
        const QString file = folder.Path("run.odt");
        ASSERT_EQ(SaveOdtFile(file, run, LanguageCodePage()), 0);
        window = std::make_unique<frmOsiro>(std::move(drive));
        window->resize(700, 420);
        window->show();
        ASSERT_TRUE(window->OsiroDataLoad(file));
        EXPECT_TRUE(window->grab().save(Picture(name)));
    }
    [[nodiscard]] QString Picture(const char* name) const
    {
        return qEnvironmentVariable("KELDARE_DEMO_OUT", QStringLiteral(".")) +
               QStringLiteral("/%1_%2.png").arg(QLatin1String(name), QLatin1String(ja ? "ja" : "en"));
    }

    bool ja = false;
    std::unique_ptr<frmOsiro> window;
};

// Stations slowing down by 1 Hz a second (5 from 15 Hz, the others from 11 Hz), each
// read taking 20 ms on the
// demo's clock; while station 5 is silent (5 s from 6.1 s on) its reads wait 1.2 s and
// time out.
class SilentSpell : public ScriptedMonitorDrive {
public:
    explicit SilentSpell(std::uint32_t& clock) : clock_(clock) {}

    std::uint32_t ReadMonitor(int station, int, MonitorReading& reading) override
    {
        const std::uint32_t result = Wait(station);
        if (result == 0) {
            reading.value = std::max(0.0f, (station == 5 ? 15.0f : 11.0f) - static_cast<float>(clock_) / 1000.0f);
        }
        return result;
    }
    std::uint32_t ReadOperationMode(int station, OperationModeReading& reading) override
    {
        reading.runState = 1;
        return Wait(station);
    }

private:
    std::uint32_t Wait(int station)
    {
        const bool silent = station == 5 && clock_ >= 6100 && clock_ < 11100;
        clock_ += silent ? 1200 : 20;
        return silent ? kResultTimeout : 0;
    }

    std::uint32_t& clock_;
};

OsiroState DemoRun(bool ja)
{
    OsiroState run;
    InitOsiroSetting(run.Setting, 0, QString());
    for (int i = 0; i < kOsiroSampleCount; ++i) {
        const auto s = static_cast<std::size_t>(i);
        const double t = (i - 4096) / 40.0;
        run.Channels[0].Samples[s] = static_cast<float>(i < 4096 ? 0.0 : 50.0 * (1.0 - std::exp(-t / 2.0)));
        run.Channels[1].Samples[s] = static_cast<float>(i < 4096 ? 2.0 : 12.0 + 3.0 * std::sin(t * 1.3));
        run.Channels[2].Samples[s] = i >= 4096 ? 1.0f : 0.0f;
        run.Channels[3].Samples[s] = (i / 60) % 2 == 0 && i > 4150 ? 1.0f : 0.0f;
    }
    for (std::size_t s = 4230; s < 4255; ++s) {
        run.Channels[1].Samples[s] = kMissingSample;
    }
    for (OsiroChannel& channel : run.Channels) {
        std::fill(channel.Samples.begin() + 4330, channel.Samples.end(), kMissingSample);
    }
    run.Channels[0].ItemName = ja ? QStringLiteral("出力周波数") : QStringLiteral("Output frequency");
    run.Channels[0].Station = 0;
    run.Channels[0].MonitorNo = 1;
    run.Channels[0].FullScale = 60.0f;
    run.Channels[1].ItemName = ja ? QStringLiteral("出力電流") : QStringLiteral("Output current");
    run.Channels[1].Station = 5;
    run.Channels[1].MonitorNo = 2;
    run.Channels[1].FullScale = 20.0f;
    run.Channels[2].ItemName = QStringLiteral("STF");
    run.Channels[2].Station = 0;
    run.Channels[2].InputBit = 0;
    run.Channels[3].ItemName = QStringLiteral("RUN");
    run.Channels[3].Station = 5;
    run.Channels[3].OutputBit = 0;
    run.Setting.SamplingTime = 100;
    run.TrigerPoint = 4096;
    run.View = {400, 3960};
    return run;
}

TEST_F(OsiroDemo, Grab)
{
    auto drive = std::make_unique<ScriptedMonitorDrive>();
    drive->monitors[{0, 1537}] = Reading(0.0f, "0.00", "Hz");
    drive->monitors[{5, 1538}] = Reading(0.0f, "0.00", "A");
    Show(DemoRun(ja), std::move(drive), "osiro");

    frmScale scale(Oscillo(), window.get());
    scale.show();
    EXPECT_TRUE(scale.grab().save(Picture("scale")));
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(OsiroDemo, GrabAGap)
{
    OsiroState run;
    InitOsiroSetting(run.Setting, 0, QString());
    run.Setting.SamplingTime = 500;
    run.Setting.TrigerKind = kTriggerOutside;
    for (int ch : {0, 1}) {
        OsiroChannel& channel = run.Channels[ch];
        channel.ItemName = References().MonitorItems[1].Name;
        channel.Station = static_cast<std::int16_t>(ch == 0 ? 5 : 0);
        channel.MonitorNo = 1;
        channel.FullScale = 20.0f;
    }
    std::uint32_t now = 0;
    SilentSpell station(now);
    SamplingEngine engine(run, station, [&now] { return now; });
    while (engine.Steps() < 40) {
        if (!engine.RunDueStep()) {
            ++now;
        }
    }
    engine.HandOver(run);
    run.View = {40, 0};
    Show(run, std::make_unique<ScriptedMonitorDrive>(), "osiro_gap");
}

}  // namespace
