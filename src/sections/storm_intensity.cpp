#include "sections/storm_intensity.h"

#include "app/shared/app_state.h"
#include "core/numbers.h"
#include "core/runtime_error.h"
#include "platform/text_box.h"
#include "platform/user_dialogs.h"
#include "sections/frmsectionmain.h"
#include "core/rational_method.h"

namespace {

struct Lookup {
    qint16 period;
    qint16 slot;
};
// All six periods are looked up, in this order, although only four are shown:
// a county with incomplete data fails as a whole.
constexpr Lookup kLookups[] = {{2, 0}, {5, 1}, {10, 2}, {25, 3}, {50, 4}, {100, 5}};

// The slots of StormIntensity shown in I2, I10, I50 and I100.
constexpr int kShownSlots[] = {0, 2, 4, 5};

} // namespace

void GetStormIntensity(qint16 period, qint16 slot)
{
    app.StormRS = std::make_shared<db::RecordSet>();
    if (slot < 0 || slot >= static_cast<qint16>(app.StormIntensity.size()))
        raiseRunTimeError(QStringLiteral("Subscript out of range"));
    app.StormIntensity[static_cast<size_t>(slot)] = 0;
    const QString prefix = QString::number(period) + QStringLiteral("YEAR");
    // The column names start with a digit and must be quoted; the county is a
    // parameter.
    app.StormRS->open(app.StormConn,
                      QStringLiteral("SELECT \"%1B\", \"%1D\", \"%1E\" FROM STORMDATA WHERE COUNTY_NAME = ?")
                          .arg(prefix),
                      {app.ProjectCounty});
    const double b = num::toNumber(app.StormRS->field(prefix + QStringLiteral("B")));
    const double d = num::toNumber(app.StormRS->field(prefix + QStringLiteral("D")));
    const double e = num::toNumber(app.StormRS->field(prefix + QStringLiteral("E")));
    app.StormIntensity[static_cast<size_t>(slot)] =
        rational::roundedIntensity(rational::stormIntensity(b, d, e, app.TcMinutes));
    app.StormRS->close();
}

void ComputeSectionIntensities()
{
    frmsectionmain* w = frmsectionmain::loaded();
    if (!w)
        return;
    trapError(
        [&] {
            if (w->Intensityval->text() == QLatin1String("INP"))
                return;
            app.TcMinutes = num::toNumber(w->Tc->text());
            for (const Lookup& l : kLookups)
                GetStormIntensity(l.period, l.slot);
            TextBox* boxes[] = {w->I2, w->I10, w->I50, w->I100};
            for (int i = 0; i < 4; ++i)
                boxes[i]->setText(num::generalText(app.StormIntensity[static_cast<size_t>(kShownSlots[i])]));
            if (IsMetricProject()) {
                for (TextBox* box : boxes)
                    box->setText(rational::metricIntensityText(box->text(), app.MmPerInch));
            }
        },
        [](const RunTimeError& e) { ui::msgBox(e.description()); });
}
