#pragma once
// The printed "Section Report" of the analysis window: the title block, the
// section data and the four storms' results (a regular or an irregular body by
// the section's shape), the cross-section drawing and the closing line, on one
// page. It prints the texts the boxes and unit labels show, unchanged.

#include "core/report/report_page.h"

#include <QVariant>
#include <array>

namespace report {

// The texts the report prints, each named as the box or label it comes from
// (of the analysis window unless said otherwise).
struct SectionReportTexts {
    // Header.
    QString date; // today's date in the system's short date form
    QString txtProject;
    QString txtDitchNo;
    QString txtSectionNo;
    // The section window's shape code: "IRR" prints the irregular body, any
    // other text the regular one.
    QString SSoptionval;

    // Discharges.
    QString Q_Ditch2;
    QString Q_Ditch10;
    QString Q_Ditch50;
    QString Q_Ditch100;

    // Regular section.
    QString SecElIn;
    QString SecElOut;
    QString SSlope;
    QString BW_RTR;
    QString ssL_RTR;
    QString ssR_RTR;
    QString ManningsRTR;

    // Irregular section; `nch` is the lining window's box.
    QString Slope_Irr;
    QString txtMinInvELev;
    std::array<QString, 8> GRX;
    std::array<QString, 8> GREL;
    QString nch;

    // Results per storm.
    QString FlowDepth2, FlowDepth10, FlowDepth50, FlowDepth100;
    QString TopWidth2, TopWidth10, TopWidth50, TopWidth100;
    QString Velocity2, Velocity10, Velocity50, Velocity100;
    QString txtShear2, txtShear10, txtShear50, txtShear100;
    QString txtLining;
    QString txtRemarks;

    // Unit captions.
    QString ulbQ_Discharge;
    QString ulbd2_elus;
    QString ulbd2_elds;
    QString ulbSl_DitchS;
    QString ulbd2_DitchB;
    std::array<QString, 1> ulbd2_DitchEl; // element 0
    QString ulbd2_DitchD;
    QString ulbd2_topflowwidth;
    QString ulbV_DitchFlowVelocity;
    QString ulbSF_Ditch;

    // The drawing box's latest picture (a QImage or QPixmap) and its inner
    // width and height in pixels.
    QVariant Picture1;
    double Picture1Width = 0;
    double Picture1Height = 0;
};

struct SectionReportOutcome {
    bool printed = true;
    // When the page could not be printed: "The report could not be printed: "
    // and the reason, for the window to show.
    QString message;
};

// Prints the whole page (PrintReportHeader, PrintRegularSectionReport or
// PrintIrregularSectionReport, PrintPicture, PrintReportFooter) and ends the
// document. An error while the page is built stops the page there and ends
// it, and the outcome says why.
SectionReportOutcome printSectionReport(ReportPage& page, const SectionReportTexts& texts);

inline const QString kSectionReportFailed = QStringLiteral("The report could not be printed: ");

} // namespace report
