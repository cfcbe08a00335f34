// The basic-settings dialogs' options by series and capacity, the option a cell
// text selects, and what OK stores with and without a selection.
#include "app/views/BasicChoices.h"

#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/params/testsupport/BasicModel.h"
#include "app/params/testsupport/FakeBasicView.h"

#include <gtest/gtest.h>

namespace {

// Captions in code order, hidden options included, so that a position in the list is the option's
// code.
QStringList Captions(const ChoiceSpec& spec)
{
    QStringList captions;
    for (const ChoiceOption& o : spec.Options) {
        captions << o.Caption;
    }
    return captions;
}

// Captions of the visible options in display order. Order holds option codes, each used as an
// index into Options, so the display order can differ from the code order.
QStringList Shown(const ChoiceSpec& spec)
{
    QStringList shown;
    for (const int code : spec.Order) {
        if (spec.Options[static_cast<std::size_t>(code)].Visible) {
            shown << spec.Options[static_cast<std::size_t>(code)].Caption;
        }
    }
    return shown;
}

// Each test starts from a configured series 37 drive, and Edit reaches the record of station 0.
// Where a function takes the series as an argument, the tests pass other series without
// configuring the model again.
class BasicChoicesTest : public ::testing::Test {
protected:
    void SetUp() override { model.Configure(QStringLiteral("VQ-P320"), "0025", 3.7f); }
    BasicSetting& Edit() { return SystemData().BasicEdit.at(0); }

    BasicModel model;
    FakeBasicView view;
    BoxRecorder boxes;
};

TEST_F(BasicChoicesTest, CaptionsAndOfferedOptionsBySeries)
{
    const ChoiceSpec motor37 = ChoiceSpecFor(BasicChoice::Motor, 37, 3.7f);
    EXPECT_EQ(Shown(motor37),
              (QStringList{"Korvell vector inverter motor", "Korvell induction motor", "Korvell constant-torque motor",
                           "Third party induction motor", "Other constant-torque motor"}));
    // Codes 5 and 6 keep their captions on series 37 although they are not shown, so a cell that
    // already holds such a text can still be matched.
    EXPECT_EQ(Captions(motor37).mid(5), (QStringList{"Lo-speed IPM", "Hi-speed IPM"}));
    EXPECT_FALSE(motor37.Options[5].Enabled);
    const ChoiceSpec motor = ChoiceSpecFor(BasicChoice::Motor, 191, 3.7f);
    EXPECT_EQ(Shown(motor).size(), 4);
    // Other series keep the same seven codes, with empty captions for the last three.
    EXPECT_EQ(Captions(motor).mid(4), (QStringList{"", "", ""}));
    EXPECT_EQ(motor.CaptionText, 1073);

    struct Control {
        int series;
        const char* second;
    };
    for (const Control& c :
         {Control{37, "Vector"}, Control{85, "Automatic torque boost selection"},
          Control{170, "Automatic torque boost selection"}, Control{165, "Magnetic flux vector control"},
          Control{0, "Magnetic flux vector control"}}) {
        EXPECT_EQ(Captions(ChoiceSpecFor(BasicChoice::Control, c.series, 3.7f)),
                  (QStringList{"V/F", QString::fromLatin1(c.second)}))
            << c.series;
    }
    // The limit is inclusive: 55 kW still offers the high-duty resistor, 75 kW does not.
    EXPECT_TRUE(ChoiceSpecFor(BasicChoice::Unit, 191, 55.0f).Options[1].Enabled);
    EXPECT_FALSE(ChoiceSpecFor(BasicChoice::Unit, 191, 75.0f).Options[1].Enabled);
    EXPECT_EQ(Captions(ChoiceSpecFor(BasicChoice::CableLength, 191, 3.7f)),
              (QStringList{"Below 5m", "5m to 30m", "Above 30m"}));
}

// A text must equal a caption in full and in case: "Above 30" and "korvell induction motor" both
// give -1. An empty text gives code 0. The control method differs from the other choices in that
// an unlisted text such as "IPM" also gives 0 instead of -1.
TEST_F(BasicChoicesTest, CellTextSelectsAnOption)
{
    struct Case {
        BasicChoice choice;
        int series;
        const char* text;
        int code;
    };
    const Case cases[] = {
        {BasicChoice::Motor, 37, "", 0},
        {BasicChoice::Motor, 37, "Lo-speed IPM", 5},
        {BasicChoice::Motor, 191, "Lo-speed IPM", -1},
        {BasicChoice::Motor, 37, "Korvell vector inverter motor", 4},
        {BasicChoice::Motor, 191, "korvell induction motor", -1},
        {BasicChoice::Unit, 191, "Regain converter (RC)", 3},
        {BasicChoice::CableLength, 191, "Above 30m", 2},
        {BasicChoice::CableLength, 191, "Above 30", -1},
        {BasicChoice::Control, 37, "Vector", 1},
        {BasicChoice::Control, 37, "IPM", 0},
        {BasicChoice::Control, 37, "", 0},
    };
    for (const Case& c : cases) {
        const QStringList captions = Captions(ChoiceSpecFor(c.choice, c.series, 3.7f));
        EXPECT_EQ(MatchChoice(c.choice, captions, QString::fromLatin1(c.text)), c.code) << c.text;
    }
}

TEST_F(BasicChoicesTest, OkStoresTheSelectionAndNothingWithoutOne)
{
    StoreChoice(BasicChoice::Unit, view, 2, QStringLiteral("Brake unit"));
    EXPECT_EQ(view.grid.Text(2, 11), QStringLiteral("Brake unit"));
    // The label breaks the caption over two lines, while the grid cell keeps it on one.
    EXPECT_EQ(view.labels[BasicLabel::Unit], QStringLiteral("Brake\nunit"));
    EXPECT_TRUE(view.unit);
    EXPECT_EQ(Edit().BrakeUnit, 2);

    // Code -1 stands for OK without a selection: the cell, the unit flag and the record all keep
    // what the call before left.
    StoreChoice(BasicChoice::Unit, view, -1, QString());
    EXPECT_EQ(view.grid.Text(2, 11), QStringLiteral("Brake unit"));
    EXPECT_TRUE(view.unit);
    EXPECT_EQ(Edit().BrakeUnit, 2);

    // Code 0 is a real answer, unlike -1: it is stored, clears the label and switches the unit
    // flag off.
    StoreChoice(BasicChoice::Unit, view, 0, QStringLiteral("No"));
    EXPECT_FALSE(view.unit);
    EXPECT_EQ(view.labels[BasicLabel::Unit], QString());
    EXPECT_EQ(Edit().BrakeUnit, 0);

    StoreChoice(BasicChoice::Motor, view, 5, QStringLiteral("Lo-speed IPM"));
    EXPECT_EQ(Edit().ApplyMotor, 5);
    EXPECT_TRUE(boxes.boxes.empty());

    // With station 3 current the cell is still written, but the record is not: the message appears
    // and the wiring length of station 0 stays at 255, its value before an answer is stored.
    SystemData().CurrentStation = 3;
    StoreChoice(BasicChoice::CableLength, view, 1, QStringLiteral("5m to 30m"));
    SystemData().CurrentStation = 0;
    EXPECT_EQ(view.grid.Text(2, 13), QStringLiteral("5m to 30m"));
    EXPECT_EQ(Edit().WiringLength, 255);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, QStringLiteral("The content of the system data is wrong."));
}

// The text is split at its first comma only, so "a,b,c" gives the rotation "b,c". A text without a
// comma is all application.
TEST_F(BasicChoicesTest, ApplicationTextAndItsOk)
{
    EXPECT_EQ(SplitApplicationText(QStringLiteral("Lift,REV")).Rotation, QStringLiteral("REV"));
    EXPECT_EQ(SplitApplicationText(QStringLiteral("Lift,")).Rotation, QString());
    EXPECT_EQ(SplitApplicationText(QStringLiteral("Lift")).Application, QStringLiteral("Lift"));
    EXPECT_EQ(SplitApplicationText(QStringLiteral("a,b,c")).Rotation, QStringLiteral("b,c"));

    StoreApplication(view, 1, 0);
    EXPECT_EQ(view.grid.Text(2, 12), QStringLiteral("Running,FWD/REV"));
    // The picture follows the application code: 6956 for code 1 here and 6958 for code 3 below.
    EXPECT_EQ(view.picture, 6956);
    EXPECT_EQ(view.labels[BasicLabel::Application], QStringLiteral("Running"));
    EXPECT_EQ(Edit().Application, 1);
    EXPECT_EQ(Edit().Rotation, 0);

    // Without a rotation the cell keeps its old text and the record its old rotation, yet the
    // picture and the application code move on to 3. The cell and the record therefore disagree
    // after this call.
    StoreApplication(view, 3, -1);
    EXPECT_EQ(view.grid.Text(2, 12), QStringLiteral("Running,FWD/REV"));
    EXPECT_EQ(view.picture, 6958);
    EXPECT_EQ(Edit().Application, 3);
    EXPECT_EQ(Edit().Rotation, 0);

    // Without an application the picture and label are cleared, but the record keeps application
    // 3. The rotation is stored on its own as 2.
    StoreApplication(view, -1, 2);
    EXPECT_EQ(view.picture, 0);
    EXPECT_EQ(view.labels[BasicLabel::Application], QString());
    EXPECT_EQ(Edit().Application, 3);
    EXPECT_EQ(Edit().Rotation, 2);
}

}  // namespace
