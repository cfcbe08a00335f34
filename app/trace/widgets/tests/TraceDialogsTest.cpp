// The trace settings dialog and the display references dialog on the offscreen
// platform: what the fill selects and stores (unused channels keep 9999), the number
// boxes pulled to their ranges, typed list text falling back to the setting, the
// controls of parameters the model lacks, a station change, Cancel and View Parameter;
// the references shown, clamped, stepped, stored by OK and kept by Cancel.
#include "app/core/StringTable.h"
#include "app/link/widgets/SpinButton.h"
#include "app/trace/widgets/frmTraceScale.h"
#include "app/trace/widgets/frmTraceSet1.h"
#include "app/trace/testsupport/TraceSetupFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

using TraceSettingsDialogTest = TraceSetupFixture;

// Types the text into the box and leaves it with Enter.
void Enter(QLineEdit& box, const QString& text)
{
    // setText alone does not finish an edit; the Return key makes the line edit emit
    // editingFinished.
    box.setFocus();
    box.setText(text);
    QTest::keyClick(&box, Qt::Key_Return);
}

TEST_F(TraceSettingsDialogTest, OpeningLeavesEveryUnusedChannelAt9999)
{
    Configure();
    SetWork(520, 1.0f);  // channel 1 traces item 1, the others nothing
    frmTraceSet1 dialog(TraceSetupHooks{});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Trace Function Settings 1"));
    // -1 marks the settings as open; Cancel sets it back to 0.
    EXPECT_EQ(TraceState().TraceSettingsOpen, -1);
    EXPECT_FLOAT_EQ(Work(520), 1.0f);
    EXPECT_EQ(dialog.ChannelList(1).currentData().toInt(), 1);
    for (int ch = 2; ch <= 10; ++ch) {
        // Channel n is kept in parameter 519 + n, so channels 2 to 10 are 521 to 529.
        EXPECT_FLOAT_EQ(Work(519 + ch), 9999.0f) << ch;
        QComboBox& list = dialog.ChannelList(ch);
        EXPECT_EQ(list.currentData().toInt(), 9999) << ch;
        EXPECT_EQ(list.currentText(), list.itemText(0)) << ch;
        EXPECT_EQ(list.findData(0), -1) << "the no-source entry carries 9999";
        EXPECT_TRUE(list.isEnabled());
    }
    // 532 and 533 hold the two triggers, which also use 9999 for no selection.
    EXPECT_FLOAT_EQ(Work(532), 9999.0f);
    EXPECT_FLOAT_EQ(Work(533), 9999.0f);
    EXPECT_EQ(dialog.TriggerList(0).currentData().toInt(), 9999);
    EXPECT_EQ(dialog.IntervalBox().text(), QStringLiteral("1"));
    EXPECT_EQ(dialog.ModeBox().text(), QStringLiteral("1"));
    EXPECT_EQ(dialog.LevelBox(0).text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.LevelBox(1).text(), QStringLiteral("80"));
    EXPECT_TRUE(dialog.Condition(0).isChecked());
}

TEST_F(TraceSettingsDialogTest, SelectionsStoreTheEntrysItemNumber)
{
    Configure();
    frmTraceSet1 dialog(TraceSetupHooks{});
    QComboBox& list = dialog.ChannelList(3);
    // The entry is found by its item number, since its position in the list is not what gets
    // stored: item 2 goes to parameter 522 as 2.
    list.setCurrentIndex(list.findData(2));
    EXPECT_FLOAT_EQ(Work(522), 2.0f);
    list.setCurrentIndex(0);
    EXPECT_FLOAT_EQ(Work(522), 9999.0f);
    QComboBox& trigger = dialog.TriggerList(1);
    ASSERT_GT(trigger.count(), 1);
    trigger.setCurrentIndex(0);
    // The expected number is read from the entry itself, so the test does not depend on which
    // trigger the list puts first.
    EXPECT_FLOAT_EQ(Work(533), static_cast<float>(trigger.itemData(0).toInt()));
}

TEST_F(TraceSettingsDialogTest, NumberBoxesPullToTheirRanges)
{
    Configure();
    frmTraceSet1 dialog(TraceSetupHooks{});
    Enter(dialog.LevelBox(0), QStringLiteral("50"));
    dialog.Spin(534).Up()->click();
    EXPECT_EQ(dialog.LevelBox(0).text(), QStringLiteral("51"));
    // The first level is stored with 1000 added: 51 shown becomes 1051, and the upper limit 400
    // becomes 1400. The second level, parameter 536, is stored as shown.
    EXPECT_FLOAT_EQ(Work(534), 1051.0f);
    Enter(dialog.LevelBox(0), QStringLiteral("500"));
    EXPECT_EQ(dialog.LevelBox(0).text(), QStringLiteral("400"));
    EXPECT_FLOAT_EQ(Work(534), 1400.0f);

    // The fraction is cut off, not rounded: 12.7 gives 12.
    Enter(dialog.IntervalBox(), QStringLiteral("12.7"));
    EXPECT_EQ(dialog.IntervalBox().text(), QStringLiteral("12"));
    EXPECT_FLOAT_EQ(Work(530), 12.0f);
    // Text that is no number falls back to 1 instead of keeping the earlier 12.
    Enter(dialog.IntervalBox(), QStringLiteral("many"));
    EXPECT_EQ(dialog.IntervalBox().text(), QStringLiteral("1"));

    // 4 is the top of this range, so a step up leaves both the box and the stored value at 4.
    Enter(dialog.ModeBox(), QStringLiteral("4"));
    dialog.Spin(531).Up()->click();
    EXPECT_EQ(dialog.ModeBox().text(), QStringLiteral("4"));
    EXPECT_FLOAT_EQ(Work(531), 4.0f);
    Enter(dialog.LevelBox(1), QStringLiteral("0"));
    // 0 is the bottom of the second level, so a step down stays there.
    dialog.Spin(536).Down()->click();
    EXPECT_EQ(dialog.LevelBox(1).text(), QStringLiteral("0"));
}

TEST_F(TraceSettingsDialogTest, TypedListTextFallsBackToTheSetting)
{
    Configure();
    SetWork(521, 2.0f);
    frmTraceSet1 dialog(TraceSetupHooks{});
    QComboBox& list = dialog.ChannelList(2);
    const QString setting = list.currentText();
    // setEditText changes the text but not the selected entry, so the dialog can still find the
    // setting to restore. The signal is emitted by hand because no key or focus change ends the
    // edit.
    list.setEditText(QStringLiteral("no such item"));
    emit list.lineEdit()->editingFinished();
    EXPECT_EQ(list.currentText(), setting);
    EXPECT_FLOAT_EQ(Work(521), 2.0f);

    const QString other = list.itemText(list.findData(1));
    // Typed text matches an entry whatever its case. The box then shows the entry's own spelling
    // and item 1 is stored in parameter 521.
    list.setEditText(other.toUpper());
    emit list.lineEdit()->editingFinished();
    EXPECT_EQ(list.currentText(), other);
    EXPECT_FLOAT_EQ(Work(521), 1.0f);

    QComboBox& trigger = dialog.TriggerList(0);
    const QString chosen = trigger.currentText();
    trigger.setEditText(QStringLiteral("xyz"));
    emit trigger.lineEdit()->editingFinished();
    EXPECT_EQ(trigger.currentText(), chosen);
}

TEST_F(TraceSettingsDialogTest, AConditionOutsideRiseAndDownShowsRiseAndStoresIt)
{
    Configure();
    // Index 15 of the working table is parameter 535, as the table starts at 520. The value 3 is
    // neither rise (0) nor down (1), so opening the dialog replaces it with 0.
    TraceState().TraceWorkParams[15].Value = 3.0f;
    frmTraceSet1 dialog(TraceSetupHooks{});
    EXPECT_TRUE(dialog.Condition(0).isChecked());
    EXPECT_FLOAT_EQ(TraceState().TraceWorkParams[15].Value, 0.0f);
    dialog.Condition(1).click();
    EXPECT_FLOAT_EQ(Work(535), 1.0f);
}

TEST_F(TraceSettingsDialogTest, ControlsOfParametersTheModelLacksAreDisabled)
{
    // These parameters are missing from the model: 524 is channel 5 (519 + 5), 530 the interval
    // with its spin button, 532 the first trigger, and 535 both condition buttons. Their
    // neighbours must stay enabled.
    Configure({524, 530, 532, 535});
    frmTraceSet1 dialog(TraceSetupHooks{});
    EXPECT_FALSE(dialog.ChannelList(5).isEnabled());
    EXPECT_TRUE(dialog.ChannelList(4).isEnabled());
    EXPECT_FALSE(dialog.IntervalBox().isEnabled());
    EXPECT_FALSE(dialog.Spin(530).isEnabled());
    EXPECT_TRUE(dialog.ModeBox().isEnabled());
    EXPECT_FALSE(dialog.TriggerList(0).isEnabled());
    EXPECT_TRUE(dialog.TriggerList(1).isEnabled());
    EXPECT_FALSE(dialog.Condition(0).isEnabled());
    EXPECT_FALSE(dialog.Condition(1).isEnabled());
}

TEST_F(TraceSettingsDialogTest, AStationChangeShowsTheNewSettingsAndDropsTheEdits)
{
    Configure();
    frmTraceSet1 dialog(TraceSetupHooks{});
    // This edit reaches just the working table, so the refill from the station's parameters brings
    // the level back to 80.
    Enter(dialog.LevelBox(1), QStringLiteral("30"));
    EXPECT_FLOAT_EQ(Work(536), 30.0f);
    float mode = 3.0f;
    // The changed mode goes into the station's parameters, not the working table, so it shows up
    // once the dialog has read them again.
    SetTraceParam(531, TraceParams(), mode);
    dialog.ChangeTraceKyoku();
    // The settings are read in steps while the event loop runs, so the test must let it run until
    // reading has ended before looking at the boxes.
    ASSERT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.Reading(); }, 10000));
    EXPECT_TRUE(dialog.isEnabled());
    EXPECT_EQ(dialog.LevelBox(1).text(), QStringLiteral("80"));
    EXPECT_EQ(dialog.ModeBox().text(), QStringLiteral("3"));
    EXPECT_FLOAT_EQ(Work(536), 80.0f);
}

TEST_F(TraceSettingsDialogTest, CancelClosesTheSettingsViewParameterHandsOver)
{
    Configure();
    {
        frmTraceSet1 dialog(TraceSetupHooks{});
        Enter(dialog.LevelBox(1), QStringLiteral("30"));
        dialog.CancelButton().click();
        EXPECT_EQ(TraceState().TraceSettingsOpen, 0);
        EXPECT_FALSE(dialog.SheetAsked());
        EXPECT_FLOAT_EQ(Work(536), 30.0f);  // the working table keeps the edits
    }
    int sheets = 0;
    TraceSetupHooks hooks;
    hooks.OpenSheet = [&sheets] {
        ++sheets;
        // The sheet may open only after the settings dialog has closed; a dialog still modal would
        // block it.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    };
    // Queued beforehand because ShowTraceSettings does not return until the dialog is closed; the
    // click runs inside the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<frmTraceSet1*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->ViewParameterButton().click();
    });
    ShowTraceSettings(hooks);
    EXPECT_EQ(sheets, 1);
    // View Parameter hands over to the sheet, so the settings still count as open, unlike after
    // Cancel.
    EXPECT_EQ(TraceState().TraceSettingsOpen, -1);
}

using TraceScaleDialogTest = TraceSetupFixture;

TEST_F(TraceScaleDialogTest, ShowsTheReferencesOfTheTracesSeries)
{
    Configure();
    TraceInfo& info = TraceState().TraceDataInfo;
    info.ModelCode = 37;
    info.RatedCurrent = 16.5f;
    // The defaults follow the series and the rated current: for 37 they are 1500 r/min, the rated
    // 16.5 shown with two decimals, and 150.0 with one.
    SetTraceReferenceDefaults(info);
    {
        frmTraceScale dialog{TraceHooks()};
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Trace Data Display Reference Value Settings"));
        EXPECT_EQ(dialog.ScaleBox(0).text(), QStringLiteral("1500"));
        EXPECT_EQ(dialog.ScaleBox(1).text(), QStringLiteral("16.50"));
        EXPECT_EQ(dialog.ScaleBox(2).text(), QStringLiteral("150.0"));
        EXPECT_EQ(dialog.Unit(0).text(), QStringLiteral("r/min"));
        EXPECT_EQ(dialog.Label(1).text(), LoadText(4242));
        EXPECT_EQ(dialog.Label(6).text(), LoadText(4249));
    }
    info.ModelCode = 85;
    // The defaults must be set again after the series changes. A new dialog then shows labels and
    // a unit for a frequency, with 60.00 Hz as the first reference.
    SetTraceReferenceDefaults(info);
    frmTraceScale dialog{TraceHooks()};
    EXPECT_EQ(dialog.Label(1).text(), QStringLiteral("Reference &Frequency"));
    EXPECT_EQ(dialog.Label(2).text(), LoadText(4245));
    EXPECT_EQ(dialog.Label(6).text(), LoadText(4250));
    EXPECT_EQ(dialog.Label(3).text(), LoadText(4246));
    EXPECT_EQ(dialog.Unit(0).text(), QStringLiteral("Hz"));
    EXPECT_EQ(dialog.ScaleBox(0).text(), QStringLiteral("60.00"));
}

TEST_F(TraceScaleDialogTest, BoxesClampAndSpinWithinTheirRanges)
{
    Configure();
    TraceInfo& info = TraceState().TraceDataInfo;
    info.ModelCode = 85;
    // The first reference starts just under its limit of 400, so one step up must land on 400.00
    // rather than pass it, and a second step must change nothing. The third starts at its lower
    // limit 0.
    info.Ref = {399.99f, 10.0f, 0.0f};
    frmTraceScale dialog{TraceHooks()};
    // The second box takes 0 to 500: 5000 is pulled down to 500.00 and -3 up to 0.00.
    Enter(dialog.ScaleBox(1), QStringLiteral("5000"));
    EXPECT_EQ(dialog.ScaleBox(1).text(), QStringLiteral("500.00"));
    Enter(dialog.ScaleBox(1), QStringLiteral("-3"));
    EXPECT_EQ(dialog.ScaleBox(1).text(), QStringLiteral("0.00"));
    dialog.Spin(2).Down()->click();
    EXPECT_EQ(dialog.ScaleBox(2).text(), QStringLiteral("0.0"));
    dialog.Spin(0).Up()->click();
    EXPECT_EQ(dialog.ScaleBox(0).text(), QStringLiteral("400.00"));
    dialog.Spin(0).Up()->click();
    EXPECT_EQ(dialog.ScaleBox(0).text(), QStringLiteral("400.00"));
}

TEST_F(TraceScaleDialogTest, OkStoresTheShownNumbersCancelKeepsTheReferences)
{
    Configure();
    // A reference to the shared trace info, so what a dialog stores is visible here without
    // fetching it again.
    TraceInfo& info = TraceState().TraceDataInfo;
    info.ModelCode = 37;
    info.Ref = {1500.0f, 16.0f, 150.0f};
    {
        frmTraceScale dialog{TraceHooks()};
        // Finishing the edit changes the box but not the reference, which is why Cancel has
        // nothing to undo.
        Enter(dialog.ScaleBox(0), QStringLiteral("1800"));
        dialog.ScaleBox(2).setText(QStringLiteral("999"));  // not left yet
        dialog.CancelButton().click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_FLOAT_EQ(info.Ref[0], 1500.0f);
    EXPECT_FLOAT_EQ(info.Ref[2], 150.0f);
    frmTraceScale dialog{TraceHooks()};
    Enter(dialog.ScaleBox(0), QStringLiteral("1800"));
    dialog.ScaleBox(2).setText(QStringLiteral("999"));
    // OK must also take in a box that has not been left: 999 is clamped to 400 before it is
    // stored. The second reference, whose box was not touched, keeps its 16.
    dialog.OkButton().click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(info.Ref[0], 1800.0f);
    EXPECT_FLOAT_EQ(info.Ref[1], 16.0f);
    EXPECT_FLOAT_EQ(info.Ref[2], 400.0f);
}

}  // namespace
