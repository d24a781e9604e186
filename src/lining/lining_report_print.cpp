// "Print Lining Report": the page prints what the boxes and unit labels of
// this window and of the section window show now, saved or not.

#include "shared/app_state.h"
#include "lining/frmLining.h"
#include "lining/lining_report_print.h"
#include "platform/printer_page.h"
#include "platform/user_dialogs.h"
#include "lining/section_source.h"

#include <QLabel>
#include <QPrinter>

void frmLining::PrintLiningReport()
{
    const SectionFace section = section_->face();
    report::LiningReportTexts texts;
    texts.date = printing::todayShortDate();
    texts.ProjectName = app.project.ProjectName;
    texts.ProjectCounty = app.project.ProjectCounty;
    texts.Ditch_Number = section.Ditch_Number;
    texts.section_number = section.section_number;
    texts.SSoptionval = section.SSoptionval;
    texts.El_In_RTTR = section.El_In_RTTR;
    texts.El_Out_RTTR = section.El_Out_RTTR;
    texts.Slope_RTTR = section.Slope_RTTR;
    texts.BW_RTTR = section.BW_RTTR;
    texts.ssL_RTTR = section.ssL_RTTR;
    texts.ssR_RTTR = section.ssR_RTTR;
    texts.ftm = {section.ftm[0], section.ftm[1]};
    texts.ftpftmpm = {section.ftpftmpm[0]};
    texts.boxes = face();
    texts.cfscms = cfscms->text();
    texts.fpsmps = {fpsmps[0]->text()};
    for (size_t i = 0; i < texts.psfPa.size(); ++i)
        texts.psfPa[i] = psfPa[i]->text();
    runLiningReport(texts);
}

void runLiningReport(const report::LiningReportTexts& texts)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!ui::dialogs().printerSetup(printer))
        return;
    printing::PrinterPage page(printer);
    const report::LiningReportOutcome outcome = report::printLiningReport(page, texts);
    // As the system's error message shows a run-time error.
    for (const QString& error : outcome.errors)
        ui::msgBox(error, ui::Buttons::Ok, ui::Icon::Exclamation, ui::kDefaultTitle, true);
}
