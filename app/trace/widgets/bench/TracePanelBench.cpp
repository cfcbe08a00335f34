// A full repaint of the trace panel at 1600 x 900 with four screens, every analog
// channel shown, of a mode-1 trace (360 samples of ten channels, 10 ms apart) and of a
// mode-4 trace (1440 samples of one channel), rendered offscreen into an image. The
// target for smooth scrolling is below 15 ms a repaint; each repaint scrolls the view
// by one unit so that no cached picture can stand in for the painting.
// And one step of the time scroll bar with four screens of four channels each, their
// cursor readouts on: the step alone, and the step with the repaint it causes.
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/trace/widgets/TracePanel.h"

#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace {

TraceTable Trace(int samples, int channels)
{
    TraceTable rows(static_cast<std::size_t>(samples) + 1, TraceValueRow{});
    rows[0][0] = 10.0f;
    for (int c = 1; c <= 10; ++c) {
        rows[0][static_cast<std::size_t>(c)] = c <= channels ? static_cast<float>(c) : 9999.0f;
    }
    for (int s = 1; s <= samples; ++s) {
        auto& r = rows[static_cast<std::size_t>(s)];
        r[0] = static_cast<float>((s - 1) * 10);
        for (int c = 1; c <= channels; ++c) {
            r[static_cast<std::size_t>(c)] = static_cast<float>(std::sin(s * 0.05 + c) * 0.9);
        }
    }
    return rows;
}

void BM_TracePanelRepaint(benchmark::State& state)
{
    Settings().LanguageBase = kLanguageEnglish;
    const bool mode4 = state.range(0) != 0;
    const int channels = mode4 ? 1 : 10;
    TracePanel panel;
    panel.resize(1600, 900);
    panel.SetSplit(4);
    panel.show();
    TraceTable data = Trace(mode4 ? 1440 : 360, channels);
    panel.SetTraceValue(data);
    panel.SetTraceData(data);
    panel.DivisionList().setCurrentIndex(panel.DivisionList().findData(mode4 ? 500 : 100));
    for (int i = 0; i < 4; ++i) {
        for (int c = 1; c <= channels; ++c) {
            panel.Screen(i).ChannelButton(c).click();
        }
    }
    QImage image(panel.size(), QImage::Format_RGB32);
    int step = 0;
    for (auto _ : state) {
        QScrollBar& bar = panel.TimeBar();
        bar.setValue(bar.minimum() + (step++ % 2));
        QPainter painter(&image);
        panel.render(&painter);
    }
    state.SetLabel(mode4 ? "mode 4: 1440 samples, 1 channel" : "mode 1: 360 samples, 10 channels");
}

void BM_TraceScrollStep(benchmark::State& state)
{
    Settings().LanguageBase = kLanguageEnglish;
    const bool repaint = state.range(0) != 0;
    constexpr int kChannels = 4;
    TracePanel panel;
    panel.resize(1600, 900);
    panel.SetSplit(4);
    panel.show();
    TraceTable data = Trace(1440, kChannels);
    panel.SetTraceValue(data);
    panel.SetTraceData(data);
    for (int i = 0; i < 4; ++i) {
        for (int c = 1; c <= kChannels; ++c) {
            panel.Screen(i).ChannelButton(c).click();
        }
        panel.Screen(i).ReadoutSelector().setCurrentIndex(1);
    }
    panel.CursorBar(0).setValue(panel.CursorBar(0).maximum() / 3);
    panel.CursorBar(1).setValue(2 * panel.CursorBar(1).maximum() / 3);
    QScrollBar& bar = panel.TimeBar();
    const int span = std::max(1, bar.maximum() - bar.minimum());
    QImage image(panel.size(), QImage::Format_RGB32);
    int step = 0;
    for (auto _ : state) {
        bar.setValue(bar.minimum() + (step++ % span));
        if (repaint) {
            QPainter painter(&image);
            panel.render(&painter);
        }
    }
    state.SetLabel(repaint ? "4 screens x 4 channels, step and repaint" : "4 screens x 4 channels, step");
}

}  // namespace

BENCHMARK(BM_TracePanelRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TraceScrollStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();
