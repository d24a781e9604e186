#pragma once
// The grass lining by the tractive-force method of HEC-15. Its n depends on
// the shear on it, the shear on the depth and the depth on n: the analysis
// steps n from 0.015 until the grass relation n = α·Cn·τ0^-0.4 no longer
// gives more, then takes the permissible shear of the grass over its soil
//   τp = τp,soil / (1 − Cf) · (n / ns)²
// with the n as shown (three decimals). `analyzeVegetative`
// (lining_analyses.h) is this analysis; its series is exposed here as well.

#include "core/lining/lining_boxes.h"
#include "core/lining/lining_context.h"
#include "core/lining/vegetative_n_series.h"

namespace lining {

inline constexpr double kGrassStartN = 0.015;

// Writes `sftw` at every step, then `txt_n`, `txtPermSSL`, `nch`,
// `TWchannel`, `txtVelocity`, `txttopwidth` and `DesignSS`, in this order;
// returns the series of n (its flow is what the bend step reads). A run-time
// error ends it at once, keeping what it wrote.
RoughnessSeries vegetativeAnalysis(LiningBoxes& boxes, const LiningContext& ctx);

} // namespace lining
