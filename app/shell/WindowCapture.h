// Pictures of windows for their printouts: the whole window as it paints itself, its
// texts kept as texts (never whatever covers it on the screen).
#pragma once

#include "grid/PagePicture.h"

class QWidget;

// The whole window (a picture box: its whole drawing) over its size in pixels; a
// window without width or height gives an empty picture.
[[nodiscard]] PagePicture DrawWholeWindow(QWidget& window);
