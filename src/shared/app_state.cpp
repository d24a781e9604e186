#include "shared/app_state.h"

#include "core/units.h"

AppState app;

namespace {

struct UnitConstants {
    double rationalDivisor;
    double mmPerInch;
    double manningK;
    double gravity;
    double waterUnitWeight;
};

constexpr UnitConstants kEnglish{1, 1, 1.486, 32.2, 62.4};
// Gravity is 9.8146, not 9.81: the value the lining formulas were set up with.
// Water weighs 9810 N/m3, so shears come out in Pa as the permissible shears
// of the metric tables are given (9.81 would make them 1000 times too small).
constexpr UnitConstants kMetric{360, 25.4, 1, 9.8146, 9810};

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
