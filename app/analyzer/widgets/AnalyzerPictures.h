// The pictures of the analyzer's safety sheet, drawn rather than loaded: a caution
// sign for the first and last lines and a motor driving a machine back and forth.
#pragma once

#include <QPixmap>

[[nodiscard]] QPixmap CautionPicture(int side);
[[nodiscard]] QPixmap OscillatingMachinePicture(int width, int height);
