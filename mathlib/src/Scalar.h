// Complex scalar arithmetic used throughout the library: Smith's division,
// overflow-safe magnitude, the magnitude in decibels and the principal angle.
#pragma once

namespace plantfit {

// (a + jb) / (c + jd); false (nothing written) when c and d are both 0.
bool cdiv(double a, double b, double c, double d, double& re, double& im);
// |re + j im| without overflow.
double cabsVal(double re, double im);
// 20 log10 |re + j im|, from the squared magnitude where that stays in range.
double cdbVal(double re, double im);
// Angle of re + j im in (-pi, pi]; 0 for 0.
double cangleVal(double re, double im);

}  // namespace plantfit
