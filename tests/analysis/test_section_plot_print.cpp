// "Print" of the analysis window: the "Section Report" page as a PDF printed
// through the printer set-up of the dialog seam, with the texts the window
// shows (unsaved edits included), the body of the section's shape, the unit
// captions, and the drawing pixel for pixel; Cancel and a printer that fails.

#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "support/pdf_pages.h"
#include "support/plot_fixture.h"
#include "support/section_fixture.h"
#include "support/window_test.h"

#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using test::PlotFixture;

namespace {

using test::pageRows;

// The cyan pixels of the page rendered at 100 dots per inch. Nothing but the
// drawing's water is cyan; the V section's shallow water (a triangle 56 by 6
// picture pixels inside its black outline) keeps a few dozen pure cyan pixels
// once the picture is scaled onto the page.
int cyanPixels(const QString& pdf, const QString& pngBase)
{
    test::runTool("pdftoppm", {"-png", "-r", "100", "-singlefile", pdf, pngBase});
    const QImage page(pngBase + ".png");
    int cyan = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            cyan += c.red() < 40 && c.green() > 215 && c.blue() > 215;
        }
    return cyan;
}

} // namespace

class TestSectionPlotPrint : public test::WindowTest {
    Q_OBJECT
private slots:
    void page_of_the_section_data();
    void page_of_the_section();
    void metric_captions_printed();
    void each_side_slope_prints_from_its_own_box();
    void prints_the_drawing_as_last_drawn();
    void cancel_prints_nothing();
    void printer_failure_says_why();
};

void TestSectionPlotPrint::page_of_the_section_data()
{
    QTest::addColumn<bool>("irregular");
    QTest::addColumn<QStringList>("rows");
    const QStringList common{
        "Section Report",
        "Project: Test Road - CALDERWICK",
        "Ditch No: D1 Section No:",
        "Section Data",
        "Discharge (2-Year) (10-Year) (50-Year): (100-Year):",
    };
    QTest::newRow("trapezoid: the regular body")
        << false
        << (common + QStringList{
                "5 cfs 14.2 cfs 20 cfs 25 cfs",
                "Section Elev. U/S: 100.00 ft Section Elev. D/S: 99.00 ft",
                "Slope: 0.01 ft/ft Bottom Width: 2.00 ft",
                "Left Side Slope: 2.00 H:1V Right Side Slope: 2.00 H:1V",
                "Mannings: 0.030",
                "Section Analysis Results",
                "2-Year 10-Year 50-Year 100-Year",
                "Depth of Flow: 0.59 ft 1.00 ft 1.18 ft 1.31 ft",
                "Top Flow Width 4.36 ft 6.00 ft 6.72 ft 7.24 ft",
                "Flow Velocity 2.66 ft/sec 3.55 ft/sec 3.89 ft/sec 4.13 ft/sec",
                "Shear 0.37 pfs 0.62 pfs 0.74 pfs 0.82 pfs",
                "Lining Recommended: Vegetative Lining",
                // Printed as the box shows it, not as stored.
                "Remarks: CHECK ON SITE",
            });
    QTest::newRow("V section: the irregular body")
        << true
        << (common + QStringList{
                "7.5 cfs 10 cfs 20 cfs 20 cfs",
                "Slope: 0.1 ft/ft Min. Invert Elevation: 8 ft",
                "Distance: 0 10 20",
                "Elevation: 10 8 10",
                "Mannings n: 0.030",
                "Section Analysis Results 2-Year 10-Year 50-Year 100-Year",
                "Depth of Flow: 0.50 ft 0.56 ft 0.72 ft 0.72 ft",
                "Shear 3.12 pfs 3.49 pfs 4.49 pfs 4.49 pfs",
                "Lining Recommended: Rock Riprap",
                "Remarks: CHECK ON SITE",
            });
}

void TestSectionPlotPrint::page_of_the_section()
{
    QFETCH(bool, irregular);
    QFETCH(QStringList, rows);
    PlotFixture fx(*env);
    const QString pdf = env->path("section.pdf");
    env->dialogs().confirmPrinterToPdf(pdf);
    const SectionFace s = irregular ? PlotFixture::vSection() : PlotFixture::trapezoid();
    const lining::LiningFace l = irregular ? PlotFixture::vSectionLining() : PlotFixture::trapezoidLining();
    QImage drawn;
    fx.open(s, l, [&](frmsectionplot* w) {
        test::enter(w->txtRemarks, "CHECK ON SITE");
        drawn = w->Picture1->picture();
        w->cmdPrint->click();
        test::exitWithoutSaving(*env, w);
    });
    QCOMPARE(env->dialogs().printerDialogs, 1);
    const QStringList page = pageRows(pdf);
    QStringList missing;
    for (const QString& row : rows)
        if (!page.contains(row) && !page.filter(QRegularExpression("^" + QRegularExpression::escape(row))).size())
            missing << row;
    QVERIFY2(missing.isEmpty(), qPrintable("missing:\n" + missing.join('\n') + "\npage:\n" + page.join('\n')));
    // The section number prints after its caption (the last word of its row).
    QVERIFY(page.contains(QStringLiteral("Ditch No: D1 Section No: %1").arg(irregular ? "2" : "1")));
    // The drawing prints with its water.
    const int cyan = cyanPixels(pdf, env->path("page"));
    QVERIFY2(cyan > 10, qPrintable(QString::number(cyan)));
    // Its one-pixel lines and small texts must not blur on paper: the PDF
    // holds the picture in one lossless stream, no JPEG anywhere.
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("/DCTDecode"));
    const QList<test::PdfImage> images = test::pdfImages(pdf);
    QCOMPARE(images.size(), 1);
    QCOMPARE(images[0].width, 569);
    QCOMPARE(images[0].height, 217);
    QCOMPARE(images[0].encoding, QStringLiteral("image"));
    const QList<QImage> pixels = test::pdfImagePixels(pdf, env->path("picture"));
    QCOMPARE(pixels.size(), 1);
    QCOMPARE(pixels[0].convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(test::messageLog(*env), QStringList({test::message("Exit without Saving?", "information")}));
}

void TestSectionPlotPrint::metric_captions_printed()
{
    PlotFixture fx(*env, "METRIC");
    const QString pdf = env->path("metric.pdf");
    env->dialogs().confirmPrinterToPdf(pdf);
    SectionFace s = PlotFixture::trapezoid();
    s.AccQ2 = "1";
    s.AccQ10 = "2.5";
    s.AccQ50 = "4";
    s.AccQ100 = "4";
    fx.open(s, PlotFixture::trapezoidLining(), [&](frmsectionplot* w) {
        w->cmdPrint->click();
        test::exitWithoutSaving(*env, w);
    });
    const QStringList page = pageRows(pdf);
    // 9810 N/m3 · 0.01 · 0.31 m = 30.411 Pa.
    for (const QString& row : {QStringLiteral("1 cms 2.5 cms 4 cms 4 cms"),
                               QStringLiteral("Depth of Flow: 0.31 m 0.50 m 0.65 m 0.65 m"),
                               QStringLiteral("Flow Velocity 1.23 m/sec 1.67 m/sec 1.86 m/sec 1.86 m/sec"),
                               QStringLiteral("Shear 30.41 Pa 49.05 Pa 63.77 Pa 63.77 Pa")})
        QVERIFY2(page.contains(row), qPrintable(row + "\npage:\n" + page.join('\n')));
}

void TestSectionPlotPrint::each_side_slope_prints_from_its_own_box()
{
    PlotFixture fx(*env);
    const QString pdf = env->path("sides.pdf");
    env->dialogs().confirmPrinterToPdf(pdf);
    // The trapezoid with a right side slope of 3: A = 2y + 2.5y², P = 2 + y (√5 + √10),
    // T = 2 + 5y; Q at 0.56 / 0.57 = 4.94 / 5.11, 0.94 / 0.95 = 14.05 / 14.37,
    // 1.11 / 1.12 = 19.97 / 20.35, 1.23 / 1.24 = 24.90 / 25.34. The lining of the
    // 10-year storm: depth 0.95, top width 6.75.
    SectionFace s = PlotFixture::trapezoid();
    s.ssR_RTTR = "3.00";
    lining::LiningFace l = PlotFixture::trapezoidLining();
    l.TWchannel = "0.95";
    l.txttopwidth = "6.75";
    fx.open(s, l, [&](frmsectionplot* w) {
        w->cmdPrint->click();
        test::exitWithoutSaving(*env, w);
    });
    const QStringList page = pageRows(pdf);
    for (const QString& row : {QStringLiteral("Left Side Slope: 2.00 H:1V Right Side Slope: 3.00 H:1V"),
                               QStringLiteral("Depth of Flow: 0.57 ft 0.95 ft 1.12 ft 1.24 ft"),
                               QStringLiteral("Top Flow Width 4.85 ft 6.75 ft 7.60 ft 8.20 ft")})
        QVERIFY2(page.contains(row), qPrintable(row + "\npage:\n" + page.join('\n')));
}

void TestSectionPlotPrint::prints_the_drawing_as_last_drawn()
{
    // The picture prints at the scales the user chose: twice the horizontal
    // scale draws the water twice as wide, so about twice its cyan prints.
    PlotFixture fx(*env);
    const QString atTen = env->path("h10.pdf");
    const QString atTwenty = env->path("h20.pdf");
    env->dialogs().confirmPrinterToPdf(atTen);
    env->dialogs().confirmPrinterToPdf(atTwenty);
    fx.open(PlotFixture::trapezoid(), PlotFixture::trapezoidLining(), [&](frmsectionplot* w) {
        w->cmdPrint->click();
        test::enter(w->txtHScale, "20");
        w->cmdPrint->click();
        test::exitWithoutSaving(*env, w);
    });
    QCOMPARE(env->dialogs().printerDialogs, 2);
    const int ten = cyanPixels(atTen, env->path("h10"));
    const int twenty = cyanPixels(atTwenty, env->path("h20"));
    QVERIFY2(ten > 10 && twenty > 1.6 * ten && twenty < 2.4 * ten,
             qPrintable(QStringLiteral("%1 at H 10, %2 at H 20").arg(ten).arg(twenty)));
}

void TestSectionPlotPrint::cancel_prints_nothing()
{
    PlotFixture fx(*env);
    env->dialogs().confirmPrinter(false);
    fx.open(PlotFixture::trapezoid(), PlotFixture::trapezoidLining(), [&](frmsectionplot* w) {
        w->cmdPrint->click();
        QVERIFY(env->dialogs().messages.empty());
        QVERIFY(w->cmdPrint->isEnabled());
        test::exitWithoutSaving(*env, w);
    });
    QCOMPARE(env->dialogs().printerDialogs, 1);
}

void TestSectionPlotPrint::printer_failure_says_why()
{
    PlotFixture fx(*env);
    env->dialogs().confirmPrinterToPdf("/no-such-folder/section.pdf");
    fx.open(PlotFixture::trapezoid(), PlotFixture::trapezoidLining(), [&](frmsectionplot* w) {
        w->cmdPrint->click();
        QCOMPARE(env->dialogs().messages.size(), size_t(1));
        QVERIFY2(env->dialogs().last().text.startsWith("The report could not be printed: "),
                 qPrintable(env->dialogs().last().text));
        QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
        test::exitWithoutSaving(*env, w);
    });
}

QTEST_MAIN(TestSectionPlotPrint)
#include "test_section_plot_print.moc"
