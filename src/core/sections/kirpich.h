#pragma once
// Time of concentration of a small watershed by Kirpich:
//   Tc = 0.00748 × (L^1.5 / H^0.5)^0.77 minutes,
// H the height of the most remote point above the outlet and L the maximum
// length of travel, both in feet. (The same as 0.00748 × L^0.77 × (H/L)^-0.385.)

namespace kirpich {

// Not the 0.0078 of some tables: the stored Tc values were computed with this.
inline constexpr double kCoefficient = 0.00748;
// Metres are turned into feet before the formula.
inline constexpr double kFeetPerMetre = 3.2808;

// Tc in minutes; raises the run-time error when H or L is zero or negative.
double timeOfConcentration(double heightFeet, double lengthFeet);

// The same from H and L in the project's units: metres (metric) are turned
// into feet first.
double timeOfConcentration(double height, double length, bool metric);

} // namespace kirpich
