#include "lining/lining_design.h"
#include "core/section_codes.h"

#include "shared/app_state.h"
#include "core/numbers.h"
#include "lining/section_source.h"

#include <memory>
#include <optional>

lining::FlowAtDepth LiningDesign::keep(const lining::FlowAtDepth& flow)
{
    FlowArea = flow.area;
    WettedPerimeter = flow.wettedPerimeter;
    FlowTopWidth = flow.topWidth;
    FlowVelocity = flow.velocity;
    return flow;
}

void LiningDesign::LoadRegularSectionGeometry()
{
    const SectionFace f = section_->face();
    const lining::RegularGeometry g =
        lining::regularGeometry(f.SSoptionval, f.BW_RTTR, f.ssL_RTTR, f.ssR_RTTR, f.Slope_RTTR);
    ChannelBottomWidth = g.bottomWidth;
    LeftSideSlope = g.leftSideSlope;
    RightSideSlope = g.rightSideSlope;
    ChannelSlope = g.bedSlope;
}

lining::RegularGeometry LiningDesign::loadedRegularGeometry()
{
    LoadRegularSectionGeometry();
    return {ChannelBottomWidth, LeftSideSlope, RightSideSlope, ChannelSlope};
}

double LiningDesign::ComputeNormalDepth(double n, double q)
{
    keep({});
    const lining::RegularGeometry g = loadedRegularGeometry();
    return keep(lining::computeNormalDepth(g, app.units.ManningK, n, q)).depth;
}

void LiningDesign::LoadIrregularSectionPoints()
{
    if (section_->face().Slope_Irr.isEmpty())
        section_->FillEmptyIrregularSlope();
    const SectionFace f = section_->face();
    if (num::toNumber(f.Slope_Irr) == 0)
        throw IrregularSlopeRefused();
    // Nothing of a failed load is kept: the search never goes on with the
    // points of an earlier section.
    const lining::GroundPoints points = lining::loadGroundPoints(f.GRDist, f.GRElev);
    GroundPointCount = static_cast<qint16>(points.count());
    for (int i = 0; i < points.count(); ++i) {
        GroundStation[static_cast<size_t>(i)] = points.station[static_cast<size_t>(i)];
        GroundElevation[static_cast<size_t>(i)] = points.elevation[static_cast<size_t>(i)];
    }
    MinGroundElevation = points.minElevation;
}

lining::GroundPoints LiningDesign::loadedGroundPoints()
{
    GroundPointCount = 0;
    LoadIrregularSectionPoints();
    lining::GroundPoints points;
    for (int i = 0; i < GroundPointCount; ++i) {
        points.station.push_back(GroundStation[static_cast<size_t>(i)]);
        points.elevation.push_back(GroundElevation[static_cast<size_t>(i)]);
    }
    points.minElevation = MinGroundElevation;
    return points;
}

double LiningDesign::ComputeNormalDepthIrregular(double n, double q)
{
    keep({});
    const lining::GroundPoints points = loadedGroundPoints();
    return keep(lining::computeNormalDepthIrregular(points, ChannelSlope, app.units.ManningK, n, q)).depth;
}

lining::DepthSearch LiningDesign::depthSearch()
{
    // The section window cannot change while a run goes on (it lies beneath
    // this modal window), so the run's first search loads the geometry and
    // the others step on it; a load that fails is tried again by the next.
    // The run's searches share the section's levels.
    if (section_->face().SSoptionval == codes::kIrregularShape) {
        auto levels = std::make_shared<std::optional<lining::IrregularLevels>>();
        return [this, levels](double n, double q) {
            keep({});
            if (!*levels)
                levels->emplace(loadedGroundPoints());
            return keep((*levels)->search(ChannelSlope, app.units.ManningK, n, q));
        };
    }
    auto levels = std::make_shared<std::optional<lining::RegularLevels>>();
    return [this, levels](double n, double q) {
        keep({});
        if (!*levels)
            levels->emplace(loadedRegularGeometry());
        return keep((*levels)->search(app.units.ManningK, n, q));
    };
}
