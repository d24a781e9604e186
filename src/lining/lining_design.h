#pragma once
// LiningDesign: the normal depth of the section that the section window
// shows. Each search first loads the section's geometry from the section
// window's face, then steps the water level up until Manning's equation
// carries the discharge (the searches of core/lining/normal_depth.h), and
// leaves the flow at that level in the module values below for its caller to
// read right after the call.
//
// The searches raise only, and their caller reports once: a value that is no
// number, a bad n or slope, too few ground points, a discharge the section
// cannot carry (lining::CannotCarryDischarge), and the irregular loader's
// refusal of a zero slope (IrregularSlopeRefused).

#include "core/lining/lining_context.h"
#include "core/lining/normal_depth.h"

#include <array>

class SectionSource;

// The irregular section's bed slope is 0: the user enters one first.
inline const QString kIrregularSlopeMessage = QStringLiteral("Enter Channel Slope for this reach!.");
// That prompt carries its own title (and the information icon).
inline const QString kIrregularSlopeTitle = QStringLiteral("BrookmeldVX");

class IrregularSlopeRefused : public lining::AnalysisStopped {
public:
    IrregularSlopeRefused() : lining::AnalysisStopped(kIrregularSlopeMessage) {}
};

class LiningDesign {
public:
    explicit LiningDesign(SectionSource* section) : section_(section) {}

    // The working geometry of the run: the regular section's loaded bottom
    // width and side slopes, and the bed slope the searches step at (the
    // regular load sets it; "Analyze Lining" sets it for an irregular one).
    double ChannelBottomWidth = 0;
    double LeftSideSlope = 0;
    double RightSideSlope = 0;
    double ChannelSlope = 0;
    // The unit weight of water of the run; the lining formulas take their
    // unit coefficient (LiningCoefficient) as an argument of their own.
    double LiningUnitWeight = 0;
    double LiningCoefficient = 0;

    // The flow at the level the last search found.
    double FlowArea = 0;
    double WettedPerimeter = 0;
    double FlowTopWidth = 0;
    double FlowVelocity = 0;
    // A / P, kept by the analyses after their search.
    double HydraulicRadius = 0;
    // The irregular section's ground points as the last load read them.
    std::array<double, 9> GroundStation{};
    std::array<double, 9> GroundElevation{};
    qint16 GroundPointCount = 0;
    double MinGroundElevation = 0;
    // The section analysis's allowable flow depth (height minus freeboard).
    double AllowableDepth = 0;

    // Rectangular, triangular and trapezoidal sections: loads the geometry
    // (ChannelBottomWidth, LeftSideSlope, RightSideSlope, ChannelSlope) and
    // returns the depth above the bottom; velocity Q / A.
    double ComputeNormalDepth(double n, double q);
    // Irregular sections at the ChannelSlope the caller set: loads the
    // ground points and returns the depth above the lowest one; velocity the
    // discharge reached over the area.
    double ComputeNormalDepthIrregular(double n, double q);

    void LoadRegularSectionGeometry();
    // An empty irregular slope becomes "0.0" in the section window; a slope
    // of 0 is refused before any point is read.
    void LoadIrregularSectionPoints();

    // The search of the section's shape ("IRR" the irregular one) for one
    // run of the lining computations: the geometry is loaded at its first
    // search, and the run's searches share its measured levels.
    lining::DepthSearch depthSearch();

private:
    lining::FlowAtDepth keep(const lining::FlowAtDepth& flow);
    lining::RegularGeometry loadedRegularGeometry();
    lining::GroundPoints loadedGroundPoints();

    SectionSource* section_;
};
