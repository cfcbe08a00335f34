/*
 * Checks a progress bar through the pixels of its picture and the text it last drew. Setting the
 * value redraws, while changing the range leaves the old drawing until the next value, so the
 * order of the setters matters.
 */
#include "app/trace/widgets/ProgressBar.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

const QColor kNavy(0, 0, 128);
const QColor kWhite(255, 255, 255);

QColor At(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

TEST(ProgressBarTest, TheBarFillsFromTheLeftWithTheTextInverted)
{
    ProgressBar bar;
    bar.resize(200, 20);
    bar.setMin(0);
    bar.setMax(255);
    // 128 of 255 is 50.2 %, shown as "50%", and fills about 100 of the 200 pixels.
    bar.setValue(128);
    QImage image = bar.Picture();
    EXPECT_EQ(bar.Drawn().Text(), QStringLiteral("50%"));
    EXPECT_EQ(At(image, 5, 2), kNavy);     // under the bar, away from the text
    EXPECT_EQ(At(image, 98, 2), kNavy);
    EXPECT_EQ(At(image, 102, 2), kWhite);  // beyond half the width
    EXPECT_EQ(At(image, 195, 18), kWhite);
    // Some of the text sits on the bar (back colour) and some on the background (fore colour).
    int whiteOnBar = 0;
    int navyBeyond = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 60; x < 140; ++x) {
            const QColor c = At(image, x, y);
            whiteOnBar += x < 100 && c == kWhite ? 1 : 0;
            // Thresholds instead of an exact navy let blended glyph edges count as text.
            navyBeyond += x > 101 && c.blue() > 100 && c.red() < 100 ? 1 : 0;
        }
    }
    EXPECT_GT(whiteOnBar, 0);
    EXPECT_GT(navyBeyond, 0);

    bar.setMax(4);
    // A value of 5 above the maximum of 4 counts as full; -3 below the minimum leaves the bar
    // empty.
    bar.setValue(5);
    image = bar.Picture();
    EXPECT_EQ(bar.Drawn().Text(), QStringLiteral("100%"));
    EXPECT_EQ(At(image, 199, 19), kNavy);
    bar.setValue(-3);
    EXPECT_EQ(At(bar.Picture(), 2, 2), kWhite);
}

TEST(ProgressBarTest, MinOrMaxAloneDoNotRedraw)
{
    ProgressBar bar;
    bar.resize(100, 16);
    bar.setValue(50);
    bar.setMax(200);
    EXPECT_EQ(bar.Drawn().Text(), QStringLiteral("50%"));
    EXPECT_EQ(bar.Percent(), 25.0);
    // Setting the same value again must still redraw, or the text would stay at the old range's
    // "50%".
    bar.setValue(50);
    EXPECT_EQ(bar.Drawn().Text(), QStringLiteral("25%"));
    // 100 % is turned back into a value within the range, here 200.
    bar.setPercent(100);
    EXPECT_EQ(bar.Value(), 200.0);
    EXPECT_EQ(bar.Drawn().Text(), QStringLiteral("100%"));
}

TEST(ProgressBarTest, StoredColoursReadBackAndDrawTheBar)
{
    ProgressBar stored;
    stored.setForeColor(0xFF0000);  // blue, &HBBGGRR
    stored.setBackColor(0x00FFFF);  // yellow
    ControlProperties store;
    stored.WriteProperties(store);
    ProgressBar bar;
    bar.resize(100, 16);
    bar.ReadProperties(store);
    EXPECT_EQ(bar.ForeColor(), 0xFF0000u);
    EXPECT_EQ(bar.BackColor(), 0x00FFFFu);
    // A full bar shows the fore colour at the corner, an empty one the back colour.
    bar.setValue(100);
    EXPECT_EQ(At(bar.Picture(), 1, 1), QColor(0, 0, 255));
    bar.setValue(0);
    EXPECT_EQ(At(bar.Picture(), 1, 1), QColor(255, 255, 0));
}

}  // namespace
