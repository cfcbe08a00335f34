// Pictures of windows for their hard copies, taken from the window's own pixels
// (never from whatever covers it on the screen).
#pragma once

#include <QImage>
#include <QSizeF>

class QWidget;

// The area of `twips` from the window's top-left corner; where it reaches beyond the
// window, white.
[[nodiscard]] QImage GrabFormArea(QWidget& form, const QSizeF& twips);
// The whole window (a picture box: its whole drawing).
[[nodiscard]] QImage GrabWholeWindow(QWidget& form);
