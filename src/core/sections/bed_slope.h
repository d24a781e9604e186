#pragma once
// The bed slope of a rectangular, triangular or trapezoidal section: the fall
// from the upstream (U/S) to the downstream (D/S) bed elevation over the
// section length, in ft/ft or m/m.

#include <QString>

// Rounded half to even to four decimals; 0 where it cannot be computed (a
// zero length). A rising bed gives a negative slope.
double bedSlope(double upstream, double downstream, double length);

// The slope as its box shows it, "0.0000"; "0.0000" also when a text is empty
// or not a number.
QString bedSlopeText(const QString& upstream, const QString& downstream, const QString& length);
