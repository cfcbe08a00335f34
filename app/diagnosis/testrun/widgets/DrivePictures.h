// The pictures of the test run and auto-tuning windows: six drive pictures and the
// four frames of the turning motor, drawn once.
#pragma once

#include <QPixmap>

#include <array>

// The drive's front with its display unlit: the windows give the picture no value to
// show, and a made-up reading beside the real monitor panels would mislead.
[[nodiscard]] QPixmap DrivePixmap(int picture);
// Where a drive picture's display lies.
[[nodiscard]] QRect DriveDisplayRect(int picture);

// The four frames of the turning motor, drawn when the window is built; a frame
// shown is one of these, never drawn again.
class MotorFrames {
public:
    static constexpr int kCount = 4;

    MotorFrames();
    // Frame 0..3 (others wrap).
    [[nodiscard]] const QPixmap& Frame(int frame) const;

private:
    std::array<QPixmap, kCount> frames_;
};
