#include "core/lining/normal_depth.h"
#include "core/section_codes.h"

#include "core/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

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
    const bool hasBottom = shapeCode == codes::kTrapezoidalShape || shapeCode == codes::kRectangularShape;
    const bool hasSides = shapeCode == codes::kTrapezoidalShape || shapeCode == codes::kTriangularShape;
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

// Manning's discharge ((K / n) · A) · (A / P)^0.6667 · S^0.5 from its factors,
// multiplied in that order; K / n and S^0.5 are taken once for a search.
double conveyedDischarge(double roughnessFactor, double area, double radiusPower, double slopeFactor)
{
    return num::finite(roughnessFactor * area * radiusPower * slopeFactor);
}

double levelDischarge(double roughnessFactor, const SectionLevels::Level& at, double slopeFactor)
{
    return conveyedDischarge(roughnessFactor, at.area, at.radiusPower, slopeFactor);
}

} // namespace

double manningDischarge(double manningK, double n, double area, double wettedPerimeter,
                        double slope)
{
    const double radiusPower = num::power(num::divide(area, wettedPerimeter), 0.6667);
    return conveyedDischarge(num::divide(manningK, n), area, radiusPower, num::power(slope, 0.5));
}

void SectionLevels::append(Level next)
{
    const bool first = levels_.empty();
    double area = first ? 0.0 : maxArea_.back();
    double radiusPower = first ? 0.0 : maxRadiusPower_.back();
    if (next.tested) {
        area = std::max(area, next.area);
        radiusPower = next.error.isEmpty() ? std::max(radiusPower, next.radiusPower)
                                           : std::numeric_limits<double>::infinity();
    }
    levels_.push_back(std::move(next));
    maxArea_.push_back(area);
    maxRadiusPower_.push_back(radiusPower);
}

bool SectionLevels::hasLevel(std::size_t k)
{
    while (k >= levels_.size()) {
        if (!measureNext())
            return false;
    }
    return true;
}

bool SectionLevels::boundReaches(std::size_t k, double c, double s, double q) const
{
    // Each product rounds monotonically in its non-negative factors, so the
    // discharge at a tested level never exceeds this bound; a bound that
    // overflows counts as reaching, as an overflow stops the stepped search.
    const double bound = c * maxArea_[k] * maxRadiusPower_[k] * s;
    return !(bound < q);
}

std::size_t SectionLevels::firstLevelCarrying(double c, double s, double q)
{
    // Measure on until the bound reaches q; the bound never falls, so the
    // first level it reaches at is found by bisection over the step index.
    while (levels_.empty() || !boundReaches(levels_.size() - 1, c, s, q)) {
        if (!measureNext())
            throw CannotCarryDischarge();
    }
    std::size_t low = 0;
    std::size_t high = levels_.size() - 1;
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        if (boundReaches(mid, c, s, q))
            high = mid;
        else
            low = mid + 1;
    }
    // From there the exact test of the stepped search, level by level.
    for (std::size_t k = low;; ++k) {
        if (!hasLevel(k))
            throw CannotCarryDischarge();
        const Level& at = levels_[k];
        if (!at.tested)
            continue;
        if (!at.error.isEmpty())
            raiseRunTimeError(at.error);
        if (levelDischarge(c, at, s) >= q)
            return k;
    }
}

namespace {

// (A / P)^0.6667 of a level, or the error its division or power raises.
void measureRadiusPower(SectionLevels::Level& at)
{
    try {
        at.radiusPower = num::power(num::divide(at.area, at.wettedPerimeter), 0.6667);
    } catch (const RunTimeError& e) {
        at.error = e.description();
    }
}

} // namespace

RegularLevels::RegularLevels(const RegularGeometry& g) : geometry_(g)
{
    deepest_.level = kDeepestRegularDepth;
    deepest_.area = regularArea(g, kDeepestRegularDepth);
    deepest_.wettedPerimeter = regularWettedPerimeter(g, kDeepestRegularDepth);
    deepest_.tested = deepest_.area > 0.0 && deepest_.wettedPerimeter > 0.0;
    if (deepest_.tested)
        measureRadiusPower(deepest_);
}

bool RegularLevels::measureNext()
{
    // Past the deepest depth plus one step the pre-check's promise has drifted away.
    if (!empty() && last().level > kDeepestRegularDepth + 1.0)
        return false;
    Level next;
    next.level = (empty() ? 0.0 : last().level) + kDepthStep;
    const double y = next.level;
    next.area = regularArea(geometry_, y);
    next.wettedPerimeter = regularWettedPerimeter(geometry_, y);
    next.topWidth = geometry_.bottomWidth + y * (geometry_.leftSideSlope + geometry_.rightSideSlope);
    next.tested = next.area > 0.0 && next.wettedPerimeter > 0.0;
    if (next.tested)
        measureRadiusPower(next);
    append(std::move(next));
    return true;
}

FlowAtDepth RegularLevels::search(double manningK, double n, double q)
{
    checkRoughnessAndSlope(n, geometry_.bedSlope);
    if (!std::isfinite(q))
        invalidArgument();
    // A section without flow area, or one that cannot carry q even at the
    // deepest depth, is refused once, before the steps.
    if (!deepest_.tested)
        throw CannotCarryDischarge();
    const double roughnessFactor = num::divide(manningK, n);
    const double slopeFactor = num::power(geometry_.bedSlope, 0.5);
    if (!deepest_.error.isEmpty())
        raiseRunTimeError(deepest_.error);
    if (levelDischarge(roughnessFactor, deepest_, slopeFactor) < q)
        throw CannotCarryDischarge();

    const Level& at = level(firstLevelCarrying(roughnessFactor, slopeFactor, q));
    FlowAtDepth flow;
    flow.depth = at.level;
    flow.area = at.area;
    flow.wettedPerimeter = at.wettedPerimeter;
    flow.velocity = num::divide(q, at.area);
    flow.topWidth = at.topWidth;
    return flow;
}

FlowAtDepth computeNormalDepth(const RegularGeometry& g, double manningK, double n, double q)
{
    return RegularLevels(g).search(manningK, n, q);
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

IrregularLevels::IrregularLevels(GroundPoints points) : points_(std::move(points))
{
    // Above the lower of the two outermost points the water would spill out.
    if (points_.count() >= 2)
        brim_ = std::min(points_.elevation.front(), points_.elevation.back());
}

bool IrregularLevels::measureNext()
{
    Level next;
    next.level = empty() ? points_.minElevation + kFirstLevelAboveLowest : last().level + kDepthStep;
    if (next.level > brim_)
        return false;
    const IrregularFlow at = irregularFlow(points_, next.level);
    next.area = at.area;
    next.wettedPerimeter = at.wettedPerimeter;
    next.topWidth = at.topWidth;
    measureRadiusPower(next);
    append(std::move(next));
    return true;
}

FlowAtDepth IrregularLevels::search(double slope, double manningK, double n, double q)
{
    if (points_.count() < 2)
        invalidArgument();
    checkRoughnessAndSlope(n, slope);
    if (!std::isfinite(q))
        invalidArgument();
    // K / n and S^0.5 are first taken at the lowest level, once it is within the brim.
    if (!hasLevel(0))
        throw CannotCarryDischarge();
    const double roughnessFactor = num::divide(manningK, n);
    const double slopeFactor = num::power(slope, 0.5);

    const Level& at = level(firstLevelCarrying(roughnessFactor, slopeFactor, q));
    FlowAtDepth flow;
    flow.depth = at.level - points_.minElevation;
    flow.area = at.area;
    flow.wettedPerimeter = at.wettedPerimeter;
    flow.topWidth = at.topWidth;
    flow.velocity = num::divide(levelDischarge(roughnessFactor, at, slopeFactor), at.area);
    return flow;
}

FlowAtDepth computeNormalDepthIrregular(const GroundPoints& points, double slope, double manningK,
                                        double n, double q)
{
    return IrregularLevels(points).search(slope, manningK, n, q);
}

} // namespace lining
