#pragma once
// The underlying soil of a grass or rolled-product lining, by its class in the
// unified soil classification (HEC-15, table 4-6): the picker's fourteen
// entries and which input frame of the soil block a class shows. A class is
// the first two characters of its entry; the stored SOILTYPE is the entry
// text, so the texts stay exactly as they stand.

#include "core/lining/lining_boxes.h"

#include <QString>
#include <array>
#include <optional>

namespace lining {

// The entries of the soil-type picker `frmsoiltypes`, in list order.
inline constexpr std::array<const char*, 14> kSoilTypes{
    "GW Well-graded gravels/gravel-sand mixtures, little or no fines",
    "GP Poorly graded gravels/gravel-sand mixtures, little or no fines",
    "GM Silty gravels, gravel-sand silt mix",
    "GC Clayey gravels, gravel-sand-clay mix",
    "SW Well-graded sands/gravelly sands, little or no fines",
    "SP Poorly graded sands/gravelly sands, little or no fines",
    "SM Silty sands, sand-silt mix",
    "SC Clayey sands, sand-clay mix",
    "ML Inorganic silts, very fine sands, rock flour, silty or clayey fine sands",
    "CL Inorganic clays(low to medium plasticity)gravelly/sandy/silty/lean clays",
    "MH Inorganic silts, micaceous/diatomaceous fine sands/silts, elastic silts",
    "OL Organic silts/organic silty clays of low plasticity",
    "CH Inorganic clays of high plasticity, fat clays",
    "OH Organic clays of medium to high plasticity",
};

// The non-cohesive classes: their permissible shear follows from the grain
// size D75; every other class from its plasticity index and void ratio.
inline constexpr std::array<const char*, 4> kGrainSizeClasses{"SP", "SW", "GP", "GW"};

// Shown by the picker's Select when no entry is chosen; nothing changes then.
inline constexpr const char* kNoSoilTypeChosen = "Please Select a soil Type!";

// The two input frames of the soil block; exactly one is visible.
enum class SoilInputFrame {
    GrainSize,         // `Fragrain`: the D75 box
    PlasticityAndVoid, // `FraPI`: the PI and void-ratio boxes
};

// The frame of a class code (`ShowSoilInputFrame`): the four non-cohesive
// codes, compared exactly, show the D75 frame; any other text, the empty one
// included, the PI and void-ratio frame.
SoilInputFrame soilInputFrame(const QString& classCode);

// The picker's Select on an entry: the entry goes into `txtsoiltype` and its
// first two characters into `txtastm`; returns the frame to show. An empty
// entry (none chosen) changes nothing and returns no frame: the picker then
// shows kNoSoilTypeChosen and stays open. The soil's shear and roughness are
// not recomputed here.
std::optional<SoilInputFrame> chooseSoilType(LiningBoxes& boxes, const QString& entry);

} // namespace lining
