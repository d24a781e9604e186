// Print: the "Section Report" of the texts the window shows at this moment,
// saved or not, with the drawing as last drawn.

#include "analysis/frmsectionplot.h"
#include "analysis/section_report_print.h"

#include "core/report/section_report.h"
#include "platform/picture_box.h"
#include "platform/printer_page.h"
#include "platform/text_box.h"
#include "platform/user_dialogs.h"

#include <QLabel>
#include <QPrinter>

// Fills the regular and the irregular fields alike, whatever SSoptionval holds; no choice between
// the two sets is made here.
report::SectionReportTexts frmsectionplot::reportTexts() const
{
    report::SectionReportTexts t;
    t.date = printing::todayShortDate();
    t.txtProject = txtProject->text();
    t.txtDitchNo = txtDitchNo->text();
    t.txtSectionNo = txtSectionNo->text();
    t.SSoptionval = section_.SSoptionval;

    // Index order is storm order, as the heads in buildWindow() have it: 0 is 2 years, 3 is 100
    // years.
    t.Q_Ditch2 = Q_Ditch[0]->text();
    t.Q_Ditch10 = Q_Ditch[1]->text();
    t.Q_Ditch50 = Q_Ditch[2]->text();
    t.Q_Ditch100 = Q_Ditch[3]->text();

    t.SecElIn = SecElIn->text();
    t.SecElOut = SecElOut->text();
    t.SSlope = SSlope->text();
    t.BW_RTR = BW_RTR->text();
    t.ssL_RTR = ssL_RTR->text();
    t.ssR_RTR = ssR_RTR->text();
    t.ManningsRTR = ManningsRTR->text();

    t.Slope_Irr = Slope_Irr->text();
    t.txtMinInvELev = txtMinInvELev->text();
    for (size_t i = 0; i < GRX.size(); ++i) {
        t.GRX[i] = GRX[i]->text();
        t.GREL[i] = GREL[i]->text();
    }
    t.nch = lining_.nch;

    // These tables point into t, so the loop can write named fields by storm index. For i = 1 it
    // copies FlowDepth[1] to t.FlowDepth10, TopWidth[1] to t.TopWidth10 and so on; an entry out of
    // order would put a figure under the wrong year.
    QString* depth[] = {&t.FlowDepth2, &t.FlowDepth10, &t.FlowDepth50, &t.FlowDepth100};
    QString* width[] = {&t.TopWidth2, &t.TopWidth10, &t.TopWidth50, &t.TopWidth100};
    QString* velocity[] = {&t.Velocity2, &t.Velocity10, &t.Velocity50, &t.Velocity100};
    QString* shear[] = {&t.txtShear2, &t.txtShear10, &t.txtShear50, &t.txtShear100};
    for (size_t i = 0; i < 4; ++i) {
        *depth[i] = FlowDepth[i]->text();
        *width[i] = TopWidth[i]->text();
        *velocity[i] = Velocity[i]->text();
        *shear[i] = txtShear[i]->text();
    }
    t.txtLining = txtLining->text();
    t.txtRemarks = txtRemarks->text();

    t.ulbQ_Discharge = ulbQ_Discharge->text();
    t.ulbd2_elus = ulbd2_elus->text();
    t.ulbd2_elds = ulbd2_elds->text();
    t.ulbSl_DitchS = ulbSl_DitchS->text();
    t.ulbd2_DitchB = ulbd2_DitchB->text();
    t.ulbd2_DitchEl[0] = ulbd2_DitchEl[0]->text();
    t.ulbd2_DitchD = ulbd2_DitchD->text();
    t.ulbd2_topflowwidth = ulbd2_topflowwidth->text();
    t.ulbV_DitchFlowVelocity = ulbV_DitchFlowVelocity->text();
    t.ulbSF_Ditch = ulbSF_Ditch->text();

    t.Picture1 = QVariant::fromValue(Picture1->picture());
    // innerSize() is also what plotInputs() gives the drawing code, so the report gets the same
    // measure that the drawing is made with.
    t.Picture1Width = Picture1->innerSize().width();
    t.Picture1Height = Picture1->innerSize().height();
    return t;
}

void frmsectionplot::cmdPrint_Click()
{
    // The texts are gathered before the printer dialog opens, so the report holds what the window
    // showed at the click.
    runSectionReport(reportTexts());
}

void runSectionReport(const report::SectionReportTexts& texts)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!ui::dialogs().printerSetup(printer))
        return;
    // The page is made after the set-up dialog, because that is where the user picks the printer
    // it will write to.
    printing::PrinterPage page(printer);
    const report::SectionReportOutcome outcome = report::printSectionReport(page, texts);
    if (!outcome.printed)
        ui::msgBox(outcome.message, ui::Buttons::Ok, ui::Icon::Exclamation);
}
