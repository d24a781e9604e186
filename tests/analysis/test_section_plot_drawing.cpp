// The analysis window's drawing: the water where the section holds it, the
// scale boxes and scroll bars that redraw it, and "Save Bitmap".
//
// The picture is 569 × 217 pixels; the bed's middle (x0, y0) = (284, 158)
// (569 / 2 and 217 / 2 + 50, halves to even).
// Trapezoid b 2, z 2 at the design depth 1.00, H = V = 10: bed from x 274 to
// 294 at y 158, surface from 254 to 314 at y 148. At y 155 (0.3 above the
// bed) the water spans x 284 ± (1 + 2 · 0.3) · H: 268 to 300 at H 10, 252 to
// 316 at H 20.
// V section (0, 10), (10, 8), (20, 10) at the design depth 0.56: surface 8.56
// meets the banks 7.2 from station 0 and 2.8 beyond station 10, T 5.6; the
// water is the triangle (256, 152), (284, 158), (312, 152).

#include "core/analysis/section_drawing.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "support/plot_fixture.h"
#include "support/section_fixture.h"
#include "support/window_test.h"

#include <QAction>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

using test::PlotFixture;

Q_DECLARE_METATYPE(QPoint)

namespace {

const QColor kCyan(0, 255, 255);

// The colour must match exactly: a pixel of an outline or a blended edge counts as dry.
bool isWater(const QImage& picture, QPoint p)
{
    return picture.pixelColor(p) == kCyan;
}

using Points = QList<QPoint>;

// Gathers every wrong point instead of stopping at the first; the empty text means that all agree.
// "(270, 155) dry" names a point that was expected to be wet.
QString check(const QImage& picture, const Points& wet, const Points& dry)
{
    QStringList wrong;
    for (const QPoint& p : wet)
        if (!isWater(picture, p))
            wrong << QStringLiteral("(%1, %2) dry").arg(p.x()).arg(p.y());
    for (const QPoint& p : dry)
        if (isWater(picture, p))
            wrong << QStringLiteral("(%1, %2) wet").arg(p.x()).arg(p.y());
    return wrong.join(", ");
}

} // namespace

// Each test opens the window through PlotFixture, works on it in the callback and leaves by
// exitWithoutSaving. Dialogs, messages and beeps are recorded by `env` and compared there. A slot
// ending in _data supplies the rows of the test it is named after.
class TestSectionPlotDrawing : public test::WindowTest {
    Q_OBJECT
private slots:
    void water_where_the_section_holds_it_data();
    void water_where_the_section_holds_it();
    void scale_box_typing_data();
    void scale_box_typing();
    void leaving_a_refused_scale_keeps_its_text();
    void scroll_bar_redraws_at_the_new_scale();
    void save_bitmap_writes_the_picture();
    void save_bitmap_failure_says_why();
    void save_bitmap_cancelled();
};

void TestSectionPlotDrawing::water_where_the_section_holds_it_data()
{
    QTest::addColumn<bool>("irregular");
    QTest::addColumn<Points>("wet");
    QTest::addColumn<Points>("dry");
    // At y 155 the water spans x 268 to 300: 270 and 298 lie just inside, 265 and 303 just
    // outside. At y 150, 0.8 above the bed, the half width is (1 + 2 · 0.8) · 10 = 26, so the
    // water starts at x 258 and 262 is wet.
    QTest::newRow("trapezoid at depth 1.00")
        << false << Points{{284, 153}, {270, 155}, {298, 155}, {262, 150}}
        << Points{{284, 140}, {265, 155}, {303, 155}, {284, 165}};
    // The left bank runs from (256, 152) to (284, 158) and passes x 270 at y 155, so (270, 153) is
    // water. At x 262 it is at about y 153.3, so (262, 157) is in the ground. The points at x 298
    // and 306 mirror these.
    QTest::newRow("V section at depth 0.56")
        << true << Points{{284, 155}, {270, 153}, {298, 153}}
        << Points{{284, 149}, {262, 157}, {306, 157}, {284, 162}};
}

void TestSectionPlotDrawing::water_where_the_section_holds_it()
{
    QFETCH(bool, irregular);
    QFETCH(Points, wet);
    QFETCH(Points, dry);
    PlotFixture fx(*env);
    const SectionFace s = irregular ? PlotFixture::vSection() : PlotFixture::trapezoid();
    const lining::LiningFace l = irregular ? PlotFixture::vSectionLining() : PlotFixture::trapezoidLining();
    // A failed QCOMPARE or QVERIFY returns from the callback only, not from the test function.
    fx.open(s, l, [&](frmsectionplot* w) {
        const QImage picture = w->Picture1->picture();
        QCOMPARE(picture.size(), QSize(plot::kPictureWidth, plot::kPictureHeight));
        // The literal size is checked too, since the expected points were worked out for 569 ×
        // 217.
        QCOMPARE(w->Picture1->innerSize(), QSize(569, 217));
        const QString wrong = check(picture, wet, dry);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        test::exitWithoutSaving(*env, w);
    });
}

// `scale` is the last accepted value, `beeps` the number of refusals and `selected` what the box
// has highlighted at the end.
void TestSectionPlotDrawing::scale_box_typing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("selected");
    // Each keystroke is checked: "5" takes effect before "1" is refused.
    QTest::newRow("51 refused after 5 took effect") << "51" << "51" << 5 << 1 << "51";
    // "0" alone is refused; "07" shows 7.
    QTest::newRow("07 gives 7") << "07" << "7" << 7 << 1 << "";
    QTest::newRow("25 in two steps") << "25" << "25" << 25 << 0 << "";
    // An empty box is refused with one beep, and the scale stays at the opening 10.
    QTest::newRow("the whole text deleted") << "" << "" << 10 << 1 << "";
    // Dropped keys do not beep; the box goes from 2 to 20.
    QTest::newRow("letters and a point dropped by the key filter") << "2.x0" << "20" << 20 << 0 << "";
}

void TestSectionPlotDrawing::scale_box_typing()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, scale);
    QFETCH(int, beeps);
    QFETCH(QString, selected);
    PlotFixture fx(*env);
    fx.open(PlotFixture::trapezoid(), PlotFixture::trapezoidLining(), [&](frmsectionplot* w) {
        test::type(w->txtHScale, typed);
        QCOMPARE(w->txtHScale->text(), shown);
        QCOMPARE(w->HScale, float(scale));
        QCOMPARE(w->HScroll->value(), scale);
        QCOMPARE(env->dialogs().beeps, beeps);
        QCOMPARE(w->txtHScale->selectedText(), selected);
        // Typing in the horizontal box leaves V at 10, so scale 25 must show 2.500 and scale 5
        // must show 0.500.
        QCOMPARE(w->VScale, 10.0f);
        // H / V after the last accepted scale.
        QCOMPARE(w->lblHVValue->text(), QString::number(scale / 10.0, 'f', 3));
        test::exitWithoutSaving(*env, w);
    });
}

void TestSectionPlotDrawing::leaving_a_refused_scale_keeps_its_text()
{
    PlotFixture fx(*env);
    fx.open(PlotFixture::trapezoid(), PlotFixture::trapezoidLining(), [&](frmsectionplot* w) {
        // "5" is accepted and "51" refused, so box and scale differ afterwards: leaving does not
        // put the 5 back into the box.
        test::enter(w->txtVScale, "51");
        QCOMPARE(w->txtVScale->text(), QStringLiteral("51"));
        QCOMPARE(w->VScale, 5.0f);
        test::exitWithoutSaving(*env, w);
    });
}

void TestSectionPlotDrawing::scroll_bar_redraws_at_the_new_scale()
{
    PlotFixture fx(*env);
    fx.open(PlotFixture::trapezoid(), PlotFixture::trapezoidLining(), [&](frmsectionplot* w) {
        // At H 10 the water at y 155 ends at x 268.
        QVERIFY(!isWater(w->Picture1->picture(), {260, 155}));
        // Moving the bar must carry its value to the box, the scale and the picture. At H 20 the
        // water at y 155 begins at x 252, so x 260 turns wet.
        w->HScroll->setValue(20);
        QCOMPARE(w->txtHScale->text(), QStringLiteral("20"));
        QCOMPARE(w->HScale, 20.0f);
        QVERIFY(isWater(w->Picture1->picture(), {260, 155}));
        // V 20: the surface rises to y 138.
        QVERIFY(!isWater(w->Picture1->picture(), {284, 143}));
        w->VScroll->setValue(20);
        QCOMPARE(w->txtVScale->text(), QStringLiteral("20"));
        QVERIFY(isWater(w->Picture1->picture(), {284, 143}));
        QCOMPARE(w->lblHVValue->text(), QStringLiteral("1.000"));
        // Filling the boxes from the bars must not count as refused typing.
        QCOMPARE(env->dialogs().beeps, 0);
        test::exitWithoutSaving(*env, w);
    });
}

void TestSectionPlotDrawing::save_bitmap_writes_the_picture()
{
    PlotFixture fx(*env);
    // No extension is added to the name the user gives.
    const QString path = env->path("section plot");
    // Set before the window opens, because the menu action asks for the file inside the callback.
    env->dialogs().chooseFile(path);
    fx.open(PlotFixture::trapezoid(), PlotFixture::trapezoidLining(), [&](frmsectionplot* w) {
        w->mnuPictureSaveBitmap->trigger();
        test::exitWithoutSaving(*env, w);
    });
    QCOMPARE(env->dialogs().fileDialogs.size(), size_t(1));
    const auto& request = env->dialogs().fileDialogs[0];
    QVERIFY(request.save);
    QCOMPARE(request.request.filter, QStringLiteral("Bitmap files (*.bmp)|*.bmp"));
    QCOMPARE(request.request.fileName, QString());
    // The path has no extension, so the reader has to recognise the format from the file's
    // content.
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("bmp"));
    const QImage saved = reader.read();
    QCOMPARE(saved.size(), QSize(569, 217));
    QVERIFY(isWater(saved, {284, 153}));
    QVERIFY(!isWater(saved, {284, 140}));
    // A successful save shows no message of its own; the one logged is the exit question.
    QCOMPARE(test::messageLog(*env), QStringList({test::message("Exit without Saving?", "information")}));
}

void TestSectionPlotDrawing::save_bitmap_failure_says_why()
{
    PlotFixture fx(*env);
    env->dialogs().chooseFile("/no-such-folder/plot.bmp");
    fx.open(PlotFixture::trapezoid(), PlotFixture::trapezoidLining(), [&](frmsectionplot* w) {
        w->mnuPictureSaveBitmap->trigger();
        // Counted before exitWithoutSaving, which adds the exit question to the messages.
        QCOMPARE(env->dialogs().messages.size(), size_t(1));
        const auto& m = env->dialogs().last();
        QVERIFY2(m.text.startsWith("The bitmap could not be saved: "), qPrintable(m.text));
        // Some reason must follow the prefix; its wording is left open.
        QVERIFY(m.text.size() > QStringLiteral("The bitmap could not be saved: ").size());
        QCOMPARE(m.icon, ui::Icon::Exclamation);
        QCOMPARE(m.title, QStringLiteral("Brookmeld"));
        test::exitWithoutSaving(*env, w);
    });
    QVERIFY(!QFile::exists("/no-such-folder/plot.bmp"));
}

void TestSectionPlotDrawing::save_bitmap_cancelled()
{
    PlotFixture fx(*env);
    fx.open(PlotFixture::trapezoid(), PlotFixture::trapezoidLining(), [&](frmsectionplot* w) {
        w->mnuPictureSaveBitmap->trigger(); // no file chosen
        QVERIFY(env->dialogs().messages.empty());
        test::exitWithoutSaving(*env, w);
    });
    // Shows that the dialog did come up, without which the empty message list would prove nothing.
    QCOMPARE(env->dialogs().fileDialogs.size(), size_t(1));
}

QTEST_MAIN(TestSectionPlotDrawing)
#include "test_section_plot_drawing.moc"
