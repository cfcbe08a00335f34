// Both monitoring windows on the offscreen platform with a scripted drive: Stopped,
// Running and Paused against Start, Stop, activation and deactivation, the command
// state and Hold; ticks only while running and ONLINE; files with their failures
// reported; the meter dial's drawing scale; values waiting for a fresh read faded in
// both, paused or not, and lamps of a station that did not answer shown unknown.
#include "app/link/LinkSession.h"
#include "app/link/ResultCodes.h"
#include "app/link/widgets/WaitingLook.h"
#include "app/core/testsupport/PaintedTexts.h"
#include "app/monitor/widgets/DataPanelView.h"
#include "platform/Units.h"
#include "app/monitor/testsupport/MonitorFixture.h"
#include "app/monitor/widgets/MeterDial.h"
#include "app/monitor/widgets/frmMater.h"
#include "app/monitor/widgets/frmMoniData.h"
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/core/testsupport/TextRoom.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Starts each test ONLINE with a needle table in place. A test that needs the line down, or a
// shorter table, changes that itself after this set-up.
class MonitorWindowsTest : public MonitorFixture {
protected:
    void SetUp() override
    {
        MonitorFixture::SetUp();
        // Written before any window exists: the meters window checks the table while it is built
        // and reports a short one in a message box, which would upset the tests that count boxes.
        WriteNeedleTable();
        // -1 is ONLINE and 0 is OFFLINE. Without it, ticks would not run and an activated window
        // would keep Start disabled.
        LinkSession().OnlineFlag = -1;
    }
    // The session outlives the fixture, so the flag is put back for whatever test follows.
    void TearDown() override { LinkSession().OnlineFlag = 0; }

    // Both windows, each with its own scripted drive.
    std::vector<std::unique_ptr<MonitorFormBase>> Windows()
    {
        std::vector<std::unique_ptr<MonitorFormBase>> windows;
        windows.push_back(std::make_unique<frmMoniData>(std::make_unique<ScriptedMonitorDrive>()));
        windows.push_back(std::make_unique<frmMater>(std::make_unique<ScriptedMonitorDrive>()));
        return windows;
    }
};

// The state a window should be in. Started and ticking are kept apart because a paused window is
// started but its timer is not active.
struct Expect {
    bool started;
    bool ticking;
    // UTF-8, compared as it stands, so the ampersand that marks the shortcut key is part of the
    // expected text.
    const char* caption;
};

// Compares one window with one expected state. `interval` is the window's own tick period and
// counts only when `e` expects ticking.
void Check(const MonitorFormBase& w, const Expect& e, int interval, const char* step)
{
    // The same checks run for two windows and many steps, so a failure names the window and the
    // step it belongs to.
    SCOPED_TRACE(std::string(w.objectName().toStdString()) + ": " + step);
    EXPECT_EQ(w.Started(), e.started);
    EXPECT_EQ(w.Timer().isActive(), e.ticking);
    // Stopped and paused windows must also have their interval back at 0, not merely an inactive
    // timer.
    EXPECT_EQ(w.Timer().interval(), e.ticking ? interval : 0);
    EXPECT_EQ(w.StartButton().text(), QString::fromUtf8(e.caption));
}

// Takes each window through one chain of steps in which every step starts from the state the last
// one left, so the order cannot be changed freely.
TEST_F(MonitorWindowsTest, StateTableOfBothWindows)
{
    const Expect stopped{false, false, "St&art"};
    const Expect running{true, true, "Stop(&A)"};
    const Expect paused{true, false, "Stop(&A)"};
    for (const auto& w : Windows()) {
        // The data display ticks every 50 ms, the meters every 200 ms.
        const int interval = w->objectName() == "frmMoniData" ? 50 : 200;
        Check(*w, stopped, interval, "opened");
        w->Activate();
        w->PressStart();
        Check(*w, running, interval, "Start");
        EXPECT_TRUE(w->HoldButton().isEnabled());
        w->Deactivate();
        Check(*w, paused, interval, "deactivated");
        w->Activate();
        Check(*w, running, interval, "activated ONLINE");
        // Hold is set while running so that the next press, which stops the window, can be seen to
        // release it and disable its button.
        w->PressHold();
        w->PressStart();
        Check(*w, stopped, interval, "Stop");
        EXPECT_FALSE(w->Held());
        EXPECT_FALSE(w->HoldButton().isEnabled());
        w->PressStart();
        // Withdrawing Start from a running window stops it as well as disabling the button.
        w->EnableStart(false);
        Check(*w, stopped, interval, "EnableStart(false)");
        EXPECT_FALSE(w->StartButton().isEnabled());
        w->EnableStart(true);
        w->PressStart();
        w->Deactivate();
        // The line drops while the window is paused. Activation then finds it OFFLINE and must end
        // in Stopped, where ONLINE it would have resumed ticking.
        LinkSession().OnlineFlag = 0;
        w->Activate();
        Check(*w, stopped, interval, "activated OFFLINE");
        EXPECT_FALSE(w->StartButton().isEnabled());
        // The next window in the loop needs the line ONLINE again from its first step.
        LinkSession().OnlineFlag = -1;
    }
}

TEST_F(MonitorWindowsTest, TheDataDisplayShowsEveryItemNameWhole)
{
    const struct {
        int language;
        const char* font;
        std::vector<const char*> names;
    } cases[] = {
        {kLanguageEnglish,
         "DejaVu Sans",
         {"Output terminal status", "Electronic thermal relay load factor", "Converter output voltage peak value"}},
        {kLanguageJapanese, "Noto Sans CJK JP", {"出力端子状態", "コンバータ出力電圧ピーク値", "ソフトウェアバージョン"}},
    };
    for (const auto& c : cases) {
        // Language and items are set before the window is built, so that it is built with them.
        Settings().LanguageBase = c.language;
        // Entry 0 is the empty choice, so the long names are numbered from 1.
        References().MonitorItems = {MonitorRow(0, "(none)", 255, 255, 0)};
        int item = 1;
        for (const char* name : c.names) {
            References().MonitorItems.push_back(MonitorRow(item++, name, 8, 4, 0));
        }
        frmMoniData window(std::make_unique<ScriptedMonitorDrive>());
        window.setFont(QFont(QString::fromLatin1(c.font), 9));
        // The smallest size the window allows is where a name is likeliest to be cut off.
        window.resize(window.minimumSize());
        window.show();
        QApplication::processEvents();
        EXPECT_EQ(ClippedTexts(window), QStringList()) << c.font;
        EXPECT_LE(window.minimumWidth(), 1000) << "the window still fits a small screen";
    }
    // The setting is global and would otherwise carry over into later tests.
    Settings().LanguageBase = kLanguageEnglish;
}

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    // Counting starts here, so paints already delivered are not included.
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    // Returning false passes the event on, so the widget still paints while it is being counted.
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// Ticks three times: once to settle the panels, once with the same readings, and once with only
// the second row's reading changed.
TEST_F(MonitorWindowsTest, ATickRepaintsOnlyThePanelsWhoseValuesChanged)
{
    auto scripted = std::make_unique<ScriptedMonitorDrive>();
    // The window takes ownership of the drive. This reference lets the test change readings later
    // and is valid only while the window lives.
    ScriptedMonitorDrive& drive = *scripted;
    drive.monitors[{0, 1537}] = Reading(1.0f, "1.00", "Hz");
    drive.monitors[{0, 1538}] = Reading(2.0f, "2.00", "A");
    frmMoniData w(std::move(scripted));
    w.resize(w.minimumSize());
    w.show();
    w.Activate();
    const char* items[] = {"Output frequency", "Output current"};
    for (int row = 0; row < 2; ++row) {
        w.StationBox(row).setText(QStringLiteral("00"));
        // setText() does not emit editingFinished, so the signal is sent by hand, as leaving the
        // box would.
        emit w.StationBox(row).editingFinished();
        const int index = w.ItemList(row).findText(QString::fromLatin1(items[row]));
        ASSERT_GE(index, 0);
        w.ItemList(row).setCurrentIndex(index);
        // Likewise setCurrentIndex() does not emit activated, which Qt keeps for a choice made by
        // the user.
        emit w.ItemList(row).activated(index);
    }
    w.PressStart();
    w.TickNow();
    // Delivers the pending paints before the counters are attached, otherwise the first showing
    // would be counted as a repaint.
    QApplication::processEvents();
    auto* first = w.findChild<QWidget*>(QStringLiteral("picData0"));
    auto* second = w.findChild<QWidget*>(QStringLiteral("picData1"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    PaintCounter firstPaints(*first);
    PaintCounter secondPaints(*second);

    w.TickNow();
    // Qt queues repaints. Without this turn of the event loop the counts would stay 0 even if the
    // tick had asked for a repaint.
    QApplication::processEvents();
    EXPECT_EQ(firstPaints.paints, 0) << "the same reading painted again";
    EXPECT_EQ(secondPaints.paints, 0);

    drive.monitors[{0, 1538}] = Reading(3.0f, "3.00", "A");
    w.TickNow();
    QApplication::processEvents();
    EXPECT_EQ(firstPaints.paints, 0);
    // At least one, since Qt may split or repeat a repaint; only its absence is an error.
    EXPECT_GE(secondPaints.paints, 1) << "a new reading not shown";
    EXPECT_EQ(w.Board().Row(1).NowPanel, "3.00A ");
    // The maximum follows from 2.00 to 3.00, since the new reading is the larger. The trailing
    // space belongs to the panel text.
    EXPECT_EQ(w.Board().Row(1).MaxPanel, "3.00A ");
}

// The darkest grey painted inside `area` of `widget`.
int Ink(QWidget& widget, const QRect& area)
{
    const QImage image = widget.grab().toImage();
    // Starts at white, so a blank area gives 255. A single dark pixel is enough to bring the
    // result down.
    int darkest = 255;
    // QRect's bottom() and right() are the last row and column inside the area, hence the
    // inclusive comparisons.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
        }
    }
    return darkest;
}

// Pixels of `widget` itself (not its children) that are nearly black: the dial's
// present-value needle.
int BlackPixels(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    // The flags given replace the default ones, which include DrawChildren; that is what keeps
    // child widgets out of the image.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // All three channels must be dark: black (0, 0, 0) counts, while pure red (255, 0, 0)
            // does not.
            count += c.red() < 60 && c.green() < 60 && c.blue() < 60 ? 1 : 0;
        }
    }
    return count;
}

// Row `row` on station 0 showing `item`, as the user picks them.
void PickOnStation0(MonitorFormBase& w, int row, const char* item)
{
    w.StationBox(row).setText(QStringLiteral("00"));
    emit w.StationBox(row).editingFinished();
    const int index = w.ItemList(row).findText(QString::fromLatin1(item));
    // A failed ASSERT leaves only this helper. The calling test goes on with the row unpicked.
    ASSERT_GE(index, 0) << item;
    w.ItemList(row).setCurrentIndex(index);
    emit w.ItemList(row).activated(index);
}

// A value read more than three seconds ago (both windows tick far more often) is
// painted faded with the waiting tooltip, also while the window is paused and reads
// nothing, until a fresh read; lamps whose read failed are unknown, the failure
// beside them, and never wait.
TEST_F(MonitorWindowsTest, AnOverdueValueShowsWaitingUntilAFreshRead)
{
    auto dataDrive = std::make_unique<ScriptedMonitorDrive>();
    ScriptedMonitorDrive& drive = *dataDrive;
    drive.monitors[{0, 1537}] = Reading(12.5f, "12.50", "Hz");
    drive.inputs[0] = 0b1;
    frmMoniData data(std::move(dataDrive));
    data.resize(data.minimumSize());
    data.show();
    data.Activate();
    PickOnStation0(data, 0, "Output frequency");
    PickOnStation0(data, 1, "Input terminal");
    data.PressStart();
    // The ticks wait for the names of the input lamps.
    ASSERT_TRUE(QTest::qWaitFor([&data] { return !data.Naming().Running(); }));
    data.TickNow();
    auto* panel = data.findChild<DataPanelView*>(QStringLiteral("picData0"));
    auto* lamps = data.findChild<DataPanelView*>(QStringLiteral("picData1"));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(lamps, nullptr);
    // Shrunk by two pixels on each side, so that dark edges around the value are not taken for its
    // text.
    const QRect value = TwipsRect(240, panel->PanelTop() + 360, 2300, 375).adjusted(2, 2, -2, -2);
    EXPECT_EQ(data.Board().Row(0).NowPanel, "12.50Hz ");
    EXPECT_LT(Ink(*panel, value), 64);
    EXPECT_TRUE(panel->toolTip().isEmpty());

    // Paused first, so that no tick can refresh the values while the clock moves on.
    data.Deactivate();
    // One millisecond past the three-second limit, on the test's own clock, so nothing really
    // waits.
    clock.now += 3001;
    data.ShowAges();
    EXPECT_TRUE(data.Board().Row(0).Waiting);
    EXPECT_TRUE(data.Board().Row(1).Waiting);
    EXPECT_GT(Ink(*panel, value), 64) << "faded";
    EXPECT_EQ(panel->toolTip(), WaitingTip());
    EXPECT_EQ(lamps->toolTip(), WaitingTip());

    data.Activate();
    // The clock has not moved since, so this read has age 0 and ends the waiting look.
    data.TickNow();
    EXPECT_FALSE(data.Board().Row(0).Waiting);
    EXPECT_LT(Ink(*panel, value), 64);
    EXPECT_TRUE(panel->toolTip().isEmpty());

    // Checked before the failure too, so that the word found later is known to come from it.
    EXPECT_FALSE(PaintedWords(*lamps).contains(QStringLiteral("TimeOut")));
    drive.failures[0] = kResultTimeout;
    data.TickNow();
    // Far beyond the limit, to show that a failed row does not turn to waiting however old it
    // gets.
    clock.now += 60000;
    data.ShowAges();
    EXPECT_EQ(data.Board().Row(1).InputColors[0], kLampUnknown);
    EXPECT_FALSE(data.Board().Row(1).Waiting);
    EXPECT_TRUE(PaintedWords(*lamps).contains(QStringLiteral("TimeOut")));
    // The data display stops before the meters read station 0: a tick of its own while
    // the meters wait for their unit would find the station silent again and make it
    // wait, so that the meters' first tick would show the time-out unasked.
    data.PressStart();
    ASSERT_FALSE(data.Timer().isActive());

    auto meterDrive = std::make_unique<ScriptedMonitorDrive>();
    meterDrive->monitors[{0, 1537}] = Reading(12.5f, "12.50", "Hz");
    frmMater meters(std::move(meterDrive));
    meters.resize(meters.minimumSize());
    meters.show();
    meters.Activate();
    PickOnStation0(meters, 0, "Output frequency");
    // The ticks wait for the item's unit.
    ASSERT_TRUE(QTest::qWaitFor([&meters] { return !meters.UnitReads().Running(); }));
    meters.PressStart();
    meters.TickNow();
    auto* now = meters.findChild<QLabel*>(QStringLiteral("sspnlNowData0"));
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->text(), "12.50Hz ");
    EXPECT_FALSE(ShownWaiting(*now));
    // Proves that the count does find the needle, which gives the 0 expected after fading its
    // meaning.
    EXPECT_GT(BlackPixels(meters.Dial(0)), 0) << "the needle";

    meters.Deactivate();
    clock.now += 3001;
    meters.ShowAges();
    EXPECT_TRUE(ShownWaiting(*now));
    EXPECT_EQ(meters.Dial(0).toolTip(), WaitingTip());
    EXPECT_EQ(BlackPixels(meters.Dial(0)), 0) << "the needle faded";

    meters.Activate();
    meters.TickNow();
    EXPECT_FALSE(ShownWaiting(*now));
    EXPECT_GT(BlackPixels(meters.Dial(0)), 0);
}

// Only Stop releases Hold; pressing Start leaves a Hold chosen beforehand in force, and a further
// press toggles it off.
TEST_F(MonitorWindowsTest, HoldSetBeforeStartStaysSet)
{
    for (const auto& w : Windows()) {
        w->Activate();
        w->PressHold();
        w->PressStart();
        EXPECT_TRUE(w->Held());
        EXPECT_EQ(w->HoldButton().text(), "On Hol&d");
        w->PressHold();
        EXPECT_FALSE(w->Held());
        EXPECT_EQ(w->HoldButton().text(), "Hol&d");
    }
}

// Calls the tick directly in each state where it must do nothing: not started, OFFLINE while
// running, and paused. The test itself runs no event loop, so the timer adds no ticks and the
// counts are exact.
TEST_F(MonitorWindowsTest, TicksOnlyWhileRunningAndOnline)
{
    for (const auto& w : Windows()) {
        w->Activate();
        w->TickNow();
        EXPECT_EQ(w->Ticks(), 0);
        w->PressStart();
        w->TickNow();
        EXPECT_EQ(w->Ticks(), 1);
        LinkSession().OnlineFlag = 0;
        w->TickNow();
        EXPECT_EQ(w->Ticks(), 1);
        // Back ONLINE before pausing, so that the pause alone is what holds back the last tick.
        LinkSession().OnlineFlag = -1;
        w->Deactivate();
        w->TickNow();
        EXPECT_EQ(w->Ticks(), 1);
    }
}

TEST_F(MonitorWindowsTest, NoConfiguredStationLeavesStartWithoutEffect)
{
    SystemData().StationTable = SystemHeader();
    // The list is derived from the station table and has to be rebuilt after the table changes,
    // before the windows are made.
    BuildConfiguredStationList();
    for (const auto& w : Windows()) {
        w->Activate();
        EXPECT_EQ(w->StationBox(0).text(), "--");
        EXPECT_FALSE(w->ItemList(0).isEnabled());
        // The line is ONLINE here, so the missing station is the only thing that keeps the window
        // from starting.
        w->PressStart();
        EXPECT_FALSE(w->Started());
    }
}

TEST_F(MonitorWindowsTest, OneStationDisablesTheStationBoxes)
{
    SystemData().StationTable.Station[5] = StationInfo();
    BuildConfiguredStationList();
    for (const auto& w : Windows()) {
        w->Activate();
        // With a single station there is nothing to choose, yet its items must still be
        // selectable.
        EXPECT_FALSE(w->StationBox(1).isEnabled());
        EXPECT_TRUE(w->ItemList(1).isEnabled());
    }
}

TEST_F(MonitorWindowsTest, FailedSavesAndLoadsAreReported)
{
    for (const auto& w : Windows()) {
        // The recorder is shared by both windows, so the count starts afresh for each.
        boxes.boxes.clear();
        EXPECT_FALSE(w->SaveFile(folder.Path("no/such/folder/x.dat")));
        EXPECT_FALSE(w->LoadFile(folder.Path("missing.dat")));
        // One box for the failed save and one for the failed load. The count is checked again at
        // the end to show that success adds none.
        ASSERT_EQ(boxes.boxes.size(), 2u) << w->objectName().toStdString();
        EXPECT_TRUE(w->SaveFile(folder.Path("x.dat")));
        EXPECT_TRUE(w->LoadFile(folder.Path("x.dat")));
        EXPECT_TRUE(w->windowTitle().endsWith(folder.Path("x.dat")));
        EXPECT_EQ(boxes.boxes.size(), 2u);
    }
}

TEST_F(MonitorWindowsTest, AShortNeedleTableIsReportedOnceWhenTheMetersOpen)
{
    // Replaces the fixture's table with a single line before the window is built.
    folder.Write("Hari.dat", "1,2,0,0,0,0\r\n");
    frmMater meters(std::make_unique<ScriptedMonitorDrive>());
    EXPECT_EQ(boxes.boxes.size(), 1u);
    meters.Activate();
    meters.PressStart();
    meters.TickNow();
    // Starting and ticking with the short table must not repeat the report.
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(MonitorWindowsTest, DialScaleHasYUpAndThePivotInTheMiddle)
{
    frmMater meters(std::make_unique<ScriptedMonitorDrive>());
    const MeterDial& dial = meters.Dial(0);
    const QTransform t = dial.DialToWidget();
    // Dividing by 2.0 keeps the half pixel of an odd size: a dial 75 pixels wide has its pivot at
    // 37.5.
    EXPECT_EQ(t.map(QPointF(0, 0)), QPointF(dial.width() / 2.0, dial.height() / 2.0));
    // The dial's own scale runs from -1000 to 1000 both ways, whatever the widget's size. Its top
    // left corner has the largest y, whereas a widget's y grows downwards.
    EXPECT_EQ(t.map(QPointF(-1000, 1000)), QPointF(0, 0));
    EXPECT_EQ(t.map(QPointF(1000, -1000)), QPointF(dial.width(), dial.height()));
}

// The meters active with row 0 on the output frequency; its index in the item list.
int ChooseOutputFrequency(frmMater& meters)
{
    meters.Activate();
    const int index = meters.ItemList(0).findText(QStringLiteral("Output frequency"));
    // Both -1 (not found) and 0 leave the row as it was. The index is returned either way, and the
    // callers' ASSERT_GT turns these two into failures.
    if (index > 0) {
        meters.ItemList(0).setCurrentIndex(index);
        emit meters.ItemList(0).activated(index);
    }
    return index;
}

TEST_F(MonitorWindowsTest, FullScaleBoxTakesOnlyNumbersAboveZero)
{
    frmMater meters(std::make_unique<ScriptedMonitorDrive>());
    const int index = ChooseOutputFrequency(meters);
    ASSERT_GT(index, 0);
    QLineEdit& box = meters.FullScaleBox(0);
    EXPECT_TRUE(box.isEnabled());
    EXPECT_EQ(box.text(), "400");
    box.setText(QStringLiteral("0"));
    // The number is judged when editing finishes, not on setText(). The refused 0 gives way to the
    // previous 400.
    emit box.editingFinished();
    EXPECT_EQ(box.text(), "400");
    box.setText(QStringLiteral("7.5"));
    emit box.editingFinished();
    EXPECT_EQ(box.text(), "7.5");
    // The accepted value must reach the board's table under the chosen item, not just the box. 7.5
    // is exact in binary, so comparing floats for equality is sound.
    EXPECT_EQ(meters.Board().FullScales().At(0, 0, index), 7.5f);
}

TEST_F(MonitorWindowsTest, FullScaleBoxTakesOnlyTheKeysOfANumber)
{
    frmMater meters(std::make_unique<ScriptedMonitorDrive>());
    const int index = ChooseOutputFrequency(meters);
    ASSERT_GT(index, 0);
    QLineEdit& box = meters.FullScaleBox(0);
    // Emptied first, since typed keys would otherwise join the 400 already there.
    box.clear();
    // Of these keys only 1, 2, the point and 5 get through. Signs and the exponent's e are dropped
    // although a number could be written with them.
    QTest::keyClicks(&box, QStringLiteral("1a2 -+$&\\e.5x"));
    EXPECT_EQ(box.text(), "12.5");
    // Editing keys must pass the filter too, and the unfinished "12." may stand while the user is
    // still typing.
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "12.");
}

}  // namespace
