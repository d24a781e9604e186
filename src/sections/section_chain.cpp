// The section chain: the values of the upstream section that a section needs
// (where it starts, what arrives from above), and the defaults that continue
// the chain in a new section.

#include "shared/app_state.h"
#include "core/section_codes.h"
#include "core/numbers.h"
#include "platform/option_button.h"
#include "platform/text_box.h"
#include "sections/frmsectionmain.h"
#include "store/lining_store.h"
#include "store/section_store.h"

#include <QGroupBox>

void frmsectionmain::ClearPreviousSection()
{
    PrevShapeCode = QStringLiteral("0");
    for (QString* value : {&app.chain.PrevAccArea, &app.chain.PrevAccCA, &app.chain.PrevI2, &app.chain.PrevI10, &app.chain.PrevI50, &app.chain.PrevI100,
                           &app.chain.PrevAccQ2, &app.chain.PrevAccQ10, &app.chain.PrevAccQ50, &app.chain.PrevAccQ100})
        *value = QStringLiteral("0");
    PrevSectionNumber.clear();
    PrevToStationL.clear();
    PrevToStationR.clear();
    PrevOutletElevation = QStringLiteral("0");
    PrevBottomWidth = QStringLiteral("0");
    PrevLeftSideSlope = QStringLiteral("0");
    PrevRightSideSlope = QStringLiteral("0");
    PrevHeight = QStringLiteral("0");
    PrevFreeboard = QStringLiteral("0");
}

void frmsectionmain::GetPreviousSection()
{
    std::optional<store::Row> row;
    resumeNext([&] {
        row = store::SectionStore(app.project.ProjectConn).previousSection(ditchNumber_, PrevSectionNumber);
    });
    // A failed query or a missing row leaves every value as it was.
    if (!row)
        return;
    auto field = [&row](const char* name) { return row->value(QString::fromLatin1(name)); };
    if (FirstSectionDischargeOption != codes::kTypedDischarge) {
        app.chain.PrevAccArea = field("ACC_AREA");
        app.chain.PrevAccCA = field("ACC_CA");
        app.chain.PrevI2 = field("I2");
        app.chain.PrevI10 = field("I10");
        app.chain.PrevI50 = field("I50");
        app.chain.PrevI100 = field("I100");
        // An empty TC, or one that is not a number, gives 0: never the Tc of
        // another section read before.
        app.chain.PrevTc = num::tryNumber(field("TC")).value_or(0.0);
    }
    PrevToStationL = field("TO_SECTIONL");
    PrevToStationR = field("TO_SECTIONR");
    PrevOutletElevation = field("EL_OUT_RTTR");
    app.chain.PrevAccQ2 = field("ACCQ2");
    app.chain.PrevAccQ10 = field("ACCQ10");
    app.chain.PrevAccQ50 = field("ACCQ50");
    app.chain.PrevAccQ100 = field("ACCQ100");
    PrevBottomWidth = field("BW_RTTR");
    PrevLeftSideSlope = field("SSL_RTTR");
    PrevRightSideSlope = field("SSR_RTTR");
    PrevHeight = field("HEIGHT_RTTR");
    PrevFreeboard = field("FREEBOARD_RTTR");
    PrevShapeCode = field("SSOPTIONVAL");
}

void frmsectionmain::GetPreviousLiningVelocity()
{
    app.chain.PrevVelocity.clear();
    resumeNext([&] {
        app.chain.PrevVelocity = store::LiningStore(app.project.ProjectConn).velocity(ditchNumber_, PrevSectionNumber);
    });
}

void frmsectionmain::SetNewSectionDefaults()
{
    // Only the option selections run handlers that can fail; a failure skips
    // what follows it in its step, and the next step runs.
    from_sectionL->setText(QStringLiteral("0"));
    from_sectionR->setText(QStringLiteral("00.00"));
    to_sectionL->setText(QStringLiteral("0"));
    to_sectionR->setText(QStringLiteral("00.00"));
    SSoptionval->setText(codes::kTriangularShape);
    resumeNext([&] { OptionT->select(); });
    ssL_RTTR->setText(QStringLiteral("2.00"));
    ssR_RTTR->setText(QStringLiteral("2.00"));
    El_In_RTTR->setText(QStringLiteral("0.0"));
    El_Out_RTTR->setText(QStringLiteral("0.0"));
    Freeboard_RTTR->setText(QStringLiteral("0.5"));
    freeboard_IRR->setText(QStringLiteral("0.5"));
    txtCf2->setText(QStringLiteral("1.0"));
    txtCf10->setText(QStringLiteral("1.0"));
    txtCf50->setText(QStringLiteral("1.2"));
    txtCf100->setText(QStringLiteral("1.25"));
    const bool first = app.chain.FirstSectionNumber.isEmpty() || app.chain.FirstSectionNumber == section_number->text();
    if (first) {
        dischargeval->setText(codes::kTypedDischarge);
        resumeNext([&] {
            option_input_discharge->select();
            frmRM->hide();
            frmDischarge->setEnabled(true);
            from_sectionL->setText(from_stationL->text());
            from_sectionR->setText(from_stationR->text());
            // The table starts at "0.0", as a later section's starts from the
            // discharges that arrive, so that no storm is left without one.
            for (auto* row : {&SecQ2, &SecQ10, &SecQ50, &SecQ100})
                for (TextBox* box : *row)
                    box->setText(QStringLiteral("0.0"));
            for (TextBox* box : {AccQ2, AccQ10, AccQ50, AccQ100})
                box->setText(QStringLiteral("0.0"));
        });
    } else {
        to_sectionL->clear();
        to_sectionR->clear();
        from_sectionL->setText(PrevToStationL);
        from_sectionR->setText(PrevToStationR);
        El_In_RTTR->setText(PrevOutletElevation);
        resumeNext([&] {
            if (FirstSectionDischargeOption == codes::kTypedDischarge) {
                option_input_discharge->select();
                dischargeval->setText(codes::kTypedDischarge);
                frmRM->hide();
                frmDischarge->setEnabled(true);
            } else {
                option_dischargeRM->select();
                dischargeval->setText(codes::kRationalDischarge);
                frmRM->show();
                frmDischarge->setEnabled(false);
            }
        });
    }
    // The panel selects options too.
    resumeNext([&] { InitDischargePanel(); });
    if (IsMetricProject())
        SetMetricFreeboardDefaults();
}

void frmsectionmain::SetMetricFreeboardDefaults()
{
    Freeboard_RTTR->setText(kMetricFreeboard);
    freeboard_IRR->setText(kMetricFreeboard);
}
