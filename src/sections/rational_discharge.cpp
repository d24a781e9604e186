// The rational-method discharge of a section: Cf x accumulated C x A x i,
// never below what the previous section already carries.

#include "shared/app_state.h"
#include "core/section_codes.h"
#include "core/numbers.h"
#include "platform/text_box.h"
#include "platform/user_dialogs.h"
#include "sections/frmsectionmain.h"
#include "core/sections/rational_method.h"
#include "sections/storm_intensity.h"

#include <QPushButton>

namespace {

struct StormBoxes {
    TextBox* intensity;
    TextBox* result;
    const QString* previous; // the previous section's end-of-section discharge
};

} // namespace

void frmsectionmain::connectRationalHandlers()
{
    connect(Cmddischarge, &QPushButton::clicked, this, &frmsectionmain::Cmddischarge_Click);
}

void frmsectionmain::Cmddischarge_Click()
{
    // An empty or non-numeric total counts as no area as well.
    const auto area = num::tryNumber(accumulated_area->text());
    if (!area || *area == 0) {
        resumeNext([] {
            ui::msgBox(QStringLiteral("Area value is Zero! Please compute Area."), ui::Buttons::Ok,
                       ui::Icon::Exclamation);
        });
        return;
    }
    // The first section's intensities follow from its own Tc; the look-up
    // reports its own failure, and the formula skips a storm without numbers.
    if (isFirstSection())
        ComputeSectionIntensities(*this);
    ComputeAccumulatedDischarge();
}

void frmsectionmain::ComputeAccumulatedDischarge()
{
    if (Intensityval->text() != codes::kTypedIntensity)
        UpdateTcAndIntensity(); // traps its conversion itself
    const StormBoxes storms[rational::kStormCount] = {{I2, AccQ2, &app.chain.PrevAccQ2},
                                                      {I10, AccQ10, &app.chain.PrevAccQ10},
                                                      {I50, AccQ50, &app.chain.PrevAccQ50},
                                                      {I100, AccQ100, &app.chain.PrevAccQ100}};
    for (int s = 0; s < rational::kStormCount; ++s) {
        const StormBoxes& storm = storms[s];
        if (storm.intensity->text().isEmpty())
            continue;
        if (auto q = rational::dischargeText(accumulated_CA->text(), rational::kFrequencyFactor[s],
                                             storm.intensity->text(), app.units.RationalDivisor))
            storm.result->setText(*q);
    }
    for (const StormBoxes& storm : storms)
        storm.result->setText(rational::atLeastPrevious(storm.result->text(), *storm.previous));
}
