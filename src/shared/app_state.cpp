/*
 * Holds the shared state's single definition and fills its unit constants; the display format in
 * the same structure is left as it was.
 */
#include "shared/app_state.h"

#include "core/units.h"

AppState app;

bool IsMetricProject(const QString& unitSystem)
{
    return isMetricUnitSystem(unitSystem);
}

void SetUnitConstants(const QString& unitSystem)
{
    const UnitConstants& c = unitConstants(IsMetricProject(unitSystem));
    app.units.RationalDivisor = c.rationalDivisor;
    app.units.MmPerInch = c.mmPerInch;
    app.units.ManningK = c.manningK;
    app.units.Gravity = c.gravity;
    app.units.WaterUnitWeight = c.waterUnitWeight;
}
