/*
 * Paints the drive and motor pictures in code with QPainter, on transparent pixmaps of fixed size.
 * The motor's frames are painted once and then handed out by reference, so turning it costs no
 * painting, while a drive picture is painted anew on each call. The drive picture takes its
 * display from the same function that callers can ask, so both agree on where it lies.
 */
#include "app/diagnosis/testrun/widgets/DrivePictures.h"

#include <QPainter>

#include <algorithm>

#include <cmath>
#include <numbers>

namespace {

constexpr int kDriveWidth = 90;
constexpr int kDriveHeight = 130;
constexpr int kMotorSize = 96;

QPixmap MotorPixmap(int frame)
{
    // The 40 extra pixels hold the shaft end and the disc, whose centre at x = 114 and radius of
    // 18 reach to 132 of 136.
    QPixmap pixmap(kMotorSize + 40, kMotorSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::darkGray, 2));
    p.setBrush(QColor(0x70, 0x80, 0xA0));
    p.drawRect(QRectF(2, 10, kMotorSize - 10, kMotorSize - 20));
    p.setBrush(QColor(0xB0, 0xB0, 0xB0));
    p.drawRect(QRectF(kMotorSize - 8, kMotorSize / 2.0 - 6, 16, 12));
    // The coupling disc at the shaft end, its mark a quarter turn on per frame.
    const QPointF centre(kMotorSize + 18, kMotorSize / 2.0);
    p.setBrush(QColor(0xE8, 0xE8, 0xE8));
    p.drawEllipse(centre, 18, 18);
    const double angle = frame * std::numbers::pi / 2.0;
    p.setPen(QPen(Qt::red, 4));
    // The sine is negated because y grows downwards: frame 0 points right, frame 1 up.
    p.drawLine(centre, centre + QPointF(16 * std::cos(angle), -16 * std::sin(angle)));
    return pixmap;
}

}  // namespace

QRect DriveDisplayRect(int picture)
{
    // The height is 22, 26 or 30 for pictures 0 to 2 and repeats for 3 to 5.
    return {14, 16, kDriveWidth - 28, 22 + 4 * (std::clamp(picture, 0, 5) % 3)};
}

QPixmap DrivePixmap(int picture)
{
    // The drive families differ in their front colour and the size of the panel.
    static const QColor fronts[6] = {QColor(0xD8, 0xD8, 0xD0), QColor(0xC8, 0xD4, 0xE0), QColor(0xE0, 0xD8, 0xC0),
                                     QColor(0xB8, 0xC8, 0xD8), QColor(0xD0, 0xE0, 0xD0), QColor(0xE0, 0xE0, 0xE8)};
    QPixmap pixmap(kDriveWidth, kDriveHeight);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::darkGray, 2));
    p.setBrush(fronts[std::clamp(picture, 0, 5)]);
    p.drawRoundedRect(QRectF(2, 2, kDriveWidth - 4, kDriveHeight - 4), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x40, 0x30));
    p.drawRect(DriveDisplayRect(picture));
    p.setPen(QPen(Qt::darkGray, 1));
    for (int i = 0; i < 5; ++i) {
        p.drawLine(16, 80 + i * 8, kDriveWidth - 16, 80 + i * 8);
    }
    return pixmap;
}

MotorFrames::MotorFrames()
{
    for (int frame = 0; frame < kCount; ++frame) {
        frames_[static_cast<std::size_t>(frame)] = MotorPixmap(frame);
    }
}

const QPixmap& MotorFrames::Frame(int frame) const
{
    // The remainder keeps the sign in C++, so -1 becomes -1 + 4 = 3.
    return frames_[static_cast<std::size_t>(((frame % kCount) + kCount) % kCount)];
}
