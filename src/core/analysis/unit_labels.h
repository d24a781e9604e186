#pragma once
// Unit labels of the section analysis window. A unit label carries its unit
// in its name: "ulb" and then a unit code ("ulbd2_DitchD" is a length, "ulbQ_"
// a discharge). In an English project the labels keep the captions the window
// is designed with; in a metric one each takes the metric caption of its code.
// The drawing and the printed section report print these same captions.

#include <QString>
#include <array>

namespace analysis {

// The unit systems a label can be set to (CLabelUnits.ProjectUnits).
inline constexpr int kEnglishUnits = 1;
inline constexpr int kMetricUnits = 2;

// Captions by unit code, in the order the codes are tested. The one-letter
// codes (Q, V, z) are the fourth character of the name, the two-letter codes
// the fourth and fifth; letter case counts. Shear is in pascals (N/m2) in a
// metric project.
struct UnitCode {
    const char* code;
    const char* english; // UTF-8
    const char* metric;  // UTF-8
};
extern const std::array<UnitCode, 8> kUnitCodes;

// The caption of a name without a known code.
inline const QString kUnknownUnitCaption = QStringLiteral("errror");
// The caption CLabelUnits.Clear sets.
inline const QString kClearedUnitCaption = QStringLiteral("error");

// A control is a unit label when the first three letters of its name, in
// lower case, are "ulb".
bool isUnitLabelName(const QString& name);

// CLabelUnits.UpdateUnits: the caption of the label `name` in the unit
// system 1 (English) or 2 (metric); any other unit system leaves `current`.
QString unitCaption(const QString& name, int projectUnits, const QString& current);

// The unit labels of the analysis window in control order (the two members of
// the label array ulbd2_DitchEl are two entries) with their design captions.
struct WindowUnitLabel {
    const char* name;
    const char* designCaption;
};
extern const std::array<WindowUnitLabel, 15> kWindowUnitLabels;

// The caption a unit label of the analysis window shows: its design caption
// in an English project, its code's metric caption in a metric one.
QString windowUnitCaption(const QString& name, bool metric);

} // namespace analysis
