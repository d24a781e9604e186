#pragma once
// Effects of a channel bend of radius Rc (C_Curvature; 0 for a straight
// reach): the bend shear on the outer bank Kb tau0, the length of protection
// downstream Kp d^(7/6) / n, and the rise of the water surface at the outer
// bank V^2 T / (g Rc). Kb is the bend factor of the tractive-force method.

#include "core/lining/lining_boxes.h"
#include "core/lining/lining_context.h"

namespace lining {

inline const QString kBendErrorMessage =
    QStringLiteral("bend shear - Invalid data input!  Please check the values again.");

// Kb by x = Rc / T: 2 up to x 2, 1.05 from x 10, a quadratic between.
double bendFactor(double x);

// Protection-length coefficient Kp: 0.6 | 0.74.
double protectionLengthCoefficient(bool metric);

// ComputeBendEffects, after an analysis wrote sftw, TWchannel and nch; T and
// V come from the analysis's last search. An empty C_Curvature becomes "0.0";
// a radius of 0 leaves the three outputs as they are. Writes txtBendSS,
// txtLengthP and txtSE in that order. False when a box was no number or a
// division failed: the outputs written until then stay, and the caller shows
// kBendErrorMessage and goes on.
bool computeBendEffects(LiningBoxes& boxes, const LiningContext& ctx, const FlowAtDepth& lastSearch);

} // namespace lining
