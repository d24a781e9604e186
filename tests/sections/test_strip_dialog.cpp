// The strip dialog over the section window: the strip areas along the
// section, their C × A and totals, the strip lists, the accumulated values
// and a CANCEL that leaves the section as it was.

#include "shared/app_state.h"
#include "platform/text_box.h"
#include "sections/frmstrip.h"
#include "support/section_fixture.h"
#include "support/window_test.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using test::areaFields;
using test::showDialog;
using test::texts;

namespace {

// Opens the dialog from the section window and runs the script on it. Each script ends with SAVE,
// CANCEL or the close box. A QCOMPARE that fails inside a script returns at once, so that closing
// click is then skipped.
void showStrip(frmsectionmain* s, const std::function<void(frmstrip*)>& script)
{
    showDialog<frmstrip>(s, QStringLiteral("frmstrip"), script);
}

// The worked example, saved earlier: 24, 10 and 30 ft with C 0.9, 0.5, 0.3.
void setSavedStrips(frmsectionmain* s)
{
    // These totals belong to a section length of 600 ft, which the caller has to set itself. The
    // accumulated values equal the section's own, as for a section with nothing carried over from
    // before it.
    s->areabufstr1->setText("24,10,30");
    s->cbufstr1->setText("0.9,0.5,0.3");
    s->areabufstr2->clear();
    s->areabufstr3->clear();
    s->section_area->setText("0.882");
    s->section_CA->setText("0.491");
    s->accumulated_area->setText("0.882");
    s->accumulated_CA->setText("0.491");
}

} // namespace

// The tests share one path: the section window is opened and its boxes filled, the dialog reads
// them on opening, the script edits and closes it, and the section's boxes are compared
// afterwards. The length must be set before showStrip, because the areas are worked out from it as
// the dialog opens.
class TestStripDialog : public test::WindowTest {
    Q_OBJECT
private slots:
    void worked_example_typed_and_saved();
    void section_without_strip_lists();
    void c_times_a_from_the_rounded_area();
    void metric_strip_in_hectares();
    void unusable_c_puts_the_previous_back_data();
    void unusable_c_puts_the_previous_back();
    void cleared_width_leaves_the_totals_until_compute();
    void reopened_with_the_current_section_length();
    void lists_shorter_than_three();
    void cancel_leaves_the_section_data();
    void cancel_leaves_the_section();
};

void TestStripDialog::worked_example_typed_and_saved()
{
    test::onSectionWindow(*env, "ENGLISH", [&](frmsectionmain* s) {
        s->section_length->setText("600");
        s->areabufstr2->setText("2.500,,,,,,,,,,"); // a land-use list of before: emptied
        // The accumulated values are these plus the section's own totals: 2.5 + 0.882 = 3.382 and
        // 1.2 + 0.491 = 1.691.
        app.chain.PrevAccArea = "2.5";
        app.chain.PrevAccCA = "1.2";
        showStrip(s, [&](frmstrip* d) {
            test::enter(d->stripW[0], "24");
            test::tab(); // through the pavement's C
            test::enter(d->stripW[1], "10");
            test::tab();
            test::enter(d->stripW[2], "30");
            QCOMPARE(texts(d->stripW), (QStringList{"24", "10", "30"}));
            // Area is width times length over 43560 square feet per acre: 24 x 600 / 43560 =
            // 0.3306, shown as 0.331. Its C x A is then 0.331 x 0.9 = 0.2979, shown as 0.298.
            QCOMPARE(texts(d->StripArea), (QStringList{"0.331", "0.138", "0.413"}));
            QCOMPARE(texts(d->CA), (QStringList{"0.298", "0.069", "0.124"}));
            QCOMPARE(d->TAREA->text(), QStringLiteral("0.882"));
            QCOMPARE(d->TCA->text(), QStringLiteral("0.491"));
            d->cmdsavearea->click();
        });
        QCOMPARE(s->areabufstr1->text(), QStringLiteral("24,10,30"));
        QCOMPARE(s->cbufstr1->text(), QStringLiteral("0.9,0.5,0.3"));
        // Saving strips clears the other two area lists, so the section does not keep a land-use
        // list beside the strip list that now gives its area.
        QCOMPARE(s->areabufstr2->text(), QString());
        QCOMPARE(s->areabufstr3->text(), QString());
        QCOMPARE(s->section_area->text(), QStringLiteral("0.882"));
        QCOMPARE(s->section_CA->text(), QStringLiteral("0.491"));
        QCOMPARE(s->accumulated_area->text(), QStringLiteral("3.382"));
        QCOMPARE(s->accumulated_CA->text(), QStringLiteral("1.691"));
    });
    QVERIFY(env->dialogs().messages.empty());
}

void TestStripDialog::section_without_strip_lists()
{
    test::onSectionWindow(*env, "ENGLISH", [&](frmsectionmain* s) {
        s->section_length->setText("600");
        showStrip(s, [&](frmstrip* d) {
            QCOMPARE(texts(d->stripW), (QStringList{"", "", ""}));
            // With no stored list at all, the C boxes start from 0.9, 0.5 and 0.3. A stored list
            // that is merely short does not get these defaults; see lists_shorter_than_three.
            QCOMPARE(texts(d->StripC), (QStringList{"0.9", "0.5", "0.3"}));
            // Without a width the area box keeps its initial 0.0, while the C x A is computed from
            // it and so appears with three decimals.
            QCOMPARE(texts(d->StripArea), (QStringList{"0.0", "0.0", "0.0"}));
            QCOMPARE(texts(d->CA), (QStringList{"0.000", "0.000", "0.000"}));
            QCOMPARE(d->TAREA->text(), QStringLiteral("0.000"));
            QCOMPARE(d->TCA->text(), QStringLiteral("0.000"));
            QCOMPARE(d->ftm->text(), QStringLiteral("ft"));
            QCOMPARE(d->TAunit->text(), QStringLiteral("Ac."));
            QCOMPARE(d->Label3->text(), QStringLiteral("Ac."));
            QCOMPARE(d->stripW[0]->toolTip(), QStringLiteral("Max. 200' (60m)"));
            QCOMPARE(d->StripC[0]->toolTip(), QStringLiteral("Range 0.3 -0.9"));
            d->cmdcancelarea->click();
        });
    });
}

void TestStripDialog::c_times_a_from_the_rounded_area()
{
    // 11 ft along 600 ft: 6600 / 43560 = 0.151515 acres, shown 0.152; C x A is
    // 0.152 x 0.9 = 0.1368, shown 0.137 (the unrounded area would give 0.136).
    test::onSectionWindow(*env, "ENGLISH", [&](frmsectionmain* s) {
        s->section_length->setText("600");
        showStrip(s, [&](frmstrip* d) {
            test::enter(d->stripW[0], "11");
            QCOMPARE(d->StripC[0]->text(), QStringLiteral("0.9"));
            QCOMPARE(d->StripArea[0]->text(), QStringLiteral("0.152"));
            QCOMPARE(d->CA[0]->text(), QStringLiteral("0.137"));
            // The two empty strips count as zero in the totals, so a single strip can be saved
            // without filling in the rest.
            QCOMPARE(d->TAREA->text(), QStringLiteral("0.152"));
            QCOMPARE(d->TCA->text(), QStringLiteral("0.137"));
            d->cmdsavearea->click();
        });
        QCOMPARE(s->section_CA->text(), QStringLiteral("0.137"));
    });
}

void TestStripDialog::metric_strip_in_hectares()
{
    test::onSectionWindow(*env, "METRIC", [&](frmsectionmain* s) {
        s->section_length->setText("200");
        showStrip(s, [&](frmstrip* d) {
            QCOMPARE(d->ftm->text(), QStringLiteral("m"));
            QCOMPARE(d->TAunit->text(), QStringLiteral("Ha"));
            QCOMPARE(d->Label3->text(), QStringLiteral("Ha"));
            test::enter(d->stripW[0], "8");
            // Metric areas divide by 10000 square metres per hectare: 8 x 200 / 10000 = 0.160, and
            // 0.160 x 0.9 = 0.144.
            QCOMPARE(d->StripArea[0]->text(), QStringLiteral("0.160"));
            QCOMPARE(d->CA[0]->text(), QStringLiteral("0.144"));
            d->cmdsavearea->click();
        });
        QCOMPARE(s->section_area->text(), QStringLiteral("0.160"));
        // No previous accumulation is set in this test, so the accumulated C x A is just the
        // section's own.
        QCOMPARE(s->accumulated_CA->text(), QStringLiteral("0.144"));
    });
}

// Three entries that give no usable C. Each is refused silently: the box returns to its earlier
// value and no message is shown.
void TestStripDialog::unusable_c_puts_the_previous_back_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("zero") << "0";
    QTest::newRow("emptied") << "";
    QTest::newRow("lone point") << ".";
}

void TestStripDialog::unusable_c_puts_the_previous_back()
{
    QFETCH(QString, typed);
    test::onSectionWindow(*env, "ENGLISH", [&](frmsectionmain* s) {
        s->section_length->setText("600");
        setSavedStrips(s);
        showStrip(s, [&](frmstrip* d) {
            test::enter(d->StripC[1], typed);
            QCOMPARE(d->StripC[1]->text(), QStringLiteral("0.5"));
            // The dependent values must agree with the restored C as well: 0.138 x 0.5 = 0.069,
            // with the total still 0.491.
            QCOMPARE(d->CA[1]->text(), QStringLiteral("0.069"));
            QCOMPARE(d->TCA->text(), QStringLiteral("0.491"));
            d->cmdcancelarea->click();
        });
    });
    QVERIFY(env->dialogs().messages.empty());
}

void TestStripDialog::cleared_width_leaves_the_totals_until_compute()
{
    test::onSectionWindow(*env, "ENGLISH", [&](frmsectionmain* s) {
        s->section_length->setText("600");
        setSavedStrips(s);
        showStrip(s, [&](frmstrip* d) {
            test::enter(d->stripW[0], "");
            // Clearing a width blanks that strip's area and C x A on leaving the box, but the
            // totals still include the strip until COMPUTE is clicked.
            QCOMPARE(d->StripArea[0]->text(), QString());
            QCOMPARE(d->CA[0]->text(), QString());
            QCOMPARE(d->TAREA->text(), QStringLiteral("0.882"));
            d->cmdcomputearea->click();
            // Only the second and third strips are left: 0.138 + 0.413 = 0.551 for the area and
            // 0.069 + 0.124 = 0.193 for C x A.
            QCOMPARE(d->TAREA->text(), QStringLiteral("0.551"));
            QCOMPARE(d->TCA->text(), QStringLiteral("0.193"));
            d->cmdsavearea->click();
        });
        // The empty first entry keeps its comma. Without it, 10 and 30 would move up one strip
        // when the list is read again.
        QCOMPARE(s->areabufstr1->text(), QStringLiteral(",10,30"));
        QCOMPARE(s->section_area->text(), QStringLiteral("0.551"));
    });
}

void TestStripDialog::reopened_with_the_current_section_length()
{
    test::onSectionWindow(*env, "ENGLISH", [&](frmsectionmain* s) {
        setSavedStrips(s);
        // The stored totals were made with 600 ft. The dialog keeps the stored widths and C values
        // but recomputes the areas with the length of now.
        s->section_length->setText("1200"); // the stations changed since
        showStrip(s, [&](frmstrip* d) {
            QCOMPARE(texts(d->stripW), (QStringList{"24", "10", "30"}));
            QCOMPARE(texts(d->StripC), (QStringList{"0.9", "0.5", "0.3"}));
            QCOMPARE(texts(d->StripArea), (QStringList{"0.661", "0.275", "0.826"}));
            // The total adds the rounded areas: 0.661 + 0.275 + 0.826 = 1.762. The unrounded sum,
            // 64 x 1200 / 43560 = 1.7631, would show 1.763.
            QCOMPARE(d->TAREA->text(), QStringLiteral("1.762"));
            d->cmdcancelarea->click();
        });
        // Recomputing on opening changes the dialog alone; the section keeps its old 0.882 until
        // SAVE.
        QCOMPARE(s->section_area->text(), QStringLiteral("0.882"));
    });
}

void TestStripDialog::lists_shorter_than_three()
{
    test::onSectionWindow(*env, "ENGLISH", [&](frmsectionmain* s) {
        s->section_length->setText("600");
        // One width and two C values leave a strip with both, a strip with only a C and a strip
        // with neither, each with its own result below.
        s->areabufstr1->setText("24");
        s->cbufstr1->setText("0.9,0.5");
        showStrip(s, [&](frmstrip* d) {
            QCOMPARE(texts(d->stripW), (QStringList{"24", "", ""}));
            QCOMPARE(texts(d->StripC), (QStringList{"0.9", "0.5", ""}));
            // No width: the area keeps 0.0; no C either: the C × A keeps 0.0.
            QCOMPARE(texts(d->StripArea), (QStringList{"0.331", "0.0", "0.0"}));
            QCOMPARE(texts(d->CA), (QStringList{"0.298", "0.000", "0.0"}));
            QCOMPARE(d->TAREA->text(), QStringLiteral("0.331"));
            d->cmdcancelarea->click();
        });
    });
    QVERIFY(env->dialogs().messages.empty());
}

void TestStripDialog::cancel_leaves_the_section_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("CANCEL") << false;
    QTest::newRow("close box") << true;
}

void TestStripDialog::cancel_leaves_the_section()
{
    QFETCH(bool, closeBox);
    test::onSectionWindow(*env, "ENGLISH", [&](frmsectionmain* s) {
        s->section_length->setText("600");
        setSavedStrips(s);
        // The snapshot is taken after the saved strips are set and before the dialog opens, so it
        // covers changes made on opening as well as on closing.
        const QStringList before = areaFields(s);
        showStrip(s, [&](frmstrip* d) {
            test::enter(d->stripW[0], "40");
            test::enter(d->StripC[0], "0.8");
            d->cmdcomputearea->click();
            // The edit has to take effect in the dialog first, or the comparison afterwards would
            // prove nothing: 40 ft gives 0.551, and 0.551 + 0.138 + 0.413 = 1.102.
            QCOMPARE(d->TAREA->text(), QStringLiteral("1.102"));
            if (closeBox)
                d->close();
            else
                d->cmdcancelarea->click();
        });
        QCOMPARE(areaFields(s), before);
    });
}

QTEST_MAIN(TestStripDialog)
#include "test_strip_dialog.moc"
