// The drive pictures of the test run and auto-tuning windows show no reading of their
// own; the motor's four frames are drawn once and differ from each other.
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

TEST(DrivePictures, TheMotorFramesAreDrawnOnceAndTurn)
{
    const MotorFrames frames;
    for (int frame = 0; frame < MotorFrames::kCount; ++frame) {
        const QPixmap& shown = frames.Frame(frame);
        ASSERT_FALSE(shown.isNull()) << frame;
        EXPECT_EQ(frames.Frame(frame).cacheKey(), shown.cacheKey()) << "frame " << frame << " was drawn again";
        EXPECT_EQ(frames.Frame(frame + MotorFrames::kCount).cacheKey(), shown.cacheKey()) << frame;
        for (int other = frame + 1; other < MotorFrames::kCount; ++other) {
            EXPECT_NE(frames.Frame(other).toImage(), shown.toImage()) << frame << " and " << other;
        }
    }
}

}  // namespace
