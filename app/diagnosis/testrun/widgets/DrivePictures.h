// The pictures of the test run and auto-tuning windows: six drive pictures and the
// four frames of the turning motor, drawn once.
#pragma once

#include <QPixmap>

// The drive's front with its display unlit: the windows give the picture no value to
// show, and a made-up reading beside the real monitor panels would mislead.
[[nodiscard]] QPixmap DrivePixmap(int picture);
// Where a drive picture's display lies.
[[nodiscard]] QRect DriveDisplayRect(int picture);
[[nodiscard]] QPixmap MotorPixmap(int frame);
