// The flow-data page: the discharge option of a section (typed peak
// discharges or the rational method), bound for the whole ditch by its first
// section, and the starting values of each option's panel.

#include "shared/app_state.h"
#include "core/section_codes.h"
#include "platform/field_events.h"
#include "core/numbers.h"
#include "platform/option_button.h"
#include "platform/text_box.h"
#include "platform/user_dialogs.h"
#include "platform/window_kit.h"
#include "sections/frmsectionmain.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

namespace {
const QString kRecomputeReminder = QStringLiteral("You need to recompute discharges for all subsequent sections!");
} // namespace

void frmsectionmain::connectFlowHandlers()
{
    option_input_discharge->onClick = [this] { option_input_discharge_Click(); };
    option_dischargeRM->onClick = [this] { option_dischargeRM_Click(); };
}

void frmsectionmain::ShowFlowDataTab()
{
    // The first section being added keeps what adding it set up.
    if (mode_ == ScreenMode::Add && isFirstSection())
        return;
    // An option's selection runs its handler, whose failure ends only that
    // step; the rest cannot fail.
    resumeNext([&] {
        // The first section's option binds every section of the ditch.
        if (FirstSectionDischargeOption.isEmpty() || FirstSectionDischargeOption == codes::kTypedDischarge) {
            option_input_discharge->select();
            dischargeval->setText(codes::kTypedDischarge);
        } else {
            option_dischargeRM->select();
            dischargeval->setText(codes::kRationalDischarge);
        }
    });
    SecQ2[0]->setText(num::formatText(app.chain.PrevAccQ2, app.units.NumberFormat));
    SecQ10[0]->setText(num::formatText(app.chain.PrevAccQ10, app.units.NumberFormat));
    SecQ50[0]->setText(num::formatText(app.chain.PrevAccQ50, app.units.NumberFormat));
    SecQ100[0]->setText(num::formatText(app.chain.PrevAccQ100, app.units.NumberFormat));
    if (dischargeval->text() == codes::kTypedDischarge) {
        resumeNext([&] {
            option_input_discharge->select();
            frmRM->hide();
        });
        return;
    }
    if (dischargeval->text() != codes::kRationalDischarge)
        return;
    for (auto* row : {&SecQ2, &SecQ10, &SecQ50, &SecQ100})
        (*row)[1]->clear();
    resumeNext([&] {
        option_dischargeRM->select();
        frmRM->show();
    });
    resumeNext([&] {
        if (areaval->text() == codes::kAreaMethod)
            OptionAreaMethod->select();
        else
            optionStripMethod->select();
    });
    frmTc->show();
    frmTc->setEnabled(true);
    resumeNext([&] {
        if (Intensityval->text() == codes::kTypedIntensity) {
            Option_Input_I->select();
        } else {
            Option_Compute_I->select();
            if (!isFirstSection())
                frmTc->setEnabled(false);
        }
    });
    kit::showUnitCaptions({inphmmph}, kit::units::kIntensity, IsMetricProject());
}

void frmsectionmain::option_input_discharge_Click()
{
    if (dischargeval->text() == codes::kTypedDischarge || mode_ == ScreenMode::View)
        return;
    if (!isFirstSection() && FirstSectionDischargeOption == codes::kRationalDischarge) {
        // A failure of the message skips the rest of the refusal.
        resumeNext([&] {
            ui::msgBox(QStringLiteral("Can't Input Discharge! First Section Discharge Option is Compute."),
                       ui::Buttons::Ok, ui::Icon::Exclamation);
            option_input_discharge->clear();
            option_dischargeRM->select(); // its handler finds "CRM" and changes nothing
        });
        return;
    }
    bool kept = false;
    resumeNext([&] {
        if (dischargeval->text() == codes::kRationalDischarge
            && ui::msgBox(QStringLiteral("Do you want to clear previously Computed Values? Y/N"), ui::Buttons::YesNo)
                   == ui::Answer::No) {
            kept = true;
            option_dischargeRM->select();
        }
    });
    if (kept)
        return;
    if (isFirstSection() && mode_ == ScreenMode::Edit && adoSectionRS && adoSectionRS->recordCount() > 1)
        resumeNext([] { ui::msgBox(kRecomputeReminder, ui::Buttons::Ok, ui::Icon::Information); });
    frmRM->hide();
    frmDischarge->setEnabled(true);
    dischargeval->setText(codes::kTypedDischarge);
    // The panel selects options, whose handlers can fail.
    resumeNext([&] { InitDischargePanel(); });
    resumeNext([&] { fields::setFocusTo(SecQ2[1]); });
}

void frmsectionmain::option_dischargeRM_Click()
{
    if (mode_ == ScreenMode::View || dischargeval->text() == codes::kRationalDischarge)
        return;
    if (!isFirstSection() && FirstSectionDischargeOption == codes::kTypedDischarge) {
        ui::msgBox(QStringLiteral("Can't Compute Discharge! First Section Discharge Option is Input."),
                   ui::Buttons::Ok, ui::Icon::Exclamation);
        option_input_discharge->select(); // its handler finds "INP" and changes nothing
        option_dischargeRM->clear();
        return;
    }
    if (isFirstSection() && mode_ == ScreenMode::Edit && adoSectionRS
        && adoSectionRS->recordCount() > 1)
        ui::msgBox(kRecomputeReminder, ui::Buttons::Ok, ui::Icon::Information);
    // No question: typed discharges are replaced.
    frmRM->show();
    frmDischarge->setEnabled(false);
    dischargeval->setText(codes::kRationalDischarge);
    InitDischargePanel();
}

void frmsectionmain::InitDischargePanel()
{
    std::array<TextBox*, 2>* rows[] = {&SecQ2, &SecQ10, &SecQ50, &SecQ100};
    if (dischargeval->text() == codes::kRationalDischarge) {
        frmTc->hide();
        Check_ComputeTc->setChecked(false);
        for (TextBox* list : {areabufstr1, areabufstr2, areabufstr3, cbufstr1, TcStr1, Tcoptionstr})
            list->clear();
        for (auto* row : rows)
            (*row)[1]->setText(QStringLiteral("0.0"));
        OptionAreaMethod->select();
        areaval->setText(codes::kAreaMethod);
        kit::showUnitCaptions({inphmmph}, kit::units::kIntensity, IsMetricProject());
        if (isFirstSection()) {
            // Selected before the code is set, so that the intensity handler
            // sees the section's earlier code.
            Option_Input_I->select();
            Intensityval->setText(codes::kTypedIntensity);
            for (TextBox* box : {I2, I10, I50, I100})
                box->setText(QStringLiteral("0.0"));
            Tc->setText(QStringLiteral("5.0"));
            frmTc->hide();
            for (TextBox* box : {section_area, section_CA, accumulated_area, accumulated_CA})
                box->setText(QStringLiteral("0.0"));
        } else {
            Intensityval->setText(codes::kComputedIntensity);
            Option_Compute_I->select(); // its handler finds "CIN" and changes nothing
            section_area->setText(QStringLiteral("0.0"));
            section_CA->setText(QStringLiteral("0.0"));
            accumulated_area->setText(app.chain.PrevAccArea);
            accumulated_CA->setText(app.chain.PrevAccCA);
            Tc->setText(QStringLiteral("5.0"));
            frmTc->setEnabled(true);
        }
        return;
    }
    if (isFirstSection())
        return; // the typed discharges keep their values until edited
    const QString* previous[] = {&app.chain.PrevAccQ2, &app.chain.PrevAccQ10, &app.chain.PrevAccQ50, &app.chain.PrevAccQ100};
    TextBox* ends[] = {AccQ2, AccQ10, AccQ50, AccQ100};
    for (int s = 0; s < 4; ++s) {
        (*rows[s])[1]->setText(QStringLiteral("0.00"));
        (*rows[s])[0]->setText(*previous[s]);
        (*rows[s])[0]->setText(num::formatText((*rows[s])[0]->text(), app.units.NumberFormat));
        ends[s]->setText((*rows[s])[0]->text());
    }
}
