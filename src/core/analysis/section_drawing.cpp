#include "core/analysis/section_drawing.h"
#include "core/section_codes.h"

#include "core/analysis/unit_labels.h"
#include "core/lining/normal_depth.h"
#include "core/numbers.h"
#include "core/runtime_error.h"

#include <algorithm>
#include <cmath>

namespace plot {

namespace {

// The value of pi the slope angles were always computed with.
constexpr double kPi = 3.14159265358979;

// Far outside any picture; keeps a wild depth from overflowing a pixel.
constexpr double kFarOutside = 1.0e9;

int pixel(double value)
{
    return static_cast<int>(std::clamp(num::roundHalfEven(value, 0), -kFarOutside, kFarOutside));
}

// A box that holds no number leaves the working value of a first drawing: 0.
double numberOrZero(const QString& text)
{
    return num::tryNumber(text).value_or(0.0);
}

QString ratioText(double numerator, double denominator)
{
    QString text;
    resumeNext([&] { text = num::formatNumber(num::divide(numerator, denominator), "#0.000"); });
    return text;
}

// A position rounded once, where it is passed to a drawing call.
Point pixel(double x, double y)
{
    return {pixel(x), pixel(y)};
}

Point pixel(PointF p)
{
    return pixel(p.x, p.y);
}

Point origin(const PlotInputs& in)
{
    return {pixel(in.width / 2.0), pixel(in.height / 2.0 + 50.0)};
}

// The back buffer made ready: background, cyan water brush, black pen.
Drawing startDrawing(const PlotInputs& in)
{
    Drawing d;
    d.width = in.width;
    d.height = in.height;
    d.hvValue = ratioText(in.HScale, in.VScale);
    d.primitives.push_back(FillBackground{in.width, in.height});
    d.primitives.push_back(SelectBrush{kWaterCyan});
    d.primitives.push_back(SelectPen{kBlack, 1});
    return d;
}

QString withUnit(const QString& value, const char* unitLabel, bool metric)
{
    return value + analysis::windowUnitCaption(QString::fromLatin1(unitLabel), metric);
}

void line(Drawing& d, Point from, Point to)
{
    d.primitives.push_back(Polyline{{from, to}});
}

void line(Drawing& d, double x1, double y1, double x2, double y2)
{
    line(d, pixel(x1, y1), pixel(x2, y2));
}

void text(Drawing& d, Point at, const QString& s, const Font& font = Font{})
{
    d.primitives.push_back(Text{at, s, font});
}

// A width dimension at height y with vertical ticks from tickFrom to tickTo.
void widthDimension(Drawing& d, double left, double right, double y, double tickFrom, double tickTo)
{
    line(d, left, y, right, y);
    line(d, left, tickFrom, left, tickTo);
    line(d, right, tickFrom, right, tickTo);
}

// A depth dimension at x with horizontal ticks from tickFrom to tickTo.
void depthDimension(Drawing& d, double x, double top, double bottom, double tickFrom, double tickTo)
{
    line(d, x, top, x, bottom);
    line(d, tickFrom, top, tickTo, top);
    line(d, tickFrom, bottom, tickTo, bottom);
}

// The texts beside the depth and top-width dimensions, from the unrounded
// left and right surface edges and the surface level.
void depthAndTopWidthTexts(Drawing& d, const PlotInputs& in, double surfaceLeft, double surfaceRight,
                           double surfaceY, int y0)
{
    text(d, pixel(surfaceLeft - 54, (surfaceY + y0) / 2 - 5), withUnit(in.TWchannel, "ulbd2_DitchD", in.metric));
    text(d, pixel((surfaceLeft + surfaceRight) / 2 - 10, surfaceY - 35),
         withUnit(in.txttopwidth, "ulbd2_topflowwidth", in.metric));
}

void headerTexts(Drawing& d, const PlotInputs& in)
{
    text(d, {15, 10}, kDitchCaption);
    text(d, {75, 10}, in.txtDitchNo);
    text(d, {180, 10}, in.Plotheader);
    text(d, {15, 22}, kSectionCaption);
    text(d, {75, 22}, in.txtSectionNo);
}

void scaleLine(Drawing& d, const PlotInputs& in)
{
    text(d, {10, in.height - 20}, scaleLineText(in.HScale, in.VScale));
}

struct RegularShape {
    double b = 0;
    double z1 = 0;
    double z2 = 0;
    double d = 0;
};

RegularShape regularShape(const PlotInputs& in)
{
    RegularShape s;
    if (in.SSoptionval == codes::kRectangularShape) {
        s.b = numberOrZero(in.BW_RTR);
    } else {
        if (in.SSoptionval == codes::kTrapezoidalShape)
            s.b = numberOrZero(in.BW_RTR);
        s.z1 = numberOrZero(in.ssL_RTR);
        s.z2 = numberOrZero(in.ssR_RTR);
    }
    s.d = numberOrZero(in.TWchannel);
    return s;
}

std::optional<lining::GroundPoints> groundPoints(const PlotInputs& in)
{
    try {
        return lining::loadGroundPoints(in.GRX, in.GREL);
    } catch (const RunTimeError&) {
        return std::nullopt;
    }
}

// Distance from the segment's first point to where the surface crosses it.
double crossingOffset(const lining::GroundPoints& p, int i, double w)
{
    return (w - p.elevation[i]) * (p.station[i + 1] - p.station[i])
           / (p.elevation[i + 1] - p.elevation[i]);
}

} // namespace

Font createMyFont(int points, double angleDegrees)
{
    Font font;
    font.points = points;
    font.escapement = static_cast<int>(num::roundHalfEven(angleDegrees * 10.0, 0));
    return font;
}

QString scaleLineText(double hScale, double vScale)
{
    return (QStringLiteral("V:H Scale ") + ratioText(vScale, hScale)).left(15);
}

RegularCorners regularCorners(const PlotInputs& in)
{
    const RegularShape s = regularShape(in);
    const Point o = origin(in);
    const double h = in.HScale;
    const double v = in.VScale;
    RegularCorners c;
    c.origin = o;
    c.BL = {o.x - (s.b / 2) * h, double(o.y)};
    c.BR = {o.x + (s.b / 2) * h, double(o.y)};
    c.TL = {o.x - (s.b / 2 + s.z1 * s.d) * h, o.y - v * s.d};
    c.TR = {o.x + (s.b / 2 + s.z2 * s.d) * h, o.y - v * s.d};
    return c;
}

SlopeLabel slopeLabel(double sideSlope, double hScale, double vScale, bool rightBank)
{
    SlopeLabel label;
    label.text = QStringLiteral("1 : ") + num::generalText(sideSlope);
    const double degrees = std::atan(num::divide(vScale, hScale * sideSlope)) * 180.0 / kPi;
    label.angle = num::toNumber(num::formatNumber(rightBank ? degrees : -degrees, "#0.000"));
    label.font = createMyFont(8, label.angle);
    return label;
}

Drawing paintRegularSection(const PlotInputs& in)
{
    Drawing d = startDrawing(in);
    const RegularShape s = regularShape(in);
    const RegularCorners c = regularCorners(in);
    const Point o = c.origin;
    const bool triangle = in.SSoptionval == codes::kTriangularShape;

    const Point bl = pixel(c.BL);
    const Point br = pixel(c.BR);
    const Point tl = pixel(c.TL);
    const Point tr = pixel(c.TR);
    d.primitives.push_back(Polygon{{o, bl, tl, tr, br}});
    d.primitives.push_back(Polyline{{tl, bl, br, tr}});

    if (!triangle)
        widthDimension(d, c.BL.x, c.BR.x, o.y + 20, o.y + 25, o.y + 5);
    depthDimension(d, c.TL.x - 20, c.TL.y, o.y, c.TL.x - 25, c.TL.x - 5);
    widthDimension(d, c.TL.x, c.TR.x, c.TL.y - 20, c.TL.y - 25, c.TL.y - 5);

    headerTexts(d, in);
    if (!triangle)
        text(d, {o.x - 15, o.y + 25}, withUnit(in.BW_RTR, "ulbd2_DitchB", in.metric));
    depthAndTopWidthTexts(d, in, c.TL.x, c.TR.x, c.TL.y, o.y);

    // The slope labels run along their banks: the right one at the middle of
    // the bank plus one pixel, the left one at the middle of its bank.
    if (s.z2 > 0) {
        resumeNext([&] {
            const SlopeLabel right = slopeLabel(s.z2, in.HScale, in.VScale, true);
            text(d, pixel((c.TR.x + c.BR.x + 2) / 2, (c.TR.y + o.y + 2) / 2), right.text, right.font);
        });
    }
    if (s.z1 > 0) {
        resumeNext([&] {
            const SlopeLabel left = slopeLabel(s.z1, in.HScale, in.VScale, false);
            text(d, pixel((c.TL.x + c.BL.x) / 2, (c.TL.y + o.y) / 2), left.text, left.font);
        });
    }
    scaleLine(d, in);
    return d;
}

std::optional<WaterEdge> leftWaterEdge(const lining::GroundPoints& p, double w)
{
    if (p.count() == 0)
        return std::nullopt;
    if (p.elevation[0] <= w)
        return WaterEdge{0, 0.0};
    for (int i = 0; i + 1 < p.count(); ++i) {
        // The ground falls through the surface here.
        if (p.elevation[i] >= w && p.elevation[i + 1] < w)
            return WaterEdge{i, crossingOffset(p, i, w)};
    }
    return std::nullopt;
}

std::optional<WaterEdge> rightWaterEdge(const lining::GroundPoints& p, double w)
{
    if (p.count() == 0)
        return std::nullopt;
    const int last = p.count() - 1;
    if (p.elevation[last] < w)
        return WaterEdge{last, 0.0};
    for (int i = 0; i < last; ++i) {
        // The ground rises through the surface here.
        if (p.elevation[i] < w && p.elevation[i + 1] >= w)
            return WaterEdge{i, crossingOffset(p, i, w)};
    }
    return std::nullopt;
}

std::optional<IrregularWater> irregularWater(const PlotInputs& in)
{
    const std::optional<lining::GroundPoints> points = groundPoints(in);
    const double depth = numberOrZero(in.TWchannel);
    if (!points || points->count() < 2 || !(depth > 0))
        return std::nullopt;
    const lining::GroundPoints& p = *points;
    const double lowest = p.minElevation;
    const double w = lowest + depth;
    const std::optional<WaterEdge> left = leftWaterEdge(p, w);
    const std::optional<WaterEdge> right = rightWaterEdge(p, w);
    if (!left || !right)
        return std::nullopt;

    IrregularWater water;
    water.left = *left;
    water.right = *right;
    const int iL = left->segment;
    const int iR = right->segment;
    water.topWidth = p.station[iR] - p.station[iL] - left->offset + right->offset;

    const Point o = origin(in);
    const double h = in.HScale;
    const double v = in.VScale;
    // The water surface is centred on x0; y0 is the level of the lowest point.
    water.surfaceLeft = o.x - (water.topWidth / 2) * h;
    water.surfaceRight = o.x + (water.topWidth / 2) * h;
    water.surfaceY = o.y - v * depth;

    water.vertices.push_back(pixel(water.surfaceLeft, water.surfaceY));
    const bool singleSubmerged = iL != 0 && iR == iL + 1;
    for (int j = iL + 1; j <= iR; ++j) {
        // The first ground point steps from the exact left edge, the later
        // ones from the pixel of the point before.
        const Point previous = water.vertices.back();
        const double x = j == iL + 1 ? water.surfaceLeft + (p.station[iL + 1] - p.station[iL] - left->offset) * h
                                     : previous.x + (p.station[j] - p.station[j - 1]) * h;
        const int y = singleSubmerged ? o.y : pixel(o.y - (p.elevation[j] - lowest) * v);
        water.vertices.push_back({pixel(x), y});
    }
    water.vertices.push_back(pixel(water.surfaceRight, water.surfaceY));
    return water;
}

Drawing paintIrregularSection(const PlotInputs& in)
{
    Drawing d = startDrawing(in);
    const std::optional<IrregularWater> water = irregularWater(in);
    const Point o = origin(in);
    if (water) {
        const double xl = water->surfaceLeft;
        const double xr = water->surfaceRight;
        const double ys = water->surfaceY;
        d.primitives.push_back(Polygon{water->vertices});
        // The wetted outline, from the left surface edge over the ground.
        std::vector<Point> outline{water->vertices.front()};
        outline.insert(outline.end(), water->vertices.begin(), water->vertices.end());
        d.primitives.push_back(Polyline{outline});
        depthDimension(d, xl - 20, ys, o.y, xl - 25, xl - 5);
        widthDimension(d, xl, xr, ys - 20, ys - 25, ys - 5);
    }
    headerTexts(d, in);
    if (water)
        depthAndTopWidthTexts(d, in, water->surfaceLeft, water->surfaceRight, water->surfaceY, o.y);
    scaleLine(d, in);
    return d;
}

Drawing paintSection(const PlotInputs& in, bool isRegularSection)
{
    return isRegularSection ? paintRegularSection(in) : paintIrregularSection(in);
}

Drawing clearPlot(int width, int height)
{
    Drawing d;
    d.width = width;
    d.height = height;
    d.primitives.push_back(FillBackground{width, height});
    return d;
}

} // namespace plot
