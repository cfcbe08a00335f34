// The basic-settings dialogs on the offscreen platform: the options they open with
// for each cell text, captions by series and capacity, and what OK, Cancel and the
// close box leave behind; the sensor dialog's pulse box and its keys.
#include "app/views/frmHaisenlen.h"
#include "app/views/frmInvUnten.h"
#include "app/views/frmMotor.h"
#include "app/views/frmSensor.h"
#include "app/views/frmUnit.h"
#include "app/views/frmYotoselect.h"

#include "app/core/ConstantTables.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/params/testsupport/BasicModel.h"
#include "app/params/testsupport/FakeBasicView.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The dialogs are built on a fake view whose grid and labels outlive the single dialog, so a test
// reads there what a dialog left behind. The box recorder collects the messages raised.
class BasicDialogsTest : public ::testing::Test {
protected:
    // Called inside the loops so that each case starts from a fresh record: a case that stores
    // wiring length 1 is followed by cases that expect 255.
    void Use(const char* name, const char* code, float capacity = 3.7f)
    {
        model.Configure(QString::fromLatin1(name), code, capacity);
        BuildConstantTables();
    }
    BasicSetting& Edit() { return SystemData().BasicEdit.at(0); }

    BasicModel model;
    FakeBasicView view;
    BoxRecorder boxes;
};

// The captions of the shown options, top to bottom.
QStringList ShownCaptions(const QDialog& dialog)
{
    QStringList shown;
    for (const QRadioButton* b : dialog.findChildren<QRadioButton*>()) {
        // isHidden tells whether the button itself was hidden. isVisible would not do here, since
        // it is false for every child of a dialog that has not been shown.
        if (!b->isHidden()) {
            shown << b->text();
        }
    }
    return shown;
}

// The cell is filled before the dialog is built, because the option is chosen on construction. On
// VQ-P320 the two IPM texts select codes 5 and 6, while on VQ-L320 the same text selects nothing.
TEST_F(BasicDialogsTest, MotorOpensWithTheCellsOption)
{
    struct Case {
        const char* name;
        const char* code;
        const char* cell;
        int checked;
    };
    const Case cases[] = {
        {"VQ-P320", "0025", "", 0},
        {"VQ-P320", "0025", "Korvell vector inverter motor", 4},
        {"VQ-P320", "0025", "Lo-speed IPM", 5},
        {"VQ-P320", "0025", "Hi-speed IPM", 6},
        {"VQ-L320", "00BF", "Third party induction motor", 2},
        {"VQ-L320", "00BF", "Other constant-torque motor", 3},
        {"VQ-L320", "00BF", "Lo-speed IPM", -1},
        {"VQ-L320", "00BF", "Nothing like it", -1},
    };
    for (const Case& c : cases) {
        Use(c.name, c.code);
        view.grid.SetText(2, 1, QString::fromLatin1(c.cell));
        frmMotor dialog(view);
        EXPECT_EQ(dialog.Options().checkedId(), c.checked) << c.cell;
        // Codes 5 and 6 are checked although hidden and disabled. A motor set earlier is thus kept
        // as the selection without being offered to the user.
        if (c.checked >= 5) {
            EXPECT_TRUE(dialog.Options().button(c.checked)->isHidden());
            EXPECT_FALSE(dialog.Options().button(c.checked)->isEnabled());
        }
    }
}

TEST_F(BasicDialogsTest, MotorCaptionsBySeries)
{
    Use("VQ-P320", "0025");
    frmMotor on37(view);
    EXPECT_EQ(on37.windowTitle(), QStringLiteral("Applied motor"));
    EXPECT_EQ(ShownCaptions(on37),
              (QStringList{"Korvell vector inverter motor", "Korvell induction motor", "Korvell constant-torque motor",
                           "Third party induction motor", "Other constant-torque motor"}));
    // The lookup goes by object name, so the spelling here must match the one the dialog sets.
    EXPECT_NE(on37.findChild<QWidget*>(QStringLiteral("lblMoter")), nullptr);
    Use("VQ-L320", "00BF");
    frmMotor other(view);
    EXPECT_EQ(ShownCaptions(other), (QStringList{"Korvell induction motor", "Korvell constant-torque motor",
                                                 "Third party induction motor", "Other constant-torque motor"}));
}

// Only OK with a selection writes to the cell and the record. Cancel and the close box leave both
// as they were, even after an option was clicked.
TEST_F(BasicDialogsTest, OkCancelAndTheCloseBox)
{
    enum class End { Ok, Cancel, CloseBox };
    struct Case {
        const char* cell;
        int click;  // option clicked before the end; -1 none
        End end;
        const char* cellAfter;
        int codeAfter;
    };
    // In the first case an empty cell preselects code 0, so OK without a click stores "Below 5m".
    // In the last, "Far away" matches no option, so OK has nothing to store and the text stays in
    // the cell.
    const Case cases[] = {
        {"", -1, End::Ok, "Below 5m", 0},
        {"Above 30m", 1, End::Ok, "5m to 30m", 1},
        {"Above 30m", 1, End::Cancel, "Above 30m", 255},
        {"Above 30m", 1, End::CloseBox, "Above 30m", 255},
        {"Far away", -1, End::Ok, "Far away", 255},
    };
    for (const Case& c : cases) {
        Use("VQ-L320", "00BF");
        view.grid.SetText(2, 13, QString::fromLatin1(c.cell));
        frmHaisenlen dialog(view);
        if (c.click >= 0) {
            dialog.Options().button(c.click)->click();
        }
        switch (c.end) {
        case End::Ok:
            dialog.OkButton().click();
            break;
        case End::Cancel:
            dialog.CancelButton().click();
            break;
        case End::CloseBox:
            // close() sends the same close event as the close box of the window.
            dialog.show();
            dialog.close();
            break;
        }
        EXPECT_EQ(view.grid.Text(2, 13), QString::fromLatin1(c.cellAfter)) << c.cell;
        EXPECT_EQ(Edit().WiringLength, c.codeAfter) << c.cell;
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

// Goes through the captions of three dialogs that share the base class. For the unit and the cable
// length, a text that is not a caption leaves no option checked, as "brake unit" shows with its
// small b. The control method falls back to V/F instead: "Vector" is a caption on VQ-P320 and
// gives 1, but on VQ-L320 it gives 0.
TEST_F(BasicDialogsTest, EachDialogOpensWithTheOptionOfEveryCaption)
{
    enum class Dialog { Unit, Cable, Control };
    struct Case {
        const char* name;
        const char* code;
        Dialog dialog;
        const char* cell;
        int checked;
    };
    const Case cases[] = {
        {"VQ-L320", "00BF", Dialog::Unit, "", 0},
        {"VQ-L320", "00BF", Dialog::Unit, "No", 0},
        {"VQ-L320", "00BF", Dialog::Unit, "High duty Br resistor", 1},
        {"VQ-L320", "00BF", Dialog::Unit, "Brake unit", 2},
        {"VQ-L320", "00BF", Dialog::Unit, "Regain converter (RC)", 3},
        {"VQ-L320", "00BF", Dialog::Unit, "brake unit", -1},
        {"VQ-L320", "00BF", Dialog::Cable, "Below 5m", 0},
        {"VQ-L320", "00BF", Dialog::Cable, "5m to 30m", 1},
        {"VQ-L320", "00BF", Dialog::Cable, "Above 30m", 2},
        {"VQ-L320", "00BF", Dialog::Cable, "30m", -1},
        {"VQ-L320", "00BF", Dialog::Control, "", 0},
        {"VQ-L320", "00BF", Dialog::Control, "V/F", 0},
        {"VQ-L320", "00BF", Dialog::Control, "Magnetic flux vector control", 1},
        {"VQ-L320", "00BF", Dialog::Control, "Vector", 0},
        {"VQ-P320", "0025", Dialog::Control, "Vector", 1},
        {"VQ-P320", "0025", Dialog::Control, "Magnetic flux vector control", 0},
        {"VQ-N320", "0055", Dialog::Control, "Automatic torque boost selection", 1},
        {"VQ-N320", "0055", Dialog::Control, "V/F", 0},
    };
    for (const Case& c : cases) {
        Use(c.name, c.code);
        // Each dialog reads its answer from a fixed grid row: 11 for the unit, 13 for the cable
        // length and 7 for the control method.
        const int row = c.dialog == Dialog::Unit ? 11 : c.dialog == Dialog::Cable ? 13 : 7;
        view.grid.SetText(2, row, QString::fromLatin1(c.cell));
        std::unique_ptr<frmBasicChoice> dialog;
        switch (c.dialog) {
        case Dialog::Unit:
            dialog = std::make_unique<frmUnit>(view);
            break;
        case Dialog::Cable:
            dialog = std::make_unique<frmHaisenlen>(view);
            break;
        case Dialog::Control:
            dialog = std::make_unique<frmInvUnten>(view);
            break;
        }
        EXPECT_EQ(dialog->Options().checkedId(), c.checked) << c.name << " " << c.cell;
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

// Greying stops a new choice but does not drop an old one. At 75 kW the cell's text still checks
// the disabled option, and OK stores it again as code 1.
TEST_F(BasicDialogsTest, HighDutyResistorGreyedAboveFiftyFiveKilowatts)
{
    struct Case {
        float capacity;
        bool enabled;
    };
    for (const Case& c : {Case{55.0f, true}, Case{75.0f, false}}) {
        Use("VQ-L320", "00BF", c.capacity);
        view.grid.SetText(2, 11, QStringLiteral("High duty Br resistor"));
        frmUnit dialog(view);
        EXPECT_EQ(dialog.Options().button(1)->isEnabled(), c.enabled);
        EXPECT_EQ(dialog.Options().checkedId(), 1);
        dialog.OkButton().click();
        EXPECT_EQ(Edit().BrakeUnit, 1);
        // The label uses a short form of its own, not the caption in the cell.
        EXPECT_EQ(view.labels[BasicLabel::Unit], QStringLiteral("Br(Resistor)"));
        EXPECT_TRUE(view.unit);
    }
}

TEST_F(BasicDialogsTest, RunningSystemCaptionsBySeries)
{
    struct Case {
        const char* name;
        const char* code;
        const char* vector;
    };
    const Case cases[] = {{"VQ-P320", "0025", "Vector"},
                          {"VQ-N320", "0055", "Automatic torque boost selection"},
                          {"VQ-M320J", "00AA", "Automatic torque boost selection"},
                          {"VQ-L320", "00BF", "Magnetic flux vector control"}};
    for (const Case& c : cases) {
        Use(c.name, c.code);
        // "IPM" is not an option of this dialog on these series, so each case opens on V/F and the
        // click on option 1 is a real change.
        view.grid.SetText(2, 7, QStringLiteral("IPM"));
        frmInvUnten dialog(view);
        EXPECT_EQ(ShownCaptions(dialog), (QStringList{"V/F", QString::fromLatin1(c.vector)})) << c.name;
        EXPECT_EQ(dialog.Options().checkedId(), 0);
        dialog.Options().button(1)->click();
        dialog.OkButton().click();
        EXPECT_EQ(view.grid.Text(2, 7), QString::fromLatin1(c.vector));
        EXPECT_EQ(Edit().ControlMethod, 1);
    }
}

// The cell's text is split at the comma and each part is looked up in its own group: "Lift,REV"
// gives 2 and 2. The dot in "Fan.Pump" belongs to the name and does not separate. "Lift" alone
// leaves the rotation unchecked, and "x,y" leaves both groups so.
TEST_F(BasicDialogsTest, ApplicationSelection)
{
    struct Case {
        const char* cell;
        int application;
        int rotation;
    };
    const Case cases[] = {{"", 0, 0}, {"Lift,REV", 2, 2}, {"Fan.Pump,FWD", 3, 1}, {"Lift", 2, -1}, {"x,y", -1, -1}};
    for (const Case& c : cases) {
        Use("VQ-L320", "00BF");
        view.grid.SetText(2, 12, QString::fromLatin1(c.cell));
        frmYotoselect dialog(view);
        EXPECT_EQ(dialog.Applications().checkedId(), c.application) << c.cell;
        EXPECT_EQ(dialog.Rotations().checkedId(), c.rotation) << c.cell;
    }
    // The second half starts from codes 3 and 1 and clicks 1 and 0, so the cell, picture and
    // record checked below must come from OK and not from the opening state.
    view.grid.SetText(2, 12, QStringLiteral("Fan.Pump,FWD"));
    frmYotoselect dialog(view);
    dialog.Applications().button(1)->click();
    dialog.Rotations().button(0)->click();
    dialog.OkButton().click();
    EXPECT_EQ(view.grid.Text(2, 12), QStringLiteral("Running,FWD/REV"));
    EXPECT_EQ(view.picture, 6956);
    EXPECT_EQ(Edit().Application, 1);
    EXPECT_EQ(Edit().Rotation, 0);
}

// One dialog object is used throughout, hidden and shown again, so the test also covers how its
// flags carry over from one showing to the next.
TEST_F(BasicDialogsTest, SensorPulseBoxKeepsTheFocusOutsideItsRange)
{
    Use("VQ-P320", "0025");
    frmSensor dialog;
    // The box shows 1024 although nothing has been stored yet; the record still holds -1 when it
    // is read further down.
    EXPECT_EQ(dialog.Pulses().text(), QStringLiteral("1024"));
    EXPECT_EQ(dialog.Directions().checkedId(), 0);
    EXPECT_EQ(dialog.Controls().checkedId(), 0);
    EXPECT_TRUE(dialog.MotorGroupEnabled(0));
    EXPECT_FALSE(dialog.MotorGroupEnabled(1));
    EXPECT_EQ(dialog.Motors().checkedId(), 0);
    EXPECT_FALSE(dialog.Motors().button(0)->isEnabled());
    EXPECT_FALSE(dialog.Motors().button(0)->isVisible());
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    dialog.show();
    dialog.activateWindow();
    // The pulse check hangs on focus events, which need an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    struct Case {
        const char* typed;
        bool refused;
        const char* after;
    };
    // A number outside the range is refused and stays in the box as typed. Text that is not a
    // number is accepted as "0", and "1024.9" loses its fraction.
    const Case cases[] = {{"5000", true, "5000"}, {"-1", true, "-1"}, {"abc", false, "0"}, {"1024.9", false, "1024"}};
    for (const Case& c : cases) {
        dialog.Pulses().setFocus();
        dialog.Pulses().setText(QString::fromLatin1(c.typed));
        // A real mouse click is needed: it moves the focus off the box first, which runs the
        // check, and only then triggers Cancel. Calling click() would leave the focus in the box
        // and skip the check.
        QTest::mouseClick(&dialog.CancelButton(), Qt::LeftButton);
        EXPECT_EQ(dialog.Pulses().text(), QString::fromLatin1(c.after)) << c.typed;
        EXPECT_EQ(boxes.boxes.size(), c.refused ? 1u : 0u) << c.typed;
        if (c.refused) {
            EXPECT_TRUE(dialog.isVisible());
            // After a refusal the focus is already back in the box, so the next case's setFocus
            // sends no event. Its click runs the check again, and that result replaces the earlier
            // refusal.
            EXPECT_TRUE(dialog.Pulses().hasFocus());
        } else {
            EXPECT_FALSE(dialog.isVisible());
            // The accepted cases close the dialog through Cancel, so it is shown again for the
            // next one. Showing it also makes the dialog refuse outside closes again.
            dialog.show();
            dialog.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        }
        boxes.boxes.clear();
    }
    // Cancel stored nothing, even where the pulse text had been accepted and rewritten in the box.
    EXPECT_EQ(SystemData().SensorEdit[0].Pulses, -1);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    // A close that comes neither from OK nor from Cancel is ignored, so the dialog stays up.
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    dialog.Pulses().setFocus();
    dialog.Pulses().setText(QStringLiteral("4096"));
    // 4096 is within the range, so the check on leaving the box passes and OK both stores the
    // record and hides the dialog.
    QTest::mouseClick(&dialog.OkButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(SystemData().SensorEdit[0].Pulses, 4096);
    EXPECT_EQ(SystemData().SensorEdit[0].Motor, 0);
}

}  // namespace
