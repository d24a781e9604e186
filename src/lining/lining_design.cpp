#include "lining/lining_design.h"

#include "app/shared/app_state.h"
#include "core/numbers.h"
#include "sections/frmsectionmain.h"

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
    app.ChannelBottomWidth = g.bottomWidth;
    app.LeftSideSlope = g.leftSideSlope;
    app.RightSideSlope = g.rightSideSlope;
    app.ChannelSlope = g.bedSlope;
}

double LiningDesign::ComputeNormalDepth(double n, double q)
{
    keep({});
    LoadRegularSectionGeometry();
    const lining::RegularGeometry g{app.ChannelBottomWidth, app.LeftSideSlope, app.RightSideSlope, app.ChannelSlope};
    return keep(lining::computeNormalDepth(g, app.ManningK, n, q)).depth;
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

double LiningDesign::ComputeNormalDepthIrregular(double n, double q)
{
    keep({});
    GroundPointCount = 0;
    LoadIrregularSectionPoints();
    lining::GroundPoints points;
    for (int i = 0; i < GroundPointCount; ++i) {
        points.station.push_back(GroundStation[static_cast<size_t>(i)]);
        points.elevation.push_back(GroundElevation[static_cast<size_t>(i)]);
    }
    points.minElevation = MinGroundElevation;
    return keep(lining::computeNormalDepthIrregular(points, app.ChannelSlope, app.ManningK, n, q)).depth;
}

lining::DepthSearch LiningDesign::depthSearch()
{
    if (section_->face().SSoptionval == QLatin1String("IRR")) {
        return [this](double n, double q) {
            const double depth = ComputeNormalDepthIrregular(n, q);
            return lining::FlowAtDepth{depth, FlowArea, WettedPerimeter, FlowTopWidth, FlowVelocity};
        };
    }
    return [this](double n, double q) {
        const double depth = ComputeNormalDepth(n, q);
        return lining::FlowAtDepth{depth, FlowArea, WettedPerimeter, FlowTopWidth, FlowVelocity};
    };
}
