// "Analyze Lining": the run of the chosen material's analysis on the section
// shown, its messages, and the two commands that stand on a complete run.

#include "analysis/frmsectionplot.h"
#include "core/section_codes.h"
#include "shared/app_state.h"
#include "core/lining/lining_driver.h"
#include "core/numbers.h"
#include "lining/frmLining.h"
#include "platform/user_dialogs.h"
#include "lining/section_source.h"

#include <QPushButton>

void frmLining::cmdANALYZE_Click()
{
    lining::LiningContext ctx = sectionContext();
    design_.LiningUnitWeight = ctx.unitWeight;
    showHourglass();
    const SectionFace section = section_->face();
    const lining::BedSlopeTexts slopes{section.Slope_RTTR, section.Slope_Irr};
    // The irregular search steps at the bed slope the run reads; a slope
    // that is no number ends the run before any search.
    if (ctx.shapeCode == codes::kIrregularShape)
        design_.ChannelSlope = num::tryNumber(section.Slope_Irr).value_or(design_.ChannelSlope);
    ctx.search = design_.depthSearch();
    design_.HydraulicRadius = 0;

    lining::LiningOutcome outcome;
    onBoxes([&](lining::LiningBoxes& b) { outcome = lining::runLiningAnalysis(b, ctx, slopes); });
    if (outcome.channelSlope)
        design_.ChannelSlope = *outcome.channelSlope;
    if (design_.WettedPerimeter > 0)
        design_.HydraulicRadius = design_.FlowArea / design_.WettedPerimeter;
    // Print and Section Summary stand on a complete run only.
    enableResultButtons(outcome.completed);
    restorePointer();

    if (!outcome.bendMessage.isEmpty())
        ui::msgBox(outcome.bendMessage, ui::Buttons::Ok, ui::Icon::Exclamation);
    if (outcome.completed)
        ui::msgBox(outcome.message, ui::Buttons::Ok, ui::Icon::Information);
    else if (outcome.message == kIrregularSlopeMessage)
        ui::msgBox(outcome.message, ui::Buttons::Ok, ui::Icon::Information, kIrregularSlopeTitle);
    else
        ui::msgBox(outcome.message, ui::Buttons::Ok, ui::Icon::Exclamation);
}

void frmLining::enableResultButtons(bool enabled)
{
    cmdprintlining->setEnabled(enabled);
    cmdSectionSummary->setEnabled(enabled);
}

void frmLining::cmdSectionSummary_Click()
{
    openSectionSummary();
}

void frmLining::openSectionSummary()
{
    // The analysis reads the boxes as they stand, saved or not; this window
    // stays beneath it, unchanged.
    frmsectionplot::showModal(this, section_->face(), summaryFace());
}
