// Pictures of windows for their printouts: the window as it paints itself, its texts
// kept as texts (never whatever covers it on the screen).
#pragma once

#include "grid/PagePicture.h"

class QWidget;

// The window's content: on the screen, from its top-left corner to the far edges of
// its controls with the margin they keep at the top left (a few pixels at least); a
// window without controls, or not on the screen, whole. A window without width or
// height gives an empty picture.
[[nodiscard]] PagePicture DrawWindow(QWidget& window);
