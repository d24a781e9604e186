// The cross-section drawing as primitives in pixels: the corners of regular
// sections, the slope labels, the scale line, the water edges and water body
// of irregular sections, and the order they are drawn in.
//
// The picture is 569 × 217 pixels: x0 = 569 / 2 = 284.5 and y0 = 217 / 2 + 50
// = 158.5, both halves rounded to the even neighbour: (284, 158). Every other
// pixel is its exact value rounded once, halves to even.

#include "core/analysis/section_drawing.h"
#include "core/lining/normal_depth.h"

#include <QTest>

using plot::Drawing;
using plot::PlotInputs;
using plot::Point;

// Lets QVariant hold a Point, which addColumn<Point> and QFETCH(Point, ...) rely on for the corner
// columns. The macro has to stand at global scope, so it cannot move into the unnamed namespace
// below.
Q_DECLARE_METATYPE(Point)

namespace {

// Writes a point as x,y without a blank, so that blanks are free to separate the points of a list:
// Point{284, 158} becomes "284,158".
QString pointText(const Point& p)
{
    return QStringLiteral("%1,%2").arg(p.x).arg(p.y);
}

// Keeps the order of the points, so two outlines with the same corners in another order give
// different texts and fail a comparison.
QString pointsText(const std::vector<Point>& points)
{
    QStringList out;
    for (const Point& p : points)
        out << pointText(p);
    return out.join(' ');
}

// One line per primitive, so a failure shows where the drawing differs.
QStringList describe(const Drawing& d)
{
    // The lines keep the drawing's order, and the order is part of what is tested: the fill has to
    // come before the shapes, and a brush or pen before the shapes that use it.
    QStringList out;
    // get_if gives null unless the variant holds the type asked for, so one branch at most adds a
    // line. A primitive of a kind not listed here would leave no line, so a new kind needs its own
    // branch before the expected lists can notice it.
    for (const plot::Primitive& primitive : d.primitives) {
        if (auto* fill = std::get_if<plot::FillBackground>(&primitive))
            out << QStringLiteral("fill %1x%2").arg(fill->width).arg(fill->height);
        else if (auto* brush = std::get_if<plot::SelectBrush>(&primitive))
            out << QStringLiteral("brush %1,%2,%3").arg(brush->colour.red).arg(brush->colour.green).arg(brush->colour.blue);
        else if (auto* pen = std::get_if<plot::SelectPen>(&primitive))
            out << QStringLiteral("pen %1,%2,%3 %4").arg(pen->colour.red).arg(pen->colour.green).arg(pen->colour.blue).arg(pen->width);
        else if (auto* polygon = std::get_if<plot::Polygon>(&primitive))
            out << "polygon " + pointsText(polygon->points);
        else if (auto* line = std::get_if<plot::Polyline>(&primitive))
            out << "line " + pointsText(line->points);
        else if (auto* text = std::get_if<plot::Text>(&primitive))
            out << QStringLiteral("text %1 %2pt %3 %4 %5: %6")
                       .arg(pointText(text->at)).arg(text->font.points).arg(text->font.face)
                       .arg(text->font.weight).arg(text->font.escapement).arg(text->text);
    }
    return out;
}

// Collects copies, not pointers, in drawing order. Callers pass the result of a paint call
// directly, and that Drawing is gone once the statement ends, while the returned vector stays
// usable.
template <class T>
std::vector<T> all(const Drawing& d)
{
    std::vector<T> out;
    for (const plot::Primitive& p : d.primitives)
        if (auto* t = std::get_if<T>(&p))
            out.push_back(*t);
    return out;
}

// Leaves HScale and VScale at their defaults, which the expected pixels below show to be 10 each:
// a bed 2.00 wide runs from 274 to 294. Tests that stretch the picture set the scales afterwards.
PlotInputs regular(const QString& shape, const QString& b, const QString& z1, const QString& z2,
                   const QString& depth)
{
    PlotInputs in;
    in.SSoptionval = shape;
    in.txtDitchNo = "D-1";
    in.txtSectionNo = "3";
    in.Plotheader = "10-Year";
    in.BW_RTR = b;
    in.ssL_RTR = z1;
    in.ssR_RTR = z2;
    in.TWchannel = depth;
    // A fixed text that the drawing repeats and does not work out: it fits b 2, z 2 and depth 1.18
    // (2 + 2·2·1.18 = 6.72), yet the rows with other sizes expect "6.72ft" too.
    in.txttopwidth = "6.72";
    return in;
}

// The two lists may differ in length and may be shorter than the boxes; boxes not filled keep
// their default. They must not be longer than GRX and GREL, since the loops write by index without
// a check.
PlotInputs irregular(const QStringList& stations, const QStringList& elevations, const QString& depth)
{
    PlotInputs in;
    in.SSoptionval = "IRR";
    in.txtDitchNo = "D-1";
    in.txtSectionNo = "3";
    in.Plotheader = "10-Year";
    for (int i = 0; i < stations.size(); ++i)
        in.GRX[i] = stations[i];
    for (int i = 0; i < elevations.size(); ++i)
        in.GREL[i] = elevations[i];
    in.TWchannel = depth;
    // Printed as it stands, apart from the geometry: at depth 6 the water is 3 wide between its
    // edges and the text still reads "1.00ft".
    in.txttopwidth = "1.00";
    return in;
}

lining::GroundPoints ground(const QStringList& stations, const QStringList& elevations)
{
    // The depth "1" is a filler, because loadGroundPoints is given the station and elevation boxes
    // alone.
    const PlotInputs in = irregular(stations, elevations, "1");
    return lining::loadGroundPoints(in.GRX, in.GREL);
}

// The five heading texts both kinds of section draw after their lines and before their dimension
// texts. The values come from txtDitchNo, Plotheader and txtSectionNo, which regular() and
// irregular() fill alike, so one list serves both.
const QStringList kHeader{
    "text 15,10 8pt Arial 400 0: Ditch No",
    "text 75,10 8pt Arial 400 0: D-1",
    "text 180,10 8pt Arial 400 0: 10-Year",
    "text 15,22 8pt Arial 400 0: Section No",
    "text 75,22 8pt Arial 400 0: 3",
};

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data: such a slot fills the
// table for the slot of the same name, which then runs once per row. Renaming one of a pair
// without the other cuts the test off from its rows.
class TestSectionDrawing : public QObject {
    Q_OBJECT
private slots:
    void regular_corners_data();
    void regular_corners();
    void trapezoid_drawn_in_order_data();
    void trapezoid_drawn_in_order();
    void triangle_has_no_bottom_width();
    void rectangle_and_vertical_sides_have_no_slope_label_data();
    void rectangle_and_vertical_sides_have_no_slope_label();
    void metric_captions_in_the_texts();
    void slope_labels_data();
    void slope_labels();
    void scale_line_data();
    void scale_line();
    void water_edges_data();
    void water_edges();
    void irregular_drawn_in_order_data();
    void irregular_drawn_in_order();
    void irregular_water_bodies_data();
    void irregular_water_bodies();
    void irregular_points_end_at_the_first_empty_pair();
    void irregular_without_depth_draws_no_water_data();
    void irregular_without_depth_draws_no_water();
    void clear_plot_blanks_the_picture();
};

// The bed lies at y0 and reaches b / 2·H to either side of x0. The surface lies depth·V above it,
// and its ends are a further z·depth·H out, z1 on the left and z2 on the right. In the first row
// TR.x = 284 + (1 + 2·1.18)·10 = 317.6, so 318.
void TestSectionDrawing::regular_corners_data()
{
    // The values of a row are streamed in the order of these columns, and their types must match
    // exactly. QFETCH finds a column by its name, so the variables in the test slot carry these
    // names.
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("z1");
    QTest::addColumn<QString>("z2");
    QTest::addColumn<QString>("depth");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("v");
    QTest::addColumn<Point>("BL");
    QTest::addColumn<Point>("BR");
    QTest::addColumn<Point>("TL");
    QTest::addColumn<Point>("TR");
    // TL.x = 284 - (1 + 2·1.18)·10 = 250.4, TL.y = 158 - 11.8 = 146.2
    QTest::newRow("trapezoid at H = V = 10") << "TRA" << "2.00" << "2.00" << "2.00" << "1.18" << 10.0 << 10.0
        << Point{274, 158} << Point{294, 158} << Point{250, 146} << Point{318, 146};
    // 284 -/+ 3.36·20 = 216.8 / 351.2
    QTest::newRow("H 20 stretches x from x0 alone") << "TRA" << "2.00" << "2.00" << "2.00" << "1.18" << 20.0 << 10.0
        << Point{264, 158} << Point{304, 158} << Point{217, 146} << Point{351, 146};
    // 158 - 50·1.18 = 99
    QTest::newRow("V 50 stretches y from y0 alone") << "TRA" << "2.00" << "2.00" << "2.00" << "1.18" << 10.0 << 50.0
        << Point{274, 158} << Point{294, 158} << Point{250, 99} << Point{318, 99};
    // The largest stretch, five times the load-time size about the same origin: 284 -/+ 50,
    // 284 -/+ 3.36·50 = 116 / 452, 158 - 1.18·50 = 99
    QTest::newRow("H = V = 50: five times the size") << "TRA" << "2.00" << "2.00" << "2.00" << "1.18" << 50.0 << 50.0
        << Point{234, 158} << Point{334, 158} << Point{116, 99} << Point{452, 99};
    // 284 -/+ 10.5 = 273.5 / 294.5
    QTest::newRow("halves go to the even pixel") << "TRA" << "2.1" << "0" << "0" << "1" << 10.0 << 10.0
        << Point{274, 158} << Point{294, 158} << Point{274, 148} << Point{294, 148};
    // 158 - 21.4 = 136.6
    QTest::newRow("rectangle: side slopes not read") << "REC" << "4" << "3" << "3" << "2.14" << 10.0 << 10.0
        << Point{264, 158} << Point{304, 158} << Point{264, 137} << Point{304, 137};
    // 284 -/+ 27.6 = 256.4 / 311.6, 158 - 9.2 = 148.8
    QTest::newRow("triangle: bottom width not read") << "TRI" << "5" << "3" << "3" << "0.92" << 10.0 << 10.0
        << Point{284, 158} << Point{284, 158} << Point{256, 149} << Point{312, 149};
    // With z1 = 0 TL stands straight above BL at x 274, while the right side still runs out to 284
    // + 33.6 = 317.6, so 318.
    QTest::newRow("vertical left side") << "TRA" << "2.00" << "0" << "2.00" << "1.18" << 10.0 << 10.0
        << Point{274, 158} << Point{294, 158} << Point{274, 146} << Point{318, 146};
    // The surface falls onto the bed, TL = BL and TR = BR, and a flat water polygon is still
    // expected. An irregular section differs here: at depth 0 it draws no polygon.
    QTest::newRow("design depth 0: water on the bed") << "TRA" << "2.00" << "2.00" << "2.00" << "0" << 10.0 << 10.0
        << Point{274, 158} << Point{294, 158} << Point{274, 158} << Point{294, 158};
    // An empty depth box is neither an error nor a reason to leave the polygon out; the corners
    // are those of the row above.
    QTest::newRow("no design depth counts as 0") << "TRA" << "2.00" << "2.00" << "2.00" << "" << 10.0 << 10.0
        << Point{274, 158} << Point{294, 158} << Point{274, 158} << Point{294, 158};
}

void TestSectionDrawing::regular_corners()
{
    QFETCH(QString, shape);
    QFETCH(QString, b);
    QFETCH(QString, z1);
    QFETCH(QString, z2);
    QFETCH(QString, depth);
    QFETCH(double, h);
    QFETCH(double, v);
    QFETCH(Point, BL);
    QFETCH(Point, BR);
    QFETCH(Point, TL);
    QFETCH(Point, TR);
    PlotInputs in = regular(shape, b, z1, z2, depth);
    // The scales are set after regular() has filled the inputs and before the first call that
    // reads them, as both regularCorners and paintRegularSection work from in.
    in.HScale = h;
    in.VScale = v;
    // Holds for each row whatever its scales: stretching moves the corners away from the origin,
    // never the origin itself.
    QCOMPARE(plot::regularCorners(in).origin, (Point{284, 158}));
    // The water polygon runs from the origin over the bed ends and the surface.
    const auto polygons = all<plot::Polygon>(plot::paintRegularSection(in));
    // Checked before polygons[0] is read; QCOMPARE leaves the slot on a mismatch, so an empty list
    // is reported and not indexed.
    QCOMPARE(polygons.size(), std::size_t(1));
    // The outline goes from the origin left along the bed, up the left side, across the surface
    // and down to BR. The origin lies on the bed line and adds no area; for the triangle it
    // coincides with BL and BR.
    QCOMPARE(polygons[0].points, (std::vector<Point>{{284, 158}, BL, TL, TR, BR}));
}

void TestSectionDrawing::trapezoid_drawn_in_order_data()
{
    // One z serves for both sides, which makes the section symmetric about x0 = 284. Unequal
    // slopes are covered by the table of corners and the table of missing labels.
    QTest::addColumn<QString>("z");
    QTest::addColumn<QString>("depth");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("z 2 at depth 1.18") << "2.00" << "1.18" << (QStringList{
        "fill 569x217",
        "brush 0,255,255",
        "pen 0,0,0 1",
        // TL (250.4, 146.2), TR (317.6, 146.2)
        "polygon 284,158 274,158 250,146 318,146 294,158",
        "line 250,146 274,158 294,158 318,146",
        // bottom width 20 below the bed, ticks from y0 + 25 to y0 + 5
        "line 274,178 294,178", "line 274,183 274,163", "line 294,183 294,163",
        // depth 20 left of TL, ticks from TL.x - 25 to TL.x - 5
        "line 230,146 230,158", "line 225,146 245,146", "line 225,158 245,158",
        // top width 20 above the surface
        "line 250,126 318,126", "line 250,121 250,141", "line 318,121 318,141",
    } + kHeader + QStringList{
        "text 269,183 8pt Arial 400 0: 2.00ft",            // (x0 - 15, y0 + 25)
        "text 196,147 8pt Arial 400 0: 1.18ft",            // (250 - 54, (146 + 158) / 2 - 5)
        "text 274,111 8pt Arial 400 0: 6.72ft",            // ((250 + 318) / 2 - 10, 146 - 35)
        "text 307,153 8pt Arial 400 266: 1 : 2",           // ((318 + 294 + 2) / 2, (146 + 158 + 2) / 2)
        "text 262,152 8pt Arial 400 -266: 1 : 2",          // ((250 + 274) / 2, (146 + 158) / 2)
        "text 10,197 8pt Arial 400 0: V:H Scale 1.000",    // (10, 217 - 20)
    });
    // TL = (284 - (1 + 1.5·0.75)·10, 158 - 7.5) = (262.75, 150.5), TR (305.25, 150.5):
    // each offset from them is rounded on its exact value, not on the corner's pixel.
    QTest::newRow("z 1.5 at depth 0.75: corners between pixels") << "1.5" << "0.75" << (QStringList{
        "fill 569x217",
        "brush 0,255,255",
        "pen 0,0,0 1",
        "polygon 284,158 274,158 263,150 305,150 294,158",
        "line 263,150 274,158 294,158 305,150",
        "line 274,178 294,178", "line 274,183 274,163", "line 294,183 294,163",
        // x 242.75, ticks from 237.75 to 257.75
        "line 243,150 243,158", "line 238,150 258,150", "line 238,158 258,158",
        // y 130.5, ticks from 125.5 to 145.5
        "line 263,130 305,130", "line 263,126 263,146", "line 305,126 305,146",
    } + kHeader + QStringList{
        "text 269,183 8pt Arial 400 0: 2.00ft",
        "text 209,149 8pt Arial 400 0: 0.75ft",            // (208.75, 154.25 - 5)
        "text 274,116 8pt Arial 400 0: 6.72ft",            // (274, 115.5)
        "text 301,155 8pt Arial 400 337: 1 : 1.5",         // (300.625, 155.25)
        "text 268,154 8pt Arial 400 -337: 1 : 1.5",        // (268.375, 154.25)
        "text 10,197 8pt Arial 400 0: V:H Scale 1.000",
    });
}

void TestSectionDrawing::trapezoid_drawn_in_order()
{
    QFETCH(QString, z);
    QFETCH(QString, depth);
    QFETCH(QStringList, expected);
    // No scale is set here, so the whole list rests on the default H = V = 10.
    const Drawing d = plot::paintRegularSection(regular("TRA", "2.00", z, z, depth));
    QCOMPARE(d.width, 569);
    QCOMPARE(d.height, 217);
    // hvValue is H / V, the inverse of the V:H ratio in the scale line. At equal scales the two
    // cannot be told apart; scale_line() covers unequal ones.
    QCOMPARE(d.hvValue, QString("1.000"));
    // Compares the complete list, so an extra, missing or moved primitive fails as surely as a
    // wrong pixel.
    QCOMPARE(describe(d), expected);
}

void TestSectionDrawing::triangle_has_no_bottom_width()
{
    // The bottom width is "5" on purpose: were it read, "5ft" would appear among the texts, and
    // neither the depth text 0.92ft nor the top width 6.72ft contains that string.
    const Drawing d = plot::paintRegularSection(regular("TRI", "5", "3", "3", "0.92"));
    const QStringList lines = describe(d);
    // No bottom-width dimension 20 below the bed, no bottom-width text.
    for (const QString& line : lines) {
        // The trapezoid draws its bottom-width line at y0 + 20 = 178, so any point with y 178 here
        // would be part of that dimension.
        QVERIFY2(!line.contains(",178"), qPrintable(line));
        QVERIFY2(!line.contains("5ft"), qPrintable(line));
    }
    // Read with lines.contains, which matches a whole line, so position, font size, weight,
    // escapement and text must all agree.
    QVERIFY(lines.contains("text 299,154 8pt Arial 400 184: 1 : 3"));   // ((311.6 + 284 + 2) / 2, (148.8 + 158 + 2) / 2 = 154.4)
    // TL (256.4, 148.8), TR (311.6, 148.8)
    QVERIFY(lines.contains("text 270,153 8pt Arial 400 -184: 1 : 3"));  // ((256.4 + 284) / 2, (148.8 + 158) / 2 = 153.4)
}

void TestSectionDrawing::rectangle_and_vertical_sides_have_no_slope_label_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("z1");
    QTest::addColumn<QString>("z2");
    // Holds the escapements in drawing order, the right label before the left; an empty list means
    // that no slope label is drawn.
    QTest::addColumn<QList<int>>("escapements");
    // The slopes are 2, not 0, so the labels are missing because of the shape and not because the
    // sides are given as vertical.
    QTest::newRow("rectangle") << "REC" << "2" << "2" << QList<int>{};
    // A vertical side has no 1 : z to show, yet the other side keeps its label. The sign tells
    // them apart: 266 belongs to the right bank, -266 to the left.
    QTest::newRow("vertical left side: the right label alone") << "TRA" << "0" << "2" << QList<int>{266};
    QTest::newRow("vertical right side: the left label alone") << "TRA" << "2" << "0" << QList<int>{-266};
}

void TestSectionDrawing::rectangle_and_vertical_sides_have_no_slope_label()
{
    QFETCH(QString, shape);
    QFETCH(QString, z1);
    QFETCH(QString, z2);
    QFETCH(QList<int>, escapements);
    const Drawing d = plot::paintRegularSection(regular(shape, "2.00", z1, z2, "1.18"));
    QList<int> labels;
    for (const plot::Text& t : all<plot::Text>(d)) {
        // The prefix with its blanks picks out the slope labels alone: the scale line contains a
        // colon too, but starts with "V:H".
        if (t.text.startsWith("1 : "))
            labels << t.font.escapement;
    }
    QCOMPARE(labels, escapements);
}

void TestSectionDrawing::metric_captions_in_the_texts()
{
    PlotInputs in = regular("TRA", "2.00", "2.00", "2.00", "1.18");
    // Metric input changes the unit behind a number and not the number: 2.00 is printed as 2.00m
    // without conversion.
    in.metric = true;
    QStringList texts;
    // The Drawing is a temporary that the loop need not keep alive. This works because all()
    // returns copies that do not point into it.
    for (const plot::Text& t : all<plot::Text>(plot::paintRegularSection(in)))
        texts << t.text;
    QVERIFY(texts.contains("2.00m"));
    QVERIFY(texts.contains("1.18m"));
    QVERIFY(texts.contains("6.72m"));
}

// The angle is atan(V / (z·H)) in degrees to three decimals, negative for the left bank. The
// escapement is the same angle in tenths of a degree, rounded: 26.565 gives 265.65, so 266, and
// 0.573 gives 5.73, so 6. The text depends on z alone and stays "1 : 2" however the picture is
// stretched.
void TestSectionDrawing::slope_labels_data()
{
    QTest::addColumn<double>("z");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("v");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("escapement");
    // atan(10 / 20) = 26.56505 degrees
    QTest::newRow("right bank, z 2, H = V = 10") << 2.0 << 10.0 << 10.0 << true << "1 : 2" << 26.565 << 266;
    // Same z and scales as the row above: the bank turns the sign of both angle and escapement and
    // leaves the text alone.
    QTest::newRow("left bank falls to the right") << 2.0 << 10.0 << 10.0 << false << "1 : 2" << -26.565 << -266;
    // atan(10 / 30) = 18.43495 degrees
    QTest::newRow("z 3") << 3.0 << 10.0 << 10.0 << true << "1 : 3" << 18.435 << 184;
    // atan(10 / 15) = 33.69007 degrees
    QTest::newRow("z 1.5 in general form") << 1.5 << 10.0 << 10.0 << true << "1 : 1.5" << 33.690 << 337;
    // atan(50 / 2) = 87.70939 degrees
    QTest::newRow("V 50, H 1: steep") << 2.0 << 1.0 << 50.0 << true << "1 : 2" << 87.709 << 877;
    // atan(1 / 100) = 0.57294 degrees
    QTest::newRow("V 1, H 50: flat") << 2.0 << 50.0 << 1.0 << true << "1 : 2" << 0.573 << 6;
}

void TestSectionDrawing::slope_labels()
{
    QFETCH(double, z);
    QFETCH(double, h);
    QFETCH(double, v);
    QFETCH(bool, right);
    QFETCH(QString, text);
    QFETCH(double, angle);
    QFETCH(int, escapement);
    const plot::SlopeLabel label = plot::slopeLabel(z, h, v, right);
    QCOMPARE(label.text, text);
    // QCOMPARE allows doubles a relative difference of about 1e-12 only, so the label must carry
    // the angle already rounded: the unrounded 26.56505 would not pass for 26.565.
    QCOMPARE(label.angle, angle);
    // The font is compared as a whole; of its members the escapement alone varies from row to row.
    QCOMPARE(label.font, (plot::Font{8, escapement, 400, "Arial"}));
}

void TestSectionDrawing::scale_line_data()
{
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("v");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("hv");
    QTest::newRow("H = V") << 10.0 << 10.0 << "V:H Scale 1.000" << "1.000";
    QTest::newRow("ratio 50 loses its last decimal") << 1.0 << 50.0 << "V:H Scale 50.00" << "0.020";
    QTest::newRow("ratio 0.020") << 50.0 << 1.0 << "V:H Scale 0.020" << "50.000";
    QTest::newRow("ratio 10") << 2.0 << 20.0 << "V:H Scale 10.00" << "0.100";
    // 10 / 15 = 0.6667 is shown as 0.667, and the other way round 15 / 10 = 1.500.
    QTest::newRow("ratio 0.667") << 15.0 << 10.0 << "V:H Scale 0.667" << "1.500";
}

void TestSectionDrawing::scale_line()
{
    QFETCH(double, h);
    QFETCH(double, v);
    QFETCH(QString, line);
    QFETCH(QString, hv);
    PlotInputs in = regular("TRA", "2.00", "2.00", "2.00", "1.18");
    in.HScale = h;
    in.VScale = v;
    // One set of inputs goes through both painters. It fills no ground points, so the irregular
    // painter has no water to draw here and must still end with the scale line.
    for (const Drawing& d : {plot::paintRegularSection(in), plot::paintIrregularSection(in)}) {
        // Copied and not bound by reference into the vector, which is gone at the end of this
        // statement. The scale line is expected as the last text, so whatever is drawn after it
        // would fail here.
        const plot::Text last = all<plot::Text>(d).back();
        QCOMPARE(last.at, (Point{10, 197}));
        QCOMPARE(last.text, line);
        QCOMPARE(d.hvValue, hv);
    }
}

// An edge is a segment, counted by the index of its left ground point, and an offset from that
// point in station units. The surface is given as an elevation w and not as a depth. Stations lie
// 1 apart in this table, so an offset equals the fraction of the segment.
void TestSectionDrawing::water_edges_data()
{
    QTest::addColumn<QStringList>("stations");
    QTest::addColumn<QStringList>("elevations");
    QTest::addColumn<double>("surface");
    QTest::addColumn<int>("leftSegment");
    QTest::addColumn<double>("leftOffset");
    QTest::addColumn<int>("rightSegment");
    QTest::addColumn<double>("rightOffset");
    // Five stations serve the rows with three elevations as well: the ground ends where the
    // elevations do, which is why the last point there has index 2.
    const QStringList s5{"0", "1", "2", "3", "4"};
    // w = 4: (4 - 6)·1 / (2 - 6) = 0.5 past station 1; (4 - 2)·1 / (6 - 2) = 0.5 past station 2
    QTest::newRow("10 6 2 6 10 at depth 2") << s5 << QStringList{"10", "6", "2", "6", "10"} << 4.0 << 1 << 0.5 << 2 << 0.5;
    // w = 8: (8 - 10) / (6 - 10) = 0.5 past 0; (8 - 6) / (10 - 6) = 0.5 past 3
    QTest::newRow("10 6 2 6 10 at depth 6") << s5 << QStringList{"10", "6", "2", "6", "10"} << 8.0 << 0 << 0.5 << 3 << 0.5;
    // the left end at the surface counts as flooded
    QTest::newRow("first point at the surface") << s5 << QStringList{"4", "2", "6"} << 4.0 << 0 << 0.0 << 1 << 0.5;
    // the right end at the surface does not: the crossing is found on the segment
    QTest::newRow("last point at the surface") << s5 << QStringList{"6", "2", "4"} << 4.0 << 0 << 0.5 << 1 << 1.0;
    // The ground never rises to the surface again, so there is no crossing: the edge is the last
    // point itself, given as its index 2 with offset 0, although no segment starts there.
    QTest::newRow("last point under the surface") << s5 << QStringList{"6", "2", "3"} << 4.0 << 0 << 0.5 << 2 << 0.0;
    // w = 8 in the left hollow: (8 - 10) / (5 - 10) = 0.4; (8 - 5) / (10 - 5) = 0.6
    QTest::newRow("two hollows: the left one") << s5 << QStringList{"10", "5", "10", "2", "10"} << 8.0 << 0 << 0.4 << 1 << 0.6;
}

void TestSectionDrawing::water_edges()
{
    QFETCH(QStringList, stations);
    QFETCH(QStringList, elevations);
    QFETCH(double, surface);
    QFETCH(int, leftSegment);
    QFETCH(double, leftOffset);
    QFETCH(int, rightSegment);
    QFETCH(double, rightOffset);
    const lining::GroundPoints points = ground(stations, elevations);
    const auto left = plot::leftWaterEdge(points, surface);
    const auto right = plot::rightWaterEdge(points, surface);
    // QVERIFY leaves the slot when either edge is missing, so the dereferences below are reached
    // with both present.
    QVERIFY(left && right);
    QCOMPARE(left->segment, leftSegment);
    // For an expected 0.0 the comparison has no tolerance, being relative, so an edge on a ground
    // point must come out as exactly 0.
    QCOMPARE(left->offset, leftOffset);
    QCOMPARE(right->segment, rightSegment);
    QCOMPARE(right->offset, rightOffset);
}

// An irregular section gets a depth and a top-width dimension but no bottom width and no slope
// labels. Its ground line starts with the left water edge twice, then follows the submerged points
// to the right edge; the doubled point is expected, though the polygon has it once.
void TestSectionDrawing::irregular_drawn_in_order_data()
{
    QTest::addColumn<QString>("depth");
    // A float column, so the rows need float literals such as 10.0f: Qt Test compares the type of
    // a streamed value with the column's and does not convert a double.
    QTest::addColumn<float>("hScale");
    QTest::addColumn<QStringList>("expected");
    // 10 6 2 6 10 at depth 2: T = 2 - 1 - 0.5 + 0.5 = 1; XLs = 284 - 5, XRs = 284 + 5,
    // Ys = 158 - 20; the single submerged point 2 lies at y0.
    QTest::newRow("depth 2 at H 10") << "2.00" << 10.0f << (QStringList{
        "fill 569x217",
        "brush 0,255,255",
        "pen 0,0,0 1",
        "polygon 279,138 284,158 289,138",
        "line 279,138 279,138 284,158 289,138",
        "line 259,138 259,158", "line 254,138 274,138", "line 254,158 274,158",
        "line 279,118 289,118", "line 279,113 279,133", "line 289,113 289,133",
    } + kHeader + QStringList{
        "text 225,143 8pt Arial 400 0: 2.00ft",           // (279 - 54, (138 + 158) / 2 - 5)
        "text 274,103 8pt Arial 400 0: 1.00ft",           // ((279 + 289) / 2 - 10, 138 - 35)
        "text 10,197 8pt Arial 400 0: V:H Scale 1.000",
    });
    // Depth 6 at H 11: T = 3, XLs = 284 - 16.5 = 267.5, XRs = 300.5, Ys = 158 - 60;
    // the dimensions and texts are offsets from the exact edges, rounded once.
    QTest::newRow("depth 6 at H 11: edges between pixels") << "6.00" << 11.0f << (QStringList{
        "fill 569x217",
        "brush 0,255,255",
        "pen 0,0,0 1",
        "polygon 268,98 273,118 284,158 295,118 300,98",
        "line 268,98 268,98 273,118 284,158 295,118 300,98",
        // x 247.5, ticks from 242.5 to 262.5
        "line 248,98 248,158", "line 242,98 262,98", "line 242,158 262,158",
        // y 78, ticks at 267.5 and 300.5 from 73 to 93
        "line 268,78 300,78", "line 268,73 268,93", "line 300,73 300,93",
    } + kHeader + QStringList{
        "text 214,123 8pt Arial 400 0: 6.00ft",           // (213.5, (98 + 158) / 2 - 5)
        "text 274,63 8pt Arial 400 0: 1.00ft",            // ((267.5 + 300.5) / 2 - 10, 98 - 35)
        "text 10,197 8pt Arial 400 0: V:H Scale 0.909",   // 10 / 11
    });
}

void TestSectionDrawing::irregular_drawn_in_order()
{
    QFETCH(QString, depth);
    QFETCH(float, hScale);
    QFETCH(QStringList, expected);
    PlotInputs in = irregular({"0", "1", "2", "3", "4"}, {"10", "6", "2", "6", "10"}, depth);
    // VScale stays at its default of 10, so H = 11 widens the picture alone and the scale line
    // reads 10 / 11 = 0.909.
    in.HScale = hScale;
    QCOMPARE(describe(plot::paintIrregularSection(in)), expected);
}

// T is the station distance between the two water edges. The surface is centred on x0, from XLs =
// 284 - T / 2·H to XRs = 284 + T / 2·H at Ys = 158 - depth·V, wherever the water lies along the
// stations. Submerged points are placed from XLs, their height being measured from the lowest
// elevation.
void TestSectionDrawing::irregular_water_bodies_data()
{
    QTest::addColumn<QStringList>("stations");
    QTest::addColumn<QStringList>("elevations");
    QTest::addColumn<QString>("depth");
    QTest::addColumn<double>("topWidth");
    QTest::addColumn<QString>("vertices");
    QTest::addColumn<float>("hScale");
    const QStringList s5{"0", "1", "2", "3", "4"};
    // T = 3: XLs 269, XRs 299, Ys 98; points 1, 2, 3 at 158 - (6 - 2)·10, 158, 118
    QTest::newRow("10 6 2 6 10 at depth 6") << s5 << QStringList{"10", "6", "2", "6", "10"} << "6"
        << 3.0 << "269,98 274,118 284,158 294,118 299,98" << 10.0f;
    // T = 1 - 0.4 + 0.6 = 1.2: XLs 278, XRs 290; point 1 at 158 - (5 - 2)·10
    // w = 8: left (8 - 9) / (5 - 9) = 0.25 past 1, right (8 - 5) / (10 - 5) = 0.6 past 2;
    // T = 1 - 0.25 + 0.6 = 1.35: XLs 277.25, XRs 290.75; the one ground point under water
    // after a dry first segment lies at y0, not at its own 158 - (5 - 2)·10
    QTest::newRow("a single submerged point past the first segment lies at y0")
        << QStringList{"0", "1", "2", "3", "4", "5"} << QStringList{"10", "9", "5", "10", "2", "10"} << "6"
        << 1.35 << "277,98 285,158 291,98" << 10.0f;
    // The lowest elevation, 2, lies in the right hollow, so w = 2 + 6 = 8, but the water is drawn
    // in the left one. Its bottom at elevation 5 therefore stays at 158 - 30 = 128 and does not
    // reach y0.
    QTest::newRow("two hollows: water in the left, levels from the deeper")
        << s5 << QStringList{"10", "5", "10", "2", "10"} << "6" << 1.2 << "278,98 284,128 290,98" << 10.0f;
    // w = 4: left edge the first station, right (4 - 2) / (6 - 2) = 0.5 past 1; T = 1.5
    QTest::newRow("first point under water is no vertex")
        << s5 << QStringList{"3", "2", "6"} << "2" << 1.5 << "276,138 286,158 292,138" << 10.0f;
    // left 0.5 past 0, right the last station: T = 2 - 0.5 = 1.5; XLs 276.5 (276), point 1
    // at 276.5 + 0.5·10 = 281.5 (282), point 2 at 292 = XRs: a plumb wall above point 2
    QTest::newRow("last point under water: a wall above it")
        << s5 << QStringList{"6", "2", "3"} << "2" << 1.5 << "276,138 282,158 292,148 292,138" << 10.0f;
    // w = 4: rising between the first and second point, (4 - 3) / (5 - 3) = 0.5: T = XR
    QTest::newRow("no ground point under water: the surface line alone")
        << s5 << QStringList{"3", "5", "6"} << "1" << 0.5 << "282,148 286,148" << 10.0f;
    // w = 8: left (8 - 10) / (4 - 10) = 1/3 past 0, right the eighth point: T = 7 - 1/3;
    // XLs = 284 - 33.33, XRs = 284 + 33.33; point 1 at 250.67 + (1 - 1/3)·10 = 257.33,
    // then each point 10 further from the pixel of the last, the eighth under XRs
    QTest::newRow("eight points, the eighth under water: nine vertices")
        << QStringList{"0", "1", "2", "3", "4", "5", "6", "7"}
        << QStringList{"10", "4", "3", "2", "3", "4", "5", "6"} << "6" << 7.0 - 1.0 / 3.0
        << "251,98 257,138 267,148 277,158 287,148 297,138 307,128 317,118 317,98" << 10.0f;
    // H = 11: XLs = 284 - 1.5·11 = 267.5 (268 on the pixel, halves to even), point 1 at
    // 267.5 + (1 - 0.5)·11 = 273, then 284 and 295; XRs 300.5 (300): symmetric about 284
    QTest::newRow("a half-pixel left edge at H = 11") << s5 << QStringList{"10", "6", "2", "6", "10"} << "6"
        << 3.0 << "268,98 273,118 284,158 295,118 300,98" << 11.0f;
}

void TestSectionDrawing::irregular_water_bodies()
{
    QFETCH(QStringList, stations);
    QFETCH(QStringList, elevations);
    QFETCH(QString, depth);
    QFETCH(double, topWidth);
    QFETCH(QString, vertices);
    QFETCH(float, hScale);
    PlotInputs in = irregular(stations, elevations, depth);
    in.HScale = hScale;
    const auto water = plot::irregularWater(in);
    // Must hold before water is dereferenced below; each row of this table has two edges and a
    // positive depth.
    QVERIFY(water);
    QCOMPARE(water->topWidth, topWidth);
    QCOMPARE(pointsText(water->vertices), vertices);
    const auto polygons = all<plot::Polygon>(plot::paintIrregularSection(in));
    QCOMPARE(polygons.size(), std::size_t(1));
    // The painted polygon must have the very vertices irregularWater reports, which ties the
    // painter to the calculation tested just above.
    QCOMPARE(pointsText(polygons[0].points), vertices);
}

void TestSectionDrawing::irregular_points_end_at_the_first_empty_pair()
{
    // Elevations 100, 98, "", 95: the points are (0, 100) and (10, 98), the
    // lowest 98. At depth 1 (w = 99) the left edge is (99 - 100)·10 / (98 - 100)
    // = 5 past station 0 and the right edge the last point, 98 < 99: T = 5.
    const PlotInputs in = irregular({"0", "10", "", "30"}, {"100", "98", "", "95"}, "1");
    const auto water = plot::irregularWater(in);
    QVERIFY(water);
    // Stations are 10 apart here, so the offset 5.0 shows that it is a distance and not the
    // fraction 0.5.
    QCOMPARE(water->left, (plot::WaterEdge{0, 5.0}));
    QCOMPARE(water->right, (plot::WaterEdge{1, 0.0}));
    // From station 0 + 5 to station 10 + 0 the surface measures 5, half of it on either side of
    // x0.
    QCOMPARE(water->topWidth, 5.0);
    // XLs = 284 - 25, XRs = 284 + 25, Ys = 158 - 10: the water ends in a wall
    // above the last point, below the surface.
    QCOMPARE(pointsText(water->vertices), QString("259,148 309,158 309,148"));
}

// Each row takes away one thing the water needs: a depth above zero, a second ground point to form
// a segment, or elevations that can be read as numbers. None of them is treated as a failure; the
// picture just has no water.
void TestSectionDrawing::irregular_without_depth_draws_no_water_data()
{
    QTest::addColumn<QStringList>("elevations");
    QTest::addColumn<QString>("depth");
    QTest::newRow("design depth 0") << QStringList{"10", "6", "2", "6", "10"} << "0";
    QTest::newRow("no design depth") << QStringList{"10", "6", "2", "6", "10"} << "";
    // A depth of -1 would put the surface at 1, below the lowest ground point at 2.
    QTest::newRow("negative design depth") << QStringList{"10", "6", "2", "6", "10"} << "-1";
    QTest::newRow("one ground point") << QStringList{"10"} << "2";
    QTest::newRow("an elevation that is no number") << QStringList{"10", "x", "2"} << "2";
}

void TestSectionDrawing::irregular_without_depth_draws_no_water()
{
    QFETCH(QStringList, elevations);
    QFETCH(QString, depth);
    const PlotInputs in = irregular({"0", "1", "2", "3", "4"}, elevations, depth);
    QVERIFY(!plot::irregularWater(in));
    const Drawing d = plot::paintIrregularSection(in);
    QVERIFY(all<plot::Polygon>(d).empty());
    // Without water there is no ground line either, nor any dimension line.
    QVERIFY(all<plot::Polyline>(d).empty());
    // The header and the scale line are still drawn.
    const QStringList lines = describe(d);
    // mid(3) skips the fill, brush and pen lines. What follows must be the header and the scale
    // line alone, so the depth and top-width texts are absent along with their lines.
    QCOMPARE(lines.mid(3), kHeader + QStringList{"text 10,197 8pt Arial 400 0: V:H Scale 1.000"});
}

void TestSectionDrawing::clear_plot_blanks_the_picture()
{
    // Takes the size as arguments, unlike the paint calls, and leaves a lone fill: no brush, pen
    // or text follows it.
    const Drawing d = plot::clearPlot(569, 217);
    QCOMPARE(describe(d), QStringList{"fill 569x217"});
}

// Supplies main(). The class with Q_OBJECT is declared in this .cpp, so its generated code has to
// be included after it, under the name of this file.
QTEST_MAIN(TestSectionDrawing)
#include "test_section_drawing.moc"
