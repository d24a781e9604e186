/*
 * Prints the section report on one page: the title block, discharges and section data, results for
 * four storms, the plot and the closing line. The shape code chooses between two layouts, regular
 * and irregular, which share the discharge rows and the result rows. Text rows go through
 * RowPrinter, which moves a row down if it would overlap the one above, while the rule under the
 * results and the plot have fixed positions. The whole report runs under a single error trap, so
 * the first error skips everything after it.
 */
#include "core/report/section_report.h"
#include "core/section_codes.h"

#include "core/numbers.h"
#include "core/report/report_rows.h"
#include "core/runtime_error.h"

namespace report {

namespace {

// Follows both side slope values of the regular layout: a text of 2 reads as 2 horizontal to 1
// vertical.
const QString kHV = QStringLiteral("H:1V");

void PrintReportHeader(RowPrinter& rows, const SectionReportTexts& t)
{
    printReportHeader(rows, {QStringLiteral("Section Report"), t.date, t.txtProject, t.txtDitchNo, t.txtSectionNo});
}

// "Section Data", the storm heads and the discharges.
void printDischargeRows(RowPrinter& rows, const SectionReportTexts& t)
{
    // One caption serves all four discharges. Each value stands 1000 twips left of its caption, at
    // 2500, 4500, 6500 and 8500, which are not the columns of the result rows.
    const QString& q = t.ulbQ_Discharge;
    rows.at(2400, {{1000, QStringLiteral("Section Data")}});
    rows.at(2700, {{1500, QStringLiteral("Discharge (2-Year)")},
                   {4500, QStringLiteral("(10-Year)")},
                   {6500, QStringLiteral("(50-Year):")},
                   {8500, QStringLiteral("(100-Year):")}});
    rows.next({{2500, t.Q_Ditch2},
               {3500, q},
               {4500, t.Q_Ditch10},
               {5500, q},
               {6500, t.Q_Ditch50},
               {7500, q},
               {8500, t.Q_Ditch100},
               {9500, q}});
}

// Values come in the order 2, 10, 50 and 100 years and must stand under kStormHeads, at 3500,
// 5500, 7500 and 9500. The array holds pointers to the caller's texts, which are read only during
// the call and must not be null.
void printResultRow(RowPrinter& rows, const QString& label, const std::array<const QString*, 4>& values,
                    const QString& unit)
{
    rows.next({{1500, label},
               {3500, *values[0]},
               {4500, unit},
               {5500, *values[1]},
               {6500, unit},
               {7500, *values[2]},
               {8500, unit},
               {9500, *values[3]},
               {10500, unit}});
}

// The four result rows, the lining and the remarks, and the rule above the
// picture.
void printResultRows(RowPrinter& rows, const SectionReportTexts& t)
{
    printResultRow(rows, QStringLiteral("Depth of Flow:"),
                   {&t.FlowDepth2, &t.FlowDepth10, &t.FlowDepth50, &t.FlowDepth100}, t.ulbd2_DitchD);
    printResultRow(rows, QStringLiteral("Top Flow Width"), {&t.TopWidth2, &t.TopWidth10, &t.TopWidth50, &t.TopWidth100},
                   t.ulbd2_topflowwidth);
    printResultRow(rows, QStringLiteral("Flow Velocity"), {&t.Velocity2, &t.Velocity10, &t.Velocity50, &t.Velocity100},
                   t.ulbV_DitchFlowVelocity);
    printResultRow(rows, QStringLiteral("Shear"), {&t.txtShear2, &t.txtShear10, &t.txtShear50, &t.txtShear100},
                   t.ulbSF_Ditch);
    rows.next({{1500, QStringLiteral("Lining Recommended:")}, {4500, t.txtLining}});
    rows.next({{1500, QStringLiteral("Remarks:")}, {4500, t.txtRemarks}});
    // Fixed at 6600, 200 twips above the plot, and not moved by the rows above. With a line height
    // of 230 the regular layout's remarks end at 5920, which leaves 680 twips free.
    rows.page().line(1000, 6600, 11000, 6600);
}

// These X positions match the value columns of printResultRow; moving one means moving the other.
// The regular layout prints the heads on a row of their own, the irregular one beside its results
// heading.
const Item kStormHeads[] = {{3500, QStringLiteral("2-Year")},
                            {5500, QStringLiteral("10-Year")},
                            {7500, QStringLiteral("50-Year")},
                            {9500, QStringLiteral("100-Year")}};

void PrintRegularSectionReport(RowPrinter& rows, const SectionReportTexts& t)
{
    printDischargeRows(rows, t);
    rows.next({{1500, QStringLiteral("Section Elev. U/S:")},
               {4500, t.SecElIn},
               {5500, t.ulbd2_elus},
               {6500, QStringLiteral("Section Elev. D/S:")},
               {8500, t.SecElOut},
               {9500, t.ulbd2_elds}});
    rows.next({{1500, QStringLiteral("Slope:")},
               {4500, t.SSlope},
               {5500, t.ulbSl_DitchS},
               {6500, QStringLiteral("Bottom Width:")},
               {8500, t.BW_RTR},
               {9500, t.ulbd2_DitchB}});
    rows.next({{1500, QStringLiteral("Left Side Slope:")},
               {4500, t.ssL_RTR},
               {5500, kHV},
               {6500, QStringLiteral("Right Side Slope:")},
               {8500, t.ssR_RTR},
               {9500, kHV}});
    rows.next({{1500, QStringLiteral("Mannings:")}, {4500, t.ManningsRTR}});
    // With a line height of 230, the six rows from 2700 end at 4080, so this heading moves from
    // 4000 to 4080 and the results follow from there.
    rows.at(4000, {{1000, QStringLiteral("Section Analysis Results")}});
    rows.next({kStormHeads[0], kStormHeads[1], kStormHeads[2], kStormHeads[3]});
    printResultRows(rows, t);
}

// Point 0 of a ground row stands at X 3000, point k (1 to 7) at
// 4400 + 1000 × (k − 1); the row is left open.
void printGroundRow(RowPrinter& rows, double y, const QString& label, const std::array<QString, 8>& p)
{
    // The row can stay open because each row printed after a ground row is placed at its own fixed
    // Y and does not depend on a line end.
    rows.at(y,
            {{1500, label},
             {3000, p[0]},
             {4400, p[1]},
             {5400, p[2]},
             {6400, p[3]},
             {7400, p[4]},
             {8400, p[5]},
             {9400, p[6]},
             {10400, p[7]}},
            LineEnd::Open);
}

void PrintIrregularSectionReport(RowPrinter& rows, const SectionReportTexts& t)
{
    printDischargeRows(rows, t);
    rows.next({{1500, QStringLiteral("Slope:")},
               {4500, t.Slope_Irr},
               {5500, t.ulbSl_DitchS},
               {6500, QStringLiteral("Min. Invert Elevation:")},
               {9500, t.txtMinInvELev},
               {10500, t.ulbd2_DitchEl[0]}});
    printGroundRow(rows, 3600, QStringLiteral("Distance:"), t.GRX);
    printGroundRow(rows, 3900, QStringLiteral("Elevation:"), t.GREL);
    // The rows at 3600, 3900, 4200 and 4500 are 300 twips apart, so they keep these places as long
    // as a line is no higher than 300.
    rows.at(4200, {{1500, QStringLiteral("Mannings n:")}, {4500, t.nch}});
    rows.at(4500, {{1000, QStringLiteral("Section Analysis Results")},
                   kStormHeads[0],
                   kStormHeads[1],
                   kStormHeads[2],
                   kStormHeads[3]});
    printResultRows(rows, t);
}

// The plot keeps its aspect ratio at 9000 twips wide: a box of 600 by 400
// pixels prints 9000 by 6000 twips. The height is a single-precision figure.
void PrintPicture(ReportPage& page, const SectionReportTexts& t)
{
    const float width = static_cast<float>(t.Picture1Width);
    const float height = static_cast<float>(t.Picture1Height);
    const float printedHeight = static_cast<float>(num::divide(9000.0f * height, width));
    // The top edge is at 6800 and the footer rule at 14500, which leaves 7700 twips. At a width of
    // 9000, a plot stays above the footer rule while its height is at most about 0.855 of its
    // width.
    page.paintPicture(t.Picture1, 800, 6800, 9000, printedHeight);
}

} // namespace

SectionReportOutcome printSectionReport(ReportPage& page, const SectionReportTexts& t)
{
    SectionReportOutcome outcome;
    RowPrinter rows(page);
    const bool printed = trapError(
        [&] {
            PrintReportHeader(rows, t);
            // Every code that is not the irregular shape takes the regular layout, including an
            // empty or unknown one.
            if (!codes::isIrregularShape(t.SSoptionval))
                PrintRegularSectionReport(rows, t);
            else
                PrintIrregularSectionReport(rows, t);
            PrintPicture(page, t);
            printReportFooter(rows);
            page.endDocument();
        },
        [&](const RunTimeError& e) {
            // This is the only place here that sets printed, so a successful run returns the
            // default value of SectionReportOutcome.
            outcome.printed = false;
            outcome.message = kSectionReportFailed + e.description();
        });
    // A page stopped by an error is still ended, so no print job stays open.
    if (!printed)
        resumeNext([&] { page.endDocument(); });
    return outcome;
}

} // namespace report
