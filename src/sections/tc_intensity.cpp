// The intensity and Tc panel of a rational-method section: typed or computed
// intensities, the Tc box with its 5-minute floor, "COMPUTE Tc", and the
// travel-time rule that gives each later section its Tc from the one above.

#include "shared/app_state.h"
#include "core/section_codes.h"
#include "shared/input_procedures.h"
#include "platform/field_events.h"
#include "core/numbers.h"
#include "platform/option_button.h"
#include "platform/text_box.h"
#include "platform/user_dialogs.h"
#include "sections/frmTcRM.h"
#include "sections/frmsectionmain.h"
#include "core/sections/rational_method.h"
#include "sections/storm_intensity.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

namespace {
const QString kZeroIntensity = QStringLiteral("0.0");
const QString kDefaultTc = QStringLiteral("5.0");
} // namespace

void frmsectionmain::connectTcHandlers()
{
    Option_Input_I->onClick = [this] { Option_Input_I_Click(); };
    Option_Compute_I->onClick = [this] { Option_Compute_I_Click(); };
    connect(cmdTc, &QPushButton::clicked, this, &frmsectionmain::cmdTc_Click);

    for (TextBox* box : {I2, I10, I50, I100}) {
        fields::on(box).gotFocus = [box] { SelectAllText(box); };
        box->keyPress = [box](int& k) { DecimalKeyPress(box, k); };
        fields::on(box).lostFocus = [box] { box->setText(num::formatText(box->text(), app.units.NumberFormat)); };
    }
    fields::on(Tc).gotFocus = [this] {
        SavedTcText = Tc->text();
        SelectAllText(Tc);
    };
    Tc->keyPress = [this](int& k) { DecimalKeyPress(Tc, k); };
    fields::on(Tc).lostFocus = [this] { Tc_LostFocus(); };
}

void frmsectionmain::Option_Input_I_Click()
{
    const QString code = Intensityval->text();
    if (code == codes::kTypedIntensity)
        return;
    if (code == codes::kComputedIntensity
        && ui::msgBox(QStringLiteral("Do you want to clear previously Computed Values? Y/N"), ui::Buttons::YesNo)
               == ui::Answer::No) {
        Option_Compute_I->select(); // its handler finds "CIN" and changes nothing
        return;
    }
    frmfreq->setEnabled(true);
    frmTc->hide();
    Intensityval->setText(codes::kTypedIntensity);
    for (TextBox* box : {I2, I10, I50, I100})
        box->setText(kZeroIntensity);
    Tc->setText(kDefaultTc);
    Check_ComputeTc->setChecked(false);
    TcStr1->clear();
    Tcoptionstr->clear();
}

void frmsectionmain::Option_Compute_I_Click()
{
    const QString code = Intensityval->text();
    if (code == codes::kComputedIntensity || code == codes::kTypedTcIntensity)
        return;
    frmfreq->setEnabled(false);
    frmTc->show();
    Tc->setText(kDefaultTc);
    Intensityval->setText(codes::kComputedIntensity);
    if (!isFirstSection()) {
        // A later section's Tc follows from the chain, not from the user.
        frmTc->setEnabled(false);
        UpdateTcAndIntensity();
    } else {
        for (TextBox* box : {I2, I10, I50, I100})
            box->setText(kZeroIntensity);
        ComputeSectionIntensities(*this);
    }
}

void frmsectionmain::cmdTc_Click()
{
    modal::show(new frmTcRM(this));
    // However the dialog closed, the intensities and discharges follow the Tc.
    ComputeSectionIntensities(*this);
    Cmddischarge_Click();
}

void frmsectionmain::UpdateTcAndIntensity()
{
    // A Tc that the user typed over the chain's value stays.
    if (isFirstSection() || Intensityval->text() == codes::kTypedTcIntensity)
        return;
    const auto length = num::tryNumber(section_length->text());
    if (!length || *length == 0) {
        // No length, no travel: the previous section's intensities carry over.
        I2->setText(app.chain.PrevI2);
        I10->setText(app.chain.PrevI10);
        I50->setText(app.chain.PrevI50);
        I100->setText(app.chain.PrevI100);
        return;
    }
    // The look-ups ignore or report their own failures.
    GetPreviousLiningVelocity();
    double travel = 0;
    resumeNext([&] { travel = rational::travelTimeMinutes(num::toNumber(section_length->text()), app.chain.PrevVelocity); });
    Tc->setText(rational::travelTc(app.chain.PrevTc, travel));
    ComputeSectionIntensities(*this);
}

void frmsectionmain::Tc_LostFocus()
{
    // Any failure ends the handling silently.
    resumeNext([&] {
        // Typed intensities have no computed values to clear: asking would
        // leave the code "CIN" over typed values (No) that the next discharge
        // command then replaces by looked-up ones.
        const bool typedIntensities = Intensityval->text() == codes::kTypedIntensity;
        if (!typedIntensities && (!isFirstSection() || Check_ComputeTc->isChecked())) {
            if (ui::msgBox(QStringLiteral("Do you want to clear Computed Intensity Values? Y/N"), ui::Buttons::YesNo)
                == ui::Answer::No) {
                Tc->setText(SavedTcText);
                Intensityval->setText(codes::kComputedIntensity);
                return;
            }
            Check_ComputeTc->setChecked(false);
            TcStr1->clear();
            Tcoptionstr->clear();
            Intensityval->setText(codes::kTypedTcIntensity);
        }
        if (option_dischargeRM->isChecked())
            Tc->setText(rational::flooredTc(Tc->text()));
        ComputeSectionIntensities(*this);
    });
}
