/*
 * Computes sine, cosine and exponential from fixed coefficients and basic arithmetic instead of
 * the library's own functions. Each reduces its argument to a small remainder around zero,
 * evaluates a polynomial there and then undoes the reduction, by quadrant in SinCos and by a power
 * of two in Exp.
 */
#include "det_math.h"

#include <cmath>

namespace detmath {
namespace {

// pi/2 in two parts (Cody-Waite): the first has trailing zero bits, so k x part is exact.
constexpr double kPio2Hi = 1.57079632673412561417e+00;
constexpr double kPio2Lo = 6.07710050650619224932e-11;
constexpr double kTwoOverPi = 6.36619772367581382433e-01;

// Accurate only for the reduced range, about -pi/4 to pi/4, which SinCos ensures.
double KernelSin(double x) {
  const double z = x * x;
  const double r = 8.33333333332248946124e-03 +
                   z * (-1.98412698298579493134e-04 +
                        z * (2.75573137070700676789e-06 +
                             z * (-2.50507602534068634195e-08 + z * 1.58969099521155010221e-10)));
  return x + x * z * (-1.66666666666666324348e-01 + z * r);
}

double KernelCos(double x) {
  const double z = x * x;
  const double r =
      4.16666666666666019037e-02 +
      z * (-1.38888888888741095749e-03 +
           z * (2.48015872894767294178e-05 +
                z * (-2.75573143513906633035e-07 +
                     z * (2.08757232129817482790e-09 + z * -1.13596475577881948265e-11))));
  return 1.0 - 0.5 * z + z * z * r;
}

}  // namespace

void SinCos(double x, double* s, double* c) {
  if (!(std::fabs(x) < 1e9)) {  // NaN, infinity, absurd angles: a defined answer
    *s = 0.0;
    *c = 1.0;
    return;
  }
  // For x = 2, k is 1 and r about 0.4292, so case 1 gives sine cos(r) = 0.9093 and cosine -sin(r)
  // = -0.4161.
  const double k = std::floor(x * kTwoOverPi + 0.5);
  const double r = (x - k * kPio2Hi) - k * kPio2Lo;
  const double sr = KernelSin(r), cr = KernelCos(r);
  // The mask also maps negative k to the right quadrant: -1 becomes 3.
  switch (static_cast<long long>(k) & 3) {
    case 0:
      *s = sr;
      *c = cr;
      break;
    case 1:
      *s = cr;
      *c = -sr;
      break;
    case 2:
      *s = -sr;
      *c = -cr;
      break;
    default:
      *s = -cr;
      *c = sr;
      break;
  }
}

double Exp(double x) {
  if (x < -700.0) return 0.0;
  // Capping the argument keeps the result finite.
  if (x > 700.0) x = 700.0;
  constexpr double kLn2Hi = 6.93147180369123816490e-01;
  constexpr double kLn2Lo = 1.90821492927058770002e-10;
  // For x = 1, k is 1 and r about 0.3069; the series gives 1.3591, doubled to 2.7183.
  const double k = std::floor(x / 0.69314718055994530942 + 0.5);
  const double r = (x - k * kLn2Hi) - k * kLn2Lo;  // |r| <= ln2 / 2
  double term = 1.0, sum = 1.0;
  for (int i = 1; i <= 16; ++i) {
    term = term * r / i;
    sum += term;
  }
  return std::ldexp(sum, static_cast<int>(k));
}

}  // namespace detmath
