// The trace panel: the screen count and the screens' layout, the time division and the
// view reset by new data, the scroll bars, the cursor readouts and what every screen
// receives.
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/trace/widgets/TracePanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Samples at 0, 10, ..., 9990 ms, then a slot whose time -1 ends the trace.
TraceTable TenSeconds()
{
    // Row 0 is a header, so sample s sits in row s at (s - 1) x 10 ms. The header, 1000 samples
    // and the end slot make 1002 rows.
    TraceTable rows(1002, TraceValueRow{});
    rows[0] = {10, 1, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999};
    for (std::size_t s = 1; s <= 1000; ++s) {
        rows[s][0] = static_cast<float>((s - 1) * 10);
        rows[s][1] = 0.5f;
    }
    rows[1001][0] = -1.0f;
    return rows;
}

// Each test gets a fresh fixture and so a fresh panel, while Settings() is shared by all tests;
// every test or fixture here therefore sets the language its expected texts need.
class TracePanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Settings().LanguageBase = kLanguageEnglish;
        // The layout tests calculate with this height of 800 and width of 1200, so a change here
        // changes their numbers.
        panel.resize(1200, 800);
        // isVisible() is true only for a child whose window is shown, so the checks on visible
        // screens depend on this call.
        panel.show();
    }
    TracePanel panel;
};

TEST_F(TracePanelTest, StartsWithOneScreenAtTwentyMillisecondsPerDivision)
{
    EXPECT_EQ(panel.Split(), 1);
    EXPECT_EQ(panel.SplitList().currentText(), QStringLiteral("1 screen"));
    EXPECT_EQ(panel.DivisionList().currentText(), QStringLiteral(" 20ms"));
    EXPECT_EQ(panel.TimeDiv(), 20);
    EXPECT_TRUE(panel.Screen(0).isVisible());
    EXPECT_FALSE(panel.Screen(1).isVisible());
    // The span: (ruler 934 px - 80 px) / 50 px x 20 ms; cursors at a quarter and three
    // quarters, the bars counting milliseconds.
    const int ruler = panel.Ruler().width();
    // At 15 twips a pixel, a 934 px ruler gives (14010 - 1200) / 750 = 17.08 divisions, which is
    // 341.6 ms and rounds to 342. nearbyint takes halves to the even number by default, so the
    // cursors stand at 86 (from 85.5) and 256 (from 256.5); rounding halves up would give 257 for
    // the second.
    const int span = static_cast<int>(std::nearbyint((ruler * 15.0 - 1200.0) / 750.0 * 20.0));
    EXPECT_EQ(panel.CursorBar(0).maximum(), span);
    EXPECT_EQ(panel.CursorA(), static_cast<int>(std::nearbyint(span * 0.25)));
    EXPECT_EQ(panel.CursorB(), static_cast<int>(std::nearbyint(span * 0.75)));
    // All four screens exist from the start and carry the same properties, even the three that are
    // hidden.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(panel.Screen(i).No(), i + 1);
        EXPECT_EQ(panel.Screen(i).Properties().AxisDiv, 750.0f);
        EXPECT_EQ(panel.Screen(i).Properties().ColorA, 255);
        EXPECT_EQ(panel.Screen(i).Properties().ColorB, 16711680);
    }
}

TEST_F(TracePanelTest, SplitStacksTheScreensAndIgnoresOtherCounts)
{
    panel.SetSplit(3);
    // A split set in code also moves the list, whose index is the count less one; further down the
    // list sets the split in turn.
    EXPECT_EQ(panel.SplitList().currentIndex(), 2);
    // The top strip and the side boxes have the design's sizes at the least, more where
    // the font's texts need it.
    const int top = panel.Ruler().height();
    const int side = panel.Ruler().x();
    EXPECT_GE(top, 33);
    EXPECT_GE(side, 133);
    // The division drops the remainder: with a top strip of 33 px, 752 / 3 gives 250 px a screen,
    // starting at 33, 283 and 533, with 2 px left over.
    const int each = (800 - 15 - top) / 3;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(panel.Screen(i).isVisible()) << i;
        EXPECT_EQ(panel.Screen(i).geometry(), QRect(0, top + i * each, side + panel.Ruler().width(), each)) << i;
        EXPECT_EQ(panel.Screen(i).PlotArea().x(), side) << "the plots share the ruler's time axis";
    }
    EXPECT_FALSE(panel.Screen(3).isVisible());
    // The starting split here is 3, so a count that was clamped to 1 or 4 instead of ignored would
    // show up.
    for (const int ignored : {0, 5, -1}) {
        panel.SetSplit(ignored);
        EXPECT_EQ(panel.Split(), 3) << ignored;
    }
    panel.SplitList().setCurrentIndex(3);
    EXPECT_EQ(panel.Split(), 4);
    EXPECT_TRUE(panel.Screen(3).isVisible());
    panel.resize(1200, 600);
    EXPECT_EQ(panel.Screen(3).height(), (600 - 15 - top) / 4) << "a resize lays the screens out again";
}

TEST_F(TracePanelTest, NewDataResetsTheViewAndSizesTheTimeBar)
{
    panel.TimeBar().setValue(panel.TimeBar().minimum());
    panel.SetTraceData(TenSeconds());
    // The length is the time of the last real sample; the slot with time -1 is not counted.
    EXPECT_EQ(panel.TraceLength(), 9990);
    EXPECT_EQ(panel.TimeBar().minimum(), -32768);
    // The bar's values begin at -32768, so a position means something only as its distance from
    // the minimum. A unit is 2 ms, hence 9990 / 2 = 4995 units.
    EXPECT_EQ(panel.TimeBar().maximum(), -32768 + 4995);
    panel.TimeBar().setValue(-32768 + 100);  // 100 units of 2 ms
    EXPECT_EQ(panel.TimeStart(), 200);
    EXPECT_EQ(panel.Screen(0).Properties().TimeStart, 200);
    const int a = panel.CursorA();
    // 50 units further on are 100 ms, and the cursor's time grows by the same amount because its
    // bar holds a place in the view, not a time in the trace.
    panel.TimeBar().setValue(-32768 + 150);
    EXPECT_EQ(panel.CursorA(), a + 100) << "the cursors keep their place on screen";
    panel.SetTraceData(TenSeconds());
    EXPECT_EQ(panel.TimeStart(), 0);
    // Screen 2 is hidden at a split of one and still holds the table; the 1002 rows include the
    // header and the end slot.
    EXPECT_EQ(panel.Screen(2).TraceData()->size(), 1002u) << "every screen gets the data";
    panel.SetTraceData(std::nullopt);
    EXPECT_EQ(panel.TraceLength(), 9990) << "no array: the view stays";
}

TEST_F(TracePanelTest, CursorBarsMoveTheCursorsAndTheReadoutsFollow)
{
    panel.CursorBar(0).setValue(125);
    panel.CursorBar(1).setValue(300);
    EXPECT_EQ(panel.CursorA(), 125);
    EXPECT_EQ(panel.Screen(1).Properties().CursorB, 300);
    EXPECT_EQ(panel.CursorText(0).text(), QStringLiteral("125ms"));
    EXPECT_EQ(panel.CursorText(1).text(), QStringLiteral("300ms"));
    // The third readout is the distance from cursor A to cursor B, 300 - 125.
    EXPECT_EQ(panel.CursorText(2).text(), QStringLiteral("175ms"));
    // findData looks the entry up by its milliseconds, so the test does not depend on the list's
    // order or wording.
    panel.DivisionList().setCurrentIndex(panel.DivisionList().findData(1000));
    EXPECT_EQ(panel.TimeDiv(), 1000);
    EXPECT_EQ(panel.Screen(3).Properties().TimeDiv, 1000);
    EXPECT_TRUE(panel.CursorText(0).text().endsWith(QStringLiteral("s")));
    // With a 934 px ruler the span is 17.08 x 1000 = 17080 ms. At 50 px a division a pixel is 20
    // ms, so the bar ends at 854 and no longer counts milliseconds.
    const int span = static_cast<int>(std::nearbyint((panel.Ruler().width() * 15.0 - 1200.0) / 750.0 * 1000.0));
    EXPECT_EQ(panel.CursorBar(0).maximum(), static_cast<int>(std::nearbyint(span / 20.0))) << "a unit per 20 ms pixel";
}

TEST_F(TracePanelTest, AfterAScrollStepEveryScreenShowsTheValuesAtTheCursorsOfTheOneSharedTrace)
{
    panel.SetSplit(4);
    TraceTable values = TenSeconds();
    for (std::size_t s = 1; s <= 1000; ++s) {
        // The values differ from the 0.5 in the trace data, so a readout shows both which table it
        // came from and which row was read.
        values[s][1] = static_cast<float>(s);  // the sample's number
    }
    panel.SetTraceValue(values);
    panel.SetTraceData(TenSeconds());
    for (int i = 0; i < 4; ++i) {
        // The shown channels and the readout choice belong to each screen, so they are set on all
        // four.
        panel.Screen(i).ChannelButton(1).click();
        panel.Screen(i).ReadoutSelector().setCurrentIndex(1);
    }
    panel.CursorBar(0).setValue(125);
    panel.CursorBar(1).setValue(300);
    // The bars stay at 125 and 300; the scroll adds 200 ms to both, giving the cursors at 325 and
    // 500.
    panel.TimeBar().setValue(panel.TimeBar().minimum() + 100);  // 200 ms on
    ASSERT_EQ(panel.TimeStart(), 200);
    ASSERT_EQ(panel.CursorA(), 325);
    ASSERT_EQ(panel.CursorB(), 500);
    for (int i = 0; i < 4; ++i) {
        const TraceGraph& screen = panel.Screen(i);
        EXPECT_EQ(screen.Properties().TimeStart, 200) << i;
        EXPECT_EQ(screen.Properties().CursorA, 325) << i;
        EXPECT_EQ(screen.Properties().CursorB, 500) << i;
        // 325 ms lies halfway between sample 33 at 320 ms and sample 34 at 330 ms, and the earlier
        // one is read. 500 ms falls exactly on sample 51.
        EXPECT_EQ(screen.Readout(0).text(), QStringLiteral("33")) << i << ": the 320 ms sample";
        EXPECT_EQ(screen.Readout(1).text(), QStringLiteral("51")) << i << ": the 500 ms sample";
        EXPECT_FALSE(screen.Readout(0).isHidden()) << i;
        // The pointers are compared, not the contents, so a screen with an equal copy of its own
        // would fail.
        EXPECT_EQ(screen.TraceData().get(), panel.TraceData().get()) << i << ": one table for every screen";
        EXPECT_EQ(screen.TraceValue().get(), panel.Screen(0).TraceValue().get()) << i;
    }
}

TEST_F(TracePanelTest, AClickOnACursorReadoutFocusesItsBarAndShowsItSelected)
{
    panel.activateWindow();
    // A widget reports focus only while its window is active, so the focus checks below need this
    // wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    QTest::mouseClick(&panel.CursorText(1), Qt::LeftButton);
    EXPECT_TRUE(panel.CursorBar(1).hasFocus());
    EXPECT_TRUE(panel.CursorText(1).hasSelectedText());
    panel.CursorBar(0).setFocus();
    EXPECT_FALSE(panel.CursorText(1).hasSelectedText());
}

// The first `count` samples of TenSeconds: a trace ending at (count - 1) x 10 ms.
TraceTable FirstSamples(std::size_t count)
{
    TraceTable rows = TenSeconds();
    // The resize cuts off the old end slot, and the last row left is a real sample until the next
    // line makes it the end. For 100 samples, row 101 held 1000 ms and the trace now ends at 990
    // ms.
    rows.resize(count + 2);
    rows[count + 1][0] = -1.0f;
    return rows;
}

TEST_F(TracePanelTest, AfterAltAAndAltBTheKeysMoveTheCursorsAsTheirArrowButtonsDo)
{
    panel.SetTraceData(TenSeconds());
    QApplication::setActiveWindow(&panel);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    const struct {
        Qt::Key key;
        QAbstractSlider::SliderAction button;  // the bar's arrow or page area that moves it alike
    } keys[] = {
        {Qt::Key_Right, QAbstractSlider::SliderSingleStepAdd}, {Qt::Key_Left, QAbstractSlider::SliderSingleStepSub},
        {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},  {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},
        {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd}, {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},
        {Qt::Key_End, QAbstractSlider::SliderToMaximum},       {Qt::Key_Home, QAbstractSlider::SliderToMinimum},
    };
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(&panel, i == 0 ? Qt::Key_A : Qt::Key_B, Qt::AltModifier);
        ASSERT_TRUE(panel.CursorBar(i).hasFocus());
        const auto cursor = [&] { return i == 0 ? panel.CursorA() : panel.CursorB(); };
        for (const auto& k : keys) {
            // Both ways start from the same value, away from the minimum, so that a step either
            // way can show and the two results can be compared.
            panel.CursorBar(i).setValue(100);
            panel.CursorBar(i).triggerAction(k.button);
            const std::int32_t byButton = cursor();
            panel.CursorBar(i).setValue(100);
            // The key goes to whichever widget has the focus, so this also checks that the bar has
            // kept it since Alt+A or Alt+B.
            QTest::keyClick(QApplication::focusWidget(), k.key);
            EXPECT_EQ(cursor(), byButton) << "cursor " << i << " key " << k.key;
            EXPECT_EQ(panel.CursorText(i).text(), QStringLiteral("%1ms").arg(byButton));
        }
        panel.CursorBar(i).setValue(100);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        // The comparison above would also pass if key and button both did nothing; this fixes the
        // direction and the size of a step.
        EXPECT_EQ(cursor(), 101) << "Right: a millisecond later";
    }
    const int start = panel.TimeBar().value();
    QTest::keyClick(&panel.TimeBar(), Qt::Key_Right);
    EXPECT_EQ(panel.TimeBar().value(), start + 1);
    EXPECT_EQ(panel.TimeStart(), 2) << "the time bar too: Right scrolls to later times";
}

TEST_F(TracePanelTest, NoCursorLeavesTheTraceByKeyBarScrollOrDivision)
{
    panel.SetTraceData(FirstSamples(100));  // shorter than a view at 200 ms a division
    // Called after each move: both cursors must lie within the trace's 0 to 990 ms and not left of
    // the view's start, and the bars must still begin at 0.
    const auto inside = [&](const char* step) {
        for (const std::int32_t cursor : {panel.CursorA(), panel.CursorB()}) {
            EXPECT_GE(cursor, 0) << step;
            EXPECT_LE(cursor, 990) << step;
            EXPECT_GE(cursor, panel.TimeStart()) << step;
        }
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(panel.CursorBar(i).minimum(), 0) << step;
        }
    };
    panel.DivisionList().setCurrentIndex(panel.DivisionList().findData(200));
    inside("200 ms a division");
    for (int i = 0; i < 2; ++i) {
        panel.CursorBar(i).setFocus();
        QTest::keyClick(&panel.CursorBar(i), Qt::Key_End);
        inside("End");
        // The bar already stands at its end, so a page more must not carry the cursor past the
        // trace.
        QTest::keyClick(&panel.CursorBar(i), Qt::Key_PageDown);
        inside("Page Down");
        panel.CursorBar(i).setValue(panel.CursorBar(i).maximum());
        inside("the bar's end");
    }
    // At 200 ms a division a pixel is 4 ms; 990 / 4 leaves 247 whole pixels, and 247 x 4 = 988.
    EXPECT_EQ(panel.CursorB(), 988) << "the last whole pixel of 4 ms before 990 ms";
    panel.TimeBar().setValue(panel.TimeBar().maximum());
    inside("scrolled to the end");
    // Scrolled this far, cursor B is pushed along by the left edge and ends up on the view's
    // start.
    EXPECT_EQ(panel.CursorText(1).text(), QStringLiteral("%1ms").arg(panel.TimeStart()));
    panel.SetTraceData(FirstSamples(20));
    // The new trace ends at 190 ms. A quarter and three quarters of it, 47.5 and 142.5 ms, go to
    // the nearest 4 ms pixels, 12 and 36, which are 48 and 144 ms.
    EXPECT_EQ(panel.CursorA(), 48) << "cursors past the new trace's end placed anew on it";
    EXPECT_EQ(panel.CursorB(), 144);
}

// The fixture shows its panel wide, so this test builds its own to have the first show happen at a
// narrow width.
TEST(TracePanelFirstShowTest, ARulerNarrowAtItsFirstShowLeavesNoCursorBeforeTheTrace)
{
    Settings().LanguageBase = kLanguageEnglish;
    TracePanel panel;
    panel.resize(300, 400);
    panel.show();
    // Below 80 px the span formula turns negative: a ruler of 34 px would give (510 - 1200) / 750
    // x 20 = -18.4 ms. The rest checks that nothing of this remains once the panel is wide.
    ASSERT_LT(panel.Ruler().width() * 15, 1200) << "a ruler narrower than its margins";
    panel.resize(1200, 800);
    panel.SetTraceData(TenSeconds());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(panel.CursorBar(i).minimum(), 0) << i;
        QTest::keyClick(&panel.CursorBar(i), Qt::Key_Home);
        EXPECT_EQ(i == 0 ? panel.CursorA() : panel.CursorB(), 0) << i;
        EXPECT_EQ(panel.CursorText(i).text(), QStringLiteral("0ms")) << i;
    }
}

TEST_F(TracePanelTest, TheTriggerAndTheUnitsReachEveryScreen)
{
    panel.SetTrigger(40);
    panel.SetTraceUnit(TraceUnits{{QString(), QStringLiteral("A")}});
    panel.SetMachineCode(37);
    // Only one screen is visible here, so the loop also covers the hidden ones.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(panel.Screen(i).Properties().Trigger, 40);
        EXPECT_EQ(panel.Screen(i).Properties().MachineCode, 37);
        EXPECT_EQ((*panel.Screen(i).TraceUnit())[1], QStringLiteral("A"));
    }
    EXPECT_EQ(panel.Trigger(), 40);
}

}  // namespace

TEST(TracePanelPropertiesTest, StoredPropertiesComeBackAndAStoredZeroSplitReadsAsOne)
{
    Settings().LanguageBase = kLanguageEnglish;
    TracePanel panel;
    EXPECT_TRUE(SaveTracePanelProperties(panel.Properties()).empty()) << "a new panel stores nothing";
    panel.SetSplit(3);
    panel.SetTrigger(40);
    panel.SetMachineCode(37);
    panel.SetTraceMode(2);
    const PropertyBag bag = SaveTracePanelProperties(panel.Properties());
    // Only properties that differ from a new panel's are stored, one entry for each of the four
    // set above.
    EXPECT_EQ(bag.size(), 4u);
    TracePanel other;
    other.LoadProperties(LoadTracePanelProperties(bag));
    EXPECT_EQ(other.Properties(), panel.Properties());
    // Loading fills the panel's own properties only; a screen keeps its -1 until a setter such as
    // SetTrigger passes the value on.
    EXPECT_EQ(other.Screen(0).Properties().Trigger, -1) << "loading passes nothing on";
    // The panel stands at 3 from the load before, so a stored 0 is turned into 1 and not ignored,
    // unlike SetSplit(0), which keeps the old count.
    other.LoadProperties(LoadTracePanelProperties({{QStringLiteral("split"), 0}}));
    EXPECT_EQ(other.Split(), 1);
}
