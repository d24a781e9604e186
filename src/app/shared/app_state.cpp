/*
 * Defines the one application state and copies into it the constants that depend on the unit
 * system. They are plain copies, so SetUnitConstants must run again whenever the unit system
 * changes.
 */
#include "app/shared/app_state.h"

#include "core/units.h"

AppState app;

namespace {

// Both sets below are filled by position, so their values must keep this order.
struct UnitConstants {
    double rationalDivisor;
    double mmPerInch;
    double manningK;
    double gravity;
    double waterUnitWeight;
};

constexpr UnitConstants kEnglish{1, 1, 1.486, 32.2, 62.4};
// Gravity is 9.8146, not 9.81: the value the lining formulas were set up with.
constexpr UnitConstants kMetric{360, 25.4, 1, 9.8146, 9.81};

} // namespace

bool IsMetricProject(const QString& unitSystem)
{
    return isMetricUnitSystem(unitSystem);
}

void SetUnitConstants(const QString& unitSystem)
{
    const UnitConstants& c = IsMetricProject(unitSystem) ? kMetric : kEnglish;
    app.RationalDivisor = c.rationalDivisor;
    app.MmPerInch = c.mmPerInch;
    app.ManningK = c.manningK;
    app.Gravity = c.gravity;
    app.WaterUnitWeight = c.waterUnitWeight;
}
