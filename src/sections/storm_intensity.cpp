/*
 * Turns a section's time of concentration into its displayed rainfall intensities. The outer
 * procedure stores the minutes in the shared storm state, runs one look-up per return period and
 * fills the window's boxes from the collected array. Each look-up takes its minutes, county and
 * connection from that shared state, so these must be set before it runs.
 */
#include "sections/storm_intensity.h"
#include "core/section_codes.h"

#include "shared/app_state.h"
#include "core/numbers.h"
#include "core/sections/rainfall_intensity.h"
#include "core/runtime_error.h"
#include "platform/user_dialogs.h"
#include "sections/frmsectionmain.h"
#include "store/storm_data_store.h"

#include <span>

void GetStormIntensity(qint16 period, qint16 slot)
{
    app.storm.StormRS = std::make_shared<db::RecordSet>();
    // The array has seven elements, so slots 0 to 6 pass and 7 raises.
    if (slot < 0 || slot >= static_cast<qint16>(app.storm.StormIntensity.size()))
        raiseRunTimeError(QStringLiteral("Subscript out of range"));
    // Zeroed before the read, so a look-up that raises leaves 0 here and not an earlier section's
    // intensity.
    app.storm.StormIntensity[static_cast<size_t>(slot)] = 0;
    const rainfall::Coefficients c =
        store::StormDataStore(app.storm.StormConn).readCoefficients(*app.storm.StormRS, app.project.ProjectCounty, period);
    app.storm.StormIntensity[static_cast<size_t>(slot)] = rainfall::periodIntensity(c, app.storm.TcMinutes);
    app.storm.StormRS->close();
}

void ComputeSectionIntensities(frmsectionmain& w)
{
    trapError(
        [&] {
            const SectionFace section = w.face();
            if (section.Intensityval == codes::kTypedIntensity)
                return;
            // Must precede the loop, because the look-ups take no Tc parameter.
            app.storm.TcMinutes = num::toNumber(section.Tc);
            // All six periods, in this order, although only four are shown: a
            // county with incomplete data fails as a whole.
            for (size_t slot = 0; slot < rainfall::kPeriods.size(); ++slot)
                GetStormIntensity(static_cast<qint16>(rainfall::kPeriods[slot]), static_cast<qint16>(slot));
            w.SetIntensities(rainfall::shownIntensityTexts(std::span<const double>(app.storm.StormIntensity),
                                                            section.metric(), app.units.MmPerInch));
        },
        [](const RunTimeError& e) { ui::msgBox(e.description()); });
}
