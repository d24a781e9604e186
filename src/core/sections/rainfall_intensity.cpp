/*
 * Computes one return period's intensity from its coefficient texts, and turns four of the six
 * periods' intensities into box texts.
 */
#include "core/sections/rainfall_intensity.h"

#include "core/numbers.h"
#include "core/sections/rational_method.h"
#include "core/runtime_error.h"

namespace rainfall {

double periodIntensity(const Coefficients& c, double tcMinutes)
{
    const double b = num::toNumber(c.b);
    const double d = num::toNumber(c.d);
    const double e = num::toNumber(c.e);
    return rational::roundedIntensity(rational::stormIntensity(b, d, e, tcMinutes));
}

std::array<QString, 4> shownIntensityTexts(std::span<const double> periodIntensities, bool metric, double mmPerInch)
{
    // The highest shown slot is 5, so a shorter span is refused before any element is read.
    if (periodIntensities.size() < kPeriods.size())
        raiseRunTimeError(QStringLiteral("Subscript out of range"));
    std::array<QString, 4> texts;
    for (size_t i = 0; i < texts.size(); ++i) {
        // The slots skip the 5- and 25-year values: texts[2], the 50-year box, reads slot 4. With
        // 25.4 mm per inch, "4.5" becomes "114".
        texts[i] = num::generalText(periodIntensities[static_cast<size_t>(kShownSlots[i])]);
        // The in/hr text read back, as the box shows it before the conversion.
        if (metric)
            texts[i] = rational::metricIntensityText(texts[i], mmPerInch);
    }
    return texts;
}

} // namespace rainfall
