// The time-of-concentration dialog over the section window: Kirpich from the
// typed height and length, SAVE with the 5-minute floor, the stored inputs,
// the messages, and a SAVE or CANCEL that leave the section's Tc alone.

#include "shared/app_state.h"
#include "platform/text_box.h"
#include "sections/frmTcRM.h"
#include "support/section_fixture.h"
#include "support/window_test.h"

#include <QCheckBox>
#include <QPushButton>
#include <QLabel>
#include <QTest>

using test::showDialog;

namespace {

// Runs the script on the open dialog. Every script finishes with a SAVE that succeeds, CANCEL or
// the close box, and the section's boxes are checked after that.
void showTc(frmsectionmain* s, const std::function<void(frmTcRM*)>& script)
{
    showDialog<frmTcRM>(s, QStringLiteral("frmTcRM"), script);
}

// The section's Tc boxes before the dialog opens.
void setSectionTc(frmsectionmain* s, const QString& tc, const QString& list)
{
    // The list holds height, length and Tc separated by commas. The check box is cleared so that a
    // tick found later can only have come from the dialog's SAVE.
    s->Tc->setText(tc);
    s->TcStr1->setText(list);
    s->Check_ComputeTc->setChecked(false);
}

} // namespace

// Two ways of filling the dialog are used on purpose. test::enter leaves the box afterwards and so
// triggers the computation, while setText changes the text alone and leaves the work to the SAVE
// button. Results are read back from the section's Tc box, its stored list and its check box.
class TestTcDialog : public test::WindowTest {
    Q_OBJECT
private slots:
    void typed_inputs_saved_data();
    void typed_inputs_saved();
    void metric_project_in_metres();
    void zero_value_message();
    void empty_boxes_on_leaving();
    void save_refused_when_the_computation_fails_data();
    void save_refused_when_the_computation_fails();
    void cancel_leaves_the_section_data();
    void cancel_leaves_the_section();
    void reopened_from_the_saved_list_data();
    void reopened_from_the_saved_list();
};

void TestTcDialog::typed_inputs_saved_data()
{
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("savedTc");
    QTest::addColumn<QString>("savedList");
    // Kirpich's time grows with (length^3 / height)^0.385. That quantity is 32 times larger here
    // than in the next row, and 32^0.385 = 3.80 is the ratio of 15.335 to 4.038.
    QTest::newRow("20 ft and 2000 ft") << "20" << "2000" << "15.335" << "15.335" << "20.000,2000.000,15.335";
    // The dialog shows the computed 4.038, but SAVE raises it to 5 minutes. The floor is written
    // as 5.0, not in the three-decimal format, and it also replaces the Tc inside the stored list.
    QTest::newRow("10 ft and 500 ft raised to 5 minutes") << "10" << "500" << "4.038" << "5.0" << "10.000,500.000,5.0";
}

void TestTcDialog::typed_inputs_saved()
{
    QFETCH(QString, height);
    QFETCH(QString, length);
    QFETCH(QString, shown);
    QFETCH(QString, savedTc);
    QFETCH(QString, savedList);
    test::onSectionWindow(*env, "ENGLISH", [&](frmsectionmain* s) {
        setSectionTc(s, "5.0", "");
        showTc(s, [&](frmTcRM* d) {
            // An empty stored list leaves the Tc box at its initial 0.0, so the value compared
            // after typing comes from the computation.
            QCOMPARE(d->txtTc->text(), QStringLiteral("0.0"));
            QCOMPARE(d->lblft[10]->text(), QStringLiteral("ft"));
            QCOMPARE(d->lblft[11]->text(), QStringLiteral("ft"));
            test::enter(d->txtoutlet_height, height);
            test::enter(d->txttravel_length, length); // leaving the length computes
            QCOMPARE(d->txtTc->text(), shown);
            d->cmdsaveTc->click();
        });
        QCOMPARE(s->Tc->text(), savedTc);
        QCOMPARE(s->TcStr1->text(), savedList);
        QVERIFY(s->Check_ComputeTc->isChecked());
        // The dialog's format stays in force in the section window.
        QCOMPARE(app.units.NumberFormat, QStringLiteral("0.000"));
    });
    QVERIFY(env->dialogs().messages.empty());
}

void TestTcDialog::metric_project_in_metres()
{
    test::onSectionWindow(*env, "METRIC", [&](frmsectionmain* s) {
        setSectionTc(s, "5.0", "");
        showTc(s, [&](frmTcRM* d) {
            QCOMPARE(d->lblft[10]->text(), QStringLiteral("m"));
            QCOMPARE(d->lblft[11]->text(), QStringLiteral("m"));
            test::enter(d->txtoutlet_height, "3");
            test::enter(d->txttravel_length, "300");
            QCOMPARE(d->txtoutlet_height->text(), QStringLiteral("3.0000"));
            // The metres are converted before the formula is applied. Read as feet, the same 3 and
            // 300 would give about 3.56, which SAVE would then raise to 5.0.
            QCOMPARE(d->txtTc->text(), QStringLiteral("8.8836"));
            d->cmdsaveTc->click();
        });
        QCOMPARE(s->Tc->text(), QStringLiteral("8.8836"));
        QCOMPARE(s->TcStr1->text(), QStringLiteral("3.0000,300.0000,8.8836"));
        // A metric project uses four decimals, in the boxes and the stored list as well as in the
        // format left behind.
        QCOMPARE(app.units.NumberFormat, QStringLiteral("0.0000"));
    });
}

void TestTcDialog::zero_value_message()
{
    test::onSectionWindow(*env, "ENGLISH", [&](frmsectionmain* s) {
        showTc(s, [&](frmTcRM* d) {
            test::enter(d->txtoutlet_height, "0");
            test::enter(d->txttravel_length, "500");
            // A failed computation leaves the Tc box as it was. The message comes once, on leaving
            // the length, because leaving the height does not compute.
            QCOMPARE(d->txtTc->text(), QStringLiteral("0.0"));
            d->cmdcancelTc->click();
        });
    });
    QCOMPARE(env->dialogs().messages.size(), size_t(1));
    const auto& m = env->dialogs().last();
    QCOMPARE(m.text, QStringLiteral("Compute Error!  Data Value is zero"));
    QCOMPARE(m.title, QStringLiteral("Error"));
    QCOMPARE(m.icon, ui::Icon::Exclamation);
    QCOMPARE(m.buttons, ui::Buttons::Ok);
}

void TestTcDialog::empty_boxes_on_leaving()
{
    test::onSectionWindow(*env, "ENGLISH", [&](frmsectionmain* s) {
        showTc(s, [&](frmTcRM* d) {
            test::enter(d->txtoutlet_height, "");
            QCOMPARE(d->txtoutlet_height->text(), QString());
            // This check sits between the two boxes to fix the order: an empty height passes
            // without a word, and only leaving the length reports the error.
            QVERIFY(env->dialogs().messages.empty());
            test::enter(d->txttravel_length, "");
            QCOMPARE(d->txttravel_length->text(), QString());
            d->cmdcancelTc->click();
        });
    });
    QCOMPARE(env->dialogs().texts(), QStringList{"Data Error! May be Divide By Zero Error"});
    QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
    QCOMPARE(env->dialogs().last().icon, ui::Icon::Exclamation);
}

void TestTcDialog::save_refused_when_the_computation_fails_data()
{
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("message");
    // A zero is caught by a test of its own and has its own message, while an empty box and a lone
    // point share the more general one.
    QTest::newRow("height made zero") << "0.000" << "2000.000" << "Compute Error!  Data Value is zero";
    QTest::newRow("length emptied") << "20.000" << "" << "Data Error! May be Divide By Zero Error";
    QTest::newRow("lone point as height") << "." << "2000.000" << "Data Error! May be Divide By Zero Error";
}

void TestTcDialog::save_refused_when_the_computation_fails()
{
    QFETCH(QString, height);
    QFETCH(QString, length);
    QFETCH(QString, message);
    test::onSectionWindow(*env, "ENGLISH", [&](frmsectionmain* s) {
        // The dialog opens with a valid 15.335 already in its Tc box, which is the value a SAVE
        // that did not recompute would accept.
        setSectionTc(s, "15.335", "20.000,2000.000,15.335");
        showTc(s, [&](frmTcRM* d) {
            // setText does not leave a box, so nothing is recomputed before the click. SAVE
            // therefore has to run the computation itself and stop when it fails.
            d->txtoutlet_height->setText(height);
            d->txttravel_length->setText(length);
            d->cmdsaveTc->click();
            // The stale 15.335 is not saved with inputs that do not give it.
            QVERIFY(d->isVisible());
            QCOMPARE(env->dialogs().texts(), QStringList{message});
            QCOMPARE(s->Tc->text(), QStringLiteral("15.335"));
            QCOMPARE(s->TcStr1->text(), QStringLiteral("20.000,2000.000,15.335"));
            QVERIFY(!s->Check_ComputeTc->isChecked());
            d->cmdcancelTc->click();
        });
        QCOMPARE(s->Tc->text(), QStringLiteral("15.335"));
        QCOMPARE(s->TcStr1->text(), QStringLiteral("20.000,2000.000,15.335"));
    });
}

void TestTcDialog::cancel_leaves_the_section_data()
{
    QTest::addColumn<bool>("computeFirst");
    QTest::addColumn<bool>("closeBox");
    // Without a computation the Tc box still holds 0.0, and CANCEL must not carry that over to the
    // section.
    QTest::newRow("CANCEL on a dialog that opened with 0.0") << false << false;
    QTest::newRow("CANCEL after computing 4.038") << true << false;
    QTest::newRow("close box after computing 4.038") << true << true;
}

void TestTcDialog::cancel_leaves_the_section()
{
    QFETCH(bool, computeFirst);
    QFETCH(bool, closeBox);
    test::onSectionWindow(*env, "ENGLISH", [&](frmsectionmain* s) {
        // The 12.0 differs from the 0.0 the dialog opens with, from the computed 4.038 and from
        // the 5.0 floor, so writing back any of them would show.
        setSectionTc(s, "12.0", "");
        showTc(s, [&](frmTcRM* d) {
            if (computeFirst) {
                test::enter(d->txtoutlet_height, "10");
                test::enter(d->txttravel_length, "500");
                QCOMPARE(d->txtTc->text(), QStringLiteral("4.038"));
            }
            if (closeBox)
                d->close();
            else
                d->cmdcancelTc->click();
        });
        QCOMPARE(s->Tc->text(), QStringLiteral("12.0"));
        QCOMPARE(s->TcStr1->text(), QString());
        QVERIFY(!s->Check_ComputeTc->isChecked());
    });
    QVERIFY(env->dialogs().messages.empty());
}

void TestTcDialog::reopened_from_the_saved_list_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("boxes");
    // Shown as stored: a Tc that the inputs would not give is not recomputed.
    QTest::newRow("saved inputs") << "20.000,2000.000,15.300" << QStringList{"20.000", "2000.000", "15.300"};
    // The entries are taken from the left, so a single number lands in the height box even if it
    // was meant as a Tc.
    QTest::newRow("one entry: the other boxes keep 0.0") << "7.5" << QStringList{"7.5", "0.0", "0.0"};
    // The list is split at the first two commas only, and the third piece keeps whatever follows,
    // here 3,4.
    QTest::newRow("further commas go to the Tc box") << "1,2,3,4" << QStringList{"1", "2", "3,4"};
}

void TestTcDialog::reopened_from_the_saved_list()
{
    QFETCH(QString, list);
    QFETCH(QStringList, boxes);
    test::onSectionWindow(*env, "ENGLISH", [&](frmsectionmain* s) {
        // The Tc box and the list are set separately; the three boxes compared below are filled
        // from the list.
        setSectionTc(s, "15.3", list);
        showTc(s, [&](frmTcRM* d) {
            QCOMPARE((QStringList{d->txtoutlet_height->text(), d->txttravel_length->text(), d->txtTc->text()}), boxes);
            d->cmdcancelTc->click();
        });
    });
    // Opening and cancelling must stay silent even for 7.5 or 1,2,3,4, which shows that the stored
    // entries are not put through the computation on opening.
    QVERIFY(env->dialogs().messages.empty());
}

QTEST_MAIN(TestTcDialog)
#include "test_tc_dialog.moc"
