// The oscilloscope window showing a run loaded from a file, and its scale dialog,
// grabbed into pictures for looking at them (not a test of the suite):
//   KELDARE_DEMO_OUT=DIR KELDARE_DEMO_LANG=ja|en oscillo_demo
// writes DIR/osiro_LANG.png and DIR/scale_LANG.png. CH1 is a frequency rising to 50 Hz,
// CH2 a current with a few failed reads, CH3 and CH4 terminal bits; the trigger fired
// at sample 4096 and the run was ended with OK at sample 4330 (later samples missing).
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/link/LinkSession.h"
#include "app/monitor/oscillo/OdtFile.h"
#include "app/monitor/oscillo/widgets/frmOsiro.h"
#include "app/monitor/oscillo/widgets/frmScale.h"
#include "app/monitor/testsupport/MonitorFixture.h"

#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

class OsiroDemo : public MonitorFixture {};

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
    const QString out = qEnvironmentVariable("KELDARE_DEMO_OUT", QStringLiteral("."));
    const bool ja = qEnvironmentVariable("KELDARE_DEMO_LANG") == QLatin1String("ja");
    Settings().LanguageBase = ja ? kLanguageJapanese : kLanguageEnglish;
    if (ja) {
        const char* names[] = {"(なし)", "出力周波数", "出力電流", "出力電圧", "入力端子", "出力端子", "ソフト",
                               "母線電圧", "範囲", "電力", "出力電力"};
        for (std::size_t i = 0; i < References().MonitorItems.size(); ++i) {
            References().MonitorItems[i].Name = QString::fromUtf8(names[i]);
        }
    }
    auto drive = std::make_unique<ScriptedMonitorDrive>();
    drive->monitors[{0, 1537}] = Reading(0.0f, "0.00", "Hz");
    drive->monitors[{5, 1538}] = Reading(0.0f, "0.00", "A");
    const QString file = folder.Path("run.odt");
    ASSERT_EQ(SaveOdtFile(file, DemoRun(ja), LanguageCodePage()), 0);

    frmOsiro window(std::move(drive));
    window.resize(700, 420);
    window.show();
    ASSERT_TRUE(window.OsiroDataLoad(file));
    EXPECT_TRUE(window.grab().save(out + (ja ? "/osiro_ja.png" : "/osiro_en.png")));

    frmScale scale(Oscillo(), &window);
    scale.show();
    EXPECT_TRUE(scale.grab().save(out + (ja ? "/scale_ja.png" : "/scale_en.png")));
    EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
