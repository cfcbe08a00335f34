// One step of the oscilloscope's scroll bar with four analog channels drawn, the
// window rendered offscreen after each step, while every drive read waits like a
// silent station's time-out with its retry (400 ms). The units are read once for the
// measurement; a step must make no drive read (reads_per_step 0) and stay well below
// a frame of smooth dragging.
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/link/LinkSession.h"
#include "app/link/ResultCodes.h"
#include "app/monitor/oscillo/widgets/frmOsiro.h"
#include "app/monitor/testsupport/MonitorFixture.h"

#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace {

constexpr auto kSilentRead = std::chrono::milliseconds(400);

// Every monitor read times out after the wait; the reads are counted.
class SilentDrive : public ScriptedMonitorDrive {
public:
    explicit SilentDrive(int& reads) : reads_(reads) {}
    std::uint32_t ReadMonitor(int, int, MonitorReading&) override
    {
        ++reads_;
        std::this_thread::sleep_for(kSilentRead);
        return kResultTimeout;
    }

private:
    int& reads_;
};

// Four channels of output frequency on stations 0 to 3, each a sine of its own phase:
// the set-up before Start and the run the measurement hands over.
bool Measure(QWidget&)
{
    OsiroState& s = Oscillo();
    for (int ch = 0; ch < kOsiroChannelCount; ++ch) {
        OsiroChannel& c = s.Channels[static_cast<std::size_t>(ch)];
        c.ItemName = QStringLiteral("Output frequency");
        c.Station = static_cast<std::int16_t>(ch);
        c.MonitorNo = 1;
        c.FullScale = 60.0f;
        for (int i = 0; i < kOsiroSampleCount; ++i) {
            c.Samples[static_cast<std::size_t>(i)] = static_cast<float>(30.0 + 25.0 * std::sin(i * 0.01 + ch));
        }
    }
    return true;
}

// Four stations of one model, English texts, the line open.
void SetUpStations()
{
    Settings().LanguageBase = kLanguageEnglish;
    BuildConstantTables();
    UseTestMonitorItems();
    for (int station = 0; station < kOsiroChannelCount; ++station) {
        StationInfo& info = SystemData().StationTable.Station[static_cast<std::size_t>(station)];
        info.ModelName.Assign(QStringLiteral("VQ-K340"));
        info.Capacity = 3.7f;
    }
    BuildConfiguredStationList();
    LinkSession().OnlineFlag = -1;
}

void BM_ScrollStep(benchmark::State& state)
{
    SetUpStations();
    int reads = 0;
    OsiroHooks hooks;
    hooks.Sample = Measure;
    frmOsiro window(std::make_unique<SilentDrive>(reads), std::move(hooks));
    window.resize(1024, 700);
    window.show();
    (void)Measure(window);
    window.PressStart();
    const int measured = reads;
    QImage image(window.size(), QImage::Format_RGB32);
    QScrollBar& bar = window.ScrollBar();
    int step = 0;
    for (auto _ : state) {
        bar.setValue(bar.minimum() + 200 + (step++ % 2000));
        QPainter painter(&image);
        window.render(&painter);
    }
    const int stepReads = reads - measured;
    state.counters["reads_per_step"] = static_cast<double>(stepReads) / std::max(step, 1);
    state.counters["reads_for_the_measurement"] = measured;
    state.SetLabel("4 analog channels, span 400");
    if (!window.HoldsData() || measured != kOsiroChannelCount) {
        state.SkipWithError("the measurement was not shown");
    } else if (stepReads != 0) {
        state.SkipWithError("a scroll step read from the drive");
    }
}

}  // namespace

BENCHMARK(BM_ScrollStep)->Unit(benchmark::kMillisecond)->UseRealTime();
