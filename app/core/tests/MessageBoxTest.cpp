/*
 * Checks the message box in two parts. LayOutMessageBox works on numbers alone, so its results are
 * compared directly, while DisplayMsgbox and StandardMessageBox run with presenters that answer in
 * place of windows. Both kinds of box share blnMsgBox, which is 0 when no box is open, and a call
 * made while one is open returns -1. The presenters, event pump and trace query are process-wide
 * hooks.
 */
#include "app/core/MessageBox.h"
#include "app/core/MessageBoxLayout.h"
#include "app/core/testsupport/BoxRecorder.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageBoxLayout, ButtonSetsAndIcons)
{
    struct Case {
        // A sum of button set, icon and default button: 289 is 1 + 32 + 256, so OK and Cancel,
        // icon 1, with the second button asked for as default.
        int style;
        std::array<bool, kMsgButtonCount> visible;  // OK Cancel Yes No Help
        // -1 for no icon, otherwise 0 to 3 for the style parts 16, 32, 48 and 64.
        int icon;
        // The button expected as the default of the box.
        MsgButton byReturn;
    };
    const Case cases[] = {
        {0, {true, false, false, false, false}, -1, MsgButton::OK},
        {289, {true, true, false, false, false}, 1, MsgButton::OK},  // 256 without a No: OK
        {35, {false, true, true, true, false}, 1, MsgButton::Yes},
        {292, {false, false, true, true, false}, 1, MsgButton::No},  // 256: the second button
        {36, {false, false, true, true, false}, 1, MsgButton::Yes},
        {54, {true, false, false, false, true}, 2, MsgButton::OK},
        {16, {true, false, false, false, false}, 0, MsgButton::OK},
        {64, {true, false, false, false, false}, 3, MsgButton::OK},
        {2, {true, false, false, false, false}, -1, MsgButton::OK},  // custom caption on OK
    };
    for (const Case& c : cases) {
        MessageBoxLayout m = LayOutMessageBox(2000, 200, c.style, 19200, 14400);
        EXPECT_EQ(m.visible, c.visible) << c.style;
        EXPECT_EQ(m.icon, c.icon) << c.style;
        EXPECT_EQ(m.defaultButton, c.byReturn) << c.style;
    }
}

TEST(MessageBoxLayout, MinimumSizeAndPlacement)
{
    // The text is too small to set the size, so the minimum of 3000 by 1700 applies. Two buttons
    // of 1300 with a gap of 100 are centred on 1500, which puts them at 150 and 1550.
    MessageBoxLayout small = LayOutMessageBox(300, 195, 1, 19200, 14400);
    EXPECT_EQ(small.formWidth, 3000);
    EXPECT_EQ(small.formHeight, 1700);
    EXPECT_EQ(small.buttonTop, 180 + 195 + 400);
    EXPECT_EQ(small.left[0], 1500 - 1300 - 50);
    EXPECT_EQ(small.left[1], 1550);
    EXPECT_EQ(small.formLeft, (19200 - 3000) / 2);

    // Here the text sets the size, with 1500 added each way: 4785 gives 6285, and 1000.4 gives
    // 2500 once the fraction is dropped.
    MessageBoxLayout big = LayOutMessageBox(4785, 1000.4, 3, 19200, 14400);
    EXPECT_EQ(big.formWidth, 6285);
    EXPECT_EQ(big.formHeight, 2500);
    // With three buttons No sits in the middle, at 2492. Yes is one step of 1350 to its left and
    // Cancel one step to its right.
    const int no = (6285 - 1300) / 2;
    EXPECT_EQ(big.left[static_cast<int>(MsgButton::No)], no);
    EXPECT_EQ(big.left[static_cast<int>(MsgButton::Yes)], no - 1350);
    EXPECT_EQ(big.left[static_cast<int>(MsgButton::Cancel)], no + 1350);
    EXPECT_TRUE(LayOutMessageBox(100, 100, 6, 1, 1).helpBound);
    EXPECT_TRUE(LayOutMessageBox(100, 100, 2, 1, 1).customOk);
}

TEST(MessageBox, SecondBoxWhileOneIsOpenIsRefused)
{
    BoxRecorder rec;
    int nested = 0;
    // Calling from inside the presenter imitates a timer that fires while the box is open. The
    // nested result starts at 0, so -1 can only come from that call.
    SetMessageBoxPresenter([&](const MessageBoxRequest&) {
        nested = DisplayMsgbox(QStringLiteral("from a timer"), 0);
        return 6;
    });
    EXPECT_EQ(DisplayMsgbox(QStringLiteral("first"), 4), 6);
    EXPECT_EQ(nested, -1);
    EXPECT_EQ(MessageBoxes().blnMsgBox, 0);
}

// The standard box and the program's box are one at a time together: whichever is open
// refuses the other, as a timer's box would be refused.
TEST(MessageBox, AStandardBoxAndTheProgramsBoxNeverStack)
{
    BoxRecorder rec;
    int nested = 0;
    SetStandardBoxPresenter([&](const MessageBoxRequest&) {
        nested = DisplayMsgbox(QStringLiteral("Node:07 Time out."), 54);
        return 1;
    });
    EXPECT_EQ(StandardMessageBox(QStringLiteral("aborted"), QStringLiteral("Trace"), 48), 1);
    EXPECT_EQ(nested, -1);
    // Shows that the refused box never reached its presenter.
    EXPECT_TRUE(rec.boxes.empty());
    EXPECT_EQ(MessageBoxes().blnMsgBox, 0);

    // The same check with the roles swapped. This replaces the recorder's presenter, so the
    // recorder no longer sees the program's box.
    SetMessageBoxPresenter([&](const MessageBoxRequest&) {
        nested = StandardMessageBox(QStringLiteral("aborted"), QStringLiteral("Trace"), 48);
        return 1;
    });
    EXPECT_EQ(DisplayMsgbox(QStringLiteral("Node:07 Time out."), 54), 1);
    EXPECT_EQ(nested, -1);
    EXPECT_EQ(MessageBoxes().blnMsgBox, 0);
}

TEST(MessageBox, DefaultsWhenArgumentsAreMissing)
{
    BoxRecorder rec;
    SetActiveCaptionSource([] { return QStringLiteral("Main"); });
    DisplayMsgbox(QStringLiteral("m"));
    // A caption without a style selects style 6, while the call above, with neither, gets style 0.
    DisplayMsgbox(QStringLiteral("m"), std::nullopt, QStringLiteral("Go"));
    ASSERT_EQ(rec.boxes.size(), 2u);
    EXPECT_EQ(rec.boxes[0].style, 0);
    EXPECT_EQ(rec.boxes[0].title, QStringLiteral("Main"));
    EXPECT_EQ(rec.boxes[0].helpContext, 1);
    EXPECT_EQ(rec.boxes[1].style, 6);
    EXPECT_EQ(rec.boxes[1].customCaption, QStringLiteral("Go"));
}

TEST(MessageBox, EventsRunAfterTheBoxUnlessTraceDataIsBeingRead)
{
    BoxRecorder rec;
    int pumped = 0;
    int boxStateWhilePumping = 0;
    SetEventPump([&] {
        ++pumped;
        boxStateWhilePumping = MessageBoxes().blnMsgBox;
    });
    DisplayMsgbox(QStringLiteral("a"), 0);
    EXPECT_EQ(pumped, 1);
    EXPECT_EQ(boxStateWhilePumping, -1);  // events queued meanwhile still see the box open
    // While trace data is being read the pump must not run, so the count stays at 1 after the
    // second box.
    SetTraceReadingQuery([] { return true; });
    DisplayMsgbox(QStringLiteral("b"), 0);
    EXPECT_EQ(pumped, 1);
    // Both hooks outlive the test. The pump refers to local variables that are about to go, and
    // the query would keep events from running in later tests.
    SetTraceReadingQuery({});
    SetEventPump({});
}

}  // namespace
