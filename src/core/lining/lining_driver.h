#pragma once
// The computation of "Analyze Lining": design discharge and bed slope from
// the boxes, the analysis of the material, the bend step and the verdict.
// The window sets the unit constants first (setLiningUnits), shows the
// hourglass, copies its boxes in and out, shows the outcome's messages and
// enables "Print Lining Report" and "Section Summary" after a completed run.

#include "core/lining/lining_boxes.h"
#include "core/lining/lining_context.h"

#include <optional>

namespace lining {

inline const QString kInvalidDataMessage = QStringLiteral("Invalid data input!  Please check the values again.");
inline const QString kAnalysisCompleteMessage =
    QStringLiteral("Analysis Complete!  Please review results and save.");

// The section window's two bed-slope boxes, as shown.
struct BedSlopeTexts {
    QString Slope_RTTR;
    QString Slope_Irr;
};

struct LiningOutcome {
    bool completed = false;
    // Completed: kAnalysisCompleteMessage (information icon). Failed: the
    // message to show (exclamation icon), once.
    QString message;
    // kBendErrorMessage when the bend step failed and the run went on; shown
    // before the completion message.
    QString bendMessage;
    // The bed slope the run used (ChannelSlope), once it was read.
    std::optional<double> channelSlope;
};

// STABLE when the design shear is at most the permissible shear, compared as
// numbers; raises "Type mismatch" when either text is no number.
QString stabilityVerdict(const QString& designShear, const QString& permissibleShear);

// The run on the section of `section` (its unit constants, shape code, side
// slopes and depth search; its design discharge and slope are read here):
// txttopwidth, txtVelocity, txtBendSS, txtLengthP and txtSE show "-"; the
// discharge comes from txtQDesign, the slope from Slope_Irr for "IRR" and
// from Slope_RTTR otherwise; then the material's analysis, the bend step and
// the verdict in txtLining. A run that fails shows "-" as its verdict: a
// section that cannot carry the discharge, or an analysis stopped on its own
// condition, says so in its own words, every other error (a box that is no
// number, a material none of the analyses knows, a failed search) with
// kInvalidDataMessage. What the run wrote until then stays in the boxes.
LiningOutcome runLiningAnalysis(LiningBoxes& boxes, const LiningContext& section, const BedSlopeTexts& slopes);

} // namespace lining
