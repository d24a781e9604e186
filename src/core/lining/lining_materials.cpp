/*
 * Decides what the lining window offers, shows, empties and presets for each material. One table,
 * kMaterials, drives it: materialTypeList filters its rows by section shape, liningPanels turns a
 * row into panel settings, and selectMaterialType resets results, clears input groups and then
 * calls the row's defaults. That order matters because the groups share boxes, which the defaults
 * fill again. initLiningPanels serves boxes that already hold stored values, so it changes only
 * the stone caption and leaves the inputs alone.
 */
#include "core/lining/lining_materials.h"
#include "core/section_codes.h"

#include "core/lining/lining_type_table.h"
#include "core/numbers.h"

#include "core/lining/stone_lining.h"

#include <array>

namespace lining {

namespace {

// Holds what differs between the two linings that share the stone panel.
struct StoneSetup {
    const char* frameCaption;
    const char* d50Caption;
    const char* slopeSizeCaption;
    bool bedSizeShown;
    bool sizesEnabled; // gabion: the fill stone and the mattress are inputs
};

// The class in this D50 caption is only the starting text for a fresh pick; initLiningPanels
// replaces it with the class of the stored stone.
constexpr StoneSetup kRiprapSetup{"Stone Riprap", "D50 Size Provided (QVHWD Cl. I)", "Reqd. D50 Slope",
                                  true, false};
constexpr StoneSetup kGabionSetup{"Gabion", "D50 Size Provided", "Gabion Mattress Thickness", false, true};

using Defaults = void (*)(LiningBoxes&, bool metric);

// A non-null stone does more than show the panel: it also makes selectMaterialType set lblD50 and
// the average side slope. The three clear flags empty whole input groups before defaults runs, so
// a default must set again each shared box its material needs.
struct MaterialRow {
    const char* material;
    bool rectangular;               // offered for a rectangular section too
    const char* liningTypeCaption;  // lining_type shown under this label; null: hidden
    bool vegetative;
    bool recp;
    bool soil;
    const StoneSetup* stone;
    bool clearsVegetative;
    bool clearsRECP;
    bool clearsRiprap;
    Defaults defaults;
};

// The materials in the order offered, with their panels and what picking one clears and sets.
const std::array<MaterialRow, 6> kMaterials{{
    {"Unvegetated", false, "Bed Material", false, false, false, nullptr, true, true, true,
     &defaultUnvegetated},
    {"Vegetative Lining", false, nullptr, true, false, true, nullptr, false, true, true,
     &defaultVegetative},
    {"Manufactured (RECP) Lining", false, nullptr, false, true, true, nullptr, true, false, true,
     &defaultRECP},
    {"Rock Riprap", false, nullptr, false, false, false, &kRiprapSetup, true, true, true, &defaultRiprap},
    {"Gabion", true, nullptr, false, false, false, &kGabionSetup, true, true, true, &defaultRiprap},
    {"Rigid", true, "Lining Type", false, false, false, nullptr, true, true, true,
     &defaultRigid},
}};

// The pointer refers into the constant table and needs no release. Null means an unknown text,
// which callers must handle.
const MaterialRow* findMaterial(const QString& material)
{
    for (const MaterialRow& row : kMaterials) {
        if (material == QLatin1String(row.material))
            return &row;
    }
    return nullptr;
}

// A shear default is an English number of lb/ft2; a metric project shows it
// in Pa to three decimals, as the metric column of the lining types is.
QString shearDefault(const char* english, bool metric)
{
    const QString text = QString::fromLatin1(english);
    if (!metric)
        return text;
    // The text is rounded here, and later steps that read the box compute with this rounded value.
    return num::formatNumber(num::toNumber(text) * kPascalPerPsf, QStringLiteral("0.000"));
}

// Copies the text as it stands. After selectMaterialType has emptied sftw, this empties DesignSS
// too.
void designShearFromMeanShear(LiningBoxes& boxes)
{
    boxes.DesignSS = boxes.sftw;
}

// Shared end of the three clear functions; when several run in a row, they write the same two
// texts again.
void endInputClear(LiningBoxes& boxes)
{
    boxes.C_Curvature = QStringLiteral("0");
    designShearFromMeanShear(boxes);
}

// The average side slope of a riprap or gabion lining, from the section.
void setAverageSideSlope(LiningBoxes& boxes, MaterialSelection& selection, const LiningContext& ctx)
{
    // These first two values are what remains for other shapes, or when a side slope is no number:
    // a zero the user can overwrite.
    boxes.txtavgsideslope = QStringLiteral("0");
    selection.avgSideSlopeEnabled = true;
    if (ctx.shapeCode == codes::kTrapezoidalShape || ctx.shapeCode == codes::kTriangularShape) {
        const auto left = num::tryNumber(ctx.leftSideSlope);
        const auto right = num::tryNumber(ctx.rightSideSlope);
        // Side slopes that are not numbers leave the box to type in.
        if (!left || !right)
            return;
        // Side slopes of 3 and 2 give "2.5", and the box is locked because the section determines
        // the value.
        boxes.txtavgsideslope = num::formatNumber((*left + *right) / 2.0, QStringLiteral("0.0"));
        selection.avgSideSlopeEnabled = false;
    } else if (ctx.shapeCode == codes::kRectangularShape) {
        boxes.txtavgsideslope = QStringLiteral("0.0");
        selection.avgSideSlopeEnabled = false;
    }
}

} // namespace

QStringList materialTypeList(const QString& shapeCode)
{
    const bool rectangular = shapeCode == codes::kRectangularShape;
    QStringList list;
    for (const MaterialRow& row : kMaterials) {
        // A rectangular section is left with Gabion and Rigid, in that order.
        if (!rectangular || row.rectangular)
            list << QString::fromLatin1(row.material);
    }
    return list;
}

LiningPanels liningPanels(const QString& material)
{
    LiningPanels panels;
    const MaterialRow* row = findMaterial(material);
    // An unknown material gets the default-constructed panels.
    if (!row)
        return panels;
    if (row->liningTypeCaption) {
        panels.liningTypeShown = true;
        panels.bedMaterialCaption = QString::fromLatin1(row->liningTypeCaption);
    }
    panels.vegetativeShown = row->vegetative;
    panels.recpShown = row->recp;
    panels.soilShown = row->soil;
    if (row->stone) {
        panels.stoneShown = true;
        panels.stoneCaption = QString::fromLatin1(row->stone->frameCaption);
        panels.d50Caption = QString::fromLatin1(row->stone->d50Caption);
        panels.slopeSizeCaption = QString::fromLatin1(row->stone->slopeSizeCaption);
        panels.bedSizeShown = row->stone->bedSizeShown;
        panels.stoneSizesEnabled = row->stone->sizesEnabled;
    }
    return panels;
}

LiningPanels initLiningPanels(LiningBoxes& boxes, bool metric)
{
    LiningPanels panels = liningPanels(boxes.Mat_type);
    // Stone shown with its sizes locked singles out riprap; gabion has them enabled and keeps its
    // table caption.
    if (panels.stoneShown && !panels.stoneSizesEnabled) {
        // A stored riprap row names the class of its stored stone.
        const StoneSizes& sizes = stoneSizes(metric);
        const RiprapClass* stored = riprapClassOfSize(sizes, boxes.D50Provided);
        // When the stored size belongs to no class, the caption of the last class in the table is
        // used.
        panels.d50Caption = QString::fromLatin1(stored ? stored->caption : sizes.classes.back().caption);
    }
    if (panels.stoneShown)
        boxes.lblD50 = panels.d50Caption;
    return panels;
}

MaterialSelection selectMaterialType(LiningBoxes& boxes, const LiningContext& ctx)
{
    const QString dash = QStringLiteral("-");
    boxes.txttopwidth = dash;
    boxes.txtVelocity = dash;
    boxes.txtBendSS = dash;
    boxes.txtLengthP = dash;
    boxes.txtSE = dash;
    boxes.txtLining = dash;
    // These three become empty instead of "-". It has to happen before the defaults, since
    // defaultRigid writes nch and the others copy sftw into DesignSS.
    boxes.nch.clear();
    boxes.sftw.clear();
    boxes.TWchannel.clear();

    MaterialSelection selection;
    selection.panels = liningPanels(boxes.Mat_type);
    const MaterialRow* row = findMaterial(boxes.Mat_type);
    // With an unknown material the results are already reset, but the inputs keep their texts.
    if (!row)
        return selection;
    if (row->stone)
        boxes.lblD50 = selection.panels.d50Caption;
    if (row->clearsVegetative)
        clearVegetativeInputs(boxes);
    if (row->clearsRECP)
        clearRECPInputs(boxes);
    if (row->clearsRiprap)
        clearRiprapInputs(boxes);
    // Must follow the clears. Picking Vegetative Lining, for example, runs clearRECPInputs, which
    // empties the soil boxes that defaultVegetative then fills.
    row->defaults(boxes, ctx.metric);
    if (row->stone)
        setAverageSideSlope(boxes, selection, ctx);
    return selection;
}

void defaultUnvegetated(LiningBoxes& boxes, bool metric)
{
    boxes.lining_type = QStringLiteral("Fine sand, colloidal");
    boxes.C_Curvature = QStringLiteral("0");
    boxes.txtPermSSL = shearDefault("0.095", metric);
    designShearFromMeanShear(boxes);
}

// The class, Cn and Cf are written directly, without the look-ups, and agree with the grass
// tables: this cover and condition give class A, A gives 0.605, and Very Good with Mixed gives
// 0.79. Change a pick and its derived texts together. No default is set for txtPermSSL, which the
// preceding clears left empty.
void defaultVegetative(LiningBoxes& boxes, bool metric)
{
    boxes.lining_type = QStringLiteral("Fine sand, colloidal");
    boxes.C_Curvature = QStringLiteral("0");
    boxes.txtCover = QStringLiteral("Weeping Lovegrass");
    boxes.txtCondition = QStringLiteral("Exc. stand-tall-avg 30in (760mm)");
    boxes.txtRetardance = QStringLiteral("A");
    boxes.txtCn = QStringLiteral("0.605");
    boxes.txt_n = QStringLiteral("0.128");
    boxes.txtns = QStringLiteral("0.016");
    boxes.txtgrowthform = QStringLiteral("Mixed");
    boxes.txtdensity = QStringLiteral("Very Good");
    boxes.txtCoefCf = QStringLiteral("0.79");
    boxes.txtsoiltype = QStringLiteral("SC Clayey sands, sand-clay mix");
    boxes.txtPI = QStringLiteral("10");
    boxes.txtvoid = QStringLiteral("0.50");
    boxes.txtastm = QStringLiteral("SC");
    boxes.txtPermSS = shearDefault("0.04", metric);
    designShearFromMeanShear(boxes);
}

void defaultRECP(LiningBoxes& boxes, bool metric)
{
    boxes.C_Curvature = QStringLiteral("0");
    boxes.txtProduct = QStringLiteral("A");
    boxes.txtShearL = shearDefault("1.5", metric);
    // Both test arrays run in order of rising shear, with n falling from 0.04 to 0.033, so reorder
    // them together.
    boxes.testShear = {shearDefault("1.0", metric), shearDefault("2.0", metric), shearDefault("4.0", metric)};
    boxes.testn = {QStringLiteral("0.04"), QStringLiteral("0.037"), QStringLiteral("0.033")};
    boxes.txtsoiltype = QStringLiteral("SC Clayey sands, sand-clay mix");
    boxes.txtPI = QStringLiteral("12");
    boxes.txtvoid = QStringLiteral("0.50");
    boxes.txtastm = QStringLiteral("SC");
    boxes.txtPermSS = shearDefault("0.05", metric);
    designShearFromMeanShear(boxes);
}

// Serves gabion as well as riprap. The unit weight must be in the same system as the context's
// water weight, because analyzeGabion subtracts one from the other: 165 - 62.4 = 102.6 in English
// units, 25900 - 9810 = 16090 in metric.
void defaultRiprap(LiningBoxes& boxes, bool metric)
{
    boxes.C_Curvature = QStringLiteral("0");
    boxes.stonedensity = metric ? QStringLiteral("25900") : QStringLiteral("165");
    designShearFromMeanShear(boxes);
}

void defaultRigid(LiningBoxes& boxes, bool metric)
{
    // The permissible shear and n of the default type, as its look-up gives them.
    const LiningTypeRow* concrete = findLiningType(QStringLiteral("Concrete"));
    // The row is used without a null test, so the type table has to keep an entry named
    // "Concrete".
    boxes.C_Curvature = QStringLiteral("0");
    boxes.txtPermSSL = QString::fromLatin1(metric ? concrete->permissibleMetric : concrete->permissibleEnglish);
    boxes.nch = QString::fromLatin1(concrete->manningN);
    boxes.lining_type = QString::fromLatin1(concrete->liningType);
    designShearFromMeanShear(boxes);
}

// Empties the inputs of all three groups along with the results. It does not touch sftw, so
// DesignSS ends up with whatever text sftw still holds.
void clearLiningResults(LiningBoxes& boxes)
{
    const QString dash = QStringLiteral("-");
    boxes.txttopwidth = dash;
    boxes.txtBendSS = dash;
    boxes.txtLengthP = dash;
    boxes.txtSE = dash;
    boxes.txtLining = dash;
    clearVegetativeInputs(boxes);
    clearRECPInputs(boxes);
    clearRiprapInputs(boxes);
}

void clearVegetativeInputs(LiningBoxes& boxes)
{
    // The soil boxes are also in the RECP list, and txtPermSSL is in all three lists, so clearing
    // one group also empties boxes another material uses.
    for (QString* box : {&boxes.lining_type, &boxes.txtCover, &boxes.txtCondition, &boxes.txtRetardance,
                         &boxes.txtCn, &boxes.txt_n, &boxes.txtgrowthform, &boxes.txtdensity,
                         &boxes.txtCoefCf, &boxes.txtsoiltype, &boxes.txtPI, &boxes.txtvoid,
                         &boxes.txtastm, &boxes.txtPermSS, &boxes.txtPermSSL, &boxes.txtns})
        box->clear();
    endInputClear(boxes);
}

void clearRECPInputs(LiningBoxes& boxes)
{
    for (QString* box : {&boxes.txtProduct, &boxes.txtShearL, &boxes.testShear[0], &boxes.testShear[1],
                         &boxes.testShear[2], &boxes.testn[0], &boxes.testn[1], &boxes.testn[2],
                         &boxes.txtsoiltype, &boxes.txtPI, &boxes.txtvoid, &boxes.txtastm,
                         &boxes.txtPermSS, &boxes.txtPermSSL, &boxes.txtnRECP, &boxes.txtPermSRECP})
        box->clear();
    endInputClear(boxes);
}

// Covers the inputs and results of both stone linings. txtavgsideslope is not among them;
// selectMaterialType sets it afresh when a stone lining is picked.
void clearRiprapInputs(LiningBoxes& boxes)
{
    for (QString* box : {&boxes.stonedensity, &boxes.txtPermSSL, &boxes.shearvelocity, &boxes.Reynolds,
                         &boxes.Shields, &boxes.SafetyF, &boxes.txtd50, &boxes.txtd50S,
                         &boxes.D50Provided})
        box->clear();
    endInputClear(boxes);
}

} // namespace lining
