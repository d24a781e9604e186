#pragma once
// The tractive force of the flow, in lb/ft2 | Pa: on the boundary on average,
// γ·R·S, and on the bed at the flow depth, γ·d·S. The factors are multiplied
// in the order written, left to right, so each shown shear keeps its digits.

namespace lining {

// γ·R·S
inline double meanBoundaryShear(double unitWeight, double hydraulicRadius, double slope)
{
    return unitWeight * hydraulicRadius * slope;
}

// γ·d·S, as the lining analyses take it.
inline double bedShear(double unitWeight, double depth, double slope)
{
    return unitWeight * depth * slope;
}

// γ·S·d, as the four-storm analysis takes it: the same relation, rounded
// from the other pairing, so its stored shears keep their digits too.
inline double bedShearSlopeFirst(double unitWeight, double slope, double depth)
{
    return unitWeight * slope * depth;
}

} // namespace lining
