// The land-use dialog over the section window: the table as shown, the rows'
// C × A and the totals, the editable C ranges, the four comma lists, the
// accumulated values, and a CANCEL that leaves the section as it was.

#include "shared/app_state.h"
#include "platform/text_box.h"
#include "sections/frmCSarea.h"
#include "support/section_fixture.h"
#include "support/window_test.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using test::areaFields;
using test::showDialog;

namespace {

// The script runs while the dialog is open and has to end it itself: the scripts below finish with
// SAVE, CANCEL or the close box. Checks on the section's own fields come after this call, once the
// dialog has ended.
void showLandUse(frmsectionmain* s, const std::function<void(frmCSarea*)>& script)
{
    showDialog<frmCSarea>(s, QStringLiteral("frmCSarea"), script);
}

// A comma list of n entries, empty but for the given ones.
QString list(int n, const QMap<int, QString>& entries)
{
    // QMap::value gives an empty string for a key that is not there, so list(7, {{3, "0.90"}}) is
    // ",,,0.90,,,". The result has n - 1 commas, and a key of n or more is left out.
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << entries.value(i);
    return out.join(',');
}

// Searches the children at any depth and compares the whole text, blanks included, so a label with
// one blank lost is not found.
bool hasLabel(QWidget* w, const QString& text)
{
    for (QLabel* l : w->findChildren<QLabel*>()) {
        if (l->text() == text)
            return true;
    }
    return false;
}

// The lists the worked example saves.
const QString kExampleArea1 = QStringLiteral("2.500,,,,,,,,,,");
// Eleven empty entries: an unused column is saved as ten commas, not as an empty string.
const QString kExampleArea2 = QStringLiteral(",,,,,,,,,,");
const QString kExampleArea3 = QStringLiteral("1.000,,,,,,,,,,,,,,,,,,0.800,,,");
const QString kExampleC = QStringLiteral(",,,0.90,,,");

} // namespace

// The tests open the dialog from a section window whose list fields may be filled first, work its
// boxes, and then read the section's fields. Three lists hold areas by column, of 11, 11 and 22
// entries, and the fourth holds the seven editable C. A row's C × A is rounded to two decimals
// before it enters the total, so expected totals must be worked out from the rounded rows.
class TestLandUseDialog : public test::WindowTest {
    Q_OBJECT
private slots:
    void table_as_shown_data();
    void table_as_shown();
    void every_c_of_the_table_data();
    void every_c_of_the_table();
    void worked_example_typed_and_saved();
    void reopened_from_the_saved_lists();
    void empty_section_saved();
    void rows_rounded_before_summing();
    void metric_areas_in_hectares();
    void lists_shorter_than_their_size();
    void c_box_left_data();
    void c_box_left();
    void area_without_c_takes_the_lower_bound_data();
    void area_without_c_takes_the_lower_bound();
    void cleared_row_leaves_the_totals();
    void cancel_leaves_the_section_data();
    void cancel_leaves_the_section();
};

void TestLandUseDialog::table_as_shown_data()
{
    // The names are object names as findChild looks them up, with the index in parentheses as part
    // of the name.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("pasture rolling, sandy loam") << "Cval1(4)" << "0.16";
    QTest::newRow("cultivated hilly, clayey silt") << "Cval2(8)" << "0.72";
    QTest::newRow("urban rolling, 70% impervious") << "Cval3(10)" << "0.80";
    QTest::newRow("densely built up") << "Cval3(12)" << "0.65";
    QTest::newRow("parks") << "Cval3(17)" << "0.20";
    QTest::newRow("ordinary residential range") << "Crange(0)" << "0.55 - 0.65";
    QTest::newRow("pavement range") << "Crange(3)" << "0.35 - 0.95";
    QTest::newRow("pervious soils range") << "Crange(5)" << "0.00 - 0.40";
    QTest::newRow("roof range") << "Crange(6)" << "0.75 - 0.95";
    QTest::newRow("area unit") << "TAunit" << "Ac.";
}

void TestLandUseDialog::table_as_shown()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    test::onSectionWindow(*env, "ENGLISH", [&](frmsectionmain* s) {
        showLandUse(s, [&](frmCSarea* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("DRAINAGE AREA"));
            auto* label = d->findChild<QLabel*>(name);
            // Checked before the label is used: findChild returns null for an unknown name.
            QVERIFY(label);
            QCOMPARE(label->text(), caption);
            // Texts as the system has them, double blanks included.
            for (const char* text : {"Suburbs with gardens,  large lawns; paved streets",
                                     "Impervious Soils (heavy)  / with turf", "Woodland", "Urban Areas",
                                     "Tight Clay", "30% Impervious", "Topography / Vegetation", "C X A"})
                QVERIFY2(hasLabel(d, QString::fromLatin1(text)), text);
            // Rows with an editable C have no fixed one.
            QVERIFY(!d->Cval3[13] && !d->Cval3[21] && d->Cval3[16]);
            d->cmdcancelarea->click();
        });
    });
}

void TestLandUseDialog::every_c_of_the_table_data()
{
    // The land-use table as the stored lists and the ditch report rely on it:
    // per row its label and its C captions, the three fixed C of the soil
    // columns, one fixed C, or the range of its editable C (Crange(i)).
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("cs");
    // These indexes do not follow the row numbers evenly: rows 13 to 15 have 0 to 2, rows 16 and
    // 17 are fixed, and rows 18 to 21 go on with 3 to 6.
    QTest::addColumn<int>("editable"); // index of the row's Cval box, -1 for fixed C
    // Rows 0 to 10 share these labels: three land covers with three slopes each, then urban areas
    // with the flat and rolling slopes.
    const QString flat = "Flat 0-5% Slope", rolling = "Rolling 5-10% Slope", hilly = "Hilly 10-30% Slope";
    QTest::newRow("0 woodland flat") << 0 << flat << QStringList{"0.10", "0.30", "0.40"} << -1;
    QTest::newRow("1 woodland rolling") << 1 << rolling << QStringList{"0.25", "0.35", "0.50"} << -1;
    QTest::newRow("2 woodland hilly") << 2 << hilly << QStringList{"0.30", "0.50", "0.60"} << -1;
    QTest::newRow("3 pasture flat") << 3 << flat << QStringList{"0.10", "0.30", "0.40"} << -1;
    QTest::newRow("4 pasture rolling") << 4 << rolling << QStringList{"0.16", "0.36", "0.55"} << -1;
    QTest::newRow("5 pasture hilly") << 5 << hilly << QStringList{"0.22", "0.42", "0.60"} << -1;
    QTest::newRow("6 cultivated flat") << 6 << flat << QStringList{"0.30", "0.50", "0.60"} << -1;
    QTest::newRow("7 cultivated rolling") << 7 << rolling << QStringList{"0.40", "0.60", "0.70"} << -1;
    QTest::newRow("8 cultivated hilly") << 8 << hilly << QStringList{"0.52", "0.72", "0.82"} << -1;
    QTest::newRow("9 urban flat") << 9 << flat << QStringList{"0.40", "0.55", "0.65"} << -1;
    QTest::newRow("10 urban rolling") << 10 << rolling << QStringList{"0.50", "0.65", "0.80"} << -1;
    QTest::newRow("11 near downtown")
        << 11 << "Areas adj.downtown dist.: paved streets/alleys; small yards" << QStringList{"0.70"} << -1;
    QTest::newRow("12 densely built up")
        << 12 << "Densely built up res. dist: paved streets, houses close together" << QStringList{"0.65"} << -1;
    QTest::newRow("13 ordinary residential") << 13 << "Ordinary residential areas" << QStringList{"0.55 - 0.65"}
                                             << 0;
    QTest::newRow("14 small yards") << 14 << "Areas with small yards / medium density population"
                                    << QStringList{"0.45 - 0.55"} << 1;
    QTest::newRow("15 sparsely built up") << 15 << "Sparsely built up areas or those with large yards"
                                          << QStringList{"0.35 - 0.45"} << 2;
    QTest::newRow("16 suburbs") << 16 << "Suburbs with gardens,  large lawns; paved streets" << QStringList{"0.30"}
                                << -1;
    QTest::newRow("17 parks") << 17 << "Parks, golf course, etc., covered with sod; no pavement"
                              << QStringList{"0.20"} << -1;
    QTest::newRow("18 pavements") << 18 << "Asphalt / Concrete / Gravel / Macadam Pavements"
                                  << QStringList{"0.35 - 0.95"} << 3;
    QTest::newRow("19 impervious soils") << 19 << "Impervious Soils (heavy)  / with turf"
                                         << QStringList{"0.30 - 0.65"} << 4;
    QTest::newRow("20 pervious soils") << 20 << "Pervious soils" << QStringList{"0.00 - 0.40"} << 5;
    QTest::newRow("21 roofs") << 21 << "Water tight roof surfaces" << QStringList{"0.75 - 0.95"} << 6;
}

void TestLandUseDialog::every_c_of_the_table()
{
    QFETCH(int, row);
    QFETCH(QString, label);
    QFETCH(QStringList, cs);
    QFETCH(int, editable);
    test::onSectionWindow(*env, "ENGLISH", [&](frmsectionmain* s) {
        showLandUse(s, [&](frmCSarea* d) {
            QVERIFY2(hasLabel(d, label), qPrintable(label));
            QStringList shown;
            // Rows 0 to 10 have a C for each of the three soil columns. From row 11 on there is a
            // single one, held in the third column's array when it is fixed.
            if (row < 11) {
                shown << d->Cval1[row]->text() << d->Cval2[row]->text() << d->Cval3[row]->text();
            } else if (editable < 0) {
                shown << d->Cval3[row]->text();
            } else {
                // An editable row has a null pointer in Cval3, so code that walks that array has
                // to test the entry before using it.
                QVERIFY(!d->Cval3[row]);
                shown << d->Crange[editable]->text();
            }
            QCOMPARE(shown, cs);
            d->cmdcancelarea->click();
        });
    });
}

void TestLandUseDialog::worked_example_typed_and_saved()
{
    test::onSectionWindow(*env, "ENGLISH", [&](frmsectionmain* s) {
        // The accumulated values of the section before. Saving adds this section to them: 10.5 +
        // 4.3 = 14.800 and 4.2 + 1.37 = 5.570.
        app.chain.PrevAccArea = "10.5";
        app.chain.PrevAccCA = "4.2";
        showLandUse(s, [&](frmCSarea* d) {
            test::enter(d->Area1[0], "2.5");
            test::enter(d->Area3[0], "1");
            // The C goes in before the area of its row 18. With the area first, the empty C would
            // be filled with the lower bound of its range, 0.35.
            test::enter(d->Cval[3], "0.9");
            test::enter(d->Area3[18], "0.8");
            QCOMPARE(d->Area1[0]->text(), QStringLiteral("2.500"));
            QCOMPARE(d->Area3[0]->text(), QStringLiteral("1.000"));
            QCOMPARE(d->Area3[18]->text(), QStringLiteral("0.800"));
            QCOMPARE(d->Cval[3]->text(), QStringLiteral("0.90"));
            // Both areas of row 0 count, each with the C of its column: 2.5 × 0.10 + 1 × 0.40 =
            // 0.65.
            QCOMPARE(d->txtCA[0]->text(), QStringLiteral("0.65"));
            // Row 18 uses the typed C: 0.8 × 0.90 = 0.72. Together with row 0 this makes the total
            // of 1.370.
            QCOMPARE(d->txtCA[18]->text(), QStringLiteral("0.72"));
            // A row without an area shows an empty C × A, not 0.00.
            QCOMPARE(d->txtCA[1]->text(), QString());
            QCOMPARE(d->TAREA->text(), QStringLiteral("4.300"));
            QCOMPARE(d->TCA->text(), QStringLiteral("1.370"));
            d->cmdsavearea->click();
        });
        // The lists are written on saving, from the formatted texts: 2.5 was typed and 2.500 is
        // stored.
        QCOMPARE(s->areabufstr1->text(), kExampleArea1);
        QCOMPARE(s->areabufstr2->text(), kExampleArea2);
        QCOMPARE(s->areabufstr3->text(), kExampleArea3);
        QCOMPARE(s->cbufstr1->text(), kExampleC);
        QCOMPARE(s->section_area->text(), QStringLiteral("4.300"));
        QCOMPARE(s->section_CA->text(), QStringLiteral("1.370"));
        QCOMPARE(s->accumulated_area->text(), QStringLiteral("14.800"));
        QCOMPARE(s->accumulated_CA->text(), QStringLiteral("5.570"));
        QCOMPARE(s->areaval->text(), QStringLiteral("AREAMETHOD"));
    });
    // Checked after the window has ended, so it covers messages from the dialog and from the
    // section window alike.
    QVERIFY(env->dialogs().messages.empty());
}

void TestLandUseDialog::reopened_from_the_saved_lists()
{
    test::onSectionWindow(*env, "ENGLISH", [&](frmsectionmain* s) {
        // The four lists are put straight into the section's fields, so this test does not depend
        // on the one that saves them.
        s->areabufstr1->setText(kExampleArea1);
        s->areabufstr2->setText(kExampleArea2);
        s->areabufstr3->setText(kExampleArea3);
        s->cbufstr1->setText(kExampleC);
        showLandUse(s, [&](frmCSarea* d) {
            QCOMPARE(d->Area1[0]->text(), QStringLiteral("2.500"));
            QCOMPARE(d->Area3[0]->text(), QStringLiteral("1.000"));
            QCOMPARE(d->Area3[18]->text(), QStringLiteral("0.800"));
            QCOMPARE(d->Cval[3]->text(), QStringLiteral("0.90"));
            // Row 13 has neither an area nor a stored C, so its C box stays empty instead of
            // showing the lower bound.
            QCOMPARE(d->Cval[0]->text(), QString());
            // The row values and totals are there on opening, before any box has been left or
            // button pressed.
            QCOMPARE(d->txtCA[18]->text(), QStringLiteral("0.72"));
            QCOMPARE(d->TAREA->text(), QStringLiteral("4.300"));
            QCOMPARE(d->TCA->text(), QStringLiteral("1.370"));
            // SAVE without COMPUTE gives what the boxes give.
            d->cmdsavearea->click();
        });
        QCOMPARE(s->areabufstr3->text(), kExampleArea3);
        QCOMPARE(s->cbufstr1->text(), kExampleC);
        QCOMPARE(s->section_CA->text(), QStringLiteral("1.370"));
    });
}

void TestLandUseDialog::empty_section_saved()
{
    test::onSectionWindow(*env, "ENGLISH", [&](frmsectionmain* s) {
        app.chain.PrevAccArea = "12.5";
        app.chain.PrevAccCA = "6.25";
        showLandUse(s, [&](frmCSarea* d) {
            for (TextBox* box : d->Area3)
                QCOMPARE(box->text(), QString());
            for (TextBox* box : d->txtCA)
                QCOMPARE(box->text(), QString());
            for (TextBox* box : d->Cval)
                QCOMPARE(box->text(), QString());
            // The totals show zero with three decimals, while the rows they sum stay empty.
            QCOMPARE(d->TAREA->text(), QStringLiteral("0.000"));
            QCOMPARE(d->TCA->text(), QStringLiteral("0.000"));
            d->cmdsavearea->click();
        });
        // Saving an empty table still writes the full number of entries, so a list's length does
        // not depend on what was filled in.
        QCOMPARE(s->areabufstr1->text(), list(11, {}));
        QCOMPARE(s->areabufstr2->text(), list(11, {}));
        QCOMPARE(s->areabufstr3->text(), list(22, {}));
        QCOMPARE(s->cbufstr1->text(), list(7, {}));
        QCOMPARE(s->section_area->text(), QStringLiteral("0.000"));
        QCOMPARE(s->section_CA->text(), QStringLiteral("0.000"));
        // A section without area passes the earlier sum on unchanged, brought to three decimals:
        // 12.5 becomes 12.500.
        QCOMPARE(s->accumulated_area->text(), QStringLiteral("12.500"));
        QCOMPARE(s->accumulated_CA->text(), QStringLiteral("6.250"));
    });
}

void TestLandUseDialog::rows_rounded_before_summing()
{
    test::onSectionWindow(*env, "ENGLISH", [&](frmsectionmain* s) {
        // Rows 0 and 3 at C 0.10 and row 11 at C 0.70 give 0.126 each; row 1
        // at C 0.25 gives 0.004.
        s->areabufstr1->setText(list(11, {{0, "1.260"}, {1, "0.016"}, {3, "1.260"}}));
        s->areabufstr3->setText(list(22, {{11, "0.180"}}));
        showLandUse(s, [&](frmCSarea* d) {
            QCOMPARE(d->txtCA[0]->text(), QStringLiteral("0.13"));
            QCOMPARE(d->txtCA[3]->text(), QStringLiteral("0.13"));
            QCOMPARE(d->txtCA[11]->text(), QStringLiteral("0.13"));
            // A product that only rounds to zero is shown as 0.00; a product of exactly zero
            // leaves the box empty, as the pervious soils cases show.
            QCOMPARE(d->txtCA[1]->text(), QStringLiteral("0.00"));
            // 0.13 three times plus 0.00 is 0.390. Summing the unrounded products would give
            // 0.382.
            QCOMPARE(d->TCA->text(), QStringLiteral("0.390"));
            // Areas are summed as they stand, with no rounding to two decimals: 1.260 + 0.016 +
            // 1.260 + 0.180 = 2.716.
            QCOMPARE(d->TAREA->text(), QStringLiteral("2.716"));
            d->cmdcancelarea->click();
        });
    });
}

void TestLandUseDialog::metric_areas_in_hectares()
{
    test::onSectionWindow(*env, "METRIC", [&](frmsectionmain* s) {
        showLandUse(s, [&](frmCSarea* d) {
            QCOMPARE(d->TAunit->text(), QStringLiteral("Ha"));
            // The area boxes have four decimals in hectares, but the totals keep three in both
            // unit systems, so 2.5000 in the box is 2.500 in the total.
            QCOMPARE(d->AreaFormat, QStringLiteral("0.0000"));
            QVERIFY(d->lblHectares->isVisible());
            test::enter(d->Area2[9], "2.5");
            QCOMPARE(d->Area2[9]->text(), QStringLiteral("2.5000"));
            // 2.5 × 0.55 = 1.375, shown as 1.38; the total then takes 1.380, not 1.375.
            QCOMPARE(d->txtCA[9]->text(), QStringLiteral("1.38"));
            QCOMPARE(d->TAREA->text(), QStringLiteral("2.500"));
            QCOMPARE(d->TCA->text(), QStringLiteral("1.380"));
            d->cmdsavearea->click();
        });
        QCOMPARE(s->areabufstr2->text(), list(11, {{9, "2.5000"}}));
        QCOMPARE(s->section_area->text(), QStringLiteral("2.500"));
    });
}

void TestLandUseDialog::lists_shorter_than_their_size()
{
    test::onSectionWindow(*env, "ENGLISH", [&](frmsectionmain* s) {
        // A single entry without commas fills the first box; the missing entries give empty boxes
        // and no message.
        s->areabufstr1->setText("1.000");
        s->areabufstr2->setText("2.5"); // as stored, not re-formatted
        // One entry short of 22, so the box of row 21 has nothing to read while row 17 keeps its
        // place.
        s->areabufstr3->setText(list(21, {{17, "0.500"}}));
        s->cbufstr1->setText("0.60");
        showLandUse(s, [&](frmCSarea* d) {
            QCOMPARE(d->Area1[0]->text(), QStringLiteral("1.000"));
            QCOMPARE(d->Area1[1]->text(), QString());
            QCOMPARE(d->Area2[0]->text(), QStringLiteral("2.5"));
            QCOMPARE(d->Area3[17]->text(), QStringLiteral("0.500"));
            QCOMPARE(d->Area3[21]->text(), QString());
            // A stored C is shown even though its row 13 has no area.
            QCOMPARE(d->Cval[0]->text(), QStringLiteral("0.60"));
            QCOMPARE(d->Cval[6]->text(), QString());
            // Columns one and two together: 1.000 × 0.10 + 2.5 × 0.30 = 0.85. The unformatted 2.5
            // counts like any other area.
            QCOMPARE(d->txtCA[0]->text(), QStringLiteral("0.85"));
            QCOMPARE(d->txtCA[17]->text(), QStringLiteral("0.10"));
            QCOMPARE(d->TAREA->text(), QStringLiteral("4.000"));
            d->cmdcancelarea->click();
        });
    });
    QVERIFY(env->dialogs().messages.empty());
}

void TestLandUseDialog::c_box_left_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("rowCA");
    // Each row holds an area of 1.000.
    QTest::newRow("ordinary residential above the range") << 0 << "1" << "0.65" << "0.65";
    QTest::newRow("ordinary residential emptied") << 0 << "" << "0.55" << "0.55";
    QTest::newRow("ordinary residential inside") << 0 << "0.6" << "0.60" << "0.60";
    // The lower bound of this range is 0.00. The C box shows it, but the product is zero, so the
    // row's C × A stays empty.
    QTest::newRow("pervious soils emptied") << 5 << "" << "0.00" << "";
}

void TestLandUseDialog::c_box_left()
{
    QFETCH(int, index);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, rowCA);
    // By the table above, index 0 belongs to row 13 and index 5 to row 20. The area list is
    // addressed by row and the C list by index.
    const int row = landuse::rowOfEditableC(index);
    test::onSectionWindow(*env, "ENGLISH", [&](frmsectionmain* s) {
        s->areabufstr3->setText(list(22, {{row, "1.000"}}));
        // The stored 0.40 differs from the kept values, so the result must come from leaving the
        // box and not from the list.
        s->cbufstr1->setText(list(7, {{index, "0.40"}}));
        showLandUse(s, [&](frmCSarea* d) {
            test::enter(d->Cval[static_cast<size_t>(index)], typed);
            QCOMPARE(d->Cval[static_cast<size_t>(index)]->text(), kept);
            QCOMPARE(d->txtCA[static_cast<size_t>(row)]->text(), rowCA);
            // This row is the only one with an area, so the total is its C × A with a third
            // decimal: 0.65 gives 0.650. An empty row gives 0.000.
            QCOMPARE(d->TCA->text(), rowCA.isEmpty() ? QStringLiteral("0.000") : rowCA + QLatin1Char('0'));
            d->cmdcancelarea->click();
        });
    });
}

void TestLandUseDialog::area_without_c_takes_the_lower_bound_data()
{
    QTest::addColumn<bool>("typed"); // typed into the dialog, or stored without its C
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("rowCA");
    QTest::addColumn<QString>("totalCA");
    // 2 × 0.55 = 1.10. An area whose C is empty is not left out of the total; it counts with the
    // lowest C of its range.
    QTest::newRow("area typed in ordinary residential") << true << 0 << "0.55" << "1.10" << "1.100";
    QTest::newRow("area typed in pavement") << true << 3 << "0.35" << "0.70" << "0.700";
    QTest::newRow("area typed in pervious soils") << true << 5 << "0.00" << "" << "0.000";
    // Here the lower bound is filled in on opening, since no box is typed in: 2 × 0.75 = 1.50.
    QTest::newRow("area stored without its C") << false << 6 << "0.75" << "1.50" << "1.500";
}

void TestLandUseDialog::area_without_c_takes_the_lower_bound()
{
    QFETCH(bool, typed);
    QFETCH(int, index);
    QFETCH(QString, c);
    QFETCH(QString, rowCA);
    QFETCH(QString, totalCA);
    const int row = landuse::rowOfEditableC(index);
    test::onSectionWindow(*env, "ENGLISH", [&](frmsectionmain* s) {
        // A stored area must be in the list before the dialog opens, a typed one after; the checks
        // that follow are the same for both.
        if (!typed)
            s->areabufstr3->setText(list(22, {{row, "2.000"}}));
        showLandUse(s, [&](frmCSarea* d) {
            if (typed)
                test::enter(d->Area3[static_cast<size_t>(row)], "2");
            QCOMPARE(d->Cval[static_cast<size_t>(index)]->text(), c);
            QCOMPARE(d->txtCA[static_cast<size_t>(row)]->text(), rowCA);
            // The area counts in full even where the C is 0.00 and the row adds nothing to the C ×
            // A total.
            QCOMPARE(d->TAREA->text(), QStringLiteral("2.000"));
            QCOMPARE(d->TCA->text(), totalCA);
            // The other editable rows have no area and keep their empty C.
            for (int i = 0; i < landuse::kEditableCs; ++i) {
                if (i != index)
                    QCOMPARE(d->Cval[static_cast<size_t>(i)]->text(), QString());
            }
            d->cmdsavearea->click();
        });
        // The filled-in C is saved like a typed one. For pervious soils that is the text 0.00, not
        // an empty entry.
        QCOMPARE(s->cbufstr1->text(), list(7, {{index, c}}));
        QCOMPARE(s->section_CA->text(), totalCA);
    });
}

void TestLandUseDialog::cleared_row_leaves_the_totals()
{
    test::onSectionWindow(*env, "ENGLISH", [&](frmsectionmain* s) {
        s->areabufstr1->setText(kExampleArea1);
        s->areabufstr3->setText(kExampleArea3);
        s->cbufstr1->setText(kExampleC);
        showLandUse(s, [&](frmCSarea* d) {
            // Both areas of row 0 have to go before its C × A turns empty; with one left, the row
            // would still have a product.
            test::enter(d->Area1[0], "");
            test::enter(d->Area3[0], "");
            QCOMPARE(d->txtCA[0]->text(), QString());
            // What remains is row 18 alone: 0.800 of area and 0.8 × 0.90 = 0.720.
            QCOMPARE(d->TAREA->text(), QStringLiteral("0.800"));
            QCOMPARE(d->TCA->text(), QStringLiteral("0.720"));
            d->cmdcancelarea->click();
        });
    });
}

void TestLandUseDialog::cancel_leaves_the_section_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("CANCEL") << false;
    QTest::newRow("close box") << true;
}

void TestLandUseDialog::cancel_leaves_the_section()
{
    QFETCH(bool, closeBox);
    test::onSectionWindow(*env, "ENGLISH", [&](frmsectionmain* s) {
        s->areabufstr1->setText(kExampleArea1);
        s->areabufstr2->setText(kExampleArea2);
        s->areabufstr3->setText(kExampleArea3);
        s->cbufstr1->setText(kExampleC);
        s->section_area->setText("4.300");
        s->section_CA->setText("1.370");
        s->accumulated_area->setText("14.800");
        s->accumulated_CA->setText("5.570");
        // Taken before the dialog opens, so that the comparison at the end covers whatever the
        // dialog might have written meanwhile.
        const QStringList before = areaFields(s);
        showLandUse(s, [&](frmCSarea* d) {
            // This edit and COMPUTE change the dialog's total from 4.300 to 7.300, which proves
            // there was something to discard when the dialog is left.
            test::enter(d->Area2[5], "3");
            d->cmdcomputearea->click();
            QCOMPARE(d->TAREA->text(), QStringLiteral("7.300"));
            if (closeBox)
                d->close();
            else
                d->cmdcancelarea->click();
        });
        // Both ways out must give the same result: neither the lists nor the section and
        // accumulated values may take over the new area.
        QCOMPARE(areaFields(s), before);
    });
}

// Defines main(), so this file links into a test program of its own and cannot share one with
// another file that uses QTEST_MAIN.
QTEST_MAIN(TestLandUseDialog)
#include "test_land_use_dialog.moc"
