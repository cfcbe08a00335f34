// Grid colours written as &HBBGGRR, as the window layouts give them.
#pragma once

#include "platform/Units.h"

#include <QColor>

#include <cstdint>

[[nodiscard]] inline QColor GridColor(std::uint32_t bgr)
{
    const Rgb rgb = ColorFromBgr(bgr);
    return QColor(rgb.red, rgb.green, rgb.blue);
}
