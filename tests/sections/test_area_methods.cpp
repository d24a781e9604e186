// The area frame of the section window: choosing the area method, what a
// change clears and asks, the accumulated values it leaves, and the area
// COMPUTE with the dialog of the section's method.

#include "shared/app_state.h"
#include "platform/option_button.h"
#include "platform/text_box.h"
#include "sections/frmCSarea.h"
#include "sections/frmstrip.h"
#include "support/section_fixture.h"
#include "support/window_test.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The section window in a mode: VIEW and EDIT on a stored section, ADD on a
// ditch without sections.
void inMode(test::Env& env, const QString& mode, const test::SectionScript& body)
{
    // ADD mode comes from a ditch that has no stored sections, so the window opens already adding
    // the first one.
    if (mode == QLatin1String("ADD")) {
        test::DitchFixture fx(env);
        fx.showSections([&](QDialog* w) {
            auto* s = test::sections(w);
            // A failed QCOMPARE returns from this lambda alone, so a window in the wrong mode
            // never reaches the body.
            QCOMPARE(s->screenmode->text(), QStringLiteral("ADD"));
            body(s);
            test::leaveWithoutSaving(env, s);
        });
        return;
    }
    // onSectionWindow opens in VIEW on its stored section and leaves the window itself, queuing a
    // Yes when the mode is no longer VIEW. That is why this branch, unlike ADD, has no
    // leaveWithoutSaving call.
    test::onSectionWindow(env, "ENGLISH", [&](frmsectionmain* s) {
        if (mode == QLatin1String("EDIT"))
            s->mnuEdit_Click();
        QCOMPARE(s->screenmode->text(), mode);
        body(s);
    });
}

// A section that saved its strips: the strip lists, the area fields, a
// discharge, and the option the window selected for it.
void setStripSection(frmsectionmain* s, const QString& code, OptionButton* selected)
{
    // The code and the checked option are set independently, so a caller can make them disagree
    // and show which of the two the window goes by.
    s->areaval->setText(code);
    {
        // Checking the option must not run the window's reaction to a changed method while the
        // fields are being prepared. The blocker ends with this block, so later clicks emit
        // signals again.
        const QSignalBlocker quiet(selected);
        selected->setChecked(true);
    }
    s->areabufstr1->setText("24,10,30");
    s->areabufstr2->clear();
    s->areabufstr3->clear();
    s->cbufstr1->setText("0.9,0.5,0.3");
    s->section_area->setText("0.882");
    s->section_CA->setText("0.491");
    // The accumulated values include this section: 13.382 is 12.5 + 0.882 and 6.741 is 6.25 +
    // 0.491. Tests that set PrevAccArea to 12.5 and PrevAccCA to 6.25 expect to fall back to those
    // amounts after a clear.
    s->accumulated_area->setText("13.382");
    s->accumulated_CA->setText("6.741");
    s->AccQ2->setText("13.00");
}

// The area fields between the method's code and the 2-year discharge.
QStringList areaFields(frmsectionmain* s)
{
    // The result has ten entries: the code at index 0, eight fields from the shared helper, and
    // AccQ2 at index 9. The test:: qualifier is required, since the plain name would call this
    // function again.
    return QStringList{s->areaval->text()} + test::areaFields(s) + QStringList{s->AccQ2->text()};
}

// The user's click, or in VIEW mode the window's own selection.
void choose(frmsectionmain* s, OptionButton* option)
{
    if (s->screenmode->text() == QLatin1String("VIEW"))
        option->select();
    else
        option->click();
}

} // namespace

// Each test opens the window through inMode, fills it with setStripSection, acts on an option or
// on COMPUTE, and compares the fields. Qt Test runs a slot once per row of the slot with the same
// name plus _data.
class TestAreaMethods : public test::WindowTest {
    Q_OBJECT
private slots:
    void choice_that_changes_nothing_data();
    void choice_that_changes_nothing();
    void add_mode_clears_without_asking();
    void edit_mode_with_empty_list_clears_without_asking();
    void edit_mode_with_filled_list_asks_data();
    void edit_mode_with_filled_list_asks();
    void compute_opens_the_dialog_of_the_method_data();
    void compute_opens_the_dialog_of_the_method();
    void compute_then_save_fills_the_section();
};

void TestAreaMethods::choice_that_changes_nothing_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("strip"); // the strip option is chosen, else the area option
    // In the two VIEW rows the option contradicts the stored code, and the mode alone keeps the
    // fields. In the EDIT and ADD rows the chosen option already matches the code.
    QTest::newRow("VIEW: strip option selected on a land-use section") << "VIEW" << "AREAMETHOD" << true;
    QTest::newRow("VIEW: area option selected on a strip section") << "VIEW" << "STRIPMETHOD" << false;
    QTest::newRow("EDIT: strip option of a strip section") << "EDIT" << "STRIPMETHOD" << true;
    QTest::newRow("ADD: area option of a land-use section") << "ADD" << "AREAMETHOD" << false;
}

void TestAreaMethods::choice_that_changes_nothing()
{
    QFETCH(QString, mode);
    QFETCH(QString, code);
    QFETCH(bool, strip);
    inMode(*env, mode, [&](frmsectionmain* s) {
        OptionButton* chosen = strip ? s->optionStripMethod : s->OptionAreaMethod;
        OptionButton* other = strip ? s->OptionAreaMethod : s->optionStripMethod;
        // The other option is checked first so that choosing really switches the button, even in
        // the rows where the code already names the chosen method.
        setStripSection(s, code, other);
        const QStringList before = areaFields(s);
        choose(s, chosen);
        QVERIFY(chosen->isChecked());
        QCOMPARE(areaFields(s), before);
    });
    // Leaving ADD or EDIT may put its own question, so only texts containing "Method values"
    // count; both clearing questions contain it.
    QVERIFY(env->dialogs().texts().filter("Method values").isEmpty());
}

void TestAreaMethods::add_mode_clears_without_asking()
{
    inMode(*env, "ADD", [&](frmsectionmain* s) {
        setStripSection(s, "AREAMETHOD", s->OptionAreaMethod);
        // The strip list still holds "24,10,30" here, so it is ADD mode, not an empty list, that
        // makes the question unnecessary.
        s->optionStripMethod->click();
        // The first section: nothing accumulated before it.
        QCOMPARE(areaFields(s), (QStringList{"STRIPMETHOD", "0.0", "0.0", "0.000", "0.000", "", "", "", "", "13.00"}));
    });
    QVERIFY(env->dialogs().texts().filter("Method values").isEmpty());
}

void TestAreaMethods::edit_mode_with_empty_list_clears_without_asking()
{
    inMode(*env, "EDIT", [&](frmsectionmain* s) {
        setStripSection(s, "STRIPMETHOD", s->optionStripMethod);
        // Only areabufstr1 needs emptying, as setStripSection leaves the second and third lists
        // blank. cbufstr1 keeps its text, and still no question is expected.
        s->areabufstr1->clear();
        // With the section's own area back at 0.0, the accumulated fields drop to these values,
        // shown with three decimals: 12.5 becomes "12.500".
        app.chain.PrevAccArea = "12.5";
        app.chain.PrevAccCA = "6.25";
        s->OptionAreaMethod->click();
        QCOMPARE(areaFields(s),
                 (QStringList{"AREAMETHOD", "0.0", "0.0", "12.500", "6.250", "", "", "", "", "13.00"}));
    });
    QVERIFY(env->dialogs().texts().filter("Method values").isEmpty());
}

void TestAreaMethods::edit_mode_with_filled_list_asks_data()
{
    QTest::addColumn<bool>("strip");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("question");
    // The question names the method being left, not the one being chosen.
    QTest::newRow("strip chosen, No keeps the land-use values") << true << false << "Clear Area Method values?";
    QTest::newRow("strip chosen, Yes clears them") << true << true << "Clear Area Method values?";
    QTest::newRow("area chosen, No keeps the strip values") << false << false << "Clear Strip Method values?";
    QTest::newRow("area chosen, Yes clears them") << false << true << "Clear Strip Method values?";
}

void TestAreaMethods::edit_mode_with_filled_list_asks()
{
    QFETCH(bool, strip);
    QFETCH(bool, yes);
    QFETCH(QString, question);
    inMode(*env, "EDIT", [&](frmsectionmain* s) {
        OptionButton* chosen = strip ? s->optionStripMethod : s->OptionAreaMethod;
        OptionButton* previous = strip ? s->OptionAreaMethod : s->optionStripMethod;
        const QString previousCode = strip ? "AREAMETHOD" : "STRIPMETHOD";
        const QString chosenCode = strip ? "STRIPMETHOD" : "AREAMETHOD";
        setStripSection(s, previousCode, previous);
        app.chain.PrevAccArea = "12.5";
        app.chain.PrevAccCA = "6.25";
        const QStringList before = areaFields(s);
        // The answer has to be queued before the click, because the question is asked and answered
        // inside it.
        env->dialogs().answer(yes ? ui::Answer::Yes : ui::Answer::No);
        chosen->click();
        // The count is taken inside the body, before the question on leaving the window can add a
        // second message.
        QCOMPARE(env->dialogs().messages.size(), size_t(1));
        const auto& m = env->dialogs().last();
        QCOMPARE(m.text, question);
        QCOMPARE(m.buttons, ui::Buttons::YesNo);
        QCOMPARE(m.icon, ui::Icon::Exclamation);
        QCOMPARE(m.title, QStringLiteral("Brookmeld"));
        if (yes) {
            QVERIFY(chosen->isChecked());
            QCOMPARE(areaFields(s),
                     (QStringList{chosenCode, "0.0", "0.0", "12.500", "6.250", "", "", "", "", "13.00"}));
        } else {
            // After No, the earlier option must be the checked one again, along with unchanged
            // fields.
            QVERIFY(previous->isChecked());
            QCOMPARE(areaFields(s), before);
        }
    });
}

void TestAreaMethods::compute_opens_the_dialog_of_the_method_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("land-use method") << "AREAMETHOD" << "frmCSarea";
    QTest::newRow("strip method") << "STRIPMETHOD" << "frmstrip";
    QTest::newRow("no method code") << "" << "frmstrip";
    // The code is matched exactly, including case: of these rows only "AREAMETHOD" opens
    // frmCSarea, and the rest open frmstrip.
    QTest::newRow("any other code") << "areamethod" << "frmstrip";
}

void TestAreaMethods::compute_opens_the_dialog_of_the_method()
{
    QFETCH(QString, code);
    QFETCH(QString, dialog);
    inMode(*env, "EDIT", [&](frmsectionmain* s) {
        // The area option is checked in every row, even those expecting frmstrip, which shows that
        // the dialog follows the text of areaval.
        setStripSection(s, code, s->OptionAreaMethod);
        // The area fields and lists; the discharge command that follows may
        // recompute the discharges.
        const QStringList before = areaFields(s).mid(0, 9);
        // The expectation must be in place before the click that shows the dialog. Finding the
        // button by object name lets one script cancel either dialog.
        test::expectModal(dialog, [](QDialog* d) {
            d->findChild<QPushButton*>(QStringLiteral("cmdcancelarea"))->click();
        });
        s->cmdinputArea->click();
        QCOMPARE(areaFields(s).mid(0, 9), before);
    });
}

void TestAreaMethods::compute_then_save_fills_the_section()
{
    inMode(*env, "EDIT", [&](frmsectionmain* s) {
        setStripSection(s, "STRIPMETHOD", s->optionStripMethod);
        // setStripSection already wrote the expected 0.882 and 0.491, so the fields are reset to
        // prove that the results come from the dialog's Save.
        for (TextBox* box : {s->section_area, s->section_CA, s->accumulated_area, s->accumulated_CA})
            box->setText("0.0");
        app.chain.PrevAccArea = "2.5";
        app.chain.PrevAccCA = "1.2";
        test::expectModal("frmstrip", [](QDialog* d) { static_cast<frmstrip*>(d)->cmdsavearea->click(); });
        s->cmdinputArea->click();
        QCOMPARE(s->section_area->text(), QStringLiteral("0.882"));
        QCOMPARE(s->section_CA->text(), QStringLiteral("0.491"));
        // The previous total plus this section: 2.5 + 0.882 = 3.382, and below it 1.2 + 0.491 =
        // 1.691.
        QCOMPARE(s->accumulated_area->text(), QStringLiteral("3.382"));
        QCOMPARE(s->accumulated_CA->text(), QStringLiteral("1.691"));
    });
}

QTEST_MAIN(TestAreaMethods)
#include "test_area_methods.moc"
