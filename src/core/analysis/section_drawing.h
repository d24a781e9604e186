#pragma once
// The scaled cross-section drawing of the analysis window as a list of
// drawing primitives in pixels: the water at the lining design's depth filled
// cyan, the banks and bed, the dimension lines, the header texts, the side
// slopes written along the banks and the scale line. The drawing surface of
// the platform layer renders the list into the picture's back buffer.
//
// Coordinates: x grows to the right, y downwards; the origin (x0, y0) is the
// middle of the bed, (width / 2, height / 2 + 50), and HScale and VScale are
// pixels per ft | m. The origin is whole pixels; every other coordinate is
// computed unrounded from it and rounded once, where it is passed, to a whole
// pixel, a half to the even neighbour.

#include <QString>
#include <array>
#include <optional>
#include <variant>
#include <vector>

namespace lining {
struct GroundPoints;
}

namespace plot {

// Picture1: 8535 × 3255 twips, at 15 twips per pixel.
inline constexpr int kPictureWidth = 569;
inline constexpr int kPictureHeight = 217;

// The captions of the header labels lblDitch and LblSection.
inline const QString kDitchCaption = QStringLiteral("Ditch No");
inline const QString kSectionCaption = QStringLiteral("Section No");

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// A position not yet rounded to a pixel.
struct PointF {
    double x = 0;
    double y = 0;
};

struct Colour {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Colour&) const = default;
};
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWaterCyan{0, 255, 255};

// A font as the drawing asks for it: Arial of `points` at `escapement` tenths
// of a degree counter-clockwise from the horizontal, normal weight.
struct Font {
    int points = 8;
    int escapement = 0;
    int weight = 400;
    QString face = QStringLiteral("Arial");
    bool operator==(const Font&) const = default;
};

// CreateMyFont: a font of `points` at `angleDegrees`, the escapement being the
// angle in tenths of a degree rounded to a whole number.
Font createMyFont(int points, double angleDegrees);

// The whole picture filled with the system's window background colour.
struct FillBackground {
    int width = 0;
    int height = 0;
    bool operator==(const FillBackground&) const = default;
};
// A solid pen for every line and outline drawn after it.
struct SelectPen {
    Colour colour;
    int width = 1;
    bool operator==(const SelectPen&) const = default;
};
// A solid brush for every polygon drawn after it.
struct SelectBrush {
    Colour colour;
    bool operator==(const SelectBrush&) const = default;
};
// A closed polygon, filled with the brush and outlined with the pen.
struct Polygon {
    std::vector<Point> points;
    bool operator==(const Polygon&) const = default;
};
// A move to the first point, then a line to each following one, with the pen.
struct Polyline {
    std::vector<Point> points;
    bool operator==(const Polyline&) const = default;
};
// Black text on a transparent background, its top-left corner at `at`.
struct Text {
    Point at;
    QString text;
    Font font;
    bool operator==(const Text&) const = default;
};

using Primitive = std::variant<FillBackground, SelectPen, SelectBrush, Polygon, Polyline, Text>;

struct Drawing {
    int width = 0;
    int height = 0;
    std::vector<Primitive> primitives; // in drawing order
    QString hvValue;                   // the caption of lblHVValue: HScale / VScale, "#0.000"
};

// What the painters read, as the windows show it.
struct PlotInputs {
    // The section window.
    QString SSoptionval;
    // The analysis window.
    QString txtDitchNo;
    QString txtSectionNo;
    QString Plotheader;                 // DrawSectionPlot sets it to the lining's txtFrequency
    QString BW_RTR;
    QString ssL_RTR;
    QString ssR_RTR;
    std::array<QString, 8> GRX;
    std::array<QString, 8> GREL;
    // The lining window.
    QString TWchannel;                  // the design depth
    QString txttopwidth;                // the top width at that depth
    // The unit captions of the texts (ulbd2_DitchB, ulbd2_DitchD, ulbd2_topflowwidth).
    bool metric = false;
    double HScale = 10;
    double VScale = 10;
    int width = kPictureWidth;          // the picture's inner size, Sw × Sh
    int height = kPictureHeight;
};

// The corners of a regular section, unrounded: bed ends BL, BR and the
// water-surface ends TL, TR. A rectangle has no side slopes, a triangle no
// bottom width.
struct RegularCorners {
    Point origin;
    PointF BL, BR, TL, TR;
};
RegularCorners regularCorners(const PlotInputs& in);

// A side-slope label: "1 : z", at atan(V / (H·z)) degrees (three decimals),
// positive on the right bank, negative on the left.
struct SlopeLabel {
    QString text;
    double angle = 0;
    Font font;
};
SlopeLabel slopeLabel(double sideSlope, double hScale, double vScale, bool rightBank);

// Where the water surface at elevation w meets the ground line: the index of
// the ground point that starts the crossing segment and the offset of the
// crossing from that point's station. Left: the first point at or under the
// surface is the edge itself; right: a last point under the surface is.
// No value when the ground line does not cross the surface there.
struct WaterEdge {
    int segment = 0;
    double offset = 0;
    bool operator==(const WaterEdge&) const = default;
};
std::optional<WaterEdge> leftWaterEdge(const lining::GroundPoints& points, double waterSurface);
std::optional<WaterEdge> rightWaterEdge(const lining::GroundPoints& points, double waterSurface);

// The water body of an irregular section at the design depth: the left
// surface edge, the submerged ground points, the right surface edge, centred
// on x0. No value when the surface does not meet the ground on both sides
// (a depth of zero or less, fewer than two points).
struct IrregularWater {
    WaterEdge left, right;
    double topWidth = 0;            // T
    double surfaceLeft = 0;         // XLs, unrounded
    double surfaceRight = 0;        // XRs, unrounded
    double surfaceY = 0;            // Ys, unrounded
    std::vector<Point> vertices;    // at most nine, in pixels
};
std::optional<IrregularWater> irregularWater(const PlotInputs& in);

// The painters: PaintRegularSection for "REC", "TRI", "TRA" (and any code
// but "IRR"), PaintIrregularSection for "IRR". The irregular ground points are
// read as the depth search reads them (up to the first pair with an empty box);
// without a water body (irregularWater) only the header and the scale line
// are drawn.
Drawing paintRegularSection(const PlotInputs& in);
Drawing paintIrregularSection(const PlotInputs& in);
Drawing paintSection(const PlotInputs& in, bool isRegularSection);

// ClearPlot: the picture blanked.
Drawing clearPlot(int width, int height);

// "V:H Scale " and V / H as "#0.000", cut to 15 characters (a ratio of ten
// or more loses its last decimal).
QString scaleLineText(double hScale, double vScale);

} // namespace plot
