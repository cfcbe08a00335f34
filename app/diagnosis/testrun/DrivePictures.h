// The pictures of the test run and auto-tuning windows: six drive pictures and the
// four frames of the turning motor, drawn once.
#pragma once

#include <QPixmap>

[[nodiscard]] QPixmap DrivePixmap(int picture);
[[nodiscard]] QPixmap MotorPixmap(int frame);
