/*
 * Drives the message box and the first-start screens directly, without a modal loop, so that each
 * click, key or reject() can be followed by a look at the result. A box is built from a request
 * whose style number chooses the buttons, the icon and the default button. Answer() is -1 until a
 * button answers, then 1 for OK, 2 for Cancel, 6 for Yes and 7 for No. The tests share the
 * settings of the whole process, and the language is set once before the first of them.
 */
#include "app/core/widgets/frmError.h"
#include "app/core/Language.h"
#include "app/core/MessageBox.h"
#include "app/core/Settings.h"
#include "app/core/widgets/frmInshal1.h"
#include "app/core/widgets/frmInshal2.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class WidgetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Settings().LanguageBase = kLanguageEnglish; }
};

TEST_F(WidgetTest, ButtonsOfStyle54AndTheAnswers)
{
    // 54 is 48 + 6: 48 brings the icon with index 2, and 6 the pair OK and Help.
    MessageBoxRequest r{QStringLiteral("Node:07\r\nTime out."), 54, {}, QStringLiteral("Cyclic Process"), 4001};
    frmError box(r);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Cyclic Process"));
    EXPECT_FALSE(box.Button(MsgButton::OK)->isHidden());
    EXPECT_FALSE(box.Button(MsgButton::Help)->isHidden());
    EXPECT_TRUE(box.Button(MsgButton::Yes)->isHidden());
    EXPECT_EQ(box.VisibleIcon(), 2);
    EXPECT_EQ(box.Button(MsgButton::Help)->text(), QStringLiteral("&Help"));
    box.Button(MsgButton::Help)->click();
    EXPECT_EQ(box.Answer(), -1);  // Help leaves the box open
    box.Button(MsgButton::OK)->click();
    EXPECT_EQ(box.Answer(), 1);
}

TEST_F(WidgetTest, EscPressesCancelOnlyWhenShown)
{
    frmError yesNo(MessageBoxRequest{QStringLiteral("q"), 4, {}, QStringLiteral("t"), 1});
    // reject() is what Esc calls in a QDialog. Style 4 has only Yes and No, so it must leave the
    // question unanswered.
    yesNo.reject();
    EXPECT_EQ(yesNo.Answer(), -1);
    frmError yesNoCancel(MessageBoxRequest{QStringLiteral("q"), 3, {}, QStringLiteral("t"), 1});
    yesNoCancel.reject();
    EXPECT_EQ(yesNoCancel.Answer(), 2);
    // A later click replaces the answer, even after Cancel has already closed the box.
    yesNoCancel.Button(MsgButton::No)->click();
    EXPECT_EQ(yesNoCancel.Answer(), 7);
}

TEST_F(WidgetTest, Style256MakesNoTheDefaultButton)
{
    frmError yesFirst(MessageBoxRequest{QStringLiteral("q"), 4 + 48, {}, QStringLiteral("t"), 1});
    EXPECT_TRUE(yesFirst.Button(MsgButton::Yes)->isDefault());
    EXPECT_FALSE(yesFirst.Button(MsgButton::No)->isDefault());
    // Adding 256 moves the default from Yes to No and leaves the icon alone.
    frmError noFirst(MessageBoxRequest{QStringLiteral("q"), 4 + 48 + 256, {}, QStringLiteral("t"), 1});
    EXPECT_FALSE(noFirst.Button(MsgButton::Yes)->isDefault());
    EXPECT_TRUE(noFirst.Button(MsgButton::No)->isDefault());
    EXPECT_EQ(noFirst.VisibleIcon(), 2);
}

TEST_F(WidgetTest, AFollowedReportChangesItsMessageWhileUp)
{
    QString state = QStringLiteral("The motor may still run.");
    MessageBoxRequest r{state, 54, {}, QStringLiteral("t"), 1};
    // The box keeps asking this function for its text. It refers to the local state, which is
    // declared before the box and so outlives it.
    r.Follow = [&state] { return state; };
    frmError box(r);
    box.show();
    EXPECT_EQ(box.Message(), QStringLiteral("The motor may still run."));
    state = QStringLiteral("Stopped.");
    // The new text appears only while events run, so the test waits for it, up to three seconds.
    EXPECT_TRUE(QTest::qWaitFor([&box] { return box.Message() == QStringLiteral("Stopped."); }, 3000));
    box.Button(MsgButton::OK)->click();
    EXPECT_EQ(box.Answer(), 1);
}

// Return and Enter press the default button of every button set (No where style 256
// asks for it, else Yes where it is shown, OK otherwise), on which the box opens; Tab
// to another button and Return presses that one.
TEST_F(WidgetTest, ReturnPressesTheDefaultButtonOfEveryButtonSet)
{
    // The styles are sums: 289 is 256 + 32 + 1 and has OK and Cancel, so 256 finds no No button
    // and OK stays the default. 292 is 256 + 32 + 4 and has one, so Return answers 7. One Tab
    // leads from OK to Cancel, or from Yes to No.
    const struct {
        int style;
        Qt::Key key;
        int tabs;
        int answer;
    } cases[] = {
        {48, Qt::Key_Return, 0, 1},   {289, Qt::Key_Return, 0, 1}, {289, Qt::Key_Enter, 0, 1},
        {35, Qt::Key_Return, 0, 6},   {36, Qt::Key_Return, 0, 6},  {292, Qt::Key_Return, 0, 7},
        {54, Qt::Key_Return, 0, 1},   {16, Qt::Key_Return, 0, 1},  {2, Qt::Key_Return, 0, 1},
        {289, Qt::Key_Return, 1, 2},  {35, Qt::Key_Return, 1, 7},
    };
    for (const auto& c : cases) {
        frmError box(MessageBoxRequest{QStringLiteral("q"), c.style, QStringLiteral("Go"), QStringLiteral("t"), 1});
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box)) << c.style;
        for (int t = 0; t < c.tabs; ++t) {
            // The focus is looked up again for each Tab, as the one before has moved it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << c.style;
        QTest::keyClick(focus, c.key);
        EXPECT_EQ(box.Answer(), c.answer) << c.style << " tabs " << c.tabs;
        EXPECT_FALSE(box.isVisible()) << c.style;
    }
}

TEST_F(WidgetTest, OneWordMessageGivesTheMinimumBox)
{
    frmError box(MessageBoxRequest{QStringLiteral("Hi"), 0, {}, QStringLiteral("t"), 1});
    EXPECT_EQ(box.Layout().formWidth, 3000);
    // Only a lower limit, since the height also depends on the font.
    EXPECT_GE(box.Layout().formHeight, 1700);
    EXPECT_EQ(box.width(), 200);  // 3000 twips at 15 twips a pixel
}

TEST_F(WidgetTest, CustomCaptionOnTheSingleButton)
{
    // Style 2 shows a single button, which is the OK button under the caption given in the
    // request.
    frmError box(MessageBoxRequest{QStringLiteral("m"), 2, QStringLiteral("Retry"), QStringLiteral("t"), 1});
    EXPECT_EQ(box.Button(MsgButton::OK)->text(), QStringLiteral("Retry"));
}

TEST_F(WidgetTest, FirstStartScreenResults)
{
    frmInshal2 screen;
    screen.ButtonClicked(1);
    EXPECT_EQ(Settings().FirstStartResult, 1);
    // The screen was already closed by the first click; a second one still overwrites the stored
    // index.
    screen.ButtonClicked(0);
    EXPECT_EQ(Settings().FirstStartResult, 0);
}

TEST_F(WidgetTest, FirstStartScreenOneWritesInitialFormWhenTicked)
{
    // The folder does not exist, so nothing can be written. The setting in memory must change to 1
    // all the same once the box is ticked.
    Settings().SettingsFile = QStringLiteral("/nonexistent-folder/keldarin_e.ini");
    Settings().InitialForm = QStringLiteral("0");
    frmInshal1 screen;
    screen.OkClicked();
    EXPECT_EQ(Settings().InitialForm, QStringLiteral("0"));
    screen.NoDisplayCheck()->setChecked(true);
    screen.OkClicked();
    EXPECT_EQ(Settings().InitialForm, QStringLiteral("1"));
}

}  // namespace
