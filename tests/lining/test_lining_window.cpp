// The lining window as "&Lining Design" opens it: its frame, the new row of
// a section without one (the grass defaults, the 2-year storm; a rectangular
// section without defaults), a stored row shown unchanged, and the section
// window's command that opens it.

#include "shared/app_state.h"
#include "platform/text_box.h"
#include "platform/tool_bar.h"
#include "support/env.h"
#include "support/lining_fixture.h"
#include "support/window_test.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <memory>

using test::listOf;
using test::Shape;

namespace {

// The result boxes that show "-" until an analysis has run, in a fixed order for comparison with a
// list of five. The velocity is left out because it starts empty instead.
QStringList results(const frmLining* l)
{
    return test::texts({l->txttopwidth, l->txtBendSS, l->txtLengthP, l->txtSE, l->txtLining});
}

} // namespace

// Mostly looks at the window as it opens, before any analysis. A section without a stored lining
// gets a new row that exists in the boxes only; tests that need a stored one add it through the
// fixture before opening the window.
class TestLiningWindow : public test::WindowTest {
    Q_OBJECT
private slots:
    void frameOfTheWindow();
    void everyBoundBoxByName();
    void newRowOfAGrassSection_data();
    void newRowOfAGrassSection();
    void newRowOfARectangularSection();
    void storedRowShowsUnchanged();
    void rowOfTheSectionShown();
    void commandsThatNeedAnAnalysisStartDisabled();
    void liningDesignCommandByMode_data();
    void liningDesignCommandByMode();
    void helpMenuOpensTheHelpFile();
};

void TestLiningWindow::frameOfTheWindow()
{
    test::LiningFixture fx(*env);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        QCOMPARE(l->windowTitle(), QString("Lining Design"));
        QStringList menus;
        // Each menu becomes one text, with "-" for a separator, so the order, the accelerator
        // marks and the separators are all compared at once.
        for (QAction* a : l->menuBar()->actions()) {
            QStringList items;
            for (QAction* item : a->menu()->actions())
                items << (item->isSeparator() ? QString("-") : item->text());
            menus << a->text() + ": " + items.join(", ");
        }
        QCOMPARE(menus, QStringList({"&File: &Save, -, E&xit", "&Help: &Help, -, &About TavrinQuelm"}));
        QCOMPARE(l->cmdANALYZE->text(), QString("Analyze Lining"));
        QCOMPARE(l->cmdprintlining->text(), QString("Print Lining Report"));
        QCOMPARE(l->cmdSectionSummary->text(), QString("Section Summary"));
        QVERIFY(l->frmriprap->isVisible());
        QCOMPARE(l->frmriprap->title(), QString("Tractive Force Method ( HEC-15)"));
        QCOMPARE(l->frmvegetative->title(), QString("Vegetative Lining"));
        QCOMPARE(l->fraRECP->title(), QString("Manufactured RECP"));
        // These two boxes hold the key of the row. They are filled and bound like the others but
        // are not meant to be seen.
        QVERIFY(!l->LDitch_Number->isVisible());
        QVERIFY(!l->LSection_Number->isVisible());
        // The results only the system writes.
        for (const char* name : {"txtQDesign", "TWchannel", "nch", "sftw", "DesignSS", "txtPermSSL", "txtLining",
                                 "txttopwidth", "txtVelocity", "txtBendSS", "txtLengthP", "txtSE", "txtRetardance",
                                 "txtCoefCf", "txtns", "txtastm", "txtnRECP", "txtPermSRECP", "shearvelocity",
                                 "Reynolds", "Shields", "SafetyF"})
            QVERIFY2(!l->findChild<TextBox*>(name)->isEnabled(), name);
        // Every other box takes the user's typing, the soil description too.
        for (const char* name : {"txtsoiltype", "txtd75", "txtPI", "txtvoid", "txtPermSS", "txtCn", "txt_n",
                                 "C_Curvature", "txtProduct", "txtShearL", "stonedensity"}) {
            auto* box = l->findChild<TextBox*>(name);
            // Three conditions, because a box can be enabled and still refuse typing by being
            // read-only, or be out of reach of the keyboard by taking no focus.
            QVERIFY2(box->isEnabled() && !box->isReadOnly() && box->focusPolicy() != Qt::NoFocus, name);
        }
        // English captions in an English project.
        QCOMPARE(l->cfscms->text(), QString("cfs"));
        // One label array carries two units: index 1 is a stress in psf, index 5 a density in pcf.
        // Giving the whole array one caption would be wrong.
        QCOMPARE(l->psfPa[1]->text(), QString("psf"));
        QCOMPARE(l->psfPa[5]->text(), QString("pcf"));
        QCOMPARE(l->fpsmps[0]->text(), QString("ft/sec"));
        QCOMPARE(l->ftm[0]->text(), QString("ft"));
    });
}

// Other tests and the field table of the record test find boxes by object name, so a renamed box
// breaks them. findChild also checks the class: a name that belongs to another kind of widget
// gives null and fails here.
void TestLiningWindow::everyBoundBoxByName()
{
    test::LiningFixture fx(*env);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        const char* boxes[] = {"LDitch_Number", "LSection_Number", "txtQDesign", "TWchannel", "nch", "txt_n", "sftw",
                               "DesignSS", "txtPermSSL", "txtLining", "txttopwidth", "txtVelocity", "C_Curvature",
                               "txtBendSS", "txtLengthP", "txtSE", "txtRetardance", "txtCn", "txtCoefCf", "txtns",
                               "txtsoiltype", "txtastm", "txtPI", "txtvoid", "txtd75", "txtPermSS", "txtProduct",
                               "txtShearL", "testShear(0)", "testShear(1)", "testShear(2)", "testn(0)", "testn(1)",
                               "testn(2)", "txtnRECP", "txtPermSRECP", "stonedensity", "txtavgsideslope",
                               "D50Provided", "txtd50S", "txtd50", "SafetyF", "Shields", "Reynolds", "shearvelocity"};
        for (const char* name : boxes)
            QVERIFY2(l->findChild<TextBox*>(name), name);
        // Combo boxes are looked up apart from the text boxes because the type given to findChild
        // has to fit the widget.
        for (const char* name : {"txtFrequency", "Mat_type", "lining_type", "txtCover", "txtCondition",
                                 "txtgrowthform", "txtdensity"})
            QVERIFY2(l->findChild<ComboBox*>(name), name);
        for (const char* name : {"frmriprap", "frmvegetative", "fraRECP", "FraRiprap", "FrameSoil", "Fragrain", "FraPI"})
            QVERIFY2(l->findChild<QGroupBox*>(name), name);
        for (const char* name : {"lblbedmaterial", "lblD50", "lblSRSlope", "lblD50bed", "cfscms", "fpsmps(0)",
                                 "psfPa(1)", "psfPa(5)"})
            QVERIFY2(l->findChild<QLabel*>(name), name);
        QVERIFY(l->findChild<QPushButton*>("soil_help"));
    });
}

// Both sections carry the same 2-year discharge of 20.00, so the rows differ in the shape and the
// section number, not in the expected figure.
void TestLiningWindow::newRowOfAGrassSection_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("discharge");
    QTest::newRow("trapezoid: its 2-year discharge") << int(Shape::Trapezoid) << "20.00";
    QTest::newRow("irregular: its 2-year discharge") << int(Shape::Irregular) << "20.00";
}

void TestLiningWindow::newRowOfAGrassSection()
{
    QFETCH(int, shape);
    QFETCH(QString, discharge);
    test::LiningFixture fx(*env);
    fx.onLining(Shape(shape), [&](frmLining* l) {
        // Opening a section without a row must bring up no message. The zero is cast because
        // QCOMPARE wants both sides to be of the same type.
        QCOMPARE(env->dialogs().messages.size(), size_t(0));
        QCOMPARE(l->LDitch_Number->text(), QString("D1"));
        QCOMPARE(l->LSection_Number->text(), test::LiningFixture::section(Shape(shape)));
        QCOMPARE(l->txtFrequency->text(), QString("2-Year"));
        QCOMPARE(l->txtQDesign->text(), discharge);
        QCOMPARE(l->Mat_type->text(), QString("Vegetative Lining"));
        // The full choice of six materials; a rectangular section is offered the last two only.
        QCOMPARE(listOf(l->Mat_type), QStringList({"Unvegetated", "Vegetative Lining", "Manufactured (RECP) Lining",
                                                   "Rock Riprap", "Gabion", "Rigid"}));
        // Retardance class A with its derived figures, present without an analysis. The 0.128 in
        // txt_n is a display value at this point: saving the untouched row leaves N empty.
        QCOMPARE(test::texts({l->txtRetardance, l->txtCn, l->txt_n, l->txtns, l->txtCoefCf}),
                 QStringList({"A", "0.605", "0.128", "0.016", "0.79"}));
        QCOMPARE(l->txtCover->text(), QString("Weeping Lovegrass"));
        QCOMPARE(l->txtCondition->text(), QString("Exc. stand-tall-avg 30in (760mm)"));
        QCOMPARE(l->txtgrowthform->text(), QString("Mixed"));
        QCOMPARE(l->txtdensity->text(), QString("Very Good"));
        // The text is set although the box itself is hidden for grass, as checked further down. It
        // still matters, since Save stores it as LINING_TYPE.
        QCOMPARE(l->lining_type->text(), QString("Fine sand, colloidal"));
        QCOMPARE(test::texts({l->txtsoiltype, l->txtastm, l->txtPI, l->txtvoid, l->txtPermSS, l->C_Curvature}),
                 QStringList({"SC Clayey sands, sand-clay mix", "SC", "10", "0.50", "0.04", "0"}));
        QCOMPARE(results(l), QStringList({"-", "-", "-", "-", "-"}));
        // The velocity of a row never analysed, and the design shear of no mean shear.
        QCOMPARE(l->txtVelocity->text(), QString());
        QCOMPARE(l->DesignSS->text(), QString());
        // The grass panel with its soil, the PI frame of a clayey sand.
        QVERIFY(l->frmvegetative->isVisible());
        // The soil frame belongs to the grass panel, and within it one of two frames is shown: for
        // the SC soil with its plasticity index of 10 it is FraPI, while Fragrain stays hidden.
        QVERIFY(l->FrameSoil->isVisible());
        QVERIFY(l->FraPI->isVisible());
        QVERIFY(!l->Fragrain->isVisible());
        QVERIFY(!l->FraRiprap->isVisible());
        QVERIFY(!l->fraRECP->isVisible());
        QVERIFY(!l->lining_type->isVisible());
        // Nothing reaches the database before Save.
        QCOMPARE(fx.stored(Shape(shape), "MAT_TYPE"), QString("<no row>"));
    });
}

// A rectangular section gets a new row as well, with its key filled in, but no material, storm or
// cover is chosen for the user. With no storm there is no discharge either.
void TestLiningWindow::newRowOfARectangularSection()
{
    test::LiningFixture fx(*env);
    fx.onLining(Shape::Rectangle, [&](frmLining* l) {
        QCOMPARE(listOf(l->Mat_type), QStringList({"Gabion", "Rigid"}));
        QCOMPARE(l->Mat_type->text(), QString());
        QCOMPARE(l->txtFrequency->text(), QString());
        QCOMPARE(l->txtQDesign->text(), QString());
        QCOMPARE(l->txtCover->text(), QString());
        QCOMPARE(results(l), QStringList({"-", "-", "-", "-", "-"}));
        QCOMPARE(l->LSection_Number->text(), QString("2"));
        // The casts give the braced list a single element type, which the loop needs because the
        // panels are of different classes. With no material chosen, none of the material panels
        // may show.
        for (QWidget* panel : {static_cast<QWidget*>(l->frmvegetative), static_cast<QWidget*>(l->fraRECP),
                               static_cast<QWidget*>(l->FraRiprap), static_cast<QWidget*>(l->FrameSoil),
                               static_cast<QWidget*>(l->lining_type)})
            QVERIFY2(!panel->isVisible(), qPrintable(panel->objectName()));
    });
}

// Several values are written unlike the window's own formatting, such as 31.5 with one decimal
// where a section's discharge reads 20.00. Loading that reformatted or recalculated them would
// therefore show. The 31.5 also differs from the section's 10-year discharge of 30.00.
void TestLiningWindow::storedRowShowsUnchanged()
{
    test::LiningFixture fx(*env);
    fx.addLining(Shape::Trapezoid, {{"FREQUENCY", "10-Year"}, {"QDESIGN", "31.5"}, {"MAT_TYPE", "Rigid"},
                                    {"LINING_TYPE", "Concrete"}, {"TWCHANNEL", "0.78"}, {"N", "0.013"},
                                    {"SFTW", "0.41"}, {"DESIGNSS", "0.487"}, {"PERMSSL", "75.0"},
                                    {"LINING", "STABLE"}, {"TOPWIDTH", "5.12"}, {"VELOCITY", "3.89"},
                                    {"C_CURVATURE", "20.00"}, {"BENDSS", "0.66"}, {"LENGTHP", "1.2"}, {"SE", "0.25"}});
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        QCOMPARE(l->txtFrequency->text(), QString("10-Year"));
        // The stored discharge, not the section's 10-year one.
        QCOMPARE(l->txtQDesign->text(), QString("31.5"));
        QCOMPARE(l->Mat_type->text(), QString("Rigid"));
        QCOMPARE(l->lining_type->text(), QString("Concrete"));
        QCOMPARE(test::texts({l->TWchannel, l->nch, l->sftw, l->DesignSS, l->txtPermSSL, l->txtLining, l->txttopwidth,
                              l->txtVelocity, l->C_Curvature, l->txtBendSS, l->txtLengthP, l->txtSE}),
                 QStringList({"0.78", "0.013", "0.41", "0.487", "75.0", "STABLE", "5.12", "3.89", "20.00", "0.66",
                              "1.2", "0.25"}));
        // The rigid panel under its label.
        QVERIFY(l->lining_type->isVisible());
        // The label above lining_type changes with the material: with Rigid the box holds the
        // lining and not a soil, so the caption has to say so.
        QCOMPARE(l->lblbedmaterial->text(), QString("Lining Type"));
        QVERIFY(!l->frmvegetative->isVisible());
        // Closing without a change still asks.
        env->dialogs().answer(ui::Answer::Yes);
        // What counts is a Save made in this window, not whether a row exists: the section has
        // one, nothing was touched, and the question still comes.
        l->mnuExit_Click();
        QCOMPARE(test::messageLog(*env), QStringList({test::message("Exit without Saving?", "information")}));
    });
}

// Two lining rows share one table. The row of the section that is opened is added second, so a
// window that simply took the first row would show Rigid and 7.20 instead of Unvegetated and 1.11.
void TestLiningWindow::rowOfTheSectionShown()
{
    test::LiningFixture fx(*env);
    fx.addLining(Shape::Trapezoid, {{"MAT_TYPE", "Rigid"}, {"VELOCITY", "7.20"}});
    fx.addLining(Shape::Irregular, {{"MAT_TYPE", "Unvegetated"}, {"VELOCITY", "1.11"}});
    fx.onLining(Shape::Irregular, [&](frmLining* l) {
        QCOMPARE(l->LSection_Number->text(), QString("3"));
        QCOMPARE(l->Mat_type->text(), QString("Unvegetated"));
        QCOMPARE(l->txtVelocity->text(), QString("1.11"));
    });
}

// The stored row already has results, even a STABLE verdict, yet printing and the summary stay
// disabled: they depend on an analysis run in this window, not on figures from an earlier one.
void TestLiningWindow::commandsThatNeedAnAnalysisStartDisabled()
{
    test::LiningFixture fx(*env);
    fx.addLining(Shape::Trapezoid,
                 {{"MAT_TYPE", "Rigid"}, {"LINING", "STABLE"}, {"TWCHANNEL", "0.78"}, {"N", "0.013"}});
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        QVERIFY(l->cmdANALYZE->isEnabled());
        QVERIFY(!l->cmdprintlining->isEnabled());
        QVERIFY(!l->cmdSectionSummary->isEnabled());
    });
}

// The command is offered in VIEW mode only; while a section is being edited or added, its figures
// may not be in the database yet.
void TestLiningWindow::liningDesignCommandByMode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("VIEW: a saved section") << "VIEW" << true;
    QTest::newRow("EDIT") << "EDIT" << false;
    QTest::newRow("ADD") << "ADD" << false;
}

void TestLiningWindow::liningDesignCommandByMode()
{
    QFETCH(QString, mode);
    QFETCH(bool, enabled);
    test::LiningFixture fx(*env);
    // Shared application state, set before the section window opens so that it is in place when
    // the window looks for its row.
    app.windows.SectionGridRow = 1;
    fx.ditch.showSections([&](QDialog* w) {
        frmsectionmain* s = test::sections(w);
        // VIEW needs no step of its own: it is the mode the window opens in, which the check of
        // screenmode below confirms.
        if (mode == "EDIT")
            s->mnuEdit_Click();
        else if (mode == "ADD")
            s->mnuAdd_Click();
        QCOMPARE(s->screenmode->text(), mode);
        QCOMPARE(s->mnuLiningDesign->isEnabled(), enabled);
        // Tool bar button 9 opens the lining window in VIEW mode only.
        if (enabled)
            test::expectModal("frmLining", [&](QDialog* lw) { test::closeLining(*env, static_cast<frmLining*>(lw)); });
        // Called directly, so the handler runs in EDIT and ADD too and has to keep to the mode by
        // itself, without help from a disabled button.
        s->Toolbar1_ButtonClick(9);
        // In VIEW this proves that the lining window really opened: had it not, the expectation
        // registered above would still be pending.
        QCOMPARE(test::pendingModals(), 0);
        // EDIT and ADD are left by the helper that deals with the unsaved section; VIEW has
        // nothing unsaved and can exit directly.
        if (mode != "VIEW")
            test::leaveWithoutSaving(*env, s);
        else
            s->mnuExit_Click();
    });
}

void TestLiningWindow::helpMenuOpensTheHelpFile()
{
    test::LiningFixture fx(*env);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        l->mnuHelpContents->trigger();
        l->mnuAbout->trigger();
        // The environment records what would be handed to the system's viewer. The count is
        // checked first, since a failing QCOMPARE returns before the two entries are read by
        // index.
        QCOMPARE(env->dialogs().shellOpened.size(), 2);
        QVERIFY(env->dialogs().shellOpened[0].endsWith("BrookmeldVXHelp.pdf"));
        // Help and About lead to the same file, so the second entry is compared with the first and
        // not with a name of its own.
        QCOMPARE(env->dialogs().shellOpened[1], env->dialogs().shellOpened[0]);
    });
}

QTEST_MAIN(TestLiningWindow)
#include "test_lining_window.moc"
