#pragma once
// The relations shared by the rock riprap and gabion linings: Manning's n of
// flow over stone from its relative roughness, the Shields parameter and the
// safety factor by the particle Reynolds number, Bathurst's correction for
// shallow flow over large stone, the side-slope stone and the riprap classes.
// Lengths and stone sizes in ft | m. The depth loops start and step in the
// project's length unit; the trial stone series and the riprap classes are
// the English sizes, in metres x 0.3048 in a metric project.

#include "core/lining/lining_boxes.h"
#include "core/lining/lining_context.h"

#include <array>
#include <functional>

namespace lining {

// Coefficient of the relative-roughness n and kinematic viscosity of water.
struct StoneConstants {
    double alpha;      // 0.262 | 0.319
    double viscosity;  // 1.217e-5 ft2/s | 1.131e-6 m2/s
};
StoneConstants stoneConstants(bool metric);

// Common logarithm as ln x / ln 10; raises on x <= 0.
double log10Of(double x);

// n over stone at relative depth x (hydraulic depth / D50) and trial depth da:
// 0.08 below x 1.5, 0.03 above x 185, else alpha da^(1/6) / (2.25 + 5.23 log10 x).
double stoneRoughness(double x, double trialDepth, double alpha);

// Shields parameter F* and safety factor SF: 0.047 and 1 up to Re 40000,
// 0.15 and 1.5 from Re 200000, straight between.
struct ShieldsValues {
    double shields;
    double safetyFactor;
};
ShieldsValues shieldsValues(double reynolds);

// The trial-depth loop of the stone linings: before each search n comes from
// the last search's flow and the trial depth da; after it the loop ends or da
// grows by 0.01 (repeated addition) and it goes on. The riprap trials start
// at 0.10 and the gabion at 0.01, both from a flow of area and top width 0.1,
// and end when the depth found is no deeper than da; the shallow-flow loop
// starts at 0.01 from the last flow and ends when the depth is below da.
enum class TrialDepthEnd { NotDeeper, Shallower };
struct TrialDepthRun {
    FlowAtDepth flow; // of the last search
    double n = 0;     // of the last search
    double trialDepth = 0;
    int passes = 0;
};
using TrialRoughness = std::function<double(const FlowAtDepth& last, double trialDepth)>;
TrialDepthRun runTrialDepthLoop(const LiningContext& ctx, double startDepth, TrialDepthEnd end,
                                const FlowAtDepth& start, const TrialRoughness& roughness);
// The first flow of the riprap trials and the gabion: relative depth 1 / D50.
FlowAtDepth unitRelativeDepthFlow();
// n over stone of the last flow's relative depth (hydraulic depth / D50).
TrialRoughness stoneTrialRoughness(double d50, double alpha);

// Bathurst's shallow-flow n: when the hydraulic depth of the last search is
// below 1.5 D50, n is recomputed from the last search and the depth searched
// again, pass after pass, until the depth found lies below a trial depth that
// starts at 0.01 and grows by 0.01 each pass.
struct ShallowFlow {
    FlowAtDepth flow; // of the last search
    double n;
    int passes;       // 0: the flow was deep enough
};
ShallowFlow correctForShallowFlow(const LiningContext& ctx, double d50, const FlowAtDepth& last,
                                  double n);

// Ratios of side to bottom shear (K1) and tractive force on the side slope
// (K2) for an average side slope z, horizontal per one vertical.
struct SideSlopeFactors {
    double k1;
    double k2;
};
SideSlopeFactors sideSlopeFactors(double z);

// The riprap classes by side-slope D50: the first row whose limit is larger.
struct RiprapClass {
    double limit;
    const char* caption; // of lblD50
    const char* size;    // text of D50Provided
};
inline constexpr int kRiprapClassRows = 6;
using RiprapClassTable = std::array<RiprapClass, kRiprapClassRows>;
extern const RiprapClassTable kRiprapClassesEnglish;
extern const RiprapClassTable kRiprapClassesMetric; // the English sizes x 0.3048, shown to the mm

// The stone sizes of a unit system: the trial stone series, the classes and
// the format the stone sizes are shown in.
struct StoneSizes {
    double firstStone;  // 0.2 ft | 0.2 x 0.3048 m
    double stoneStep;   // 0.01 ft | 0.01 x 0.3048 m, added up trial by trial
    const RiprapClassTable& classes;
    double largestClass() const { return classes[kRiprapClassRows - 2].limit; } // 2.2 ft | 0.67056 m
    const char* sizeFormat; // "0.00" | "0.000"
};
const StoneSizes& stoneSizes(bool metric);

const RiprapClass& riprapClass(const StoneSizes& sizes, double sideSlopeD50);
// The class whose size is the number in a D50Provided text; null for none.
const RiprapClass* riprapClassOfSize(const StoneSizes& sizes, const QString& provided);

inline const QString kStoneTooLargeMessage =
    QStringLiteral("The required stone is larger than the largest riprap class.");
inline const QString kNoFillStoneMessage = QStringLiteral("Please enter the D50 size of the fill stone.");

// The trial stone series of the riprap lining: D50 0.20, 0.21, ... ft until the
// size the trial's flow requires lies below the trial stone. Each trial steps
// its trial depth from 0.10 by 0.01 until the depth found is no deeper. The
// series gives up once the trial stone, times the side-slope ratio K2 / K1,
// reaches the largest class: every later trial stone would too.
struct RiprapSeries {
    bool beyondLargestClass = false; // stopped on the largest class; nothing below is set
    double d50 = 0;
    int trials = 0;
    double trialDepth = 0;  // da at which the last trial's depth loop ended
    FlowAtDepth flow;       // of the last search
    double n = 0;
    double meanShear = 0;   // tractive force on the boundary, gamma R S
    double shearVelocity = 0;
    double reynolds = 0;
    ShieldsValues shields{};
};
RiprapSeries riprapTrialSeries(const LiningContext& ctx, const StoneConstants& constants,
                               double stoneUnitWeight, double sideSlopeRatio);

// The results that riprap and gabion write alike.
struct StoneResults {
    double n = 0;
    double reynolds = 0;
    ShieldsValues shields{};
    double permissibleShear = 0;
    double shearVelocity = 0;
    double meanShear = 0;
    FlowAtDepth flow;
    double designShear = 0;
};
// Written in the order nch, Reynolds, Shields, SafetyF, [txtd50], txtPermSSL,
// shearvelocity, sftw, TWchannel, txttopwidth, txtVelocity, DesignSS; the bed
// stone in the size format given.
void writeStoneResults(LiningBoxes& boxes, const StoneResults& results, const double* bedD50,
                       const char* sizeFormat = "0.00");

} // namespace lining
