#pragma once
// The unit captions of the lining window, English | metric.

#include "platform/window_kit.h"

namespace lining {

inline constexpr kit::UnitCaption kLength = kit::units::kLength;
inline constexpr kit::UnitCaption kDischarge = kit::units::kDischarge;
inline constexpr kit::UnitCaption kVelocity{"ft/sec", "m/sec"};
inline constexpr kit::UnitCaption kShear{"psf", "Pa"};
inline constexpr kit::UnitCaption kUnitWeight{"pcf", "N/m3"};
inline constexpr kit::UnitCaption kGrainSize{"in.", "mm"};

} // namespace lining
