// The scale dialog on the offscreen platform: what it opens with, the values typed and
// spun, OK's checks with message 0 and the option of the value out of range, Cancel.
#include "app/core/StringTable.h"
#include "app/link/widgets/SpinButton.h"
#include "app/monitor/oscillo/widgets/frmScale.h"
#include "app/monitor/testsupport/MonitorFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Gives each test its own state, which the dialog reads on opening and writes to on an accepted
// OK. Nothing here goes through the shared oscilloscope state, so there is nothing to put back
// afterwards.
class frmScaleTest : public MonitorFixture {
protected:
    void SetUp() override
    {
        MonitorFixture::SetUp();
        // CH2 output current of station 0 and CH4 bus voltage of station 5 can be drawn;
        // CH1 is empty, CH3 a terminal bit.
        state.Channels[1].ItemName = QStringLiteral("Output current");
        state.Channels[1].Station = 0;
        state.Channels[1].MonitorNo = 2;
        state.Channels[1].FullScale = 50.0f;
        state.Channels[2].ItemName = QStringLiteral("RL");
        state.Channels[2].Station = 5;
        state.Channels[2].InputBit = 1;
        state.Channels[3].ItemName = QStringLiteral("Bus voltage");
        state.Channels[3].Station = 5;
        state.Channels[3].MonitorNo = 7;
        state.Channels[3].FullScale = 400.0f;
        state.View.WaveTimeSpan = 1000;
    }

    // Types into the value box as a user does: focus, the keys, then the focus away.
    static void Type(frmScale& dialog, const QString& text)
    {
        dialog.ValueBox().clear();
        QTest::keyClicks(&dialog.ValueBox(), text);
        // Emitted by hand, as a dialog that is not shown has no focus to lose. Without it the text
        // would stand in the box with its entry never finished.
        emit dialog.ValueBox().editingFinished();
    }

    OsiroState state;
};

TEST_F(frmScaleTest, OpensWithTheFirstDrawableChannelChosen)
{
    frmScale dialog(state);
    EXPECT_EQ(dialog.windowTitle(), LoadText(2101));
    EXPECT_FALSE(dialog.ChannelOption(0).isEnabled());
    EXPECT_TRUE(dialog.ChannelOption(1).isEnabled());
    EXPECT_FALSE(dialog.ChannelOption(2).isEnabled());
    EXPECT_TRUE(dialog.ChannelOption(3).isEnabled());
    // CH1 is empty, so the choice falls on CH2, the first channel that can be drawn, and the box
    // opens with its full scale.
    EXPECT_TRUE(dialog.ChannelOption(1).isChecked());
    EXPECT_EQ(dialog.ValueBox().text(), QStringLiteral("50"));
    EXPECT_EQ(dialog.UnitLabel().text(), QStringLiteral("A"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblKyokuban3"))->text(), QStringLiteral("05"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblKoumoku3"))->text(), QStringLiteral("Bus voltage"));
    EXPECT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("lblKoumoku2"))->isEnabled());

    dialog.ChannelOption(3).setChecked(true);
    EXPECT_EQ(dialog.ValueBox().text(), QStringLiteral("400"));
    // The unit changes with the option. The dialog is given only the state and no drive, so no
    // station is asked for it.
    EXPECT_EQ(dialog.UnitLabel().text(), QStringLiteral("V"));
    dialog.SpanOption().setChecked(true);
    EXPECT_EQ(dialog.ValueBox().text(), QStringLiteral("1000"));
    EXPECT_EQ(dialog.UnitLabel().text(), LoadText(2102));
}

TEST_F(frmScaleTest, WithoutADrawableChannelTheSpanIsChosen)
{
    OsiroState empty;
    empty.View.WaveTimeSpan = 400;
    frmScale dialog(empty);
    for (int ch = 0; ch < kOsiroChannelCount; ++ch) {
        EXPECT_FALSE(dialog.ChannelOption(ch).isEnabled());
    }
    EXPECT_TRUE(dialog.SpanOption().isChecked());
    EXPECT_EQ(dialog.ValueBox().text(), QStringLiteral("400"));
    EXPECT_EQ(dialog.UnitLabel().text(), LoadText(2102));
}

TEST_F(frmScaleTest, OkTakesValuesInRangeAndRefusesOthers)
{
    struct Case {
        int target;  // channel, 4 the span
        const char* typed;
        bool accepted;
        float fullScale;
        int span;
    };
    // A full scale must lie above 0 and may reach 32767; beyond that it is refused, not cut. A
    // span too large is cut to 8191 instead, and a fraction is rounded with halves going to the
    // even number, so 1.5 and 2.5 both give 2. Only a span of 0 is refused. Refused cases list the
    // values the state began with.
    const Case cases[] = {
        {1, "32767", true, 32767.0f, 1000}, {1, "32767.5", false, 50.0f, 1000}, {1, "0", false, 50.0f, 1000},
        {4, "8191", true, 50.0f, 8191},     {4, "9000", true, 50.0f, 8191},     {4, "1.5", true, 50.0f, 2},
        {4, "2.5", true, 50.0f, 2},         {4, "0", false, 50.0f, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A copy for each case, so that a value accepted in one is not the starting value of the
        // next.
        OsiroState s = state;
        frmScale dialog(s);
        // Channel cases need no click, as the dialog opens with CH2, their only target, already
        // chosen.
        if (c.target == 4) {
            dialog.SpanOption().setChecked(true);
        }
        Type(dialog, QString::fromLatin1(c.typed));
        boxes.boxes.clear();
        dialog.PressOk();
        // A dialog not yet closed has the result 0, the same as Rejected, so a refused OK compares
        // as not accepted.
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted);
        EXPECT_EQ(s.Channels[1].FullScale, c.fullScale);
        EXPECT_EQ(s.View.WaveTimeSpan, c.span);
        if (!c.accepted) {
            ASSERT_EQ(boxes.boxes.size(), 1u);
            EXPECT_EQ(boxes.boxes[0].message, LoadText(1223));
            EXPECT_EQ(boxes.boxes[0].title, LoadText(1200));
            QRadioButton& refused = c.target == 4 ? dialog.SpanOption() : dialog.ChannelOption(c.target);
            EXPECT_TRUE(refused.isChecked());
        } else {
            EXPECT_TRUE(boxes.boxes.empty());
        }
    }
}

TEST_F(frmScaleTest, TheOptionOfTheValueOutOfRangeIsChosenWithItsValue)
{
    frmScale dialog(state);
    Type(dialog, QStringLiteral("0"));
    // Leaves the 0 typed for CH2 behind while CH4 is shown, so OK has to check values that are not
    // in the box at that moment.
    dialog.ChannelOption(3).setChecked(true);
    Type(dialog, QStringLiteral("100"));
    dialog.PressOk();
    // OK goes back to the option at fault and shows its value and unit, ready to be corrected.
    EXPECT_TRUE(dialog.ChannelOption(1).isChecked());
    EXPECT_EQ(dialog.ValueBox().text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.UnitLabel().text(), QStringLiteral("A"));
    Type(dialog, QStringLiteral("75"));
    dialog.PressOk();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(state.Channels[1].FullScale, 75.0f);
    // The 100 typed for CH4 before the refusal was kept and is written together with the corrected
    // 75.
    EXPECT_EQ(state.Channels[3].FullScale, 100.0f);
}

TEST_F(frmScaleTest, ADisabledChannelOutOfRangeDoesNotBlockOk)
{
    // CH1 is empty and CH3 a terminal bit, so their options are disabled. The user could not
    // correct these values, which is why OK passes over them and leaves them as they are.
    state.Channels[0].FullScale = 0.0f;
    state.Channels[2].FullScale = 99999.0f;
    frmScale dialog(state);
    dialog.PressOk();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(state.Channels[0].FullScale, 0.0f);
    EXPECT_EQ(state.Channels[2].FullScale, 99999.0f);
}

TEST_F(frmScaleTest, CancelWritesNothing)
{
    const OsiroState before = state;
    frmScale dialog(state);
    Type(dialog, QStringLiteral("123"));
    // A channel and the span are both changed before Cancel, so either one being written early
    // would show.
    dialog.SpanOption().setChecked(true);
    Type(dialog, QStringLiteral("77"));
    dialog.CancelButton().click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    for (int ch = 0; ch < kOsiroChannelCount; ++ch) {
        EXPECT_EQ(state.Channels[ch].FullScale, before.Channels[ch].FullScale);
    }
    EXPECT_EQ(state.View.WaveTimeSpan, 1000);
}

TEST_F(frmScaleTest, TheSpinArrowsKeepTheirLimits)
{
    struct Case {
        int target;
        const char* start;
        bool up;
        const char* shown;
    };
    // An arrow moves by 1 and stays put where the step would leave the range: 1 down would give 0
    // and remains 1, while 1.5 down may become 0.5. The span keeps to 1 and 8191. An empty box
    // counts as 0, so up gives 1.
    const Case cases[] = {
        {1, "1", false, "1"},         {1, "1.5", false, "0.5"}, {1, "32767", true, "32767"},
        {4, "8191", true, "8191"},    {4, "1", false, "1"},     {4, "2", false, "1"},
        {1, "", true, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + (c.up ? " up" : " down"));
        frmScale dialog(state);
        if (c.target == 4) {
            dialog.SpanOption().setChecked(true);
        }
        dialog.ValueBox().setText(QString::fromLatin1(c.start));
        (c.up ? dialog.Spin().Up() : dialog.Spin().Down())->click();
        EXPECT_EQ(dialog.ValueBox().text(), QString::fromLatin1(c.shown));
    }
}

TEST_F(frmScaleTest, TheValueBoxTakesANumberAndEnterMovesToOk)
{
    frmScale dialog(state);
    dialog.show();
    dialog.activateWindow();
    // The window has to be active, or hasFocus() at the end would be false whatever Enter did.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.ValueBox().setFocus();
    dialog.ValueBox().clear();
    // The letter and the signs are dropped as they are typed; the digits and the point remain.
    QTest::keyClicks(&dialog.ValueBox(), QStringLiteral("1a2-3.5+"));
    EXPECT_EQ(dialog.ValueBox().text(), QStringLiteral("123.5"));
    QTest::keyClicks(&dialog.ValueBox(), QStringLiteral("999"));
    // 123.5 takes five characters, so only two of the three nines fit into the limit of seven.
    EXPECT_EQ(dialog.ValueBox().text().size(), 7);
    QTest::keyClick(&dialog.ValueBox(), Qt::Key_Return);
    // Enter only moves the focus on; it must not press OK and close the dialog.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.OkButton().hasFocus());
}

}  // namespace
