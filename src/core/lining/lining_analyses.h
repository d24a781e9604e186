#pragma once
// The six lining analyses by the tractive-force method. Each reads its inputs
// from the box texts, runs the section's depth search through the context,
// writes its results as the formatted texts the boxes show (later steps read
// those rounded texts back) and returns the flow of its last depth search,
// from which the driver's bend step (computeBendEffects) goes on. A run-time
// error ends an analysis at once; what it wrote until then stays in the boxes.

#include "core/lining/lining_boxes.h"
#include "core/lining/lining_context.h"
#include "core/runtime_error.h"

namespace lining {

FlowAtDepth analyzeUnvegetated(LiningBoxes& boxes, const LiningContext& ctx);
FlowAtDepth analyzeVegetative(LiningBoxes& boxes, const LiningContext& ctx);
FlowAtDepth analyzeRECP(LiningBoxes& boxes, const LiningContext& ctx);
FlowAtDepth analyzeRigid(LiningBoxes& boxes, const LiningContext& ctx);
FlowAtDepth analyzeRiprap(LiningBoxes& boxes, const LiningContext& ctx);
FlowAtDepth analyzeGabion(LiningBoxes& boxes, const LiningContext& ctx);

} // namespace lining
