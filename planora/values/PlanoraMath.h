// The library's numbers: one absolute tolerance for coordinates, lengths and angles, and the angle
// constants, all taken from a pi of 15 significant digits, so that angles agree with the drawings
// the library has always written.
#pragma once

namespace planora {

constexpr double kTolerance = 1e-8;
constexpr double kPi = 3.14159265358979;
constexpr double kTwoPi = 6.28318530717958;
constexpr double kHalfPi = 1.570796326794895;
constexpr double kThreeHalfPi = 4.712388980384685;
constexpr double kDegToRad = 0.017453292519943278;
constexpr double kRadToDeg = 57.29577951308239;

}  // namespace planora

// Rounds halves away from zero and keeps the result a double.
double RoundHalfAway(double value);

// The library's rounding to a whole number: halves away from zero, then toward zero to an int;
// values beyond the int range give its nearest end, NaN gives 0.
int RoundToInt(double value);
