// sin, cos and exp from + - * only, so the pictures are bit-identical whichever C library
// (glibc natively, msvcrt under Windows) the renderer is linked with.
#pragma once

namespace detmath {

void SinCos(double x, double* s, double* c);
double Exp(double x);
constexpr double kPi = 3.14159265358979323846;

}  // namespace detmath
