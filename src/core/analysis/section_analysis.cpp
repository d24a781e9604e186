#include "core/analysis/section_analysis.h"
#include "core/section_codes.h"

#include "core/comma_lists.h"
#include "core/lining/normal_depth.h"
#include "core/lining/tractive_force.h"
#include "core/numbers.h"
#include "core/runtime_error.h"

#include <functional>

namespace analysis {

namespace {

const QString kResultFormat = QStringLiteral("0.00");

QString shown(double value)
{
    return num::formatNumber(value, kResultFormat);
}

// Collects why storms failed, for the analysis's one message.
class StormFailures {
public:
    void cannotCarry(int years)
    {
        if (!cannotCarryYears_)
            cannotCarryYears_ = years;
    }
    void error(const RunTimeError& e)
    {
        if (firstError_.isEmpty())
            firstError_ = e.description();
    }
    QString message() const
    {
        return cannotCarryYears_ ? cannotCarryMessage(*cannotCarryYears_) : firstError_;
    }

private:
    std::optional<int> cannotCarryYears_;
    QString firstError_;
};

using DepthSearch = std::function<lining::FlowAtDepth(double q)>;

// One storm: its depth, top width and velocity from its own search, then the
// tractive force on the bed γ · S · y from the depth as shown.
void analyzeStorm(std::size_t i, const DepthSearch& search, double slope, double unitWeight,
                  SectionPlotBoxes& boxes, StormFailures& failures)
{
    const auto noResult = [&] {
        boxes.FlowDepth[i] = boxes.TopWidth[i] = boxes.Velocity[i] = boxes.txtShear[i] = kNoResult;
    };
    try {
        const lining::FlowAtDepth flow = search(num::toNumber(boxes.Q_Ditch[i]));
        boxes.FlowDepth[i] = shown(flow.depth);
        boxes.TopWidth[i] = shown(flow.topWidth);
        boxes.Velocity[i] = shown(flow.velocity);
    } catch (const lining::CannotCarryDischarge&) {
        failures.cannotCarry(kStormYears[i]);
        noResult();
        return;
    } catch (const RunTimeError& e) {
        failures.error(e);
        noResult();
        return;
    }
    boxes.txtShear[i] = shown(lining::bedShearSlopeFirst(unitWeight, slope, num::toNumber(boxes.FlowDepth[i])));
}

// Height and freeboard are decimal texts: their difference is taken on its
// decimal value, so 0.30 - 0.10 is 0.20 and a depth of 0.20 is within it.
std::optional<double> allowableDepth(const QString& height, const QString& freeboard)
{
    const std::optional<double> h = num::tryNumber(height);
    const std::optional<double> f = num::tryNumber(freeboard);
    if (!h || !f)
        return std::nullopt;
    return num::roundHalfAway(*h - *f, 10);
}

// The remark, or "-" when a depth to test is missing: a remark left from an
// older analysis would contradict the results beside it.
QString remarkFor(const std::optional<double>& depth, const std::optional<double>& allowable)
{
    return depth && allowable ? freeboardRemark(*depth, *allowable) : kNoResult;
}

// Runs `load`; a failure is kept and raised again by every storm's search.
template <class Load>
std::optional<RunTimeError> loadOnce(Load&& load)
{
    try {
        load();
    } catch (const RunTimeError& e) {
        return e;
    }
    return std::nullopt;
}

void analyzeRegular(const SectionAnalysisInputs& in, SectionPlotBoxes& boxes,
                    SectionAnalysisResult& result, StormFailures& failures)
{
    result.isRegularSection = true;
    // CopyRegularSectionInputs
    boxes.Q_Ditch = in.AccQ;
    boxes.SecElIn = in.El_In_RTTR;
    boxes.SecElOut = in.El_Out_RTTR;
    boxes.SSlope = in.Slope_RTTR;
    boxes.ssL_RTR = in.ssL_RTTR;
    boxes.ssR_RTR = in.ssR_RTTR;
    boxes.BW_RTR = in.BW_RTTR;
    boxes.ManningsRTR = in.nch;

    result.allowableDepth = allowableDepth(in.Height_RTTR, in.Freeboard_RTTR);

    double n = 0;
    lining::RegularGeometry geometry;
    const std::optional<RunTimeError> loadError = loadOnce([&] {
        n = num::toNumber(in.nch);
        geometry = lining::regularGeometry(in.SSoptionval, in.BW_RTTR, in.ssL_RTTR, in.ssR_RTTR,
                                           in.Slope_RTTR);
    });
    // The four storms share the section's levels.
    std::optional<lining::RegularLevels> levels;
    if (!loadError)
        levels.emplace(geometry);
    const DepthSearch search = [&](double q) {
        if (loadError)
            throw *loadError;
        return levels->search(in.ManningK, n, q);
    };
    for (std::size_t i = 0; i < kStormYears.size(); ++i)
        analyzeStorm(i, search, geometry.bedSlope, in.WaterUnitWeight, boxes, failures);

    boxes.txtLining = in.Mat_type;
    // The 10-year depth as shown decides.
    boxes.txtRemarks = remarkFor(num::tryNumber(boxes.FlowDepth[1]), result.allowableDepth);
}

void analyzeIrregular(const SectionAnalysisInputs& in, SectionPlotBoxes& boxes,
                      SectionAnalysisResult& result, StormFailures& failures)
{
    result.isRegularSection = false;
    // LoadIrregularSectionInputs: one set of ground points, read by the depth
    // search's loader, for the lowest elevation and all four searches.
    fillGroundPointBoxes(in.grdistbufstr, in.grelevbufstr, boxes.GRX, boxes.GREL);
    double n = 0;
    lining::GroundPoints points;
    const std::optional<RunTimeError> loadError = loadOnce([&] {
        points = lining::loadGroundPoints(boxes.GRX, boxes.GREL);
        if (points.count() > 0)
            boxes.txtMinInvELev = num::generalText(points.minElevation);
        n = num::toNumber(in.nch);
    });
    boxes.Q_Ditch = in.AccQ;
    boxes.Slope_Irr = in.Slope_Irr;
    boxes.SecLenIRR = in.section_length;
    boxes.manningsIRR = in.nch;

    std::optional<lining::IrregularLevels> levels;
    if (!loadError)
        levels.emplace(points);
    const DepthSearch search = [&](double q) {
        if (loadError)
            throw *loadError;
        return levels->search(in.ChannelSlope, in.ManningK, n, q);
    };
    for (std::size_t i = 0; i < kStormYears.size(); ++i)
        analyzeStorm(i, search, in.ChannelSlope, in.WaterUnitWeight, boxes, failures);

    boxes.txtLining = in.Mat_type;
    result.allowableDepth = allowableDepth(in.height_IRR, in.freeboard_IRR);
    // The lining design's depth decides, whatever storm that design used.
    boxes.txtRemarks = remarkFor(num::tryNumber(in.TWchannel), result.allowableDepth);
}

} // namespace

QString cannotCarryMessage(int stormYears)
{
    return QStringLiteral("The section cannot carry the %1-Year discharge. Please revise the section.")
        .arg(stormYears);
}

void fillGroundPointBoxes(const QString& distances, const QString& elevations,
                          std::array<QString, 8>& GRX, std::array<QString, 8>& GREL)
{
    const int points = static_cast<int>(GRX.size());
    const QStringList distance = splitList(distances, points);
    const QStringList elevation = splitList(elevations, points);
    for (int i = 0; i < points; ++i) {
        GRX[i].clear();
        GREL[i].clear();
        if (i < elevation.size() && !elevation[i].isEmpty()) {
            GREL[i] = elevation[i];
            GRX[i] = i < distance.size() ? distance[i] : QString();
        }
    }
}

QString freeboardRemark(double depth, double allowableDepth)
{
    return depth > allowableDepth ? kFreeboardNotAdequate : kFreeboardAdequate;
}

SectionAnalysisResult analyzeSection(const SectionAnalysisInputs& in, SectionPlotBoxes& boxes)
{
    SectionAnalysisResult result;
    StormFailures failures;
    boxes.Q_Ditch = in.AccQ;
    if (!codes::isIrregularShape(in.SSoptionval))
        analyzeRegular(in, boxes, result, failures);
    else
        analyzeIrregular(in, boxes, result, failures);
    result.message = failures.message();
    return result;
}

} // namespace analysis
