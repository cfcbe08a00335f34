// The size a child window's content has when it is not maximised: what it opens at,
// and what it is restored to after opening maximised.
#pragma once

#include <QRect>
#include <QSize>

// The content's size in the normal state: `designed`, the size the window was made at
// (its layout's wish when it was given none), no larger than the main window's `room`
// for it (an invalid room sets no bound), and never smaller than its `least` size, which
// may pass the room. An invalid designed size gives the least size.
[[nodiscard]] QSize NormalContentSize(const QSize& designed, const QSize& least, const QSize& room);

// Where a restored window of `window`'s place goes in an area of size `room`: moved left
// and up as far as it passes the room's right and bottom edges, never past its top-left.
[[nodiscard]] QPoint PlaceInside(const QRect& window, const QSize& room);
