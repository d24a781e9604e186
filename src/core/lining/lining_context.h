#pragma once
// What a lining computation takes besides the lining window's box texts: the
// unit system, the shared unit constants and channel values as the driver has
// set them, and the depth search of the section's shape.

#include "core/lining/normal_depth.h"
#include "core/units.h"

#include <functional>

namespace lining {

// The normal-depth search of the shown section (regular or irregular, with
// its geometry already loaded): Manning's n and a discharge in.
using DepthSearch = std::function<FlowAtDepth(double n, double q)>;

struct LiningContext {
    bool metric = false;          // the project's unit system is not English
    double unitWeight = kEnglishUnitConstants.waterUnitWeight; // LiningUnitWeight: unit weight of water
    double gravity = kEnglishUnitConstants.gravity;            // Gravity
    double manningK = kEnglishUnitConstants.manningK;          // ManningK, also in the shallow-flow n over stone
    double channelSlope = 0;      // ChannelSlope: bed slope, ft/ft or m/m
    double designQ = 0;           // DesignQ: the number in txtQDesign
    QString shapeCode;            // the section's SSoptionval
    QString leftSideSlope;        // the section's ssL_RTTR, as shown
    QString rightSideSlope;       // the section's ssR_RTTR, as shown
    DepthSearch search;
};

// The unit constants of the lining computations (core/units.h): water
// 62.4 lb/ft3 | 9810 N/m3 (shears come out in lb/ft2 | Pa), g 32.2 | 9.8146,
// Manning's K 1.486 | 1.
void setLiningUnits(LiningContext& ctx, bool metric);

// The two searches over a loaded geometry, as a context holds them: the
// searches of one such search's copies share the section's levels.
DepthSearch regularDepthSearch(const RegularGeometry& geometry, double manningK);
DepthSearch irregularDepthSearch(const GroundPoints& points, double slope, double manningK);

} // namespace lining
