// "Print Lining Report" through the window: the printer set-up, then one
// page of the texts the two windows show, unsaved results included.

#include "platform/text_box.h"
#include "support/env.h"
#include "support/lining_fixture.h"
#include "support/pdf_pages.h"
#include "support/window_test.h"

#include <QPushButton>
#include <QTest>
#include <memory>

using test::pageCount;
using test::pageRows;
using test::Shape;

// Printing goes to a PDF file in the test environment, whose text is read back row by row. A
// printed row joins the left and right columns of the page, so the expected texts do the same.
class TestLiningReportPrint : public test::WindowTest {
    Q_OBJECT
private slots:
    void printsThePageOfTheRun_data();
    void printsThePageOfTheRun();
    void cancelPrintsNothing();
};

void TestLiningReportPrint::printsThePageOfTheRun_data()
{
    // The shape travels as an int and is cast back in the test, so the enum need not be registered
    // as a meta type.
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("rightSlope"); // typed into the section window's ssR_RTTR first, when not empty
    QTest::addColumn<QString>("material");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("trapezoid, concrete")
        << int(Shape::Trapezoid) << "" << "Rigid"
        << QStringList{"Design Discharge: 20.00 cfs Section Shape: Trapezoidal Ditch",
                       "Design Year 2-Year Velocity: 7.20 ft/sec", "Slope: 0.0100 ft/ft Bottom Width: 2.00 ft",
                       "Lining Selected: Rigid",
                       "Effective Shear Stress: 0.487 psf Section Stability: STABLE"};
    // The soil is the bed material here, so the page names it and its permissible shear.
    QTest::newRow("irregular, bare soil")
        << int(Shape::Irregular) << "" << "Unvegetated"
        << QStringList{"Design Discharge: 20.00 cfs Section Shape: Irregular Shaped Ditch",
                       "Lining Selected: Unvegetated", "Bed Material Type: Fine sand, colloidal",
                       "Permissible Shear Stress: 0.027 psf"};
    // Each side slope prints from its own box; top width 2 + (2 + 3) 0.75, design shear
    // 62.4 × 0.75 × 0.01 (the analysis test works the figures through).
    QTest::newRow("trapezoid with sides 2 and 3, concrete")
        << int(Shape::Trapezoid) << "3.00" << "Rigid"
        << QStringList{"Left Side Slope: 2.00 H:1V Right Side Slope: 3.00 H:1V",
                       "Design Year 2-Year Velocity: 6.88 ft/sec", "Channel Curvature: 0 ft Channel Top Width: 5.75 ft",
                       "Effective Shear Stress: 0.468 psf Section Stability: STABLE"};
}

// For the row with sides 2 and 3 the depth is 0.75 ft: area 2 × 0.75 + 2.5 × 0.75² = 2.906 sq ft,
// and 20.00 / 2.906 gives the 6.88 ft/sec expected on the page.
void TestLiningReportPrint::printsThePageOfTheRun()
{
    QFETCH(int, shape);
    QFETCH(QString, rightSlope);
    QFETCH(QString, material);
    QFETCH(QStringList, rows);
    const QString pdf = env->path("lining.pdf");
    test::LiningFixture fx(*env);
    // Runs in the section window before the lining window opens, so the analysis already works
    // with the changed slope. An empty text leaves the fixture's slope alone.
    const auto sectionFirst = [&](frmsectionmain* s) {
        if (!rightSlope.isEmpty())
            s->ssR_RTTR->setText(rightSlope);
    };
    fx.onSectionAndLining(Shape(shape), sectionFirst, [&](frmLining* l) {
        test::pick(l->Mat_type, material);
        l->cmdANALYZE_Click();
        // The button is enabled by the run just made; clicking it while disabled would do nothing.
        QVERIFY(l->cmdprintlining->isEnabled());
        env->dialogs().clear();
        // Queued before the click, since the printer dialog is answered while the click is being
        // handled.
        env->dialogs().confirmPrinterToPdf(pdf);
        l->cmdprintlining->click();
        QCOMPARE(env->dialogs().printerDialogs, 1);
        QCOMPARE(test::messageLog(*env), QStringList());
    });
    QCOMPARE(pageCount(pdf), 1);
    const QStringList page = pageRows(pdf);
    QCOMPARE(page.first(), QString("CHANNEL STABILITY AND LINING DESIGN"));
    QVERIFY(page.contains("Project: Test Road - CALDERWICK"));
    QVERIFY(page.contains("Ditch No: D1 Section No: " + test::LiningFixture::section(Shape(shape))));
    // A row must match a whole line of the page; on failure the full page is printed beside the
    // missing row.
    for (const QString& row : rows)
        QVERIFY2(page.contains(row), qPrintable(row + "\n in:\n" + page.join('\n')));
    // Searches the joined text because the label shares its row with the shear stress. It also
    // covers the bare soil case, whose expected rows do not mention stability.
    QVERIFY(page.join('\n').contains("Section Stability: "));
}

// Follows the same path as a real print up to the dialog, then declines it. The count of one
// proves that the dialog did appear, so the empty log is not just the result of a click that did
// nothing.
void TestLiningReportPrint::cancelPrintsNothing()
{
    test::LiningFixture fx(*env);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        test::pick(l->Mat_type, "Rigid");
        l->cmdANALYZE_Click();
        env->dialogs().clear();
        env->dialogs().confirmPrinter(false);
        l->cmdprintlining->click();
        QCOMPARE(env->dialogs().printerDialogs, 1);
        // Nothing printed, and no word about it.
        QCOMPARE(test::messageLog(*env), QStringList());
    });
}

QTEST_MAIN(TestLiningReportPrint)
#include "test_lining_report_print.moc"
