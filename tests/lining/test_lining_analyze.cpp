// "Analyze Lining" through the window: one complete run of each material on
// its worked example (the boxes, the verdict, the message, the two commands
// that follow a complete run), the runs that fail and say so once, the
// irregular section's slope, and the bend step's own message.

#include "shared/app_state.h"
#include "platform/text_box.h"
#include "support/env.h"
#include "support/lining_fixture.h"
#include "support/window_test.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using test::Shape;

namespace {

// These hold whole log entries, not bare texts. An entry reads text | icon | title, as the one
// written out in irregularSlopeOfZero shows, so a wrong icon fails the comparison too.
const QString kComplete = test::message("Analysis Complete!  Please review results and save.", "information");
const QString kInvalid = test::message("Invalid data input!  Please check the values again.", "exclamation");
const QString kCannotCarry =
    test::message("The section cannot carry the design discharge. Please revise the section.", "exclamation");

// The box texts named in a "name=text" list, as the window shows them.
QStringList shown(frmLining* l, const QStringList& expected)
{
    // The answer has the same form and order as the expected list, so comparing the two lists
    // points to the first box that differs.
    QStringList out;
    for (const QString& e : expected) {
        // The part before the first equals sign: "txtLining=STABLE" gives txtLining.
        const QString name = e.section('=', 0, 0);
        auto* box = l->findChild<TextBox*>(name);
        // A name that is no TextBox is taken to be a label, as lblD50 is. Each name must be one or
        // the other, because the label is used without a check.
        out << name + "=" + (box ? box->text() : l->findChild<QLabel*>(name)->text());
    }
    return out;
}

// Boxes of the shown panels whose text does not fit: a verdict or depth cut
// to its last letters misleads.
QStringList cutBoxes(frmLining* l)
{
    QStringList cut;
    // Sizes the window and lets pending layout events run; before that the box widths below would
    // not be final.
    l->adjustSize();
    QCoreApplication::processEvents();
    for (TextBox* box : l->findChildren<TextBox*>()) {
        // Boxes of hidden panels are passed over. Of a box's width 8 pixels are held back, so a
        // box 60 wide may hold text up to 52 wide.
        if (box->isVisibleTo(l) && box->fontMetrics().horizontalAdvance(box->text()) > box->width() - 8)
            cut << box->objectName() + "=" + box->text();
    }
    return cut;
}

// True only when both commands are enabled. Its negation would be satisfied by one disabled
// command, so the tests of failed runs that expect both to be off check them one by one.
bool resultCommandsEnabled(const frmLining* l)
{
    return l->cmdprintlining->isEnabled() && l->cmdSectionSummary->isEnabled();
}

} // namespace

// Each test builds a LiningFixture and hands it a script that runs inside the lining window, or
// two scripts when the section window has to be changed first. The checks on boxes and messages
// therefore sit in the script; what must hold after closing is checked behind it. A slot ending in
// _data feeds the slot of the same name.
class TestLiningAnalyze : public test::WindowTest {
    Q_OBJECT
private slots:
    void completeRunOfEachMaterial_data();
    void completeRunOfEachMaterial();
    void irregularSectionAtItsOwnSlope();
    void runWithoutDischargeOrMaterial();
    void sectionThatCannotCarryTheDischarge();
    void failedRunAfterACompleteOne();
    void irregularSlopeOfZero();
    void bendOnTheBareSoilExample();
    void bendThatFailsStillCompletes();
    void completeRunStoresNothing();
    void sectionSummaryOpensTheAnalysis();
};

void TestLiningAnalyze::completeRunOfEachMaterial_data()
{
    // The shape travels as an int, which a test column takes without further declaration, and is
    // cast back in the test.
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("rightSlope"); // typed into the section window's ssR_RTTR first, when not empty
    QTest::addColumn<QString>("material");
    QTest::addColumn<QStringList>("typed");    // box=text entered before the run
    // Compared as text, so the decimals count: 2.4 would not match 2.40.
    QTest::addColumn<QStringList>("expected"); // box=text after it
    // Depth 0.970 gives the top width 2 + 4 × 0.970 = 5.88 and the shear 62.4 × 0.970 × 0.01 =
    // 0.605, far above the permissible 0.027.
    QTest::newRow("bare soil, fine sand: UNSTABLE")
        << int(Shape::Trapezoid) << "" << "Unvegetated" << QStringList{}
        << QStringList{"TWchannel=0.970", "nch=0.02", "txtPermSSL=0.027", "DesignSS=0.605", "txttopwidth=5.88",
                       "txtVelocity=5.23", "txtLining=UNSTABLE"};
    // 128 steps of n; τp = 0.037 / 0.21 × (0.142 / 0.016)² = 13.878; γ·d·S = 62.4 × 2.40 × 0.01.
    QTest::newRow("grass, class A: n 0.142, STABLE")
        << int(Shape::Trapezoid) << "" << "Vegetative Lining" << QStringList{"txtPermSS=0.037"}
        << QStringList{"txt_n=0.142", "nch=0.142", "TWchannel=2.40", "sftw=0.800", "txtVelocity=1.23",
                       "txttopwidth=11.60", "DesignSS=1.498", "txtPermSSL=13.878", "txtLining=STABLE"};
    // τp = (1.5 / 0.14) × (0.05 + 0.14 / 4.3) = 0.885 below 62.4 × 1.43 × 0.01 = 0.892.
    QTest::newRow("rolled product, its defaults: UNSTABLE")
        << int(Shape::Trapezoid) << "" << "Manufactured (RECP) Lining" << QStringList{}
        << QStringList{"txtnRECP=0.045", "nch=0.045", "TWchannel=1.43", "txttopwidth=7.72", "txtVelocity=2.88",
                       "txtPermSRECP=0.885", "txtPermSSL=0.885", "DesignSS=0.892", "txtLining=UNSTABLE"};
    // Top width 2 + 4 × 1.48 = 7.92; shear 62.4 × 1.48 × 0.01 = 0.924, below the permissible
    // 3.858.
    QTest::newRow("riprap, one trial: class I, STABLE")
        << int(Shape::Trapezoid) << "" << "Rock Riprap" << QStringList{}
        << QStringList{"Shields=0.05", "SafetyF=1.00", "txtd50=0.20", "txtd50S=0.25",
                       "lblD50=D50 Size Provided (QVHWD Cl. I)", "D50Provided=0.80", "shearvelocity=0.69",
                       "TWchannel=1.48", "txttopwidth=7.92", "txtVelocity=2.72", "txtPermSSL=3.858",
                       "DesignSS=0.924", "txtLining=STABLE"};
    // τp = F* (165 − 62.4) 0.5 = 2.892 below 62.4 × 2.74 × 0.02 = 3.420.
    QTest::newRow("gabion, half-foot fill: UNSTABLE")
        << int(Shape::Rectangle) << "" << "Gabion" << QStringList{"D50Provided=0.5", "txtd50S=0.5"}
        << QStringList{"Shields=0.06", "SafetyF=1.05", "shearvelocity=1.33", "TWchannel=2.74", "txttopwidth=4.00",
                       "txtVelocity=4.56", "txtPermSSL=2.892", "DesignSS=3.420", "txtLining=UNSTABLE",
                       "D50Provided=0.50", "txtd50S=0.5"};
    // Only the fill size differs from the row above. The larger stone deepens the flow from 2.74
    // to 3.31 and so raises the shear to 62.4 × 3.31 × 0.02 = 4.13, yet the verdict turns to
    // STABLE because the permissible shear grows more.
    QTest::newRow("gabion, one-foot fill: STABLE")
        << int(Shape::Rectangle) << "" << "Gabion" << QStringList{"D50Provided=1", "txtd50S=0.5"}
        << QStringList{"TWchannel=3.31", "Shields=0.10", "SafetyF=1.25", "txtLining=STABLE"};
    // Area 2 × 0.78 + 2 × 0.78² = 2.777, so the velocity is 20 / 2.777 = 7.20; shear 62.4 × 0.78 ×
    // 0.01 = 0.487 against 75.0.
    QTest::newRow("rigid, concrete: STABLE")
        << int(Shape::Trapezoid) << "" << "Rigid" << QStringList{}
        << QStringList{"nch=0.013", "TWchannel=0.78", "txttopwidth=5.12", "txtVelocity=7.20", "DesignSS=0.487",
                       "txtPermSSL=75.0", "txtLining=STABLE"};
    // Sides 2 and 3 (the riprap test works the figures through): the average side slope
    // 2.5 from the section gives K1 0.835 and D50s 0.2 × 0.999206 / 0.835 = 0.24; the top
    // width 2 + (2 + 3) 1.41.
    QTest::newRow("riprap, sides 2 and 3: average 2.5, class I, STABLE")
        << int(Shape::Trapezoid) << "3.00" << "Rock Riprap" << QStringList{}
        << QStringList{"txtavgsideslope=2.5", "nch=0.050", "txtd50=0.20", "txtd50S=0.24", "D50Provided=0.80",
                       "shearvelocity=0.67", "TWchannel=1.41", "txttopwidth=9.05", "txtVelocity=2.57",
                       "sftw=0.506", "DesignSS=0.880", "txtPermSSL=3.858", "txtLining=STABLE"};
    // n 0.013: Q 19.83 at 0.74, 20.38 at 0.75 (A = 2.90625); T = 2 + 5 × 0.75, V = 20 / 2.90625.
    QTest::newRow("rigid, concrete, sides 2 and 3: STABLE")
        << int(Shape::Trapezoid) << "3.00" << "Rigid" << QStringList{}
        << QStringList{"TWchannel=0.75", "txttopwidth=5.75", "txtVelocity=6.88", "sftw=0.300", "DesignSS=0.468",
                       "txtLining=STABLE"};
}

void TestLiningAnalyze::completeRunOfEachMaterial()
{
    QFETCH(int, shape);
    QFETCH(QString, rightSlope);
    QFETCH(QString, material);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, expected);
    test::LiningFixture fx(*env);
    // Runs in the section window, before the lining window opens. An empty right slope leaves the
    // section as the fixture made it.
    const auto sectionFirst = [&](frmsectionmain* s) {
        if (!rightSlope.isEmpty())
            s->ssR_RTTR->setText(rightSlope);
    };
    fx.onSectionAndLining(Shape(shape), sectionFirst, [&](frmLining* l) {
        if (Shape(shape) == Shape::Rectangle) {
            // The rectangle has no design discharge until a frequency is picked; the trapezoid
            // rows run without this step.
            test::pick(l->txtFrequency, "2-Year");
            QCOMPARE(l->txtQDesign->text(), QString("50.00"));
        }
        // Picked before the boxes are filled, so that the typed values are the last ones entered
        // when the run reads them.
        test::pick(l->Mat_type, material);
        for (const QString& t : typed)
            test::enter(l->findChild<TextBox*>(t.section('=', 0, 0)), t.section('=', 1));
        // Drops whatever was said while picking and typing; the log below then belongs to the run
        // alone.
        env->dialogs().clear();
        l->cmdANALYZE_Click();
        QCOMPARE(test::messageLog(*env), QStringList({kComplete}));
        QCOMPARE(shown(l, expected), expected);
        // Measured after the run, as it is the results that may be too long for their boxes.
        QCOMPARE(cutBoxes(l), QStringList());
        // A straight reach: the bend results keep their dash.
        QCOMPARE(test::texts({l->txtBendSS, l->txtLengthP, l->txtSE}), QStringList({"-", "-", "-"}));
        QVERIFY(resultCommandsEnabled(l));
        // The slope handed on is the section's own: 0.02 for the rectangle, 0.01 for the
        // trapezoid.
        QCOMPARE(l->summaryFace().ChannelSlope, Shape(shape) == Shape::Rectangle ? 0.02 : 0.01);
        QCOMPARE(l->design().LiningUnitWeight, 62.4);
        // The wait cursor must not outlast the run.
        QVERIFY(l->cursor().shape() != Qt::WaitCursor);
    });
}

void TestLiningAnalyze::irregularSectionAtItsOwnSlope()
{
    test::LiningFixture fx(*env);
    fx.onSectionAndLining(
        Shape::Irregular,
        // The regular slope box is not the irregular section's.
        [](frmsectionmain* s) { s->Slope_RTTR->setText("0.5"); },
        [&](frmLining* l) {
            test::pick(l->Mat_type, "Rigid");
            // Changed as a user would: focus, new text, then Tab out of the box. The n and
            // permissible shear of the new type must be in place before the run, which reads them.
            test::focus(l->lining_type);
            l->lining_type->setText("Grouted Riprap");
            test::tab();
            QCOMPARE(test::texts({l->nch, l->txtPermSSL}), QStringList({"0.030", "28.0"}));
            l->cmdANALYZE_Click();
            QCOMPARE(test::messageLog(*env), QStringList({kComplete}));
            // Points (0, 10), (10, 8), (20, 10), S 0.01, n 0.030, 20 cfs: at 1.111 above the
            // lowest point A = 5 d² = 6.1716, P = 2 d √26 = 11.3300, T = 10 d = 11.11;
            // Manning's discharge 49.533 × 6.1716 × 0.54471^0.6667 × 0.1 = 20.389 (19.903 at 1.101);
            // V = 20.389 / 6.1716 = 3.304; τ0 = 62.4 × 0.54471 × 0.01; γ·d·S = 62.4 × 1.111 × 0.01.
            QCOMPARE(test::texts({l->TWchannel, l->txttopwidth, l->txtVelocity, l->sftw, l->DesignSS, l->txtLining}),
                     QStringList({"1.11", "11.11", "3.30", "0.340", "0.693", "STABLE"}));
            // The 0.5 typed into the regular slope box must not turn up here.
            QCOMPARE(l->summaryFace().ChannelSlope, 0.01);
        });
}

void TestLiningAnalyze::runWithoutDischargeOrMaterial()
{
    test::LiningFixture fx(*env);
    // Opened on the rectangle because that shape starts without a discharge; no material is picked
    // either.
    fx.onLining(Shape::Rectangle, [&](frmLining* l) {
        l->cmdANALYZE_Click();
        // One message for the whole run, although more than one entry is missing.
        QCOMPARE(test::messageLog(*env), QStringList({kInvalid}));
        // The result boxes are set to a dash, not left blank or at zero, so no figure can be taken
        // for a result.
        QCOMPARE(test::texts({l->txttopwidth, l->txtVelocity, l->txtBendSS, l->txtLengthP, l->txtSE, l->txtLining}),
                 QStringList({"-", "-", "-", "-", "-", "-"}));
        QVERIFY(!l->cmdprintlining->isEnabled());
        QVERIFY(!l->cmdSectionSummary->isEnabled());
    });
}

void TestLiningAnalyze::sectionThatCannotCarryTheDischarge()
{
    test::LiningFixture fx(*env);
    // At 1000 ft of depth the trapezoid carries some 1.3e9 cfs with concrete.
    fx.onSectionAndLining(
        Shape::Trapezoid, [](frmsectionmain* s) { s->AccQ2->setText("100000000000"); },
        [&](frmLining* l) {
            test::pick(l->Mat_type, "Rigid");
            l->cmdANALYZE_Click();
            // The discharge asked for is about 77 times what the section carries at that depth, so
            // the search ends without an answer. That must be told once and not end in a verdict.
            QCOMPARE(test::messageLog(*env), QStringList({kCannotCarry}));
            QCOMPARE(l->txtLining->text(), QString("-"));
            QVERIFY(!l->cmdprintlining->isEnabled());
        });
}

void TestLiningAnalyze::failedRunAfterACompleteOne()
{
    test::LiningFixture fx(*env);
    fx.onLining(Shape::Rectangle, [&](frmLining* l) {
        // A complete run comes first, so that there is a verdict and there are enabled commands
        // for the failed run to take away.
        test::pick(l->txtFrequency, "2-Year");
        test::pick(l->Mat_type, "Rigid");
        l->cmdANALYZE_Click();
        QCOMPARE(l->txtLining->text(), QString("STABLE"));
        QVERIFY(resultCommandsEnabled(l));
        // A gabion without its fill stone.
        test::pick(l->Mat_type, "Gabion");
        // The side stone is given and D50Provided is left out, so the fill size is the one thing
        // the run can complain about.
        test::enter(l->txtd50S, "0.5");
        env->dialogs().clear();
        l->cmdANALYZE_Click();
        QCOMPARE(test::messageLog(*env),
                 QStringList({test::message("Please enter the D50 size of the fill stone.", "exclamation")}));
        // The STABLE of the first run belonged to concrete; left standing, it would be read as the
        // gabion's verdict.
        QCOMPARE(l->txtLining->text(), QString("-"));
        QVERIFY(!l->cmdprintlining->isEnabled());
        QVERIFY(!l->cmdSectionSummary->isEnabled());
        // The next complete run brings them back.
        test::enter(l->D50Provided, "1");
        // Starts from what the failed run left behind, with the entries of the one-foot gabion row
        // above, which is STABLE.
        l->cmdANALYZE_Click();
        QCOMPARE(l->txtLining->text(), QString("STABLE"));
        QVERIFY(resultCommandsEnabled(l));
    });
}

void TestLiningAnalyze::irregularSlopeOfZero()
{
    test::LiningFixture fx(*env);
    fx.onSectionAndLining(
        Shape::Irregular, [](frmsectionmain* s) { s->Slope_Irr->setText("0"); },
        [&](frmLining* l) {
            // The run stops while loading the section's points. No material is picked, yet the
            // general message about invalid data must not come on top of the prompt.
            l->cmdANALYZE_Click();
            // The point loader's own prompt, and no second message.
            QCOMPARE(test::messageLog(*env),
                     QStringList({"Enter Channel Slope for this reach!. | information | BrookmeldVX"}));
            QCOMPARE(l->txtLining->text(), QString("-"));
            QVERIFY(!l->cmdprintlining->isEnabled());
        });
}

void TestLiningAnalyze::bendOnTheBareSoilExample()
{
    test::LiningFixture fx(*env);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        test::pick(l->Mat_type, "Unvegetated");
        // The radius 20 sets the ratio to the top width. Kb is 2.38 − 0.206 × 3.40 + 0.0073 ×
        // 3.40² = 1.764, and times the average shear 0.376 it gives 0.66. The rise is V² T / (g R)
        // = 5.23² × 5.88 / (32.2 × 20) = 0.250.
        test::enter(l->C_Curvature, "20");
        l->cmdANALYZE_Click();
        QCOMPARE(test::messageLog(*env), QStringList({kComplete}));
        // x = 20 / 5.88 = 3.40: Kb from the quadratic; the rise 0.250 ft.
        QCOMPARE(test::texts({l->C_Curvature, l->txtBendSS, l->txtSE}), QStringList({"20.00", "0.66", "0.250"}));
    });
}

void TestLiningAnalyze::bendThatFailsStillCompletes()
{
    test::LiningFixture fx(*env);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        test::pick(l->Mat_type, "Rigid");
        // A lone point passes the key filter but is no number.
        test::enter(l->C_Curvature, ".");
        l->cmdANALYZE_Click();
        // The order matters: the bend step reports first, and the run then goes on to its normal
        // end.
        QCOMPARE(test::messageLog(*env),
                 QStringList({test::message("bend shear - Invalid data input!  Please check the values again.",
                                            "exclamation"),
                              kComplete}));
        // The verdict and the two commands do not depend on the bend.
        QCOMPARE(l->txtLining->text(), QString("STABLE"));
        QVERIFY(resultCommandsEnabled(l));
    });
}

void TestLiningAnalyze::completeRunStoresNothing()
{
    test::LiningFixture fx(*env);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        test::pick(l->Mat_type, "Rigid");
        l->cmdANALYZE_Click();
        // Takes away the completion message, so that only the question asked on leaving is
        // compared.
        env->dialogs().clear();
        env->dialogs().answer(ui::Answer::Yes);
        l->mnuExit_Click();
        // That the question is asked at all shows that a complete run does not count as saving.
        QCOMPARE(test::messageLog(*env), QStringList({test::message("Exit without Saving?", "information")}));
    });
    // Read from the database after the window has closed; the run must not have written a lining
    // row by itself.
    QCOMPARE(fx.stored(Shape::Trapezoid, "LINING"), QString("<no row>"));
}

// The moc code is included here because the class is declared in this .cpp. The method defined
// below it is still part of the class, declared there as a slot.
QTEST_MAIN(TestLiningAnalyze)
#include "test_lining_analyze.moc"

void TestLiningAnalyze::sectionSummaryOpensTheAnalysis()
{
    // The analysis window opens on the boxes as they stand, unsaved: the
    // concrete lining's n gives the 2-year depth 0.78 of the worked example.
    test::LiningFixture fx(*env);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        test::pick(l->Mat_type, "Rigid");
        l->cmdANALYZE_Click();
        env->dialogs().clear();
        // The checks in the script run only if the window appears. Without this flag a command
        // that opened nothing could go unnoticed here.
        bool opened = false;
        // Queued before the click, since the click does not return until the analysis window is
        // closed.
        test::expectModal("frmsectionplot", [&](QDialog* w) {
            opened = true;
            QCOMPARE(w->findChild<QLineEdit*>("txtLining")->text(), QStringLiteral("Rigid"));
            QCOMPARE(w->findChild<QLineEdit*>("FlowDepth2")->text(), QStringLiteral("0.78"));
            // Its results are disabled boxes shown in the normal text colour.
            for (const char* name : {"Q_Ditch2", "txtDitchNo"}) {
                // Within this loop the name hides the helper function shown().
                const QLineEdit* shown = w->findChild<QLineEdit*>(name);
                QVERIFY2(!shown->isEnabled(), name);
                // A disabled box is normally drawn in a greyed text colour; its palette must be
                // set so that both states give the same one.
                QCOMPARE(shown->palette().color(QPalette::Disabled, QPalette::Text),
                         shown->palette().color(QPalette::Active, QPalette::Text));
            }
            env->dialogs().answer(ui::Answer::Yes); // Exit without Saving?
            w->close();
        });
        // A click through the button does nothing while it is disabled, so this also relies on the
        // complete run having enabled it.
        l->cmdSectionSummary->click();
        QVERIFY(opened);
        // This window is as it was.
        QVERIFY(l->isVisible());
        // Opening and leaving the analysis must neither clear nor recompute the results here.
        QCOMPARE(l->txtLining->text(), QStringLiteral("STABLE"));
        QCOMPARE(l->TWchannel->text(), QStringLiteral("0.78"));
    });
}
