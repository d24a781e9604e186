// LiningDesign on the section that the section window shows: the loaders
// read its boxes, the searches leave the flow in the module values, and the
// irregular loader's empty and zero slope.

#include "shared/app_state.h"
#include "core/numbers.h"
#include "lining/lining_design.h"
#include "platform/text_box.h"
#include "support/env.h"
#include "support/lining_fixture.h"
#include "support/window_test.h"

#include <QTest>
#include <memory>

using test::Shape;

// Each test opens the section window through onSection, sets boxes where the case needs it, builds
// a LiningDesign on that window and runs a normal depth search. The search returns the depth and
// leaves the rest in public fields, so those fields are compared after the call.
class TestLiningDesign : public test::WindowTest {
    Q_OBJECT
private slots:
    void regularSections_data();
    void regularSections();
    void irregularSection();
    void emptyIrregularSlope();
    void pointsAfterAnEmptyPairAreIgnored();
    void failedLoadKeepsNoEarlierPoints();

private:
    // Runs the body on the section window showing the shape's section.
    void onSection(Shape shape, const std::function<void(frmsectionmain*)>& body)
    {
        test::LiningFixture fx(*env);
        // The enum's value doubles as the grid row, so it has to be in place before showSections
        // opens the window on that row.
        app.windows.SectionGridRow = static_cast<qint16>(shape);
        fx.ditch.showSections([&](QDialog* w) {
            frmsectionmain* s = test::sections(w);
            // 1.486 is Manning's constant for feet and seconds. The expected depths rest on it: at
            // 1.18 ft the first trapezoid carries 1.486 / 0.030 × 5.1448 × 0.707^(2/3) × 0.1,
            // about 20.2 cfs.
            app.units.ManningK = 1.486;
            body(s);
            // A failed QCOMPARE returns from the body alone, so this exit still runs and the
            // window is closed after a failure too.
            s->mnuExit_Click();
        });
    }
};

void TestLiningDesign::regularSections_data()
{
    // The section values are texts because they are put into boxes; n and q are numbers because
    // they go to the search as arguments. Results are expected as formatted text, which fixes the
    // precision compared.
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("zLeft");
    QTest::addColumn<QString>("zRight");
    QTest::addColumn<QString>("slope");
    QTest::addColumn<double>("n");
    QTest::addColumn<double>("q");
    QTest::addColumn<QString>("depth");
    QTest::addColumn<QString>("topWidth");
    QTest::addColumn<QString>("velocity");
    // A = 2 (1.18) + 1.18² (2) = 5.1448; V = 20 / 5.1448.
    QTest::newRow("trapezoid 2 ft, 2:1, 0.01, n 0.030, 20 cfs") << "TRA" << "2.00" << "2.00" << "2.00" << "0.0100"
                                                               << 0.030 << 20.0 << "1.18" << "6.72" << "3.887";
    // A = 2y + y² (2 + 3) / 2, P = 2 + y (√5 + √10): Q 19.97 at 1.11, 20.35 at 1.12;
    // A = 2.24 + 3.136 = 5.376, V = 20 / 5.376; T = 2 + (2 + 3) 1.12.
    QTest::newRow("trapezoid 2 ft, sides 2 and 3: T = b + (z1 + z2) d")
        << "TRA" << "2.00" << "2.00" << "3.00" << "0.0100" << 0.030 << 20.0 << "1.12" << "7.60" << "3.720";
    // A = 4 (2.14) = 8.56; the side slopes count for nothing.
    QTest::newRow("rectangle 4 ft, 0.01, n 0.013, 100 cfs") << "REC" << "4.00" << "3.00" << "3.00" << "0.0100"
                                                           << 0.013 << 100.0 << "2.14" << "4.00" << "11.682";
    // A = 0.92² (3) = 2.5392; the bottom width counts for nothing.
    QTest::newRow("triangle 3:1, 0.02, n 0.030, 10 cfs") << "TRI" << "5.00" << "3.00" << "3.00" << "0.0200" << 0.030
                                                        << 10.0 << "0.92" << "5.52" << "3.938";
    // A = y² (1.5 + 4) / 2, P = y (√3.25 + √17): Q 7.96 at 0.87, 8.21 at 0.88;
    // A = 0.7744 × 2.75 = 2.1296, V = 8 / 2.1296; T = (1.5 + 4) 0.88.
    QTest::newRow("V sides 1.5 and 4, 0.02, n 0.030, 8 cfs")
        << "TRI" << "5.00" << "1.50" << "4.00" << "0.0200" << 0.030 << 8.0 << "0.88" << "4.84" << "3.757";
}

void TestLiningDesign::regularSections()
{
    QFETCH(QString, shape);
    QFETCH(QString, b);
    QFETCH(QString, zLeft);
    QFETCH(QString, zRight);
    QFETCH(QString, slope);
    QFETCH(double, n);
    QFETCH(double, q);
    QFETCH(QString, depth);
    QFETCH(QString, topWidth);
    QFETCH(QString, velocity);
    // The window opens on the trapezoid's row for all the shapes; the code put into SSoptionval is
    // what makes the section TRA, REC or TRI.
    onSection(Shape::Trapezoid, [&](frmsectionmain* s) {
        s->SSoptionval->setText(shape);
        s->BW_RTTR->setText(b);
        s->ssL_RTTR->setText(zLeft);
        s->ssR_RTTR->setText(zRight);
        s->Slope_RTTR->setText(slope);
        LiningDesign design(s);
        const double y = design.ComputeNormalDepth(n, q);
        // The depth expected is the first hundredth that carries q, not the nearest one. With
        // sides 2 and 3, 1.11 gives 19.97 cfs, closer to 20 than the 20.35 at 1.12, yet 1.12 is
        // the answer.
        QCOMPARE(num::formatNumber(y, "0.00"), depth);
        QCOMPARE(num::formatNumber(design.FlowTopWidth, "0.00"), topWidth);
        QCOMPARE(num::formatNumber(design.FlowVelocity, "0.000"), velocity);
        QCOMPARE(design.ChannelSlope, slope.toDouble());
        // The dimension a shape lacks must come back as zero although its box holds a number: the
        // triangle rows put 5.00 in the bottom width, the rectangle 3.00 in both side slopes.
        // QCOMPARE's tolerance is relative, so the zero has to be exact.
        QCOMPARE(design.ChannelBottomWidth, shape == "TRI" ? 0.0 : b.toDouble());
        QCOMPARE(design.LeftSideSlope, shape == "REC" ? 0.0 : zLeft.toDouble());
        QCOMPARE(design.RightSideSlope, shape == "REC" ? 0.0 : zRight.toDouble());
    });
}

void TestLiningDesign::irregularSection()
{
    onSection(Shape::Irregular, [&](frmsectionmain* s) {
        LiningDesign design(s);
        design.ChannelSlope = 0.01;
        const double y = design.ComputeNormalDepthIrregular(0.030, 20);
        // 0.001 above the lowest point and eleven steps of 0.01 (see the analysis test's figures).
        QCOMPARE(num::formatNumber(y, "0.000"), QString("1.111"));
        QCOMPARE(design.GroundPointCount, qint16(3));
        QCOMPARE(design.MinGroundElevation, 8.0);
        // Velocity: the discharge reached, 20.389, over A = 6.1716.
        QCOMPARE(num::formatNumber(design.FlowVelocity, "0.00"), QString("3.30"));
        // The section is a V whose width is ten times its depth: 1.111 gives 11.11, and 11.11 ×
        // 1.111 / 2 is the area 6.1716. The velocity above would be 3.24 if it were taken from the
        // 20 asked for.
        QCOMPARE(num::formatNumber(design.FlowTopWidth, "0.00"), QString("11.11"));
    });
}

void TestLiningDesign::emptyIrregularSlope()
{
    onSection(Shape::Irregular, [&](frmsectionmain* s) {
        s->Slope_Irr->clear();
        LiningDesign design(s);
        design.ChannelSlope = 0.01;
        // A slope already held in ChannelSlope does not stand in for the empty box: the search
        // refuses, writes 0.0 into the box and keeps no ground points.
        QVERIFY_THROWS_EXCEPTION(IrregularSlopeRefused, design.ComputeNormalDepthIrregular(0.030, 20));
        QCOMPARE(s->Slope_Irr->text(), QString("0.0"));
        QCOMPARE(design.GroundPointCount, qint16(0));
        // The searches raise; nothing is shown.
        QCOMPARE(env->dialogs().messages.size(), size_t(0));
    });
}

void TestLiningDesign::pointsAfterAnEmptyPairAreIgnored()
{
    onSection(Shape::Irregular, [&](frmsectionmain* s) {
        // A lower point beyond the empty pair takes no part.
        s->GRDist[4]->setText("30");
        // Were this point read, the lowest elevation would be 2 instead of 8 and the count would
        // pass 3.
        s->GRElev[4]->setText("2");
        LiningDesign design(s);
        design.ChannelSlope = 0.01;
        design.ComputeNormalDepthIrregular(0.030, 20);
        QCOMPARE(design.GroundPointCount, qint16(3));
        QCOMPARE(design.MinGroundElevation, 8.0);
    });
}

void TestLiningDesign::failedLoadKeepsNoEarlierPoints()
{
    onSection(Shape::Irregular, [&](frmsectionmain* s) {
        LiningDesign design(s);
        design.ChannelSlope = 0.01;
        design.ComputeNormalDepthIrregular(0.030, 20);
        // The first search has left three points. The second pair is now no number, so the reload
        // fails after a good first pair; the count must be 0, neither the earlier 3 nor a partial
        // 1.
        s->GRElev[1]->setText("8-");
        QVERIFY_THROWS_EXCEPTION(RunTimeError, design.ComputeNormalDepthIrregular(0.030, 20));
        QCOMPARE(design.GroundPointCount, qint16(0));
    });
}

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here,
// after the definition.
QTEST_MAIN(TestLiningDesign)
#include "test_lining_design.moc"
