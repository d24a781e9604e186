/*
 * Runs one lining analysis from box texts to verdict. The discharge and slope go into a private
 * copy of the context, the material's analysis writes its results into the boxes, and its last
 * flow feeds the bend step. The verdict then compares the shears as the boxes show them, after
 * rounding. A run-time error in this chain becomes an outcome message, while a bend failure only
 * adds one.
 */
#include "core/lining/lining_driver.h"
#include "core/section_codes.h"

#include "core/lining/bend_effects.h"
#include "core/lining/lining_analyses.h"
#include "core/lining/lining_material_table.h"
#include "core/numbers.h"

namespace lining {

QString stabilityVerdict(const QString& designShear, const QString& permissibleShear)
{
    const double design = num::toNumber(designShear);
    const double permissible = num::toNumber(permissibleShear);
    return design <= permissible ? QStringLiteral("STABLE") : QStringLiteral("UNSTABLE");
}

LiningOutcome runLiningAnalysis(LiningBoxes& boxes, const LiningContext& section, const BedSlopeTexts& slopes)
{
    LiningOutcome outcome;
    // Done before anything can fail, so a stopped run does not show these results of an earlier
    // one.
    for (QString* box : {&boxes.txttopwidth, &boxes.txtVelocity, &boxes.txtBendSS, &boxes.txtLengthP, &boxes.txtSE})
        *box = QStringLiteral("-");
    try {
        LiningContext ctx = section;
        ctx.designQ = num::toNumber(boxes.txtQDesign);
        ctx.channelSlope = num::toNumber(section.shapeCode == codes::kIrregularShape ? slopes.Slope_Irr
                                                                                   : slopes.Slope_RTTR);
        // Recorded before the analysis, so a run that fails later still reports its slope.
        outcome.channelSlope = ctx.channelSlope;
        // A material without an analysis would be judged on values of another run.
        const LiningAnalysis analyze = analysisOfMaterial(boxes.Mat_type);
        if (!analyze)
            raiseRunTimeError(kInvalidDataMessage);
        const FlowAtDepth lastSearch = analyze(boxes, ctx);
        if (!computeBendEffects(boxes, ctx, lastSearch))
            outcome.bendMessage = kBendErrorMessage;
        boxes.txtLining = stabilityVerdict(boxes.DesignSS, boxes.txtPermSSL);
    } catch (const RunTimeError& e) {
        // AnalysisStopped carries a text meant for the user; other run-time errors get the general
        // message.
        const bool ownWords = dynamic_cast<const AnalysisStopped*>(&e) != nullptr;
        boxes.txtLining = QStringLiteral("-");
        outcome.message = ownWords ? e.description() : kInvalidDataMessage;
        return outcome;
    }
    outcome.completed = true;
    outcome.message = kAnalysisCompleteMessage;
    return outcome;
}

} // namespace lining
