// The measurement-conditions dialog on the offscreen platform: its controls follow
// the edit, OK writes the shared state and Cancel leaves it.
#include "app/link/widgets/SpinButton.h"
#include "app/monitor/oscillo/settings/frmOsiroSettei.h"
#include "app/monitor/testsupport/MonitorFixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Each test hands this state to a local dialog, so the state outlives the dialog and can be
// compared with what was in it before the dialog opened.
class frmOsiroSetteiTest : public MonitorFixture {
protected:
    // The base set-up comes first because Configure works on what the fixture has prepared. A
    // sampling time of 500 gives the dialog a recognisable value to show and the tests a value
    // that must survive a refused OK or a Cancel.
    void SetUp() override
    {
        MonitorFixture::SetUp();
        Configure(1, "VQ-P340", 1.5f);
        state.Setting.SamplingTime = 500;
        state.Setting.TrigerStation = 1;
    }

    // setCurrentIndex alone does not emit activated, which Qt keeps for choices made by a user, so
    // the helper emits it to stand in for one. The ASSERT leaves only this helper when the text is
    // not in the list; the calling test runs on with the old selection.
    static void Choose(QComboBox& list, const QString& text)
    {
        const int index = list.findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        list.setCurrentIndex(index);
        emit list.activated(index);
    }

    // The entry is taken over when the box loses the focus, so the box must have the focus first.
    // That needs an active window, which is why the tests wait for activation before they type.
    static void TypeStation(QLineEdit& box, const char* text)
    {
        box.setFocus();
        box.setText(QString::fromLatin1(text));
        box.clearFocus();
    }

    OsiroState state;
};

TEST_F(frmOsiroSetteiTest, OkWritesTheState)
{
    // The key is the station and the monitor code, 1536 plus the monitor number: item 1 on station
    // 5 is read as code 1537. The unit in this answer is r/min, and the test expects CH1 to end
    // with a full scale of 1800.
    drive.monitors[{5, 1536 + 1}] = Reading(60.0f, "60.00", "r/min");
    frmOsiroSettei dialog(state, drive);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Measurement Conditions"));
    EXPECT_EQ(dialog.StationBox(0).text(), QStringLiteral("00"));
    EXPECT_EQ(dialog.SampleBox().text(), QStringLiteral("500"));
    EXPECT_TRUE(dialog.TimingOption(OsiroTiming::During).isChecked());
    EXPECT_TRUE(dialog.KindOption(kTriggerOutside).isChecked());
    EXPECT_FALSE(dialog.findChild<QGroupBox*>(QStringLiteral("fraTrigerTanshi"))->isEnabled());

    TypeStation(dialog.StationBox(0), "5");
    EXPECT_EQ(dialog.StationBox(0).text(), QStringLiteral("05"));
    Choose(dialog.ItemList(0), QStringLiteral("Output frequency"));
    dialog.Spin(1).Up()->click();
    EXPECT_EQ(dialog.StationBox(1).text(), QStringLiteral("01"));
    Choose(dialog.ItemList(1), QStringLiteral("ABC"));
    dialog.KindOption(kTriggerInside).click();
    EXPECT_TRUE(dialog.findChild<QGroupBox*>(QStringLiteral("fraTrigerTanshi"))->isEnabled());
    Choose(dialog.ItemList(kOsiroTriggerRow), QStringLiteral("STR"));
    dialog.DownOption().click();
    dialog.TimingOption(OsiroTiming::Before).click();
    dialog.SampleBox().setText(QStringLiteral("250"));
    // setText emits textChanged but not textEdited, so the signal of a typing user is sent by
    // hand.
    emit dialog.SampleBox().textEdited(dialog.SampleBox().text());

    // The minimum depends on the edit: it is 300 here, with CH1, CH2 and an inside trigger chosen.
    ASSERT_EQ(dialog.Edit().MinSamplingTime(), 300);
    // Three reads: 250 ms is too short.
    dialog.OkButton().click();
    // A refused OK shows one message, keeps the dialog open and writes nothing at all, neither the
    // time nor the channels that were already valid.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(state.Setting.SamplingTime, 500);
    EXPECT_EQ(state.Channels[0].ItemName, QString());

    // The spin button steps from the typed 250, not from the 500 held in the state.
    dialog.SampleSpin().Up()->click();
    EXPECT_EQ(dialog.SampleBox().text(), QStringLiteral("251"));
    dialog.SampleBox().setText(QStringLiteral("300"));
    emit dialog.SampleBox().textEdited(dialog.SampleBox().text());
    dialog.OkButton().click();
    // The unit of CH1 is read a request a turn.
    ASSERT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.Reading(); }));
    // The click on OK returns before the dialog is done. The result and the state are looked at
    // only after the reads have ended.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());

    EXPECT_EQ(state.Setting.SamplingTime, 300);
    EXPECT_EQ(state.Channels[0].ItemName, QStringLiteral("Output frequency"));
    EXPECT_EQ(state.Channels[0].Station, 5);
    EXPECT_EQ(state.Channels[0].MonitorNo, 1);
    EXPECT_EQ(state.Channels[0].FullScale, 1800.0f);
    EXPECT_EQ(state.Channels[1].ItemName, QStringLiteral("ABC"));
    EXPECT_EQ(state.Channels[1].Station, 1);
    // For terminals the list choice ends up as a bit number: ABC is output bit 3, and STR below is
    // input bit 1.
    EXPECT_EQ(state.Channels[1].OutputBit, 3);
    EXPECT_TRUE(state.Channels[2].IsEmpty());
    EXPECT_EQ(state.Setting.TrigerKind, kTriggerInside);
    EXPECT_EQ(state.Setting.TrigerStation, 1);
    EXPECT_EQ(state.Setting.TrigerItem, QStringLiteral("STR"));
    EXPECT_EQ(state.Setting.TrigerInputBit, 1);
    // These flags use -1 for true and 0 for false, so the falling edge gives 0 here and the timing
    // Before gives -1 with the other two at 0.
    EXPECT_EQ(state.Setting.TrigerRise, 0);
    EXPECT_EQ(state.Setting.TrigerBefore, -1);
    EXPECT_EQ(state.Setting.TrigerDuring, 0);
    EXPECT_EQ(state.Setting.TrigerAfter, 0);
}

// Both ways out, the button and the Escape key, run against the same state. The second pass would
// also notice anything the first one had left behind.
TEST_F(frmOsiroSetteiTest, CancelLeavesTheState)
{
    state.Channels[2].Station = 5;
    state.Channels[2].ItemName = QStringLiteral("Output current");
    state.Channels[2].MonitorNo = 2;
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way);
        const OsiroState before = state;
        frmOsiroSettei dialog(state, drive);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_EQ(dialog.StationBox(2).text(), QStringLiteral("05"));
        EXPECT_EQ(dialog.ItemList(2).currentText(), QStringLiteral("Output current"));
        Choose(dialog.ItemList(2), QStringLiteral("STF"));
        dialog.KindOption(kTriggerAlarm).click();
        // An alarm trigger needs no station or terminal condition, so that group is disabled while
        // the timing stays open to choice.
        EXPECT_FALSE(dialog.findChild<QGroupBox*>(QStringLiteral("fraJyouken"))->isEnabled());
        EXPECT_TRUE(dialog.findChild<QGroupBox*>(QStringLiteral("fraTaimming"))->isEnabled());
        if (way == 0) {
            dialog.CancelButton().click();
        } else {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(state.Channels[2].ItemName, before.Channels[2].ItemName);
        EXPECT_EQ(state.Channels[2].MonitorNo, 2);
        EXPECT_EQ(state.Setting.TrigerKind, before.Setting.TrigerKind);
        EXPECT_EQ(state.Setting.SamplingTime, before.Setting.SamplingTime);
    }
    // Over both passes, opening, editing and leaving the dialog sent the drive no request.
    EXPECT_TRUE(drive.log.empty());
}

TEST_F(frmOsiroSetteiTest, StationWithoutTerminalsDisablesInsideTrigger)
{
    Configure(8, "VQ-L320", 0.75f);
    state.Setting.TrigerKind = kTriggerInside;
    frmOsiroSettei dialog(state, drive);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // With station 1 from SetUp the inside trigger is accepted, so the change checked below comes
    // from typing station 8.
    ASSERT_TRUE(dialog.KindOption(kTriggerInside).isChecked());
    TypeStation(dialog.StationBox(kOsiroTriggerRow), "8");
    // A station that offers no terminals empties the item list, and the selection falls back to
    // the outside trigger rather than resting on a disabled option.
    EXPECT_TRUE(dialog.KindOption(kTriggerOutside).isChecked());
    EXPECT_FALSE(dialog.KindOption(kTriggerInside).isEnabled());
    EXPECT_EQ(dialog.ItemList(kOsiroTriggerRow).count(), 0);
}

}  // namespace
