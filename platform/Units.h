// Screen units of the window layouts: twips to pixels, and colours written as &HBBGGRR.
#pragma once

#include <QRect>

#include <cmath>
#include <cstdint>

// 15 twips make a pixel at 96 dots per inch; other resolutions scale with the screen.
inline constexpr double kTwipsPerPixel = 1440.0 / 96.0;

[[nodiscard]] inline int TwipsToPixels(double twips, double dpi = 96.0)
{
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

// The same, unrounded, for drawing between pixels.
[[nodiscard]] inline double TwipsToPixelsF(double twips, double dpi = 96.0)
{
    return twips * dpi / 1440.0;
}

[[nodiscard]] inline double PixelsToTwips(double pixels, double dpi = 96.0)
{
    return pixels * 1440.0 / dpi;
}

// A control's place given in twips (left, top, width, height), in pixels at 96 dots per inch.
[[nodiscard]] inline QRect TwipsRect(int left, int top, int width, int height)
{
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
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
