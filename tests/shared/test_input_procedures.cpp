// The shared input procedures: key filters, station texts, the combo check,
// logarithms, the help file and the error report.

#include "shared/app_state.h"
#include "shared/input_procedures.h"
#include "platform/text_box.h"
#include "support/env.h"
#include "support/window_test.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

// Checks the shared input helpers one at a time, mostly by direct calls on a bare control or
// string. Two tests instead hang a key filter on a TextBox in a live window, to show that Enter
// and pasted text go through the same hook as typed keys. Several helpers answer partly through
// their argument: a filter sets the key code to 0 to swallow it, StationToNumber rewrites the
// station, and ValidateComboEntry replaces a refused text. The tests therefore check the argument
// as well as the result.
class TestInputProcedures : public test::WindowTest {
    Q_OBJECT
private slots:
    void keyFilters_data();
    void keyFilters();
    void enterMovesOnAndIsNotInserted();
    void pastedTextPassesTheFilter();
    void stationToNumber_data();
    void stationToNumber();
    void validateComboEntry_data();
    void validateComboEntry();
    void log10();
    void errorReportAndHelp();
};

void TestInputProcedures::keyFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("allSelected");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("passes");
    const int point = '.', minus = '-';
    QTest::newRow("decimal: digit") << "decimal" << "1" << false << int('7') << true;
    // Backspace arrives as character code 8 and has to pass, or text could not be corrected.
    QTest::newRow("decimal: backspace") << "decimal" << "1" << false << 8 << true;
    QTest::newRow("decimal: first point") << "decimal" << "15" << false << point << true;
    QTest::newRow("decimal: second point swallowed") << "decimal" << "1.5" << false << point << false;
    // The selection is about to be replaced, so the point inside it does not count as a first one.
    QTest::newRow("decimal: point over selected point") << "decimal" << "1.5" << true << point << true;
    QTest::newRow("decimal: minus swallowed") << "decimal" << "" << false << minus << false;
    QTest::newRow("decimal: comma swallowed") << "decimal" << "1" << false << int(',') << false;
    QTest::newRow("decimal: letter swallowed") << "decimal" << "" << false << int('a') << false;
    QTest::newRow("integer: digit") << "integer" << "12" << false << int('3') << true;
    QTest::newRow("integer: point swallowed") << "integer" << "12" << false << point << false;
    QTest::newRow("integer: minus swallowed") << "integer" << "" << false << minus << false;
    QTest::newRow("signed: minus") << "signed" << "" << false << minus << true;
    // The signed filter checks neither the place nor the number of minus signs, so a text such as
    // -1-- can be typed and the caller must cope with it.
    QTest::newRow("signed: minus again, anywhere") << "signed" << "-1-" << false << minus << true;
    QTest::newRow("signed: second point swallowed") << "signed" << "-1.5" << false << point << false;
    QTest::newRow("signed: letter swallowed") << "signed" << "" << false << int('e') << false;
}

void TestInputProcedures::keyFilters()
{
    QFETCH(QString, filter);
    QFETCH(QString, text);
    QFETCH(bool, allSelected);
    QFETCH(int, key);
    QFETCH(bool, passes);
    TextBox box;
    box.setText(text);
    if (allSelected)
        box.selectAll();
    // The filters take the code by reference and may change it, so they get a copy and `key` stays
    // available for comparison.
    int code = key;
    if (filter == "decimal")
        DecimalKeyPress(&box, code);
    else if (filter == "integer")
        IntegerKeyPress(&box, code);
    else
        SignedDecimalKeyPress(&box, code);
    // A code of 0 means swallowed; a key that passes must come out with its value unchanged.
    QCOMPARE(code != 0, passes);
    if (passes)
        QCOMPARE(code, key);
}

void TestInputProcedures::enterMovesOnAndIsNotInserted()
{
    QDialog window;
    // The window owns both boxes as their parent, so they are deleted with it.
    auto* first = new TextBox(&window, "first");
    auto* second = new TextBox(&window, "second");
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    first->keyPress = [first](int& k) { DecimalKeyPress(first, k); };
    test::activate(&window);
    test::type(first, "12");
    // Return reaches the same filter as other keys; it must move the focus on without leaving a
    // character in the text.
    QTest::keyClick(first, Qt::Key_Return);
    test::settle();
    QCOMPARE(first->text(), QStringLiteral("12"));
    QCOMPARE(QApplication::focusWidget(), second);
}

void TestInputProcedures::pastedTextPassesTheFilter()
{
    QDialog window;
    auto* box = new TextBox(&window, "box");
    box->keyPress = [box](int& k) { DecimalKeyPress(box, k); };
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(box);
    test::activate(&window);
    test::focus(box);
    // The paste is filtered character by character against the text so far: the comma, the letter,
    // the second point and the minus fall out, leaving 12.34.
    QApplication::clipboard()->setText(QStringLiteral("1,2a.3.4-"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("12.34"));
}

void TestInputProcedures::stationToNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("after");
    QTest::newRow("full station") << "12+34.56" << "1234.56" << "12+34.56";
    // Digits after the plus are filled up on the right: 3 becomes 30, not 03, so 12+3 gives 1230.
    QTest::newRow("one digit after +") << "12+3" << "1230" << "12+30";
    QTest::newRow("nothing after +") << "12+" << "1200" << "12+00";
    // Both sides are filled in, giving 0+00; joining them without the plus yields the text 000,
    // not 0.
    QTest::newRow("empty") << "" << "000" << "0+00";
    // Without a plus the text is taken as a plain value and written with NumberFormat, in the
    // result and in the argument.
    QTest::newRow("a value is formatted") << "1234.5" << "1234.50" << "1234.50";
    QTest::newRow("leading blanks removed") << "  12+5" << "1250" << "12+50";
}

void TestInputProcedures::stationToNumber()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    QFETCH(QString, after);
    app.units.NumberFormat = QStringLiteral("0.00");
    // StationToNumber writes the completed station back into its argument, so the variable is
    // checked after the call as well.
    QString station = text;
    QCOMPARE(StationToNumber(station), result);
    QCOMPARE(station, after);
}

// An entry is accepted if an item begins with it, letter case included. True means refused.
void TestInputProcedures::validateComboEntry_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");
    QTest::newRow("E") << "E" << false;
    QTest::newRow("ENG") << "ENG" << false;
    QTest::newRow("ENGLISH") << "ENGLISH" << false;
    QTest::newRow("empty begins every item") << "" << false;
    QTest::newRow("lower case refused") << "english" << true;
    QTest::newRow("X refused") << "X" << true;
}

void TestInputProcedures::validateComboEntry()
{
    QFETCH(QString, text);
    QFETCH(bool, refused);
    ComboBox box;
    box.addItem(QStringLiteral("ENGLISH"));
    box.setText(text);
    QCOMPARE(ValidateComboEntry(&box), refused);
    if (refused) {
        QCOMPARE(env->dialogs().texts(),
                 QStringList{QStringLiteral("Value not present in the list... Please enter a valid value..")});
        QCOMPARE(env->dialogs().last().icon, ui::Icon::None);
        QCOMPARE(env->dialogs().last().title, QStringLiteral("Brookmeld"));
        // The refused text has been replaced by the list's item, so the box is never left holding
        // a value that would be refused again.
        QCOMPARE(box.text(), QStringLiteral("ENGLISH"));
        // The replaced text is accepted when it is examined again.
        QVERIFY(!ValidateComboEntry(&box));
    } else {
        QVERIFY(env->dialogs().messages.empty());
        // An accepted beginning is not completed: E stays E, so readers of the box must expect
        // shortened texts.
        QCOMPARE(box.text(), text);
    }
}

void TestInputProcedures::log10()
{
    QCOMPARE(Log10(100.0), 2.0);
    // 0.30103 is itself rounded to five places, so the comparison needs a wider margin than
    // QCOMPARE allows.
    QVERIFY(qAbs(Log10(2.0) - 0.30103) < 1e-5);
    // Zero and negative values raise RunTimeError, where the standard library function would
    // return minus infinity or NaN.
    QVERIFY_THROWS_EXCEPTION(RunTimeError, Log10(0.0));
    QVERIFY_THROWS_EXCEPTION(RunTimeError, Log10(-3.0));
}

void TestInputProcedures::errorReportAndHelp()
{
    ShowErrorMessage(RunTimeError(QStringLiteral("no such table: DITCH")));
    const auto& m = env->dialogs().last();
    // The error's description is shown as it is, with nothing added.
    QCOMPARE(m.text, QStringLiteral("no such table: DITCH"));
    QCOMPARE(m.icon, ui::Icon::Exclamation);
    QCOMPARE(m.title, QStringLiteral("Brookmeld"));
    QVERIFY(m.systemModal);

    ShowHelpFile();
    QCOMPARE(env->dialogs().shellOpened.size(), 1);
    QVERIFY(env->dialogs().shellOpened.first().endsWith(QStringLiteral("BrookmeldVXHelp.pdf")));
    // Only the two ends of the path are fixed: it starts in the program folder and ends in the
    // help file's name.
    QVERIFY(env->dialogs().shellOpened.first().startsWith(env->programFolder()));
}

QTEST_MAIN(TestInputProcedures)
#include "test_input_procedures.moc"
