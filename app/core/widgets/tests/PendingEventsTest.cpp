// Work run from a posted call (a 0 ms single shot, a queued signal) that lets the
// program's events through between its steps paints a window that was asked to repaint
// just before the work began, whether the gap takes the user's input or not.
#include "app/core/PendingEvents.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class CountedPaints : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(PendingEvents, AWindowAskedToRepaintBeforeAPostedCallPaintsInItsGaps)
{
    for (const UserInput input : {UserInput::Taken, UserInput::Waits}) {
        SCOPED_TRACE(input == UserInput::Taken ? "input taken" : "input waits");
        CountedPaints window;
        window.resize(120, 80);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.paints > 0; }));
        window.paints = 0;
        window.update();
        int paintedInGap = -1;
        QTimer::singleShot(0, &window, [&] {
            RunPendingEvents(input);
            paintedInGap = window.paints;
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return paintedInGap >= 0; }));
        EXPECT_EQ(paintedInGap, 1);
    }
}

}  // namespace
