#pragma once
// Which analysis "Analyze Lining" runs for the text of Mat_type.

#include "core/lining/lining_analyses.h"

namespace lining {

using LiningAnalysis = FlowAtDepth (*)(LiningBoxes&, const LiningContext&);

// The analysis of a material, compared exactly; null for any other text.
LiningAnalysis analysisOfMaterial(const QString& material);

} // namespace lining
