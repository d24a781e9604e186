// The numeric input boxes of the lining window: the decimal key filter,
// select on entry, and what leaving each box does to its text; the stone
// provided of a gabion, which is the user's alone.

#include "shared/app_state.h"
#include "platform/text_box.h"
#include "support/env.h"
#include "support/lining_fixture.h"
#include "support/window_test.h"

#include <QApplication>
#include <QTest>
#include <memory>

using test::Shape;

// The rows name a box by its object name. materialShowing gives the material that brings the box
// into view, the test types into it with real key and focus events, and the text is read before or
// after the box is left.
class TestLiningInputs : public test::WindowTest {
    Q_OBJECT
private slots:
    void keyFilter_data();
    void keyFilter();
    void secondPointOverASelection();
    void enterMovesOnAndInsertsNothing();
    void selectedOnEntry();
    void leaving_data();
    void leaving();
    void gabionFillStoneIsTheUsers();
};

namespace {

// A material whose panel shows the box.
QString materialShowing(const QString& box)
{
    // The soil boxes belong to the grass material and the bend radius is tested under Rigid; the
    // remaining names fall through to the gabion's stone panel. A box added to the rows from
    // another panel needs its own branch here, or it stays hidden and cannot take the focus.
    if (box == "txtPermSS" || box == "txtd75" || box == "txtPI" || box == "txtvoid")
        return "Vegetative Lining";
    if (box == "C_Curvature")
        return "Rigid";
    return "Gabion";
}

} // namespace

void TestLiningInputs::keyFilter_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    // Nine boxes with two key sequences make 18 rows. The names are plain C strings because addRow
    // formats them with %s.
    for (const char* box : {"txtavgsideslope", "D50Provided", "C_Curvature", "stonedensity", "txtd50S", "txtPermSS",
                            "txtd75", "txtPI", "txtvoid"}) {
        // The second point is dropped and the digit after it kept, so 12.5.3 becomes 12.53.
        QTest::addRow("%s: digits and one point", box) << box << "12.5.3" << "12.53";
        QTest::addRow("%s: letters, minus and blanks refused", box) << box << "a-1 b2" << "12";
    }
}

void TestLiningInputs::keyFilter()
{
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    test::LiningFixture fx(*env);
    // The irregular section is used because the average side slope can be edited there; for a
    // trapezoid or rectangle the box is fixed.
    fx.onLining(Shape::Irregular, [&](frmLining* l) {
        test::pick(l->Mat_type, materialShowing(box));
        // txtd75 needs a sand or gravel class to be chosen first; the other soil boxes are used
        // under the panel's default class.
        if (box == "txtd75")
            l->chooseSoilType("SP Poorly graded sands/gravelly sands, little or no fines");
        // The name in the row must equal the widget's objectName, since findChild returns null for
        // a name it does not find.
        auto* b = l->findChild<TextBox*>(box);
        test::focus(b);
        b->clear();
        QTest::keyClicks(b, keys);
        QCOMPARE(b->text(), text);
        // The soil boxes compute when left: leave them with a number.
        b->setText("1");
        test::tab();
    });
}

void TestLiningInputs::secondPointOverASelection()
{
    test::LiningFixture fx(*env);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        // The filter has to judge the text as it will be once the selection is replaced. Counting
        // the point of the selected 1.5 would refuse the new one and leave 25.
        test::type(l->txtPermSS, "1.5");
        // Typing over the selected 1.5 takes a new point.
        test::type(l->txtPermSS, "2.5");
        QCOMPARE(l->txtPermSS->text(), QString("2.5"));
        test::tab();
        QCOMPARE(l->txtPermSS->text(), QString("2.500"));
    });
}

void TestLiningInputs::enterMovesOnAndInsertsNothing()
{
    test::LiningFixture fx(*env);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        test::type(l->txtPermSS, "1.5");
        // Return counts as leaving the box: the text takes its 0.000 format, as after a tab, and
        // the focus goes elsewhere.
        QTest::keyClick(l->txtPermSS, Qt::Key_Return);
        test::settle();
        QCOMPARE(l->txtPermSS->text(), QString("1.500"));
        QVERIFY(QApplication::focusWidget() != l->txtPermSS);
    });
}

void TestLiningInputs::selectedOnEntry()
{
    test::LiningFixture fx(*env);
    fx.onLining(Shape::Irregular, [&](frmLining* l) {
        test::pick(l->Mat_type, "Gabion");
        for (TextBox* b : {l->txtavgsideslope, l->stonedensity, l->txtd50S}) {
            test::focus(b);
            // The whole text has to be selected, so that typing replaces the old number.
            QCOMPARE(b->selectedText(), b->text());
            test::tab();
        }
    });
}

void TestLiningInputs::leaving_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("numberFormat");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    // The soil shear keeps its own three decimals although the display format here is 0.00. The
    // bend radius rows further down follow the display format instead.
    QTest::newRow("soil shear 1.5: 0.000") << "txtPermSS" << "0.00" << "1.5" << "1.500";
    QTest::newRow("soil shear empty stays empty") << "txtPermSS" << "0.00" << "" << "";
    QTest::newRow("bend radius empty: 0.0 as 0.00") << "C_Curvature" << "0.00" << "" << "0.00";
    QTest::newRow("bend radius 25 in the display format") << "C_Curvature" << "0.00" << "25" << "25.00";
    QTest::newRow("bend radius under the Tc dialog's format") << "C_Curvature" << "0.000" << "25" << "25.000";
    QTest::newRow("average side slope empty: 0, not re-formatted") << "txtavgsideslope" << "0.00" << "" << "0";
    QTest::newRow("average side slope 2.25 as typed") << "txtavgsideslope" << "0.00" << "2.25" << "2.25";
    QTest::newRow("stone density empty stays empty") << "stonedensity" << "0.00" << "" << "";
    // The fill stone takes the display format, so 0.5 gains a decimal, while the average side
    // slope above stays as typed.
    QTest::newRow("fill stone re-formatted") << "D50Provided" << "0.00" << "0.5" << "0.50";
    QTest::newRow("plasticity index empty: 0.0") << "txtPI" << "0.00" << "" << "0.0";
}

void TestLiningInputs::leaving()
{
    QFETCH(QString, box);
    QFETCH(QString, numberFormat);
    QFETCH(QString, typed);
    QFETCH(QString, left);
    test::LiningFixture fx(*env);
    fx.onLining(Shape::Irregular, [&](frmLining* l) {
        test::pick(l->Mat_type, materialShowing(box));
        // The format is changed while the window is open, so the row with 0.000 passes only if the
        // box reads it on leaving rather than at opening.
        app.units.NumberFormat = numberFormat;
        test::enter(l->findChild<TextBox*>(box), typed);
        QCOMPARE(l->findChild<TextBox*>(box)->text(), left);
        // An empty box is accepted silently; a message shown on leaving would fail the row.
        QCOMPARE(test::messageLog(*env), QStringList());
    });
}

void TestLiningInputs::gabionFillStoneIsTheUsers()
{
    test::LiningFixture fx(*env);
    fx.onLining(Shape::Rectangle, [&](frmLining* l) {
        test::pick(l->Mat_type, "Gabion");
        // The mattress thickness is entered first so that there is a value that could be carried
        // over into the fill stone.
        test::enter(l->txtd50S, "0.5");
        // Neither entering nor leaving the empty fill stone takes the mattress thickness.
        test::focus(l->D50Provided);
        QCOMPARE(l->D50Provided->text(), QString());
        test::tab();
        QCOMPARE(l->D50Provided->text(), QString());
        // A typed zero is a value: it is kept and formatted, unlike the empty box above, which
        // stays empty.
        test::enter(l->D50Provided, "0");
        QCOMPARE(l->D50Provided->text(), QString("0.00"));
    });
}

QTEST_MAIN(TestLiningInputs)
#include "test_lining_inputs.moc"
