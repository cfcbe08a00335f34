// A horizontal scroll bar's keys move it as its arrow buttons do, once a click has focused it.
#include "app/core/widgets/ScrollBarKeys.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(ScrollBarKeys, EachKeyMovesTheBarTowardsTheEndItsArrowPointsTo)
{
    QScrollBar bar(Qt::Horizontal);
    bar.setRange(0, 100);
    bar.setPageStep(10);
    MoveByArrowKeys(bar);
    bar.show();
    // Each value is what one key makes of 50: the arrows move by the default single step of 1, the
    // page keys by the page step of 10, Home and End to the ends of the range.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int value;
    } rows[] = {
        {Qt::Key_Right, Qt::NoModifier, 51},   {Qt::Key_Left, Qt::NoModifier, 49},  {Qt::Key_Down, Qt::NoModifier, 51},
        {Qt::Key_Up, Qt::NoModifier, 49},      {Qt::Key_PageDown, Qt::NoModifier, 60},
        {Qt::Key_PageUp, Qt::NoModifier, 40},  {Qt::Key_Home, Qt::NoModifier, 0},   {Qt::Key_End, Qt::NoModifier, 100},
        {Qt::Key_Right, Qt::KeypadModifier, 51}, {Qt::Key_Left, Qt::ShiftModifier, 49},
    };
    for (const auto& row : rows) {
        // Starting each row from 50 keeps the rows independent of their order.
        bar.setValue(50);
        QTest::keyClick(&bar, row.key, row.modifiers);
        EXPECT_EQ(bar.value(), row.value) << row.key;
    }
}

TEST(ScrollBarKeys, AClickOnTheBarFocusesItAndItsKeysThenMoveIt)
{
    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* bar = new QScrollBar(Qt::Horizontal, &window);
    bar->setRange(0, 100);
    bar->setGeometry(0, 40, 200, 20);
    MoveByArrowKeys(*bar);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The focus starts on another control, so the click has to bring it to the bar.
    other->setFocus();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->rect().center());
    ASSERT_EQ(QApplication::focusWidget(), bar);
    // Read after the click, since the click itself may move the bar.
    const int value = bar->value();
    // The key goes to the window, not to the bar, so it arrives there only through the focus.
    QTest::keyClick(window.windowHandle(), Qt::Key_Right);
    EXPECT_EQ(bar->value(), value + 1);
}

}  // namespace
