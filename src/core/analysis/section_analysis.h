#pragma once
// The section analysed for the 2-, 10-, 50- and 100-year storms: the normal
// depth of each storm's accumulated discharge with the lining's n, the top
// width, mean velocity and bed shear at that depth, the lining provided and
// the freeboard remark.
//
// The analysis reads the texts that the section and lining windows show and
// writes the texts of the analysis window's boxes ("0.00" in both unit
// systems). Later steps read those texts back, so the shear comes from the
// depth as shown: 62.4 × 0.1 × 0.50 = 3.12, not 3.13 from a depth of 0.501.
//
// A storm whose depth cannot be found (no number to search with, or a section
// that cannot carry the discharge) shows "-" in its four result boxes, and the
// analysis gives one message for all storms. The remark is "-" when there is
// no depth or no allowable depth to test. The lowest elevation is left as it
// was when the ground points cannot be read.

#include "core/units.h"

#include <QString>
#include <array>
#include <optional>

namespace analysis {

// The storms in the order they are analysed; index i of every per-storm
// array below is storm kStormYears[i] (AccQ[1] is AccQ10, FlowDepth[3] is
// FlowDepth100).
inline constexpr std::array<int, 4> kStormYears{2, 10, 50, 100};

// What a storm's boxes show when its depth could not be found.
inline const QString kNoResult = QStringLiteral("-");

// The remarks of the freeboard test.
inline const QString kFreeboardAdequate = QStringLiteral("FREEBOARD O.K.");
inline const QString kFreeboardNotAdequate = QStringLiteral("FREEBOARD NOT ADEQUATE");

// The fields of the windows beneath that the analysis reads, as they show them.
struct SectionAnalysisInputs {
    // The section window frmsectionmain.
    QString SSoptionval;            // "IRR" irregular; any other text regular
    std::array<QString, 4> AccQ;    // AccQ2, AccQ10, AccQ50, AccQ100
    QString El_In_RTTR;
    QString El_Out_RTTR;
    QString Slope_RTTR;
    QString ssL_RTTR;
    QString ssR_RTTR;
    QString BW_RTTR;
    QString Height_RTTR;
    QString Freeboard_RTTR;
    QString grdistbufstr;           // the eight distances joined by ","
    QString grelevbufstr;           // the eight elevations joined by ","
    QString Slope_Irr;
    QString section_length;
    QString height_IRR;
    QString freeboard_IRR;

    // The lining window frmLining.
    QString nch;                    // Manning's n of the lining
    QString Mat_type;               // the lining material
    QString TWchannel;              // the lining design's depth (irregular freeboard test)

    // Shared values, as the caller has them set.
    double ChannelSlope = 0;        // irregular: the bed slope "Analyze Lining" set
    double ManningK = kEnglishUnitConstants.manningK;               // 1.486 English | 1 metric
    double WaterUnitWeight = kEnglishUnitConstants.waterUnitWeight; // 62.4 lb/ft3 English | 9810 N/m3 metric
};

// The boxes of the analysis window that the analysis writes. The window
// copies its boxes in (the stored row's texts), runs the analysis and copies
// them back: a box whose step failed keeps what it showed.
struct SectionPlotBoxes {
    std::array<QString, 4> Q_Ditch;
    std::array<QString, 4> FlowDepth;
    std::array<QString, 4> TopWidth;
    std::array<QString, 4> Velocity;
    std::array<QString, 4> txtShear;

    // Regular sections (frame fraDitchInput).
    QString SecElIn;
    QString SecElOut;
    QString SSlope;
    QString ssL_RTR;
    QString ssR_RTR;
    QString BW_RTR;
    QString ManningsRTR;

    // Irregular sections (frames FraIrreInput and FraIrrElev).
    QString manningsIRR;
    QString SecLenIRR;
    QString txtMinInvELev;
    QString Slope_Irr;
    std::array<QString, 8> GRX;
    std::array<QString, 8> GREL;

    QString txtLining;
    QString txtRemarks;

    bool operator==(const SectionPlotBoxes&) const = default;
};

struct SectionAnalysisResult {
    bool isRegularSection = true;          // IsRegularSection: chooses frames and painter
    std::optional<double> allowableDepth;  // channel depth less freeboard, when both are numbers
    // The one message of the analysis, "" when every storm was analysed: the
    // first storm that cannot carry its discharge, else the description of the
    // first error that stopped a storm. The window shows it with the
    // exclamation icon.
    QString message;
};

SectionAnalysisResult analyzeSection(const SectionAnalysisInputs& in, SectionPlotBoxes& boxes);

// "The section cannot carry the 50-Year discharge. Please revise the section."
QString cannotCarryMessage(int stormYears);

// The ground-point boxes from the section's two lists: each list split into
// at most eight pieces (the eighth keeps the rest); point i is shown only
// when its elevation piece is not empty, and then both texts as they stand.
void fillGroundPointBoxes(const QString& distances, const QString& elevations,
                          std::array<QString, 8>& GRX, std::array<QString, 8>& GREL);

// The freeboard remark: a depth strictly above the allowable depth is not
// adequate; a depth equal to it is O.K.
QString freeboardRemark(double depth, double allowableDepth);

} // namespace analysis
