// The oscilloscope window on the offscreen platform over a scripted drive: a new
// window, a file loaded and saved (a bad one changing nothing), the labels, the scroll
// bar, Measurement Start and the scale change.
#include "app/core/StringTable.h"
#include "app/link/LinkSession.h"
#include "app/monitor/oscillo/OdtFile.h"
#include "app/monitor/oscillo/OsiroChannels.h"
#include "app/monitor/oscillo/widgets/frmOsiro.h"
#include "app/monitor/oscillo/sampling/widgets/frmSampling.h"
#include "app/monitor/oscillo/settings/frmOsiroSettei.h"
#include "app/monitor/oscillo/widgets/frmScale.h"
#include "app/monitor/testsupport/MonitorFixture.h"
#include "platform/CodePage.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Oscillo() and LinkSession() hand out state that outlives a test, so the fixture resets both
// before and after each one. Otherwise a test that goes online or loads a file would change what
// the next window opens with.
class frmOsiroTest : public MonitorFixture {
protected:
    void SetUp() override
    {
        MonitorFixture::SetUp();
        ResetOscillo();
        LinkSession().OnlineFlag = 0;
    }
    void TearDown() override
    {
        LinkSession().OnlineFlag = 0;
        ResetOscillo();
    }

    // Builds the window over a drive that answers monitor 1537 of station 0 with 12.00 Hz, the one
    // reading the unit labels of CH1 need. Further answers or failures are set through script
    // after this call and before the load or measurement that asks for them.
    std::unique_ptr<frmOsiro> Open(OsiroHooks hooks = {})
    {
        auto scripted = std::make_unique<ScriptedMonitorDrive>();
        scripted->monitors[{0, 1537}] = Reading(12.0f, "12.00", "Hz");
        // The plain pointer is taken before the move, as the window receives the drive and
        // scripted is empty afterwards.
        script = scripted.get();
        auto window = std::make_unique<frmOsiro>(std::move(scripted), std::move(hooks));
        window->resize(700, 420);
        return window;
    }

    // A measured state: CH1 output frequency of station 0 rising 0.1 a sample, CH3
    // input bit 1 of station 5 set from sample 100 on, the trigger at 4095.
    static OsiroState Measured()
    {
        OsiroState s;
        InitOsiroSetting(s.Setting, 0, QStringLiteral("(none)"));
        for (int i = 0; i < kOsiroSampleCount; ++i) {
            // The value tells which sample a label was taken from: 410 can only be sample 4100,
            // and 410.1 the one after it.
            s.Channels[0].Samples[static_cast<std::size_t>(i)] = static_cast<float>(i) * 0.1f;
            s.Channels[2].Samples[static_cast<std::size_t>(i)] = i >= 100 ? 1.0f : 0.0f;
        }
        s.Channels[0].ItemName = QStringLiteral("Output frequency");
        s.Channels[0].Station = 0;
        // Monitor number 1 reaches the drive as request 1537, the one Open() scripts.
        s.Channels[0].MonitorNo = 1;
        s.Channels[0].FullScale = 600.0f;
        s.Channels[2].ItemName = QStringLiteral("RL");
        s.Channels[2].Station = 5;
        // CH3 gets an input bit and no monitor number, which makes it a lane of the bit area and
        // not a wave. CH2 and CH4 stay empty.
        s.Channels[2].InputBit = 1;
        s.Setting.SamplingTime = 100;
        s.TrigerPoint = 4095;
        // The span is 1000 samples and the left edge stands at 3600, so the centre is sample 3600
        // + 500 = 4100. The label checks of the tests that load this state rest on these two
        // numbers.
        s.View = {1000, 3600};
        return s;
    }

    // Writes the state with the program's own file writer, so the load tests read what a save
    // produces. A failed write is recorded but does not stop the test here.
    QString WriteOdt(const char* name, const OsiroState& state)
    {
        const QString path = folder.Path(name);
        EXPECT_EQ(SaveOdtFile(path, state, platform::kCodePageWestern), 0);
        return path;
    }

    // Looks a label up by its object name. Labels that exist once per channel end in the channel's
    // index from 0, so lblChBit3 belongs to CH4.
    QLabel& Label(const frmOsiro& window, const QString& name)
    {
        auto* label = window.findChild<QLabel*>(name);
        EXPECT_NE(label, nullptr) << name.toStdString();
        return *label;
    }

    // Not owned: Open() sets it and the window's drive is behind it, so it may be used only while
    // that window lives.
    ScriptedMonitorDrive* script = nullptr;
};

TEST_F(frmOsiroTest, ANewWindowShowsTheTimeLabelsAndNothingElse)
{
    // Set before the window opens, to tell what opening resets from what it leaves: the sampling
    // time survives, the trigger kind and CH2's station do not.
    Oscillo().Setting.SamplingTime = 300;
    Oscillo().Setting.TrigerKind = kTriggerAlarm;
    Oscillo().Channels[1].Station = 4;
    auto window = Open();
    EXPECT_EQ(window->windowTitle(), LoadText(52));
    EXPECT_FALSE(window->HoldsData());
    // The left edge is at -200, before the first sample, so its label is empty. With a span of 400
    // the centre falls on -200 + 200 = 0 and the right edge on 200.
    EXPECT_EQ(Label(*window, QStringLiteral("lblLeftVal")).text(), QString());
    EXPECT_EQ(Label(*window, QStringLiteral("lblCenterVal")).text(), QStringLiteral("0"));
    EXPECT_EQ(Label(*window, QStringLiteral("lblRightVal")).text(), QStringLiteral("200"));
    // The bar runs half a span past both ends so that the first and the last sample can be brought
    // to the centre: -200 + 200 = 0 and 7991 + 200 = 8191.
    EXPECT_EQ(window->ScrollBar().minimum(), -200);
    EXPECT_EQ(window->ScrollBar().maximum(), 7991);
    EXPECT_EQ(window->ScrollBar().value(), -200);
    EXPECT_EQ(window->ScrollBar().pageStep(), 400);
    EXPECT_EQ(Label(*window, QStringLiteral("lblWaveKyoku2")).text(), QStringLiteral("Node"));
    EXPECT_EQ(Label(*window, QStringLiteral("lblChBit3")).text(), QStringLiteral("CH4"));
    // The channels start anew; of the conditions only the trigger's kind, edges and timings.
    EXPECT_EQ(Oscillo().Channels[1].Station, -1);
    EXPECT_EQ(Oscillo().Setting.SamplingTime, 300);
    EXPECT_EQ(Oscillo().Setting.TrigerKind, kTriggerOutside);
    EXPECT_EQ(Oscillo().Setting.TrigerItem, QStringLiteral("(none)"));
    EXPECT_EQ(Oscillo().Setting.TrigerStation, 0);
    // Opening a window sends nothing to the drive.
    EXPECT_TRUE(script->log.empty());
    // Scrolling only moves the labels.
    window->ScrollBar().setValue(7991);
    // At the far end the right edge would be 7991 + 400 = 8391, beyond the last sample 8191, so
    // this time the right label is the empty one.
    EXPECT_EQ(Label(*window, QStringLiteral("lblLeftVal")).text(), QStringLiteral("7991"));
    EXPECT_EQ(Label(*window, QStringLiteral("lblCenterVal")).text(), QStringLiteral("8191"));
    EXPECT_EQ(Label(*window, QStringLiteral("lblRightVal")).text(), QString());
    EXPECT_EQ(window->PaintView().Waves, (std::array<bool, 4>{}));
}

TEST_F(frmOsiroTest, TheWaveScrollBarsKeysMoveItAsItsArrowButtonsDo)
{
    auto window = Open();
    QScrollBar& bar = window->ScrollBar();
    // Each value is where the key leads from 0. Page Down moves by a whole span of 400; Page Up
    // would reach -400 and is held at the minimum of -200.
    const struct {
        Qt::Key key;
        int value;
    } keys[] = {{Qt::Key_Right, 1}, {Qt::Key_Left, -1}, {Qt::Key_PageDown, 400}, {Qt::Key_PageUp, -200},
                {Qt::Key_End, 7991}, {Qt::Key_Home, -200}};
    for (const auto& k : keys) {
        // Back to 0 before each key, so that no case depends on where the one before it ended.
        bar.setValue(0);
        QTest::keyClick(&bar, k.key);
        EXPECT_EQ(bar.value(), k.value) << k.key;
    }
    bar.setValue(0);
    QTest::keyClick(&bar, Qt::Key_Right);
    EXPECT_EQ(Label(*window, QStringLiteral("lblLeftVal")).text(), QStringLiteral("1")) << "the view follows";
}

TEST_F(frmOsiroTest, ALoadedFileIsShownAndSavedBackByteForByte)
{
    const QString path = WriteOdt("run.odt", Measured());
    auto window = Open();
    ASSERT_TRUE(window->OsiroDataLoad(path));
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_TRUE(window->HoldsData());
    EXPECT_EQ(window->windowTitle(), LoadText(52) + QLatin1Char(' ') + path);
    EXPECT_EQ(window->ScrollBar().value(), 3600);
    // The upper end follows the loaded span: 8191 less half of 1000 is 7691.
    EXPECT_EQ(window->ScrollBar().maximum(), 7691);
    EXPECT_EQ(Label(*window, QStringLiteral("lblCenterVal")).text(), QStringLiteral("4100"));
    EXPECT_EQ(Label(*window, QStringLiteral("lblWaveKyokuban0")).text(), QStringLiteral("00"));
    EXPECT_EQ(Label(*window, QStringLiteral("lblWaveKoumoku0")).text(), QStringLiteral("Output frequency"));
    EXPECT_EQ(Label(*window, QStringLiteral("lblScaleData0")).text(), QStringLiteral("600"));
    EXPECT_EQ(Label(*window, QStringLiteral("lblTanniUe0")).text(), QStringLiteral("Hz"));
    EXPECT_EQ(Label(*window, QStringLiteral("lblTanniSita0")).text(), QStringLiteral("Hz"));
    // The value label shows the sample under the centre line: sample 4100 holds 4100 * 0.1 = 410.
    EXPECT_EQ(Label(*window, QStringLiteral("lblNowData0")).text(), QStringLiteral("410"));
    // A terminal bit fills the labels of the bit area, and its wave labels stay empty, as the
    // check on lblWaveKoumoku2 shows.
    EXPECT_EQ(Label(*window, QStringLiteral("lblBitKyokuban2")).text(), QStringLiteral("05"));
    EXPECT_EQ(Label(*window, QStringLiteral("lblBitKoumoku2")).text(), QStringLiteral("RL"));
    EXPECT_EQ(Label(*window, QStringLiteral("lblWaveKoumoku2")).text(), QString());
    EXPECT_EQ(window->PaintView().Waves, (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(window->PaintView().Bits, (std::array<bool, 4>{false, false, true, false}));
    // One request in all: CH1 needs its unit, while the terminal bit of CH3 and the empty channels
    // ask for nothing.
    EXPECT_EQ(script->log, std::vector<std::string>{"monitor 0 1537"});

    // The picture holds the red trace and the blue lane.
    const QImage wave = window->WaveArea().grab().toImage();
    const QImage bits = window->BitArea().grab().toImage();
    // Looks for one pixel of exactly the given colour, which is enough to tell that a channel was
    // drawn, though not where or in what shape.
    const auto has = [](const QImage& image, const QColor& colour) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) == colour) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(has(wave, ChannelColour(0)));
    EXPECT_TRUE(has(bits, ChannelColour(2)));
    // The counter-check: the colour of the empty CH2 must not turn up, or finding CH1's colour
    // would prove little.
    EXPECT_FALSE(has(wave, ChannelColour(1)));

    // The second file is written from what the window took over from the first, so equal bytes
    // mean that no stored field was lost or altered on the way through.
    ASSERT_TRUE(window->OsiroDataSave(folder.Path("again.odt")));
    EXPECT_EQ(folder.Read("again.odt"), folder.Read("run.odt"));
}

TEST_F(frmOsiroTest, AMissingMiddleSampleAndAFailedUnitReadLeaveTheirLabelsEmpty)
{
    OsiroState measured = Measured();
    // Sample 4100 is the one under the centre for a left edge of 3600 and a span of 1000, so the
    // gap falls exactly where the value label reads.
    measured.Channels[0].Samples[4100] = kMissingSample;
    const QString path = WriteOdt("gap.odt", measured);
    auto window = Open();
    // Must be set before the load, since the units are read during it and not asked for again on a
    // redraw.
    script->failures[0] = 0x80010003u;
    ASSERT_TRUE(window->OsiroDataLoad(path));
    EXPECT_EQ(Label(*window, QStringLiteral("lblNowData0")).text(), QString());
    EXPECT_EQ(Label(*window, QStringLiteral("lblTanniUe0")).text(), QString());
    // One step to the right puts sample 4101 under the centre, and the label fills again: a gap
    // empties it only while it is the sample shown.
    window->ScrollBar().setValue(3601);
    EXPECT_EQ(Label(*window, QStringLiteral("lblNowData0")).text(), QStringLiteral("410.1"));
}

TEST_F(frmOsiroTest, ABadFileIsReportedAndChangesNothing)
{
    const QString good = WriteOdt("run.odt", Measured());
    std::string shortFile = folder.Read("run.odt");
    // Cuts off the last line. The search starts at size - 3, just before the final line end at
    // size - 2, and so finds the one before it; adding 2 keeps that line end. From "a\r\nb\r\n", 6
    // bytes long, it finds position 1 and keeps "a\r\n".
    shortFile.resize(shortFile.rfind("\r\n", shortFile.size() - 3) + 2);
    folder.Write("short.odt", shortFile);
    OsiroState wrongStation = Measured();
    // The writer stores station 32 without an error, so it is the load that has to refuse it.
    wrongStation.Channels[1].Station = 32;
    const QString bad = WriteOdt("station.odt", wrongStation);

    auto window = Open();
    // A file cut short, one with a bad value and one that does not exist must all end alike: a
    // single message, no data, and the shared state and title of a new window.
    for (const QString& path : {folder.Path("short.odt"), bad, folder.Path("missing.odt")}) {
        SCOPED_TRACE(path.toStdString());
        boxes.boxes.clear();
        EXPECT_FALSE(window->OsiroDataLoad(path));
        ASSERT_EQ(boxes.boxes.size(), 1u);
        // Only the start is compared; what the message says after text 1159 is left open.
        EXPECT_TRUE(boxes.boxes[0].message.startsWith(LoadText(1159)));
        EXPECT_FALSE(window->HoldsData());
        EXPECT_EQ(Oscillo().Channels[0].Station, -1);
        EXPECT_EQ(Oscillo().View.WaveTimeSpan, 400);
        EXPECT_EQ(window->windowTitle(), LoadText(52));
    }
    // A window holding data keeps it.
    ASSERT_TRUE(window->OsiroDataLoad(good));
    boxes.boxes.clear();
    EXPECT_FALSE(window->OsiroDataLoad(bad));
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(window->HoldsData());
    // The refused file gives CH2 station 32. Finding -1 here shows that not even a part of it was
    // taken over.
    EXPECT_EQ(Oscillo().Channels[1].Station, -1);
    // Sample 10 of the good file, 10 * 0.1 = 1, is still in place.
    EXPECT_EQ(Oscillo().Channels[0].Samples[10], 1.0f);
    EXPECT_EQ(window->windowTitle(), LoadText(52) + QLatin1Char(' ') + good);
    // A save that cannot be written is reported too.
    boxes.boxes.clear();
    EXPECT_FALSE(window->OsiroDataSave(folder.Path("no/such/folder/x.odt")));
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(frmOsiroTest, MeasurementStartAsksForTheLineAndAUsableChannel)
{
    int runs = 0;
    bool handOver = false;
    OsiroHooks hooks;
    // Stands in for the sampling run and returns whether data was handed over. It refers to the
    // locals above, which are declared before the window and so outlive it.
    hooks.Sample = [&](QWidget&) {
        ++runs;
        if (handOver) {
            OsiroSamplingBuffer buffer{};
            // CH1 reads 30 at every sample, so its value label must show 30 wherever the view
            // stands.
            buffer[0].fill(30.0f);
            SamplingDataCopy(Oscillo(), buffer, 250);
        }
        return handOver;
    };
    auto window = Open(std::move(hooks));
    window->PressStart();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, LoadText(1320));
    EXPECT_EQ(runs, 0);

    LinkSession().OnlineFlag = -1;
    window->PressStart();
    // Online but without a usable channel, the start is refused without a word: the message count
    // checked at the end of the test is still the one from the offline attempt.
    EXPECT_EQ(runs, 0) << "no channel set up";

    // An item name, a station and a monitor number are what this test gives CH1 to make it usable.
    Oscillo().Channels[0].ItemName = QStringLiteral("Output frequency");
    Oscillo().Channels[0].Station = 0;
    Oscillo().Channels[0].MonitorNo = 1;
    window->PressStart();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(window->HoldsData()) << "a cancelled run leaves the window as it was";

    handOver = true;
    window->PressStart();
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(window->HoldsData());
    // A new measurement is shown from the lower end of the bar, with sample 0 under the centre.
    EXPECT_EQ(window->ScrollBar().value(), -200);
    EXPECT_EQ(window->PaintView().Waves[0], true);
    EXPECT_EQ(Label(*window, QStringLiteral("lblNowData0")).text(), QStringLiteral("30"));
    EXPECT_EQ(boxes.boxes.size(), 1u);

    // A terminal-bit channel alone is usable too.
    EXPECT_TRUE(ChannelUsable(Measured().Channels[2]));
    EXPECT_FALSE(ChannelUsable(OsiroChannel()));
}

TEST_F(frmOsiroTest, UnitsAreReadOncePerLoadAndMeasurementNotPerRedraw)
{
    OsiroState measured = Measured();
    // CH2 and CH4 become copies of CH1 on stations 1 and 3. CH3 stays a terminal bit, so a load
    // asks for three units.
    for (int ch : {1, 3}) {
        measured.Channels[static_cast<std::size_t>(ch)] = measured.Channels[0];
        measured.Channels[static_cast<std::size_t>(ch)].Station = static_cast<std::int16_t>(ch);
    }
    const QString path = WriteOdt("four.odt", measured);
    OsiroHooks hooks;
    // Reporting success without new samples is enough here, as only the requests that follow a
    // measurement are counted.
    hooks.Sample = [](QWidget&) { return true; };
    auto window = Open(std::move(hooks));
    // Station 1 does not answer: its unit stays empty and it is not asked again.
    script->failures[1] = 0x80010101u;
    ASSERT_TRUE(window->OsiroDataLoad(path));
    const std::vector<std::string> once = {"monitor 0 1537", "monitor 1 1537", "monitor 3 1537"};
    EXPECT_EQ(script->log, once);
    // Every step moves the view and redraws it; neither this nor Play Back may add a request to
    // the log.
    for (int step = 1; step <= 20; ++step) {
        window->ScrollBar().setValue(3600 + step);
    }
    window->PressPlayBack();
    EXPECT_EQ(script->log, once);
    EXPECT_EQ(Label(*window, QStringLiteral("lblTanniUe0")).text(), QStringLiteral("Hz"));
    EXPECT_EQ(Label(*window, QStringLiteral("lblTanniUe1")).text(), QString());

    // A new measurement and a new load read each unit once more.
    LinkSession().OnlineFlag = -1;
    window->PressStart();
    // 3 requests of the load and 3 of the measurement. Station 1 is among them again, so its
    // failure is remembered only until the next measurement or load, which brings the count to 9.
    EXPECT_EQ(script->log.size(), 6u);
    window->ScrollBar().setValue(100);
    ASSERT_TRUE(window->OsiroDataLoad(path));
    EXPECT_EQ(script->log.size(), 9u);
}

TEST_F(frmOsiroTest, SettingsAndMeasurementStartOpenTheirDialogs)
{
    std::vector<std::string> opened;
    bool accept = false;
    OsiroHooks hooks;
    // Takes the place of running a dialog modally: it notes the dialog's name, fills it in and
    // presses OK or Cancel according to accept, which the test changes between the calls.
    hooks.Run = [&](QDialog& dialog) {
        opened.push_back(dialog.objectName().toStdString());
        if (auto* settings = dynamic_cast<frmOsiroSettei*>(&dialog)) {
            QComboBox& items = settings->ItemList(0);
            items.setCurrentIndex(items.findText(QStringLiteral("Output frequency")));
            // Setting the index from code does not raise activated, which Qt keeps for a choice
            // made by the user, so it is emitted by hand. The same holds for setText and
            // textEdited below.
            emit items.activated(items.currentIndex());
            settings->SampleBox().setText(QStringLiteral("500"));
            emit settings->SampleBox().textEdited(settings->SampleBox().text());
            (accept ? settings->OkButton() : settings->CancelButton()).click();
            // OK reads the unit of CH1 a request a turn.
            EXPECT_TRUE(QTest::qWaitFor([settings] { return !settings->Reading(); }));
        } else if (auto* sampling = dynamic_cast<frmSampling*>(&dialog)) {
            sampling->SamplingTick();
            (accept ? sampling->OkButton() : sampling->CancelButton()).click();
        }
    };
    auto window = Open(std::move(hooks));
    window->PressSettings();
    // The cancelled dialog had an item and a sampling time filled in, yet CH1 is still empty.
    EXPECT_TRUE(Oscillo().Channels[0].IsEmpty());
    EXPECT_EQ(Label(*window, QStringLiteral("lblWaveKoumoku0")).text(), QString());
    accept = true;
    window->PressSettings();
    EXPECT_EQ(Oscillo().Channels[0].ItemName, QStringLiteral("Output frequency"));
    EXPECT_EQ(Oscillo().Setting.SamplingTime, 500);
    EXPECT_EQ(Label(*window, QStringLiteral("lblWaveKoumoku0")).text(), QStringLiteral("Output frequency"));
    EXPECT_EQ(Label(*window, QStringLiteral("lblWaveKyokuban0")).text(), QStringLiteral("00"));

    LinkSession().OnlineFlag = -1;
    accept = false;
    window->PressStart();
    EXPECT_FALSE(window->HoldsData());
    accept = true;
    window->PressStart();
    EXPECT_TRUE(window->HoldsData());
    EXPECT_TRUE(window->PaintView().Waves[0]);
    // Each button opened its dialog on both presses, the cancelled and the accepted one, and no
    // other dialog came between.
    EXPECT_EQ(opened, (std::vector<std::string>{"frmOsiroSettei", "frmOsiroSettei", "frmSampling", "frmSampling"}));
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(frmOsiroTest, TheStartButtonFollowsTheCommandState)
{
    auto window = Open();
    window->EnableStart(false);
    EXPECT_FALSE(window->StartButton().isEnabled());
    window->EnableStart(true);
    EXPECT_TRUE(window->StartButton().isEnabled());
}

TEST_F(frmOsiroTest, AScaleChangeRefreshesTheLabelsAndTheScrollRangeButNotTheTraces)
{
    const QString path = WriteOdt("run.odt", Measured());
    QString typed;
    bool ok = true;
    OsiroHooks hooks;
    // Reads typed and ok by reference, so a single hook serves both the cancelled and the accepted
    // run.
    hooks.Run = [&](QDialog& dialog) {
        // A cast to a reference throws if the window opens any other dialog, so the test cannot
        // pass on the wrong one.
        auto& scale = dynamic_cast<frmScale&>(dialog);
        EXPECT_TRUE(scale.ChannelOption(0).isChecked());
        EXPECT_FALSE(scale.ChannelOption(2).isEnabled());
        // The 30 goes to CH1, whose option is chosen on opening. Choosing the span then turns the
        // same box over to the span, so one visit changes both values.
        scale.ValueBox().setText(QStringLiteral("30"));
        scale.SpanOption().setChecked(true);
        scale.ValueBox().setText(typed);
        if (ok) {
            scale.PressOk();
        } else {
            scale.CancelButton().click();
        }
    };
    auto window = Open(std::move(hooks));
    ASSERT_TRUE(window->OsiroDataLoad(path));

    ok = false;
    typed = QStringLiteral("8191");
    window->PressScale();
    // Cancel drops both entries, the 30 for CH1 as well as the 8191 for the span.
    EXPECT_EQ(Oscillo().View.WaveTimeSpan, 1000);
    EXPECT_EQ(Oscillo().Channels[0].FullScale, 600.0f);

    ok = true;
    typed = QStringLiteral("200");
    window->PressScale();
    EXPECT_EQ(Oscillo().View.WaveTimeSpan, 200);
    EXPECT_EQ(Oscillo().Channels[0].FullScale, 30.0f);
    EXPECT_EQ(Label(*window, QStringLiteral("lblScaleData0")).text(), QStringLiteral("30"));
    // Half of the new span is 100, so the bar now ends at 8191 - 100 = 8091, while its position of
    // 3600 is still within range and stays.
    EXPECT_EQ(window->ScrollBar().maximum(), 8091);
    EXPECT_EQ(window->ScrollBar().value(), 3600);
    // The centre stays, the right label follows the span.
    EXPECT_EQ(Label(*window, QStringLiteral("lblCenterVal")).text(), QStringLiteral("4100"));
    // Counted from the centre that was kept: 4100 + 100 = 4200.
    EXPECT_EQ(Label(*window, QStringLiteral("lblRightVal")).text(), QStringLiteral("4200"));
    // The traces keep their span and scale until Play Back.
    EXPECT_EQ(window->PaintView().Span, 1000);
    EXPECT_EQ(window->PaintView().FullScales[0], 600.0f);
    window->PressPlayBack();
    EXPECT_EQ(window->PaintView().Span, 200);
    EXPECT_EQ(window->PaintView().FullScales[0], 30.0f);
    // Play Back counts from the left edge again, 3600 + 200 = 3800, and gives the traces the new
    // span and scale.
    EXPECT_EQ(Label(*window, QStringLiteral("lblRightVal")).text(), QStringLiteral("3800"));
}

TEST_F(frmOsiroTest, ClosingLosesTheChannelsButKeepsTheConditions)
{
    const QString path = WriteOdt("run.odt", Measured());
    {
        // The inner block ends the window's life before the checks, as it is closing that clears
        // the channels.
        auto window = Open();
        ASSERT_TRUE(window->OsiroDataLoad(path));
    }
    EXPECT_EQ(Oscillo().Channels[0].Station, -1);
    EXPECT_EQ(Oscillo().Channels[0].Samples[10], 0.0f);
    // The file's sampling time and trigger point remain, though the samples they belong to are
    // gone.
    EXPECT_EQ(Oscillo().Setting.SamplingTime, 100);
    EXPECT_EQ(Oscillo().TrigerPoint, 4095);
}

}  // namespace
