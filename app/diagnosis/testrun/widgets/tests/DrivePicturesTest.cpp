// The drive pictures of the test run and auto-tuning windows show no reading of their own.
#include "app/diagnosis/testrun/widgets/DrivePictures.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(DrivePictures, TheDisplayIsUnlitOnEveryPicture)
{
    for (int picture = 0; picture < 6; ++picture) {
        const QImage image = DrivePixmap(picture).toImage();
        const QRect display = DriveDisplayRect(picture);
        ASSERT_TRUE(image.rect().contains(display)) << picture;
        const QRgb unlit = image.pixel(display.center());
        int lit = 0;
        for (int y = display.top() + 1; y < display.bottom(); ++y) {
            for (int x = display.left() + 1; x < display.right(); ++x) {
                lit += image.pixel(x, y) != unlit ? 1 : 0;
            }
        }
        EXPECT_EQ(lit, 0) << "picture " << picture << " shows a reading that no drive gave";
    }
}

}  // namespace
