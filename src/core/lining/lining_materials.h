#pragma once
// The lining materials a section is offered, the panel each material shows,
// and what picking a material does to the boxes: results cleared, the other
// materials' inputs cleared, the picked material's defaults written. The
// window applies the returned panel set-up to its frames and labels.

#include "core/lining/lining_boxes.h"
#include "core/lining/lining_context.h"

#include <QStringList>
#include <optional>

namespace lining {

// FillMaterialTypeList: "Gabion" and "Rigid" for a rectangular section
// ("REC"), all six materials for every other shape code.
QStringList materialTypeList(const QString& shapeCode);

// Which panels a material shows, with their captions.
struct LiningPanels {
    bool liningTypeShown = false;          // lining_type and lblbedmaterial
    QString bedMaterialCaption = QStringLiteral("Bed Material"); // lblbedmaterial
    bool vegetativeShown = false;          // frmvegetative
    bool recpShown = false;                // fraRECP
    bool soilShown = false;                // FrameSoil
    bool stoneShown = false;               // FraRiprap
    // The set-up of FraRiprap; meaningful when stoneShown.
    QString stoneCaption;                  // FraRiprap
    QString d50Caption;                    // lblD50
    QString slopeSizeCaption;              // lblSRSlope
    bool bedSizeShown = false;             // lblD50bed, txtd50 and its unit caption
    bool stoneSizesEnabled = false;        // D50Provided and txtd50S (txtd50 is never enabled)

    bool operator==(const LiningPanels&) const = default;
};

// The panel set-up of a material; no panel for a text that is none of them.
LiningPanels liningPanels(const QString& material);

// InitLiningPanels: the panels of the row's material; nothing is cleared and
// no default written, only the stone label takes its caption: for riprap the
// class of the stored D50Provided by the class sizes of the unit system, or
// "D50 Size Provided" when it holds none of them. The average side slope
// keeps its text and stays editable.
LiningPanels initLiningPanels(LiningBoxes& boxes, bool metric);

// What picking a material leaves for the window besides the boxes.
struct MaterialSelection {
    LiningPanels panels;
    std::optional<bool> avgSideSlopeEnabled; // set for "Rock Riprap" and "Gabion" only
};

// SelectMaterialType, with Mat_type already holding the new material and the
// context giving the unit system, the shape code and the side-slope texts.
// For riprap and gabion the average side slope is the mean of the section's
// side slopes ("TRA", "TRI"; disabled), "0.0" for "REC" (disabled), or "0"
// to type (any other shape, or side slopes that are not numbers). The window
// refills the list of lining_type with liningTypeList(Mat_type), keeping its text.
MaterialSelection selectMaterialType(LiningBoxes& boxes, const LiningContext& ctx);

// Defaults of a picked material; each ends by giving DesignSS the text of sftw.
// The shears are lb/ft2 | Pa: a metric project takes the English number x
// 47.880259, shown "0.000"; the rigid lining takes the permissible shear and n
// of its type from the lining-type table of the unit system.
void defaultUnvegetated(LiningBoxes& boxes, bool metric);
void defaultVegetative(LiningBoxes& boxes, bool metric);
void defaultRECP(LiningBoxes& boxes, bool metric);
void defaultRiprap(LiningBoxes& boxes, bool metric); // stone 165 pcf | 25900 N/m3
void defaultRigid(LiningBoxes& boxes, bool metric);

// Clears. Each input clear also sets C_Curvature "0" and gives DesignSS the
// text of sftw; clearLiningResults shows "-" in the results and runs the
// three input clears.
void clearLiningResults(LiningBoxes& boxes);
void clearVegetativeInputs(LiningBoxes& boxes);
void clearRECPInputs(LiningBoxes& boxes);
void clearRiprapInputs(LiningBoxes& boxes);

} // namespace lining
