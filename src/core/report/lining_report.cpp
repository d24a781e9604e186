/*
 * Prints the one-page lining report by placing ready-made texts in rows, with no value computed or
 * reformatted. printLiningReport drives one RowPrinter through the title block, the body, the
 * closing line and the end of the document. The body prints the section data, then picks a block
 * of rows by the text of the chosen material; each block prints its own inputs, calls
 * PrintBendResults and ends with the permissible shear, the stability verdict and a rule. Within a
 * block rows are placed from the page's current Y, so the order of the calls is the layout and an
 * inserted row pushes down what follows.
 */
#include "core/report/lining_report.h"

#include "core/report/report_rows.h"
#include "core/section_codes.h"
#include "core/runtime_error.h"

namespace report {

namespace {

// Caption of the side slopes, horizontal run to one unit of rise: a slope text of 3 prints as 3
// followed by H:1V.
const QString kHV = QStringLiteral("H:1V");

// Pairs a shape code with the name printed for it. A code that is not in kShapeNames leaves the
// "Section Shape:" label with nothing after it and raises no error.
struct ShapeName {
    QLatin1String code;
    const char* name;
};
constexpr ShapeName kShapeNames[] = {
    {codes::kRectangularShape, "Rectangular Ditch"},
    {codes::kTriangularShape, "V Ditch"},
    {codes::kTrapezoidalShape, "Trapezoidal Ditch"},
    {codes::kIrregularShape, "Irregular Shaped Ditch"},
};

// Soil classes whose soil rows give the D75 size; every other class gives the
// plasticity index and the void ratio.
constexpr const char* kCoarseSoilClasses[] = {"GW", "GP", "SW", "SP"};

// The captions a block prints after its values.
struct Units {
    // The field names do not fix the unit. Each field carries whatever caption text the caller
    // supplied, and no value is converted to match it.
    QString psf;
    QString pcf;
    QString ftPerSec;
    QString ft;
    QString ftSide; // element 1 of the length captions
};

// The braces fill Units by position and all five members are QString, so an order that differs
// from the struct's still compiles and puts captions beside the wrong values.
Units unitsOf(const LiningReportTexts& t)
{
    return {t.psfPa[1], t.psfPa[5], t.fpsmps[0], t.ftm[0], t.ftm[1]};
}

void PrintLiningReportHeader(RowPrinter& rows, const LiningReportTexts& t)
{
    // ReportHeading is also filled by position: title, date, project, ditch, section. A project
    // "North Road" in county "Lake" prints as "North Road - Lake"; the dash is printed even when
    // one of the two texts is empty.
    printReportHeader(rows, {QStringLiteral("CHANNEL STABILITY AND LINING DESIGN"), t.date,
                             t.ProjectName + QStringLiteral(" - ") + t.ProjectCounty, t.Ditch_Number,
                             t.section_number});
}

// The heading and the first row have fixed positions; the rows after them follow one another at
// the line height of the font that the title block left in force.
void printSectionData(RowPrinter& rows, const LiningReportTexts& t)
{
    const lining::LiningBoxes& b = t.boxes;
    const Units u = unitsOf(t);
    rows.at(2400, {{1000, QStringLiteral("Section Data")}});
    rows.at(2700, {{1500, QStringLiteral("Design Discharge:")}, {4500, b.txtQDesign}, {5500, t.cfscms}});
    // The row at 2700 has already ended its line, which left Y one line lower. sameRow goes back
    // to the top of that row, so the label and the shape name stand to the right of the discharge.
    // Each call ends the line again from the same top, so the next row still starts just one line
    // lower.
    rows.sameRow({{6500, QStringLiteral("Section Shape:")}});
    for (const ShapeName& shape : kShapeNames) {
        if (t.SSoptionval == shape.code)
            rows.sameRow({{8500, QString::fromLatin1(shape.name)}});
    }
    rows.next({{1500, QStringLiteral("Design Year")},
               {4500, b.txtFrequency},
               {6500, QStringLiteral("Velocity:")},
               {8500, b.txtVelocity},
               {9500, u.ftPerSec}});
    rows.next({{1500, QStringLiteral("Section Elev. U/S:")},
               {4500, t.El_In_RTTR},
               {5500, u.ft},
               {6500, QStringLiteral("Section Elev. D/S:")},
               {8500, t.El_Out_RTTR},
               {9500, u.ft}});
    rows.next({{1500, QStringLiteral("Slope:")},
               {4500, t.Slope_RTTR},
               {5500, t.ftpftmpm[0]},
               {6500, QStringLiteral("Bottom Width:")},
               {8500, t.BW_RTTR},
               {9500, u.ft}});
    rows.next({{1500, QStringLiteral("Left Side Slope:")},
               {4500, t.ssL_RTTR},
               {5500, kHV},
               {6500, QStringLiteral("Right Side Slope:")},
               {8500, t.ssR_RTTR},
               {9500, kHV}});
    rows.next({{1500, QStringLiteral("Manning's n:")},
               {4500, b.nch},
               {6500, QStringLiteral("Design Shear:")},
               {8500, b.sftw},
               {9500, u.psf}});
}

// The effects of a channel bend, for every material whatever the curvature;
// the position is left on the closing rule.
void PrintBendResults(RowPrinter& rows, const LiningReportTexts& t)
{
    const lining::LiningBoxes& b = t.boxes;
    const Units u = unitsOf(t);
    // The gap counts from where the previous row's line end left Y, so every caller must have
    // ended its last row before this call.
    rows.below(200, {{1500, QStringLiteral("Channel Curvature:")},
                     {4500, b.C_Curvature},
                     {5500, u.ft},
                     {6500, QStringLiteral("Channel Top Width:")},
                     {9500, b.txttopwidth},
                     {10500, u.ft}});
    rows.next({{1500, QStringLiteral("Bend Shear Stress:")},
               {4500, b.txtBendSS},
               {5500, u.psf},
               {6500, QStringLiteral("Length of Protection:")},
               {9500, b.txtLengthP},
               {10500, u.ft}});
    rows.next({{1500, QStringLiteral("Addl. Freeboard Reqd.:")}, {4500, b.txtSE}, {5500, u.ft}});
    // Drawing the rule moves Y onto it, and the shear rows that follow are placed from there. If
    // the last bend row ends at 6000, the rule lies at 6050; printShearAndVerdict then starts at
    // 6050 and printOpenShearAndVerdict at 6150.
    rows.rule(rows.page().currentY() + 50);
}

// Prints one row or two depending on the soil class, so callers place the following rows with next
// and they close up in either case.
void printSoilRows(RowPrinter& rows, const LiningReportTexts& t)
{
    const lining::LiningBoxes& b = t.boxes;
    bool coarse = false;
    // The match is on the whole text and is case-sensitive: "SP" counts as coarse, while "sp",
    // "SP-SM" or an empty text gives the plasticity index and void ratio rows.
    for (const char* soilClass : kCoarseSoilClasses)
        coarse = coarse || b.txtastm == QLatin1String(soilClass);
    if (coarse) {
        rows.next({{1500, QStringLiteral("Soil Size (D75):")}, {4500, b.txtd75}});
    } else {
        rows.next({{1500, QStringLiteral("Plasticity Index:")}, {4500, b.txtPI}});
        rows.next({{1500, QStringLiteral("Void Ratio:")}, {4500, b.txtvoid}});
    }
}

// The two closing rows of most blocks: the permissible shear, then the
// effective shear with the verdict.
void printShearAndVerdict(RowPrinter& rows, const LiningReportTexts& t)
{
    const lining::LiningBoxes& b = t.boxes;
    const Units u = unitsOf(t);
    // Y is still on the rule drawn by PrintBendResults, so this row starts directly at the rule.
    // Anything printed between the two calls moves it.
    rows.at(rows.page().currentY(),
            {{1500, QStringLiteral("Permissible Shear Stress: ")}, {4500, b.txtPermSSL}, {5500, u.psf}});
    rows.next({{1500, QStringLiteral("Effective Shear Stress: ")},
               {4500, b.DesignSS},
               {5500, u.psf},
               {6500, QStringLiteral("Section Stability: ")},
               {8500, b.txtLining}});
}

// The permissible shear left open, then 200 twips lower the effective shear
// with the verdict.
void printOpenShearAndVerdict(RowPrinter& rows, const LiningReportTexts& t, const QString& permissibleLabel)
{
    const lining::LiningBoxes& b = t.boxes;
    const Units u = unitsOf(t);
    // An open row leaves Y at its own top, so the 200 twips of the next row count from there and
    // not from the line's end. With a line height of 230, a row at 6150 asks for the next at 6350,
    // and RowPrinter moves that one to 6380 so that the two do not overlap.
    rows.below(100, {{1500, permissibleLabel}, {4500, b.txtPermSSL}, {5500, u.psf}}, LineEnd::Open);
    rows.below(200, {{1500, QStringLiteral("Effective Shear Stress: ")},
                     {4500, b.DesignSS},
                     {5500, u.psf},
                     {6500, QStringLiteral("Section Stability: ")},
                     {8500, b.txtLining}});
}

// Measures the gap from the current Y, so the row before it must have ended its line. After an
// open row Y would still be at the top of the text and the rule would run through it.
void closingRule(RowPrinter& rows, double gap)
{
    rows.rule(rows.page().currentY() + gap);
}

void printUnvegetated(RowPrinter& rows, const LiningReportTexts& t)
{
    const lining::LiningBoxes& b = t.boxes;
    const Units u = unitsOf(t);
    rows.next({{1500, QStringLiteral("Bed Material Type:")}, {4500, b.lining_type}});
    // The same box is printed again in the closing rows under the bend block, so this block shows
    // the permissible shear twice.
    rows.next({{1500, QStringLiteral("Permissible Shear Stress:")}, {4500, b.txtPermSSL}, {5500, u.psf}});
    PrintBendResults(rows, t);
    printOpenShearAndVerdict(rows, t, QStringLiteral("Permissible Shear Stress: "));
    closingRule(rows, 100);
}

void printVegetative(RowPrinter& rows, const LiningReportTexts& t)
{
    const lining::LiningBoxes& b = t.boxes;
    const Units u = unitsOf(t);
    rows.next({{1500, QStringLiteral("Cover:")}, {4500, b.txtCover}});
    rows.next({{1500, QStringLiteral("Condition:")}, {4500, b.txtCondition}});
    rows.next({{1500, QStringLiteral("Retardance Class:")}, {4500, b.txtRetardance}});
    rows.next({{1500, QStringLiteral("Soil Type:")}, {4500, b.txtsoiltype}});
    printSoilRows(rows, t);
    // txtPermSS, the soil's permissible shear, is a different box from txtPermSSL, which the
    // closing rows print. Both are texts, so exchanging them would compile unnoticed.
    rows.next({{1500, QStringLiteral("Permissible Soil Shear Stress:")}, {4500, b.txtPermSS}, {5500, u.psf}});
    rows.next({{1500, QStringLiteral("Grass Roughness Coefficient, Cn:")}, {5500, b.txtCn}});
    rows.next({{1500, QStringLiteral("Manning's roughness coeff. n:")}, {4500, b.txt_n}});
    rows.next({{1500, QStringLiteral("Growth Form:")},
               {4500, b.txtgrowthform},
               {5500, QStringLiteral("Density:")},
               {7500, b.txtdensity}});
    rows.next({{1500, QStringLiteral("Grass Cover Factor, Cf:")},
               {4500, b.txtCoefCf},
               {5500, QStringLiteral("Soil grain roughness, ns:")},
               {8500, b.txtns}});
    PrintBendResults(rows, t);
    printShearAndVerdict(rows, t);
    closingRule(rows, 100);
}

// This block has no effective-shear row: its verdict follows the permissible
// shear on one row.
void printManufactured(RowPrinter& rows, const LiningReportTexts& t)
{
    const lining::LiningBoxes& b = t.boxes;
    const Units u = unitsOf(t);
    rows.below(200, {{1500, QStringLiteral("Product Name: ")}, {4500, b.txtProduct}});
    rows.next({{1500, QStringLiteral("Shear on lining at 0.5 in (12.7 mm) soil loss:")},
               {5500, b.txtShearL},
               {6500, u.psf}});
    rows.next({{1500, QStringLiteral("Product Test - Standard n value versus Applied Shear")}});
    rows.next({{3500, QStringLiteral("Applied Shear")}, {5500, QStringLiteral("n value")}});
    // Elements 0, 1 and 2 of testShear and testn are the lower, mid and upper test points. A row
    // must take the same index from both arrays to keep each shear with its n value.
    rows.next({{1500, QStringLiteral("Lower")}, {3500, b.testShear[0]}, {5500, b.testn[0]}});
    rows.next({{1500, QStringLiteral("Mid")}, {3500, b.testShear[1]}, {5500, b.testn[1]}});
    rows.next({{1500, QStringLiteral("Upper")}, {3500, b.testShear[2]}, {5500, b.testn[2]}});
    rows.next({{1500, QStringLiteral("Mannings n for RECP")}, {5500, b.txtnRECP}});
    // First of three permissible shears in this block: the lining's own here, the soil's below,
    // and the one beside the verdict at the end, each from its own box.
    rows.next({{1500, QStringLiteral("Perm. Shear Stress on RECP lining")}, {6500, b.txtPermSRECP}, {7500, u.psf}});
    rows.next({{1500, QStringLiteral("Soil Type:")}, {4500, b.txtsoiltype}});
    printSoilRows(rows, t);
    rows.next({{1500, QStringLiteral("Permissible Soil Shear Stress:")}, {4500, b.txtPermSS}, {5500, u.psf}});
    PrintBendResults(rows, t);
    rows.below(100, {{1500, QStringLiteral("Permissible Shear Stress: ")},
                     {4500, b.txtPermSSL},
                     {5500, u.psf},
                     {6500, QStringLiteral("Section Stability: ")},
                     {8500, b.txtLining}});
    closingRule(rows, 100);
}

// Rows 1 to 5 of the riprap and gabion blocks.
void printStoneRows(RowPrinter& rows, const LiningReportTexts& t)
{
    const lining::LiningBoxes& b = t.boxes;
    const Units u = unitsOf(t);
    // Riprap and gabion open with the effective shear, and printShearAndVerdict prints the same
    // box again beside the verdict.
    rows.below(100, {{1500, QStringLiteral("Effective Shear Stress: ")}, {4500, b.DesignSS}, {5500, u.psf}});
    rows.next({{1500, QStringLiteral("Shear Velocity:")}, {4500, b.shearvelocity}, {5500, u.ftPerSec}});
    rows.next({{1500, QStringLiteral("Stone Density:")}, {4500, b.stonedensity}, {5500, u.pcf}});
    rows.next({{1500, QStringLiteral("Reynolds Number:")},
               {4500, b.Reynolds},
               {5500, QStringLiteral("Shields Factor:")},
               {7500, b.Shields}});
    rows.next({{1500, QStringLiteral("Safety Factor")}, {4500, b.SafetyF}});
}

void printRiprap(RowPrinter& rows, const LiningReportTexts& t)
{
    const lining::LiningBoxes& b = t.boxes;
    const Units u = unitsOf(t);
    printStoneRows(rows, t);
    rows.next({{1500, QStringLiteral("Reqd. D50 Bed:")}, {4500, b.txtd50}, {5500, u.ft}});
    rows.next({{1500, QStringLiteral("Reqd. D50 Slope:")}, {4500, b.txtd50S}, {5500, u.ftSide}});
    // The label is itself a text of the lining window, so its wording follows what the window
    // shows.
    rows.next({{1500, b.lblD50}, {5500, b.D50Provided}, {6500, u.ft}});
    PrintBendResults(rows, t);
    printShearAndVerdict(rows, t);
    closingRule(rows, 100);
}

// D50Provided holds the fill stone's size and txtd50S the mattress thickness.
void printGabion(RowPrinter& rows, const LiningReportTexts& t)
{
    const lining::LiningBoxes& b = t.boxes;
    const Units u = unitsOf(t);
    printStoneRows(rows, t);
    rows.next({{1500, QStringLiteral("D50 Stone provided")}, {4500, b.D50Provided}, {5500, u.ft}});
    // Reads the same box as the slope size row of printRiprap and therefore takes the same length
    // caption, ftSide.
    rows.next({{1500, QStringLiteral("Mat Thickness provided")}, {4500, b.txtd50S}, {5500, u.ftSide}});
    PrintBendResults(rows, t);
    printShearAndVerdict(rows, t);
    closingRule(rows, 100);
}

// The bend block directly under "Lining Selected: ", and no gap above the
// closing rule.
void printRigid(RowPrinter& rows, const LiningReportTexts& t)
{
    PrintBendResults(rows, t);
    printOpenShearAndVerdict(rows, t, QStringLiteral("Permissible Shear Stress:"));
    // The verdict row has ended its line, so Y is already one line height below its top and a gap
    // of 0 still puts the rule under the text.
    closingRule(rows, 0);
}

// Ties a material's text to the function that prints its block. A new material needs a function
// with this signature and an entry in kMaterialBlocks, whose text must equal Mat_type letter for
// letter.
struct MaterialBlock {
    const char* material;
    void (*print)(RowPrinter&, const LiningReportTexts&);
};
constexpr MaterialBlock kMaterialBlocks[] = {
    {"Unvegetated", printUnvegetated},
    {"Vegetative Lining", printVegetative},
    {"Manufactured (RECP) Lining", printManufactured},
    {"Rock Riprap", printRiprap},
    {"Gabion", printGabion},
    {"Rigid", printRigid},
};

void PrintLiningReportBody(RowPrinter& rows, const LiningReportTexts& t)
{
    printSectionData(rows, t);
    // 4000 is the highest place this heading can take. With a line height of 230, the six rows
    // from 2700 end at 2700 + 6 × 230 = 4080, and RowPrinter then prints the heading at 4080.
    rows.at(4000, {{1000, QStringLiteral("Lining Analysis Results")}});
    rows.next({{1500, QStringLiteral("Lining Selected: ")}, {4500, t.boxes.Mat_type}});
    // The first match prints and returns. A material without an entry, or an empty text, ends the
    // body after "Lining Selected:", with no bend block, verdict or rule.
    for (const MaterialBlock& block : kMaterialBlocks) {
        if (t.boxes.Mat_type == QLatin1String(block.material)) {
            block.print(rows, t);
            return;
        }
    }
}

} // namespace

LiningReportOutcome printLiningReport(ReportPage& page, const LiningReportTexts& t)
{
    LiningReportOutcome outcome;
    // One RowPrinter serves all parts, because it remembers how far down the page is filled. With
    // a new one for the body, rows could land on those of the title block.
    RowPrinter rows(page);
    const auto shown = [&](const RunTimeError& e) { outcome.errors << e.description(); };
    trapError([&] { PrintLiningReportHeader(rows, t); }, shown);
    trapError([&] { PrintLiningReportBody(rows, t); }, shown);
    // The footer and the end of the document run in separate calls, so trouble in the first does
    // not skip the second. Neither has a handler that adds to outcome.errors, so the caller learns
    // only of errors in the header and the body.
    resumeNext([&] { printReportFooter(rows); });
    resumeNext([&] { page.endDocument(); });
    return outcome;
}

} // namespace report
