/*
 * Computes a section's bed slope; the text form parses its three inputs and hands them to the
 * numeric one.
 */
#include "core/sections/bed_slope.h"

#include "core/numbers.h"
#include "core/runtime_error.h"

double bedSlope(double upstream, double downstream, double length)
{
    double slope = 0;
    // A raised error skips the assignment, so slope keeps its 0. A fall of 1 over 300 gives
    // 0.0033.
    resumeNext([&] { slope = num::roundHalfEven(num::divide(num::finite(upstream - downstream), length), 4); });
    return slope;
}

QString bedSlopeText(const QString& upstream, const QString& downstream, const QString& length)
{
    const auto up = num::tryNumber(upstream);
    const auto down = num::tryNumber(downstream);
    const auto len = num::tryNumber(length);
    const double slope = up && down && len ? bedSlope(*up, *down, *len) : 0.0;
    return num::formatNumber(slope, QStringLiteral("0.0000"));
}
