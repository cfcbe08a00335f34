// Screen units of the window layouts: twips to pixels, and colours written as &HBBGGRR.
#pragma once

#include <cmath>
#include <cstdint>

// 15 twips make a pixel at 96 dots per inch; other resolutions scale with the screen.
[[nodiscard]] inline int TwipsToPixels(double twips, double dpi = 96.0)
{
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

[[nodiscard]] inline double PixelsToTwips(double pixels, double dpi = 96.0)
{
    return pixels * 1440.0 / dpi;
}

// Red, green and blue of a colour written as &HBBGGRR.
struct Rgb {
    int red;
    int green;
    int blue;
};

[[nodiscard]] inline Rgb ColorFromBgr(std::uint32_t bgr)
{
    return {static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF)};
}
