// Complex scalar arithmetic.
#include "Scalar.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace plantfit {

// Complex division, magnitude, decibel gain and angle are computed on separate real and imaginary
// parts, with scaling by the larger part where plain squares could overflow or underflow.
bool cdiv(double a, double b, double c, double d, double& re, double& im)
{
    // On a zero divisor re and im are left untouched.
    if (c == 0.0 && d == 0.0)
        return false;
    // Dividing by the larger part keeps |r| at most 1. For (1 + 2j) / (3 + 4j), r = 0.75 and t =
    // 6.25, giving 0.44 + 0.08j.
    if (std::fabs(c) >= std::fabs(d)) {
        const double r = d / c;
        const double t = c + d * r;
        re = (a + b * r) / t;
        im = (b - a * r) / t;
    } else {
        const double r = c / d;
        const double t = d + c * r;
        re = (a * r + b) / t;
        im = (b * r - a) / t;
    }
    return true;
}

double cabsVal(double re, double im)
{
    const double x = std::fabs(re);
    const double y = std::fabs(im);
    // This also catches 0 + 0j, which would otherwise divide 0 by 0 below.
    if (y == 0.0)
        return x;
    if (y < x) {
        const double q = y / x;
        return x * std::sqrt(1.0 + q * q);
    }
    const double q = x / y;
    return y * std::sqrt(1.0 + q * q);
}

double cdbVal(double re, double im)
{
    constexpr double kDecibelsPerLogPower = 10.0 / std::numbers::ln10;
    const double squared = re * re + im * im;
    // Outside the normal range the square is unusable: 1e200 squares to infinity, yet the fallback
    // gives 4000 dB. Zero gives minus infinity.
    if (squared >= std::numeric_limits<double>::min() && squared <= std::numeric_limits<double>::max())
        return kDecibelsPerLogPower * std::log(squared);
    return 20.0 * std::log10(cabsVal(re, im));
}

double cangleVal(double re, double im)
{
    if (re == 0.0 && im == 0.0)
        return 0.0;
    // A negative zero imaginary part still lies on the upper edge: +pi.
    return std::atan2(im == 0.0 ? 0.0 : im, re);
}

}  // namespace plantfit
