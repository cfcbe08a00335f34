// Placing a control of the oscilloscope's forms by a position and size in twips.
#pragma once

#include "platform/Units.h"

#include <QWidget>

inline void PlaceTwips(QWidget& w, int left, int top, int width, int height)
{
    w.setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}
