#include "core/lining/normal_depth.h"

#include "core/numbers.h"

#include <algorithm>
#include <cmath>

namespace lining {

namespace {

constexpr double kDepthStep = 0.01;
constexpr double kFirstLevelAboveLowest = 0.001;
// The deepest regular depth a search may reach: far beyond any ditch, so it
// never cuts a real design short.
constexpr double kDeepestRegularDepth = 1000.0;

[[noreturn]] void invalidArgument()
{
    raiseRunTimeError(QStringLiteral("Invalid procedure call or argument"));
}

// n and S as the searches need them before a first step.
void checkRoughnessAndSlope(double n, double slope)
{
    if (!std::isfinite(n) || n <= 0.0 || !std::isfinite(slope) || slope < 0.0)
        invalidArgument();
    // No fall, no flow: Manning's discharge stays 0 at every depth.
    if (slope == 0.0)
        throw CannotCarryDischarge();
}

} // namespace

RegularGeometry regularGeometry(const QString& shapeCode, const QString& bottomWidth,
                                const QString& leftSideSlope, const QString& rightSideSlope,
                                const QString& bedSlope)
{
    RegularGeometry g;
    const bool hasBottom = shapeCode == QLatin1String("TRA") || shapeCode == QLatin1String("REC");
    const bool hasSides = shapeCode == QLatin1String("TRA") || shapeCode == QLatin1String("TRI");
    g.bottomWidth = hasBottom ? num::toNumber(bottomWidth) : 0.0;
    if (hasSides) {
        g.leftSideSlope = num::toNumber(leftSideSlope);
        g.rightSideSlope = num::toNumber(rightSideSlope);
    }
    g.bedSlope = num::toNumber(bedSlope);
    return g;
}

double regularArea(const RegularGeometry& g, double y)
{
    return g.bottomWidth * y + y * y * (g.leftSideSlope + g.rightSideSlope) / 2.0;
}

double regularWettedPerimeter(const RegularGeometry& g, double y)
{
    const double left = y * g.leftSideSlope;
    const double right = y * g.rightSideSlope;
    return g.bottomWidth + std::sqrt(y * y + left * left) + std::sqrt(y * y + right * right);
}

namespace {

// Manning's discharge with K / n and S^0.5 already taken: the regular search
// takes them once, since they are the same at every depth.
double conveyedDischarge(double roughnessFactor, double area, double wettedPerimeter, double slopeFactor)
{
    const double radius = num::divide(area, wettedPerimeter);
    return num::finite(roughnessFactor * area * num::power(radius, 0.6667) * slopeFactor);
}

} // namespace

double manningDischarge(double manningK, double n, double area, double wettedPerimeter,
                        double slope)
{
    return conveyedDischarge(num::divide(manningK, n), area, wettedPerimeter, num::power(slope, 0.5));
}

FlowAtDepth computeNormalDepth(const RegularGeometry& g, double manningK, double n, double q)
{
    checkRoughnessAndSlope(n, g.bedSlope);
    if (!std::isfinite(q))
        invalidArgument();
    // A section without flow area, or one that cannot carry q even at the
    // deepest depth, is refused once, before the steps.
    const double deepArea = regularArea(g, kDeepestRegularDepth);
    const double deepPerimeter = regularWettedPerimeter(g, kDeepestRegularDepth);
    if (!(deepArea > 0.0) || !(deepPerimeter > 0.0)
        || manningDischarge(manningK, n, deepArea, deepPerimeter, g.bedSlope) < q)
        throw CannotCarryDischarge();

    const double roughnessFactor = num::divide(manningK, n);
    const double slopeFactor = num::power(g.bedSlope, 0.5);
    FlowAtDepth flow;
    double y = 0.0;
    for (;;) {
        y += kDepthStep;
        flow.area = regularArea(g, y);
        flow.wettedPerimeter = regularWettedPerimeter(g, y);
        if (flow.area > 0.0 && flow.wettedPerimeter > 0.0
            && conveyedDischarge(roughnessFactor, flow.area, flow.wettedPerimeter, slopeFactor) >= q)
            break;
        // The pre-check guarantees an end; this only guards against drift.
        if (y > kDeepestRegularDepth + 1.0)
            throw CannotCarryDischarge();
    }
    flow.depth = y;
    flow.velocity = num::divide(q, flow.area);
    flow.topWidth = g.bottomWidth + y * (g.leftSideSlope + g.rightSideSlope);
    return flow;
}

GroundPoints loadGroundPoints(const std::array<QString, 8>& distances,
                              const std::array<QString, 8>& elevations)
{
    GroundPoints points;
    for (std::size_t i = 0; i < distances.size(); ++i) {
        if (distances[i].isEmpty() || elevations[i].isEmpty())
            break;
        points.station.push_back(num::toNumber(distances[i]));
        points.elevation.push_back(num::toNumber(elevations[i]));
    }
    if (!points.elevation.empty()) {
        points.minElevation = points.elevation[0];
        for (int j = 1; j < points.count(); ++j) {
            if (points.station[j] != 0.0 && points.elevation[j] < points.minElevation)
                points.minElevation = points.elevation[j];
        }
    }
    return points;
}

IrregularFlow irregularFlow(const GroundPoints& points, double w)
{
    IrregularFlow flow;
    for (int i = 0; i + 1 < points.count(); ++i) {
        const double ei = points.elevation[i];
        const double ej = points.elevation[i + 1];
        const double dx = points.station[i + 1] - points.station[i];
        if (ei >= w && ej >= w)
            continue;
        if (ei < w && ej < w) {
            flow.area += dx * ((w - ei) + (w - ej)) / 2.0;
            flow.wettedPerimeter += std::sqrt(dx * dx + (ei - ej) * (ei - ej));
            flow.topWidth += dx;
            continue;
        }
        // Partly wet: the water meets the ground line inside the panel.
        const double d = ei >= w ? w - ej : w - ei;
        const double wetWidth = ei >= w ? d * dx / (ei - ej) : d * dx / (ej - ei);
        flow.area += d * wetWidth / 2.0;
        flow.wettedPerimeter += std::sqrt(wetWidth * wetWidth + d * d);
        flow.topWidth += wetWidth;
    }
    return flow;
}

FlowAtDepth computeNormalDepthIrregular(const GroundPoints& points, double slope, double manningK,
                                        double n, double q)
{
    if (points.count() < 2)
        invalidArgument();
    checkRoughnessAndSlope(n, slope);
    if (!std::isfinite(q))
        invalidArgument();
    // Above the lower of the two outermost points the water would spill out.
    const double brim = std::min(points.elevation.front(), points.elevation.back());

    double w = points.minElevation + kFirstLevelAboveLowest;
    for (;;) {
        if (w > brim)
            throw CannotCarryDischarge();
        const IrregularFlow at = irregularFlow(points, w);
        const double reached = manningDischarge(manningK, n, at.area, at.wettedPerimeter, slope);
        if (reached >= q) {
            FlowAtDepth flow;
            flow.depth = w - points.minElevation;
            flow.area = at.area;
            flow.wettedPerimeter = at.wettedPerimeter;
            flow.topWidth = at.topWidth;
            flow.velocity = num::divide(reached, at.area);
            return flow;
        }
        w += kDepthStep;
    }
}

} // namespace lining
