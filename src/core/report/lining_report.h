#pragma once
// The printed lining report "CHANNEL STABILITY AND LINING DESIGN" of the
// lining window: the title block, the section data, the chosen material's
// block of inputs and results with the bend block, and the closing line, on
// one page. It prints the texts the boxes and unit labels of the lining window
// and of the section window show, unchanged.

#include "core/lining/lining_boxes.h"
#include "core/report/report_page.h"

#include <QStringList>
#include <array>

namespace report {

// The texts the report prints, each named as the box, label or shared value it
// comes from. Label arrays hold the captions of their elements by index.
struct LiningReportTexts {
    QString date; // today's date in the system's short date form
    QString ProjectName;
    QString ProjectCounty;

    // The section window's boxes and captions.
    QString Ditch_Number;
    QString section_number;
    QString SSoptionval;
    QString El_In_RTTR;
    QString El_Out_RTTR;
    QString Slope_RTTR;
    QString BW_RTTR;
    QString ssL_RTTR;
    QString ssR_RTTR;
    std::array<QString, 2> ftm;      // length captions, elements 0 and 1
    std::array<QString, 1> ftpftmpm; // slope caption, element 0

    // The lining window's boxes and captions.
    lining::LiningBoxes boxes;
    QString cfscms;
    std::array<QString, 1> fpsmps; // velocity caption, element 0
    std::array<QString, 6> psfPa;  // element 1 the shear caption, element 5 the unit weight's
};

struct LiningReportOutcome {
    // The descriptions of the errors that stopped the header or the body, in
    // order, for the window to show each with ShowErrorMessage.
    QStringList errors;
};

// Prints PrintLiningReportHeader, PrintLiningReportBody and
// PrintLiningReportFooter, then ends the document. An error stops the part
// it happens in; the next part still prints and the document is always ended.
LiningReportOutcome printLiningReport(ReportPage& page, const LiningReportTexts& texts);

} // namespace report
