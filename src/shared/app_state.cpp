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
    app.RationalDivisor = c.rationalDivisor;
    app.MmPerInch = c.mmPerInch;
    app.ManningK = c.manningK;
    app.Gravity = c.gravity;
    app.WaterUnitWeight = c.waterUnitWeight;
}
