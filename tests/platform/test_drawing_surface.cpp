// The drawing surface over QPainter: a rendered section shows the water and
// the ground where the drawing puts them, texts turn by their escapement,
// fonts take their pixel height as CreateFontA does, and the picture saves
// as a Windows bitmap or says why it could not.

#include "platform/drawing_surface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QColor kWhite(255, 255, 255);
const QColor kCyan(0, 255, 255);
const QColor kBlackColour(0, 0, 0);

// The trapezoid b 2, z 2 at a design depth of 1.18, H = V = 10: bed from
// (274, 158) to (294, 158), surface from (250, 146) to (318, 146), the depth
// dimension at x = 230.
plot::PlotInputs trapezoid()
{
    plot::PlotInputs in;
    in.SSoptionval = "TRA";
    in.txtDitchNo = "D-1";
    in.txtSectionNo = "3";
    in.Plotheader = "10-Year";
    in.BW_RTR = "2.00";
    in.ssL_RTR = "2.00";
    in.ssR_RTR = "2.00";
    in.TWchannel = "1.18";
    in.txttopwidth = "6.72";
    return in;
}

// Ground 10, 6, 2, 6, 10 at stations 0 to 4, design depth 6: the water from
// (269, 98) over (274, 118), (284, 158), (294, 118) to (299, 98).
plot::PlotInputs vGround()
{
    plot::PlotInputs in = trapezoid();
    in.SSoptionval = "IRR";
    const QStringList stations{"0", "1", "2", "3", "4"};
    const QStringList elevations{"10", "6", "2", "6", "10"};
    for (int i = 0; i < 5; ++i) {
        in.GRX[i] = stations[i];
        in.GREL[i] = elevations[i];
    }
    in.TWchannel = "6.00";
    in.txttopwidth = "3.00";
    return in;
}

QColor at(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

// The box around every pixel that is not the background.
QRect ink(const QImage& image, const QColor& background)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class TestDrawingSurface : public QObject {
    Q_OBJECT
private slots:
    void regular_section_pixels();
    void irregular_section_pixels();
    void clear_plot_is_background_only();
    void text_turns_counter_clockwise_by_its_escapement();
    void font_height_as_create_font_gives_it_data();
    void font_height_as_create_font_gives_it();
    void saved_bitmap_reads_back_with_the_picture_size();
    void saving_replaces_an_existing_file();
    void unwritable_paths_give_the_reason_data();
    void unwritable_paths_give_the_reason();
};

void TestDrawingSurface::regular_section_pixels()
{
    const plot::Drawing drawing = plot::paintRegularSection(trapezoid());
    const QImage image = plot::renderDrawing(drawing, 96, kWhite);
    QCOMPARE(image.size(), QSize(plot::kPictureWidth, plot::kPictureHeight));
    // Water between the banks, under the surface.
    QCOMPARE(at(image, 290, 150), kCyan);
    QCOMPARE(at(image, 284, 156), kCyan);
    // The bed line and the depth dimension.
    QCOMPARE(at(image, 280, 158), kBlackColour);
    QCOMPARE(at(image, 290, 158), kBlackColour);
    QCOMPARE(at(image, 230, 152), kBlackColour);
    // Above the surface and far from the section: background.
    QCOMPARE(at(image, 284, 140), kWhite);
    QCOMPARE(at(image, 450, 100), kWhite);
}

void TestDrawingSurface::irregular_section_pixels()
{
    const QImage image = plot::renderDrawing(plot::paintIrregularSection(vGround()), 96, kWhite);
    QCOMPARE(at(image, 284, 130), kCyan);
    QCOMPARE(at(image, 284, 100), kCyan);
    // The ground points under water lie on the wetted outline.
    QCOMPARE(at(image, 274, 118), kBlackColour);
    QCOMPARE(at(image, 284, 158), kBlackColour);
    QCOMPARE(at(image, 294, 118), kBlackColour);
    // Beside the water and under the ground: background.
    QCOMPARE(at(image, 262, 110), kWhite);
    QCOMPARE(at(image, 284, 166), kWhite);
}

void TestDrawingSurface::clear_plot_is_background_only()
{
    const QColor grey(212, 208, 200);
    const QImage image = plot::renderDrawing(plot::clearPlot(40, 30), 96, grey);
    QCOMPARE(image.size(), QSize(40, 30));
    QVERIFY(ink(image, grey).isNull());
}

void TestDrawingSurface::text_turns_counter_clockwise_by_its_escapement()
{
    plot::Drawing upright;
    upright.width = upright.height = 200;
    upright.primitives = {plot::FillBackground{200, 200},
                          plot::Text{{100, 100}, "WWWWWW", plot::Font{}}};
    plot::Drawing turned = upright;
    turned.primitives[1] = plot::Text{{100, 100}, "WWWWWW", plot::Font{8, 900}};

    const QRect flat = ink(plot::renderDrawing(upright, 96, kWhite), kWhite);
    // Upright: to the right of and below the top-left corner, wider than tall.
    QVERIFY(flat.left() >= 99 && flat.top() >= 99);
    QVERIFY(flat.width() > flat.height());
    // A quarter turn counter-clockwise: the text runs upwards from the corner,
    // its glyphs to the right of it.
    const QRect up = ink(plot::renderDrawing(turned, 96, kWhite), kWhite);
    QVERIFY2(up.bottom() <= 101 && up.left() >= 99,
             qPrintable(QString("%1,%2 %3x%4").arg(up.x()).arg(up.y()).arg(up.width()).arg(up.height())));
    QVERIFY(up.height() > up.width());
    QCOMPARE(up.height(), flat.width());
}

void TestDrawingSurface::font_height_as_create_font_gives_it_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("pixels");
    QTest::newRow("8 points at 96 dpi: 10.67 rounds to 11") << 8 << 96 << 11;
    QTest::newRow("8 points at 120 dpi: 13.33 rounds to 13") << 8 << 120 << 13;
    QTest::newRow("9 points at 96 dpi: 12") << 9 << 96 << 12;
}

void TestDrawingSurface::font_height_as_create_font_gives_it()
{
    QFETCH(int, points);
    QFETCH(int, dpi);
    QFETCH(int, pixels);
    const QFont font = plot::createFont(points, 400, "Arial", dpi);
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.weight(), QFont::Normal);
    QCOMPARE(font.family(), QString("Arial"));
    QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
}

void TestDrawingSurface::saved_bitmap_reads_back_with_the_picture_size()
{
    QTemporaryDir dir;
    const QImage picture = plot::renderDrawing(plot::paintRegularSection(trapezoid()), 96, kWhite);
    // Saved under exactly the name given: no extension is added.
    const QString path = dir.filePath("plot");
    QCOMPARE(plot::saveBitmap(picture, path), QString());
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(!QFileInfo::exists(path + ".bmp"));
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), QByteArray("bmp"));
    const QImage back = reader.read();
    QCOMPARE(back.size(), QSize(plot::kPictureWidth, plot::kPictureHeight));
    QCOMPARE(back.pixelColor(290, 150), kCyan);
    QCOMPARE(back.pixelColor(280, 158), kBlackColour);
    // The temporary file of the save is gone.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"plot"});
}

void TestDrawingSurface::saving_replaces_an_existing_file()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("section.bmp");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(100000, 'x'));
    old.close();
    const QImage picture = plot::renderDrawing(plot::paintIrregularSection(vGround()), 96, kWhite);
    QCOMPARE(plot::saveBitmap(picture, path), QString());
    const QImage back(path, "bmp");
    QCOMPARE(back.size(), picture.size());
    QCOMPARE(back.pixelColor(284, 130), kCyan);
}

void TestDrawingSurface::unwritable_paths_give_the_reason_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder that does not exist") << "missing folder";
    QTest::newRow("the name of a folder") << "folder";
    QTest::newRow("no name") << "empty";
}

void TestDrawingSurface::unwritable_paths_give_the_reason()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path;
    if (kind == "missing folder")
        path = dir.filePath("no such folder/plot.bmp");
    else if (kind == "folder")
        path = dir.path();
    const QImage picture = plot::renderDrawing(plot::paintRegularSection(trapezoid()), 96, kWhite);
    const QString reason = plot::saveBitmap(picture, path);
    QVERIFY(!reason.isEmpty());
    QCOMPARE(plot::bitmapNotSavedMessage(reason), "The bitmap could not be saved: " + reason);
    // Nothing is left behind.
    QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

QTEST_MAIN(TestDrawingSurface)
#include "test_drawing_surface.moc"
