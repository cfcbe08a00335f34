// Work run from a posted call (a 0 ms single shot, a queued signal) that lets the
// program's events through between its steps paints a window that was asked to repaint
// just before the work began, whether the gap takes the user's input or not. A gap of a
// busy command refuses the user's presses but those of a stop, and lets releases and a
// box's own clicks through.
#include "app/core/PendingEvents.h"

#include <QAction>
#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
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

// What a widget saw of the mouse's presses and releases and of the keys' releases.
class SeenInput : public QWidget {
public:
    using QWidget::QWidget;
    int presses = 0;
    int releases = 0;
    int keyReleases = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
    void keyReleaseEvent(QKeyEvent*) override { ++keyReleases; }
};

struct BusyWindow {
    QWidget window;
    QPushButton* plain = new QPushButton(QStringLiteral("Read"), &window);
    QPushButton* stop = new QPushButton(QStringLiteral("Stop"), &window);
    SeenInput* area = new SeenInput(&window);
    QAction* shortcut = new QAction(&window);
    int plainClicks = 0;
    int stopClicks = 0;
    int shortcuts = 0;

    BusyWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(plain);
        layout->addWidget(stop);
        area->setMinimumSize(60, 30);
        area->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(area);
        shortcut->setShortcut(QKeySequence(Qt::Key_F3));
        window.addAction(shortcut);
        TakeWhileBusy(*stop);
        QObject::connect(plain, &QPushButton::clicked, [this] { ++plainClicks; });
        QObject::connect(stop, &QPushButton::clicked, [this] { ++stopClicks; });
        QObject::connect(shortcut, &QAction::triggered, [this] { ++shortcuts; });
        window.show();
    }
};

// Runs `input` from inside a refusing gap (a timer that falls due in it).
void InBusyGap(const std::function<void()>& input)
{
    bool ran = false;
    QTimer::singleShot(0, [&] {
        input();
        ran = true;
    });
    RunPendingEvents(UserInput::Refused);
    ASSERT_TRUE(ran);
}

TEST(PendingEvents, ABusyGapRefusesPressesButAStopsAndLetsReleasesThrough)
{
    BusyWindow busy;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&busy.window));
    busy.area->setFocus();

    InBusyGap([&] {
        QTest::mouseClick(busy.plain, Qt::LeftButton);
        QTest::mouseClick(busy.stop, Qt::LeftButton);
        QTest::keyClick(busy.area, Qt::Key_F3);
        // A key held down before the command began is let go in the gap.
        QTest::keyRelease(busy.area, Qt::Key_F5);
        // A press in the gap, its release after it.
        QTest::mousePress(busy.area, Qt::LeftButton);
    });
    QTest::mouseRelease(busy.area, Qt::LeftButton);
    EXPECT_EQ(busy.plainClicks, 0);
    EXPECT_EQ(busy.stopClicks, 1);
    EXPECT_EQ(busy.shortcuts, 0);
    EXPECT_EQ(busy.area->keyReleases, 2);
    EXPECT_EQ(busy.area->presses, 0);
    EXPECT_EQ(busy.area->releases, 0);

    // Out of the gap, everything goes as usual again.
    QTest::mouseClick(busy.plain, Qt::LeftButton);
    QTest::keyClick(busy.area, Qt::Key_F3);
    QTest::mouseClick(busy.area, Qt::LeftButton);
    EXPECT_EQ(busy.plainClicks, 1);
    EXPECT_EQ(busy.shortcuts, 1);
    EXPECT_EQ(busy.area->presses, 1);
    EXPECT_EQ(busy.area->releases, 1);
}

TEST(PendingEvents, ABoxOpenedInABusyGapTakesItsClicks)
{
    BusyWindow busy;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&busy.window));
    InBusyGap([&] {
        // A box's own event loop, as a timer's box opens in the gap.
        QEventLoop box;
        QTimer::singleShot(0, [&] {
            QTest::mouseClick(busy.plain, Qt::LeftButton);
            box.quit();
        });
        box.exec();
    });
    EXPECT_EQ(busy.plainClicks, 1);
}

TEST(PendingEvents, ACommandShowsItIsBusyFromItsFirstGapUntilItEnds)
{
    std::vector<bool> shown;
    SetBusyPointerHook([&](bool on) { shown.push_back(on); });
    {
        BusyPointer pointer;
        EXPECT_TRUE(shown.empty());
        pointer.Show();
        pointer.Show();
        EXPECT_EQ(shown, std::vector<bool>{true});
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    {
        const BusyPointer unshown;
    }
    EXPECT_EQ(shown.size(), 2U);
    SetBusyPointerHook({});
}

}  // namespace
