// The drawings of the basic-settings diagram, in the diagram's own units: the six
// drive pictures by index, the brake-unit picture and the four application pictures
// by their picture numbers (6955 horizontal, 6956 running, 6957 lift, 6958 fan/pump).
#pragma once

#include <QRectF>

class QPainter;

inline constexpr int kDrivePictures = 6;
inline constexpr int kFirstApplicationPicture = 6955;
inline constexpr int kApplicationPictures = 4;

// The supply, drive and motor of drive picture `index` (0 to 5; others draw nothing).
void DrawDrivePicture(QPainter& painter, int index);

// A brake resistor in `box`.
void DrawBrakeUnitPicture(QPainter& painter, const QRectF& box);

// Application picture `number` in `box`; false for a number that has none.
bool DrawApplicationPicture(QPainter& painter, int number, const QRectF& box);
