// The waiting look of a text panel: its text grey, a background it fills faded towards
// what lies behind it, the tooltip, and its own look back after a fresh read.
#include "app/link/widgets/WaitingLook.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// QApplication keeps a reference to argc and uses argv for as long as it exists, so both sit at
// namespace scope instead of in the function that creates it.
int argc = 1;
// A writable array, because argv holds plain char pointers and a string literal does not convert
// to one.
char name[] = "link_widgets_tests";
char* argv[] = {name, nullptr};

class WaitingLookTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // A process can hold only one application object, and widgets cannot be created without
        // one, so an existing instance is reused.
        if (QApplication::instance() == nullptr) {
            new QApplication(argc, argv);
        }
    }
    WaitingLookTest()
    {
        // White behind and black text give exact expected greys. The panel already exists as a
        // child here and takes these colours over from the parent, having set none itself.
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, Qt::black);
        parent.setPalette(palette);
        parent.resize(200, 60);
        panel->setGeometry(10, 10, 180, 40);
        panel->setAlignment(Qt::AlignCenter);
        QFont font = panel->font();
        // Large strokes contain pixels in the full text colour, not only smoothed edges, and Ink()
        // relies on finding such a pixel.
        font.setPointSize(20);
        panel->setFont(font);
    }

    // The darkest grey of the panel as it paints itself.
    int Ink() const
    {
        // grab() renders the widget into a pixmap without a visible window, so the test measures
        // real painting and not just palette entries.
        const QImage image = panel->grab().toImage();
        int darkest = 255;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                darkest = std::min(darkest, qGray(image.pixel(x, y)));
            }
        }
        return darkest;
    }

    QWidget parent;
    // The parent deletes the panel. It is declared first because this initializer already needs
    // it.
    QLabel* panel = new QLabel(QStringLiteral("60.00"), &parent);
};

TEST_F(WaitingLookTest, AWaitingValueShowsFortyPercentOfItsColour)
{
    // Each channel is 0.4 of the text plus 0.6 of the background: 0.4 * 0 + 0.6 * 255 = 153.
    EXPECT_EQ(WaitingColour(Qt::black, Qt::white), QColor(153, 153, 153));
    // Unequal channels show which argument carries which weight: red 0.4 * 255 = 102, blue 0.6 *
    // 255 = 153. Swapped arguments would give 153 and 102.
    EXPECT_EQ(WaitingColour(QColor(255, 0, 0), QColor(0, 0, 255)), QColor(102, 0, 153));
}

TEST_F(WaitingLookTest, APanelFadesWithItsTooltipAndComesBack)
{
    // The limits 64 and 128 leave room for font smoothing around the expected darkest values, near
    // 0 live and near 153 waiting.
    EXPECT_LT(Ink(), 64);
    ShowWaiting(*panel, true);
    EXPECT_TRUE(ShownWaiting(*panel));
    EXPECT_EQ(panel->palette().color(QPalette::WindowText), QColor(153, 153, 153));
    EXPECT_FALSE(panel->toolTip().isEmpty());
    EXPECT_EQ(panel->toolTip(), WaitingTip());
    EXPECT_GT(Ink(), 128);
    // Asked again while it waits, it stays as it is.
    ShowWaiting(*panel, true);
    // Fading the already faded grey again would give 0.4 * 153 + 0.6 * 255, about 214, so 153
    // shows that the fade starts from the live colour.
    EXPECT_EQ(panel->palette().color(QPalette::WindowText), QColor(153, 153, 153));

    ShowWaiting(*panel, false);
    EXPECT_FALSE(ShownWaiting(*panel));
    EXPECT_EQ(panel->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_TRUE(panel->toolTip().isEmpty());
    EXPECT_LT(Ink(), 64);
}

TEST_F(WaitingLookTest, APanelColouredByItsValueFadesFromThatColour)
{
    // With its background filled, the panel's own Window colour is visible, so it has to fade as
    // well as the text.
    panel->setAutoFillBackground(true);
    QPalette live = panel->palette();
    live.setColor(QPalette::Window, QColor(255, 0, 0));
    live.setColor(QPalette::WindowText, Qt::white);
    ShowWaiting(*panel, false, live);
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(255, 0, 0));
    ShowWaiting(*panel, true, live);
    // Red over the parent's white gives (255, 153, 153).
    const QColor faded = WaitingColour(QColor(255, 0, 0), Qt::white);
    EXPECT_EQ(panel->palette().color(QPalette::Window), faded);
    // The text fades from black over the already faded background, although the live palette's
    // text is white.
    EXPECT_EQ(panel->palette().color(QPalette::WindowText), WaitingColour(Qt::black, faded)) << "grey, not white";
    // The value's colour changed while it waits: the look follows it.
    live.setColor(QPalette::Window, QColor(0, 0, 255));
    ShowWaiting(*panel, true, live);
    // Blue over white gives (153, 153, 255), with no trace of the red shown before.
    EXPECT_EQ(panel->palette().color(QPalette::Window), WaitingColour(QColor(0, 0, 255), Qt::white));
    ShowWaiting(*panel, false, live);
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_EQ(panel->palette().color(QPalette::WindowText), QColor(Qt::white));
}

TEST_F(WaitingLookTest, AgeChecksRunOnTheOwnersTimer)
{
    int checks = 0;
    QTimer* timer = StartAgeChecks(parent, [&checks] { ++checks; });
    EXPECT_EQ(timer->parent(), &parent);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), kAgeCheckInterval);
    // A direct call of the signal runs the check at once, so the test needs neither an event loop
    // nor a wait for the interval.
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    EXPECT_EQ(checks, 1);
}

}  // namespace
