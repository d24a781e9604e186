/*
 * Derives a soil's class and input frame from the picked entry; chooseSoilType stores both texts
 * before it asks soilInputFrame for the frame.
 */
#include "core/lining/soil_types.h"

#include <algorithm>

namespace lining {

SoilInputFrame soilInputFrame(const QString& classCode)
{
    const bool grainSize = std::any_of(kGrainSizeClasses.begin(), kGrainSizeClasses.end(),
                                       [&](const char* code) { return classCode == QLatin1String(code); });
    return grainSize ? SoilInputFrame::GrainSize : SoilInputFrame::PlasticityAndVoid;
}

std::optional<SoilInputFrame> chooseSoilType(LiningBoxes& boxes, const QString& entry)
{
    if (entry.isEmpty())
        return std::nullopt;
    boxes.txtsoiltype = entry;
    // An entry starting "CL Inorganic" yields "CL", the form the class tables are matched against.
    boxes.txtastm = boxes.txtsoiltype.left(2);
    return soilInputFrame(boxes.txtastm);
}

} // namespace lining
