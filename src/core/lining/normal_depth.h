#pragma once
// Normal depth by a stepped Manning search: the water level rises in fixed
// steps until Manning's discharge (K / n) · A · (A / P)^0.6667 · S^0.5 reaches
// the design discharge. The steps (0.01, and 0.001 above the lowest ground
// point for an irregular section) are the same numbers in both unit systems,
// so every stored design keeps its digits.
//
// The searches of one analysis share the section's levels: each level's depth
// (by repeated addition, as the steps go), flow area, wetted perimeter, top
// width and (A / P)^0.6667 are measured once, as far as a search reaches.
// Each search still forms ((K / n) · A) · (A / P)^0.6667 · S^0.5 at a level
// and compares it with the discharge as a single stepped search would; it
// skips only levels that a bound from the running maxima of A and
// (A / P)^0.6667 shows cannot carry the discharge, so every depth, flow and
// error is the one the step-by-step search gives.
//
// Both searches are bounded: a section that cannot carry the discharge ends
// the search with CannotCarryDischarge instead of stepping for ever; any other
// bad input (n or slope not finite and positive, fewer than two ground points)
// raises the plain run-time error. The callers report; the searches only raise.

#include "core/runtime_error.h"

#include <QString>
#include <array>
#include <cstddef>
#include <vector>

namespace lining {

// An error whose description speaks to the user in its own words: the
// analyses' callers show it as it stands instead of their general message.
class AnalysisStopped : public RunTimeError {
public:
    using RunTimeError::RunTimeError;
};

// The section cannot reach the discharge within the search's bound.
class CannotCarryDischarge : public AnalysisStopped {
public:
    CannotCarryDischarge()
        : AnalysisStopped(QStringLiteral(
              "The section cannot carry the design discharge. Please revise the section.")) {}
};

// What a search leaves: the depth found and the flow at that level.
struct FlowAtDepth {
    double depth = 0;            // above the channel bottom / the lowest ground point
    double area = 0;             // A
    double wettedPerimeter = 0;  // P
    double topWidth = 0;         // T
    double velocity = 0;         // regular: Q / A; irregular: discharge reached / A
};

// Rectangular, triangular and trapezoidal sections: bottom width b, side
// slopes z1 and z2 as horizontal per one vertical, bed slope S.
struct RegularGeometry {
    double bottomWidth = 0;
    double leftSideSlope = 0;
    double rightSideSlope = 0;
    double bedSlope = 0;
};

// The regular geometry as the loader reads it from the section's box texts:
// the bottom width counts only for "TRA" and "REC", the side slopes only for
// "TRA" and "TRI" (exact, case-sensitive codes); the slope always. Raises
// "Type mismatch" on a counted text that is not a number.
RegularGeometry regularGeometry(const QString& shapeCode, const QString& bottomWidth,
                                const QString& leftSideSlope, const QString& rightSideSlope,
                                const QString& bedSlope);

// Flow area and wetted perimeter of a regular section at depth y.
double regularArea(const RegularGeometry& g, double y);
double regularWettedPerimeter(const RegularGeometry& g, double y);

// Manning's discharge of a flow area and wetted perimeter.
double manningDischarge(double manningK, double n, double area, double wettedPerimeter,
                        double slope);

// The levels of one section as the searches step through them, measured on
// first reach and kept for the searches that follow.
class SectionLevels {
public:
    struct Level {
        double level = 0;            // depth y, or water surface w
        double area = 0;
        double wettedPerimeter = 0;
        double topWidth = 0;
        double radiusPower = 0;      // (A / P)^0.6667
        QString error;               // raised by a search testing this level
        bool tested = true;          // regular: only where A > 0 and P > 0
    };

    virtual ~SectionLevels() = default;

protected:

    // Index of the first level at which ((c · A) · (A / P)^0.6667) · s
    // reaches q (c = K / n, s = S^0.5), raising a level's error or an
    // overflow there as the stepped search does; CannotCarryDischarge when
    // the levels end first.
    std::size_t firstLevelCarrying(double c, double s, double q);
    const Level& level(std::size_t k) const { return levels_[k]; }
    bool hasLevel(std::size_t k);

    // The next level appended, or false where the levels end.
    virtual bool measureNext() = 0;
    void append(Level next);
    bool empty() const { return levels_.empty(); }
    const Level& last() const { return levels_.back(); }

private:
    bool boundReaches(std::size_t k, double c, double s, double q) const;

    std::vector<Level> levels_;
    // Running maxima over the tested levels up to each index; an error level
    // makes the radius power infinite from there on, so the bound stops there.
    std::vector<double> maxArea_;
    std::vector<double> maxRadiusPower_;
};

// A regular section: depths 0.01, 0.02, ... by repeated addition; past
// 1001 the levels end.
class RegularLevels : public SectionLevels {
public:
    explicit RegularLevels(const RegularGeometry& g);
    // Velocity = q / A at the depth found.
    FlowAtDepth search(double manningK, double n, double q);
    const RegularGeometry& geometry() const { return geometry_; }

private:
    bool measureNext() override;

    RegularGeometry geometry_;
    // The deepest depth the capacity check tries.
    Level deepest_;
};

// Depth tried 0.01, 0.02, ... by repeated addition until Manning's discharge
// reaches q. Velocity = q / A at the depth found.
FlowAtDepth computeNormalDepth(const RegularGeometry& g, double manningK, double n, double q);

// Ground points of an irregular section, in box order.
struct GroundPoints {
    std::vector<double> station;
    std::vector<double> elevation;
    double minElevation = 0;
    int count() const { return static_cast<int>(station.size()); }
};

// The eight point boxes read up to the first pair with an empty box (later
// boxes are ignored). The lowest elevation counts the first point and every
// later one whose distance is not 0. Raises "Type mismatch" on a read text
// that is not a number.
GroundPoints loadGroundPoints(const std::array<QString, 8>& distances,
                              const std::array<QString, 8>& elevations);

// Flow area, wetted perimeter and top width under a level water surface w,
// panel by panel (a point exactly at the surface counts as dry).
struct IrregularFlow {
    double area = 0;
    double wettedPerimeter = 0;
    double topWidth = 0;
};
IrregularFlow irregularFlow(const GroundPoints& points, double waterSurface);

// An irregular section: water surfaces 0.001 above the lowest point, then
// every 0.01 higher by repeated addition, up to the lower of the two
// outermost points (that level still tried).
class IrregularLevels : public SectionLevels {
public:
    explicit IrregularLevels(GroundPoints points);
    // Velocity = the discharge reached at the level found / A.
    FlowAtDepth search(double slope, double manningK, double n, double q);

private:
    bool measureNext() override;

    GroundPoints points_;
    double brim_ = 0;
};

// Water surface tried 0.001 above the lowest point, then every 0.01 higher,
// up to the lower of the two outermost points (that level still tried).
// Velocity = the discharge reached at the level found / A.
FlowAtDepth computeNormalDepthIrregular(const GroundPoints& points, double slope, double manningK,
                                        double n, double q);

} // namespace lining
