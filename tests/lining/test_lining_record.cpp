// The lining row: Save, the question on closing (also after a Save when a
// box changed since), the design storm and its discharge, and the field N
// that two boxes show.

#include "analysis/frmsectionplot.h"
#include "shared/app_state.h"
#include "shared/project_database.h"
#include "platform/database.h"
#include "platform/text_box.h"
#include "support/env.h"
#include "support/lining_fixture.h"
#include "sections/frmsectionmain.h"
#include "support/window_test.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <memory>

using test::Shape;

namespace {

// Entries in the form messageLog gives them, text and icon name together, so a message with the
// right words under another icon fails the comparison too.
const QString kRecordSaved = test::message("Record Saved", "information");
const QString kExit = test::message("Exit without Saving?", "information");

} // namespace

// The tests build a LiningFixture on the shared env and hand onLining a callback that works in the
// open window; where a test looks at the stored row, it does so after onLining has returned. A
// QCOMPARE or QVERIFY that fails inside the callback returns from the callback alone, so the
// checks after onLining still run and may report a second failure that only follows from the
// first.
class TestLiningRecord : public test::WindowTest {
    Q_OBJECT
private slots:
    void saveStoresTheNewRow();
    void saveKeepsOneRowPerSection();
    void saveThatFails();
    // Qt Test pairs the two slots by name: it runs closeQuestion_data once, then closeQuestion for
    // every row that was made. Renaming one without the other leaves the test without its data.
    void closeQuestion_data();
    void closeQuestion();
    void answeringNoKeepsTheWindow();
    void frequencyAndItsDischarge_data();
    void frequencyAndItsDischarge();
    void frequencyOffersTheFourStormsOnly();
    void fieldNKeepsTheRoughnessOfTheAnalysis();
    void readOnlyProjectRefusesEverySave();
    void everyFieldSavedAndReadBack_data();
    void everyFieldSavedAndReadBack();
};

// Nothing is typed before Save, so the stored values are the ones the window itself put into its
// boxes for a new row.
void TestLiningRecord::saveStoresTheNewRow()
{
    test::LiningFixture fx(*env);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        l->mnuSave_Click();
        QCOMPARE(test::messageLog(*env), QStringList({kRecordSaved}));
        QVERIFY(l->RecordSaved);
    });
    // Matched by position with the expected list below: a field added here needs its value at the
    // same place there. N is expected empty although txt_n shows 0.128 in a new row, so that box's
    // text does not go into the field. VELOCITY is empty and LINING and TOPWIDTH hold "-" because
    // no analysis has run.
    const QStringList fields{"DITCH_NUMBER", "SECTION_NUMBER", "FREQUENCY", "QDESIGN", "MAT_TYPE", "LINING_TYPE",
                             "COVER", "CN", "N", "SOILTYPE", "ASTM", "PLINDEX", "PERMSS", "LINING", "TOPWIDTH",
                             "VELOCITY", "C_CURVATURE"};
    QStringList stored;
    for (const QString& f : fields)
        stored << fx.stored(Shape::Trapezoid, f);
    QCOMPARE(stored, QStringList({"D1", "1", "2-Year", "20.00", "Vegetative Lining", "Fine sand, colloidal",
                                  "Weeping Lovegrass", "0.605", "", "SC Clayey sands, sand-clay mix", "SC", "10",
                                  "0.04", "-", "-", "", "0"}));
}

void TestLiningRecord::saveKeepsOneRowPerSection()
{
    test::LiningFixture fx(*env);
    // The row exists before the window opens, so Save has to update it; a Save that inserted would
    // leave two rows for the section.
    fx.addLining(Shape::Trapezoid, {{"MAT_TYPE", "Rigid"}, {"LINING_TYPE", "Concrete"}, {"C_CURVATURE", "0"}});
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        // Typed text is formatted by the box: 20 ends up stored as 20.00. A text set by code is
        // not, as the 45 of everyFieldSavedAndReadBack shows, which is stored as 45.
        test::enter(l->C_Curvature, "20");
        l->mnuSave_Click();
    });
    QCOMPARE(fx.stored(Shape::Trapezoid, "C_CURVATURE"), QString("20.00"));
    QCOMPARE(fx.stored(Shape::Trapezoid, "MAT_TYPE"), QString("Rigid"));
    db::RecordSet rs;
    // No WHERE clause: the whole table is counted. One row is the right answer only because
    // addLining put in a single row for a single section.
    rs.open(app.project.ProjectConn, "SELECT * FROM SECTION_LINING");
    QCOMPARE(rs.recordCount(), 1);
}

void TestLiningRecord::saveThatFails()
{
    test::LiningFixture fx(*env);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        // The project's file goes away under the window.
        app.project.ProjectConn->close();
        l->mnuSave_Click();
        QCOMPARE(test::messageLog(*env), QStringList({test::message("Data Update Error!", "exclamation")}));
        // A failed Save must leave the flag false; were it set, the window would close below
        // without its question and the user's entries would be lost silently.
        QVERIFY(!l->RecordSaved);
        // Drops the error message from the log, so that the next comparison sees the closing
        // question alone.
        env->dialogs().clear();
        // Closing still asks.
        env->dialogs().answer(ui::Answer::Yes);
        l->mnuExit_Click();
        QCOMPARE(test::messageLog(*env), QStringList({kExit}));
    });
    // The connection was closed inside the callback, and stored needs it open again to read. The
    // path is still in the project state. "<no row>" is what stored gives when the section has no
    // lining row, so the failed Save left nothing behind.
    app.project.ProjectConn->open(app.project.ProjectDbPath);
    QCOMPARE(fx.stored(Shape::Trapezoid, "MAT_TYPE"), QString("<no row>"));
}

// An empty changeAfter means that no box is touched after the optional Save. The three rows
// separate the two reasons for asking: no Save yet in this window, and a Save that a later change
// has overtaken.
void TestLiningRecord::closeQuestion_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("changeAfter");
    QTest::addColumn<bool>("asks");
    QTest::newRow("never saved: asks") << false << "" << true;
    QTest::newRow("saved, nothing changed since: closes") << true << "" << false;
    QTest::newRow("saved, then a box changed: asks again") << true << "30" << true;
}

// In the last row Save stores the new row's curvature "0", the box is then changed to 30, and
// answering Yes closes the window without a second Save, so the database still has "0". Without
// any Save there is no row at all.
void TestLiningRecord::closeQuestion()
{
    QFETCH(bool, save);
    QFETCH(QString, changeAfter);
    QFETCH(bool, asks);
    test::LiningFixture fx(*env);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        if (save)
            l->mnuSave_Click();
        if (!changeAfter.isEmpty())
            test::enter(l->C_Curvature, changeAfter);
        // Removes "Record Saved" from the log in the rows that save first, leaving only what
        // closing the window brings up.
        env->dialogs().clear();
        // Queued for every row, also for the one that expects no question; there the empty log
        // proves that it was not needed.
        env->dialogs().answer(ui::Answer::Yes);
        l->mnuExit_Click();
        QCOMPARE(test::messageLog(*env), asks ? QStringList({kExit}) : QStringList());
        QVERIFY(!l->isVisible());
    });
    // Yes discards what changed since the last Save.
    QCOMPARE(fx.stored(Shape::Trapezoid, "C_CURVATURE"), save ? QString("0") : QString("<no row>"));
}

void TestLiningRecord::answeringNoKeepsTheWindow()
{
    test::LiningFixture fx(*env);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        // The answer has to be waiting before the click, since the question is answered while
        // mnuExit_Click is still running. One answer serves one question, which is why No is
        // queued again for the close box.
        env->dialogs().answer(ui::Answer::No);
        l->mnuExit_Click();
        QVERIFY(l->isVisible());
        // The close box asks the same.
        env->dialogs().answer(ui::Answer::No);
        l->close();
        QVERIFY(l->isVisible());
        // The log is not cleared between the two attempts, so both questions must be in it. The
        // window is still open when the callback returns.
        QCOMPARE(test::messageLog(*env), QStringList({kExit, kExit}));
    });
}

// The discharges are those of the fixture's trapezoidal section, one for each storm and all
// different, so a storm that fetched its neighbour's discharge would show.
void TestLiningRecord::frequencyAndItsDischarge_data()
{
    QTest::addColumn<QString>("storm");
    QTest::addColumn<QString>("discharge");
    QTest::newRow("2-Year: AccQ2") << "2-Year" << "20.00";
    QTest::newRow("10-Year: AccQ10") << "10-Year" << "30.00";
    QTest::newRow("50-Year: AccQ50") << "50-Year" << "40.00";
    QTest::newRow("100-Year: AccQ100") << "100-Year" << "50.00";
}

void TestLiningRecord::frequencyAndItsDischarge()
{
    QFETCH(QString, storm);
    QFETCH(QString, discharge);
    test::LiningFixture fx(*env);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        test::focus(l->txtFrequency);
        // A new row already starts on the 2-Year storm. Going through 50-Year first makes the
        // 2-Year pick a real change, so its 20.00 has to be fetched again instead of being left
        // over from the opening.
        test::pick(l->txtFrequency, "50-Year");
        test::pick(l->txtFrequency, storm);
        // Leaving the box must not disturb the picked storm or its discharge, so both are compared
        // after the tab and not before it.
        test::tab();
        QCOMPARE(l->txtFrequency->text(), storm);
        QCOMPARE(l->txtQDesign->text(), discharge);
        l->mnuSave_Click();
    });
    QCOMPARE(fx.stored(Shape::Trapezoid, "FREQUENCY"), storm);
    QCOMPARE(fx.stored(Shape::Trapezoid, "QDESIGN"), discharge);
}

void TestLiningRecord::frequencyOffersTheFourStormsOnly()
{
    test::LiningFixture fx(*env);
    // "100-year" with a small y differs from the list's "100-Year" in case only, and the box is
    // expected not to match it. The stored 80.00 gives the discharge box a value that must
    // survive.
    fx.addLining(Shape::Rectangle, {{"FREQUENCY", "100-year"}, {"QDESIGN", "80.00"}});
    fx.onLining(Shape::Rectangle, [&](frmLining* l) {
        QVERIFY(!l->txtFrequency->isEditable());
        QStringList storms;
        for (int i = 0; i < l->txtFrequency->count(); ++i)
            storms << l->txtFrequency->itemText(i);
        QCOMPARE(storms, QStringList({"2-Year", "10-Year", "50-Year", "100-Year"}));
        // A stored frequency that names no storm of the list names none.
        QCOMPARE(l->txtFrequency->text(), QString());
        // Leaving the box without a storm keeps the discharge it shows.
        test::focus(l->txtFrequency);
        // Focus and tab run whatever the box does on being left. With no storm selected there is
        // no discharge to look up, and the 80.00 must not be blanked or replaced.
        test::tab();
        QCOMPARE(l->txtQDesign->text(), QString("80.00"));
        // The rectangular section has its own discharges: 60.00 for the 10-Year storm, against
        // 30.00 for the trapezoid. Here the new value is expected right after the pick, before the
        // box is left.
        test::pick(l->txtFrequency, "10-Year");
        QCOMPARE(l->txtQDesign->text(), QString("60.00"));
    });
}

// Both nch and txt_n show field N, so Save has two candidates for one column. After the run both
// hold 0.142; txt_n is then changed to 0.2, and the stored 0.142 shows that nch decides.
void TestLiningRecord::fieldNKeepsTheRoughnessOfTheAnalysis()
{
    test::LiningFixture fx(*env);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        l->cmdANALYZE_Click();
        QCOMPARE(test::texts({l->nch, l->txt_n}), QStringList({"0.142", "0.142"}));
        // The grass panel's box, bound to the same field, is edited after the run.
        test::enter(l->txt_n, "0.2");
        l->mnuSave_Click();
    });
    QCOMPARE(fx.stored(Shape::Trapezoid, "N"), QString("0.142"));
}

void TestLiningRecord::readOnlyProjectRefusesEverySave()
{
    // A project file with its read-only attribute: the section window's, the
    // lining window's and the analysis window's Save all say why they store
    // nothing, in the program's one wording, and the file stays as it was.
    const QString readOnly = QStringLiteral("This project file is read-only: changes cannot be saved.");
    test::LiningFixture fx(*env);
    const QString file = app.project.ProjectDbPath;
    // The project is closed before its permissions change and opened again afterwards, so that
    // opening is what meets the read-only file, as it would for a user.
    CloseProjectDatabase();
    QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    env->openProject(file);
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The bytes are kept for the comparison at the end, which catches any write to the file, not
    // just one to the lining table.
    const QByteArray before = f.readAll();
    f.close();

    fx.ditch.showSections([&](QDialog* w) {
        auto* s = static_cast<frmsectionmain*>(w);
        env->dialogs().clear();
        // The section window is put into edit mode first, so that its Save is asked to store
        // something; leaving that mode unsaved is what brings up the question answered below.
        s->mnuEdit->trigger();
        s->mnuSave->trigger();
        QCOMPARE(env->dialogs().texts(), QStringList{readOnly});
        QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
        env->dialogs().answer(ui::Answer::Yes); // "Exit without Saving?"
        s->mnuExit_Click();
    });
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        l->mnuSave_Click();
        QCOMPARE(env->dialogs().texts(), QStringList{readOnly});
        QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
        QVERIFY(!l->RecordSaved);
        // The analysis window is reached through Section Summary, a button that stays disabled
        // until an analysis has run, so a material is chosen and analysed first.
        test::pick(l->Mat_type, "Rigid");
        l->cmdANALYZE_Click();
        env->dialogs().clear();
        // Registered before the click on Section Summary further down: the click opens a modal
        // window and does not return until that is closed, so the steps inside it must already be
        // waiting.
        test::expectModal("frmsectionplot", [&](QDialog* pw) {
            auto* p = static_cast<frmsectionplot*>(pw);
            env->dialogs().clear();
            p->mnuSave->trigger();
            QCOMPARE(env->dialogs().texts(), QStringList{readOnly});
            QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
            env->dialogs().answer(ui::Answer::Yes); // "Exit without Saving?"
            p->close();
        });
        l->cmdSectionSummary->click();
        env->dialogs().clear();
    });
    // Opened a second time, because the first handle was closed after reading and the contents are
    // wanted as they are after all three refusals.
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll() == before);
}

// One row for each field, named after the field, so a failure names the binding that broke.
void TestLiningRecord::everyFieldSavedAndReadBack_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    // A second box that shows the same field, or empty.
    QTest::addColumn<QString>("alsoShownBy");
    // Every text differs from the new row's default, so that a box bound to
    // the wrong field or never written back shows.
    const struct {
        // Column of the lining table, as the fixture's stored expects it.
        const char* field;
        // Object name by which findChild looks the box up; members of an array carry their index,
        // as in "testShear(0)".
        const char* box;
        // Compared exactly at each stage, so the leading space of COEFCF's " 0.70" has to survive
        // saving and loading as well.
        const char* text;
        const char* also;
    } rows[] = {
        {"DITCH_NUMBER", "LDitch_Number", "D1", ""},
        {"SECTION_NUMBER", "LSection_Number", "1", ""},
        {"FREQUENCY", "txtFrequency", "50-Year", ""},
        {"QDESIGN", "txtQDesign", "41.50", ""},
        {"MAT_TYPE", "Mat_type", "Gabion", ""},
        {"LINING_TYPE", "lining_type", "Volcanic ash", ""},
        {"TWCHANNEL", "TWchannel", "1.23", ""},
        {"N", "nch", "0.031", "txt_n"},
        {"SFTW", "sftw", "0.456", ""},
        {"DESIGNSS", "DesignSS", "0.789", ""},
        {"PERMSSL", "txtPermSSL", "2.345", ""},
        {"LINING", "txtLining", "UNSTABLE", ""},
        {"TOPWIDTH", "txttopwidth", "8.76", ""},
        {"VELOCITY", "txtVelocity", "3.21", ""},
        {"C_CURVATURE", "C_Curvature", "45", ""},
        {"BENDSS", "txtBendSS", "0.98", ""},
        {"LENGTHP", "txtLengthP", "12.34", ""},
        {"SE", "txtSE", "0.056", ""},
        {"COVER", "txtCover", "Kudzu", ""},
        {"CONDITION", "txtCondition", "Dense growth, uncut", ""},
        {"RETARDANCE", "txtRetardance", "B", ""},
        {"CN", "txtCn", "0.418", ""},
        {"GROWTHFORM", "txtgrowthform", "Sod", ""},
        {"DENSITY", "txtdensity", "Fair", ""},
        {"COEFCF", "txtCoefCf", " 0.70", ""},
        {"NS", "txtns", "0.026", ""},
        {"SOILTYPE", "txtsoiltype", "GW Well-graded gravels/gravel-sand mixtures, little or no fines", ""},
        {"ASTM", "txtastm", "GW", ""},
        {"PLINDEX", "txtPI", "14", ""},
        {"VOID", "txtvoid", "0.65", ""},
        {"D75", "txtd75", "1.2", ""},
        {"PERMSS", "txtPermSS", "0.480", ""},
        {"PRODUCT", "txtProduct", "Mat B", ""},
        {"SHEARL", "txtShearL", "2.25", ""},
        {"TESTSHEAR0", "testShear(0)", "1.5", ""},
        {"TESTSHEAR1", "testShear(1)", "3.0", ""},
        {"TESTSHEAR2", "testShear(2)", "6.0", ""},
        {"TESTN0", "testn(0)", "0.045", ""},
        {"TESTN1", "testn(1)", "0.041", ""},
        {"TESTN2", "testn(2)", "0.036", ""},
        {"NRECP", "txtnRECP", "0.038", ""},
        {"PERMSRECP", "txtPermSRECP", "1.234", ""},
        {"STONEDENSITY", "stonedensity", "170", ""},
        {"AVGSIDESLOPE", "txtavgsideslope", "2.5", ""},
        {"D50P", "D50Provided", "1.30", ""},
        {"D50S", "txtd50S", "0.95", ""},
        {"D50", "txtd50", "0.72", ""},
        {"SAFETYF", "SafetyF", "1.12", ""},
        {"SHIELDS", "Shields", "0.07", ""},
        {"REYNOLDS", "Reynolds", "81234", ""},
        {"SHEARVELOCITY", "shearvelocity", "1.49", ""},
    };
    for (const auto& r : rows)
        QTest::newRow(r.field) << r.field << r.box << r.text << r.also;
}

// Two windows are needed: the first writes the row, the second fills its boxes from it. Checking
// the first window alone would not show a field that is saved but never loaded.
void TestLiningRecord::everyFieldSavedAndReadBack()
{
    QFETCH(QString, field);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, alsoShownBy);
    test::LiningFixture fx(*env);
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        auto* w = l->findChild<QWidget*>(box);
        QVERIFY2(w, qPrintable(box));
        // The text is set by code because many of these boxes, such as txttopwidth, are disabled
        // for the user and could not be typed into.
        fields::setText(w, text);
        // Confirms that the box took the text, so that a combo box refusing an entry fails here
        // and not as a wrong stored value.
        QCOMPARE(fields::text(w), text);
        l->mnuSave_Click();
    });
    QCOMPARE(fx.stored(Shape::Trapezoid, field), text);
    // For N both names are checked: 0.031 is set in nch only, yet txt_n must show it too once the
    // row is loaded.
    QStringList boxes{box};
    if (!alsoShownBy.isEmpty())
        boxes << alsoShownBy;
    fx.onLining(Shape::Trapezoid, [&](frmLining* l) {
        for (const QString& name : boxes) {
            auto* w = l->findChild<QWidget*>(name);
            QVERIFY2(w, qPrintable(name));
            QCOMPARE(fields::text(w), text);
        }
    });
}

// Supplies main with a QApplication. The .moc file is included after it because a class with
// Q_OBJECT declared in a .cpp file needs its generated code in the same translation unit.
QTEST_MAIN(TestLiningRecord)
#include "test_lining_record.moc"
