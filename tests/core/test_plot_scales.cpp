// The scale boxes and scroll bars of the drawing: the key filter, the text
// check on every change, reformatting on leaving, and the bars' settings.

#include "core/analysis/plot_scales.h"

#include <QTest>

using plot::ScaleTextCheck;
using Outcome = plot::ScaleTextCheck::Outcome;

// Lets the enum travel through QVariant, which the test table uses to store its cells. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(Outcome)

namespace {

// One direction's box, bar and scale factor wired as the window wires them:
// a changed text is checked, an accepted value goes to the bar, a changed bar
// writes the box and sets the factor and redraws.
struct ScaleControls {
    // Box, bar and factor start in agreement at 10, so nothing is checked or redrawn until one of
    // them changes.
    QString box = plot::kInitialScaleText;
    int bar = plot::kScrollBar.value;
    int scale = plot::kInitialScale;
    int redraws = 0;
    int beeps = 0;
    // Set by a refusal and never cleared, so it tells whether the text was selected at any time.
    bool selectedAll = false;

    void setBox(const QString& text)
    {
        // Ends the round trip between box and bar. For 07 the check writes 7, which is checked
        // again and moves the bar; the bar writes 7 once more and stops here, after one redraw.
        if (text == box)
            return;
        box = text;
        textChanged();
    }
    void textChanged()
    {
        const ScaleTextCheck check = plot::checkScaleText(box);
        switch (check.outcome) {
        case Outcome::Accepted:
            // Writing the tidied text may already move the bar through a nested change; the setBar
            // call after it then finds nothing to do.
            setBox(check.text);
            setBar(check.value);
            break;
        // A refusal leaves bar, factor and drawing at the last accepted value, while the box keeps
        // the refused text.
        case Outcome::RefusedSelectAll:
            selectedAll = true;
            ++beeps;
            break;
        case Outcome::Refused:
            ++beeps;
            break;
        }
    }
    void setBar(int value)
    {
        if (value == bar)
            return;
        // Must come before the box is written: the box change calls setBar again with the same
        // value, and only the updated bar stops it. Otherwise one move would redraw twice.
        bar = value;
        setBox(plot::scaleTextOfBar(value));
        scale = value;
        ++redraws;
    }
    // Keys typed over the selected text, each through the key filter.
    void typeOverSelection(const QString& keys)
    {
        bool first = true;
        for (QChar key : keys) {
            const plot::ScaleKey filtered = plot::filterScaleKey(key.unicode());
            // A dropped key leaves the selection in place, so the next accepted key still replaces
            // the whole text.
            if (filtered.key == 0)
                continue;
            // Every key triggers a full check, so texts on the way to the final one take effect
            // too. Control keys such as Backspace would be appended as characters here; pass
            // printable keys only.
            setBox(first ? QString(key) : box + key);
            first = false;
        }
    }
};

} // namespace

// The table tests call the plot functions singly; the tests named after a user's action run them
// through a fresh ScaleControls, where the order of changes counts.
class TestPlotScales : public QObject {
    Q_OBJECT
private slots:
    void key_filter_data();
    void key_filter();
    void leaving_reformats_only_data();
    void leaving_reformats_only();
    void text_check_data();
    void text_check();
    void typing_51_after_selecting_10();
    void typing_25_redraws_twice();
    void deleting_the_text_beeps_and_keeps_the_scale();
    void dragging_the_bar_writes_the_box();
    void settings_at_load();
};

void TestPlotScales::key_filter_data()
{
    QTest::addColumn<int>("key");
    // 0 means the key is swallowed.
    QTest::addColumn<int>("passed");
    QTest::addColumn<bool>("moveFocus");
    QTest::newRow("Enter moves on and is dropped") << 13 << 0 << true;
    QTest::newRow("digit 0") << int('0') << int('0') << false;
    QTest::newRow("digit 9") << int('9') << int('9') << false;
    QTest::newRow("Backspace") << 8 << 8 << false;
    // Pasting passes the key filter, so texts such as -5 or abc can still reach the box; the text
    // check has to refuse them.
    QTest::newRow("Ctrl+V") << 22 << 22 << false;
    QTest::newRow("decimal point dropped") << int('.') << 0 << false;
    QTest::newRow("minus dropped") << int('-') << 0 << false;
    QTest::newRow("letter dropped") << int('a') << 0 << false;
    QTest::newRow("space dropped") << 32 << 0 << false;
}

void TestPlotScales::key_filter()
{
    QFETCH(int, key);
    QFETCH(int, passed);
    QFETCH(bool, moveFocus);
    const plot::ScaleKey filtered = plot::filterScaleKey(key);
    QCOMPARE(filtered.key, passed);
    QCOMPARE(filtered.moveFocus, moveFocus);
}

void TestPlotScales::leaving_reformats_only_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("07 shows 7") << "07" << "7";
    QTest::newRow("51 stays: no range test") << "51" << "51";
    QTest::newRow("empty stays empty") << "" << "";
    // The fraction is rounded, not cut off, which would show 25.
    QTest::newRow("a fraction shows whole") << "25.6" << "26";
    QTest::newRow("pasted letters stay") << "abc" << "abc";
}

void TestPlotScales::leaving_reformats_only()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(plot::scaleTextOnLeaving(text), shown);
}

void TestPlotScales::text_check_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("shown");
    // Refusals carry 0, which lies outside the range of the bar and must not be used as a scale.
    QTest::addColumn<int>("value");
    QTest::newRow("07 gives 7") << "07" << Outcome::Accepted << "7" << 7;
    QTest::newRow("1, the least") << "1" << Outcome::Accepted << "1" << 1;
    QTest::newRow("50, the most") << "50" << Outcome::Accepted << "50" << 50;
    QTest::newRow("blanks trimmed") << " 12 " << Outcome::Accepted << "12" << 12;
    QTest::newRow("51 refused, text selected") << "51" << Outcome::RefusedSelectAll << "51" << 0;
    // The upper limit applies to the number as entered: 50.4 would round to a valid 50 but is
    // refused.
    QTest::newRow("pasted 50.4 refused, text selected") << "50.4" << Outcome::RefusedSelectAll << "50.4" << 0;
    QTest::newRow("empty refused") << "" << Outcome::Refused << "" << 0;
    QTest::newRow("0 refused, text stays") << "0" << Outcome::Refused << "0" << 0;
    QTest::newRow("00 refused") << "00" << Outcome::Refused << "00" << 0;
    QTest::newRow("pasted letters refused") << "abc" << Outcome::Refused << "abc" << 0;
    QTest::newRow("pasted negative refused") << "-5" << Outcome::Refused << "-5" << 0;
    // The lower limit applies after rounding: 0.4 becomes 0 and is refused, while 0.6 in the next
    // row is below 1 as entered but becomes 1 and is accepted.
    QTest::newRow("pasted 0.4 shows 0: refused") << "0.4" << Outcome::Refused << "0.4" << 0;
    QTest::newRow("pasted 0.6 shows 1") << "0.6" << Outcome::Accepted << "1" << 1;
    QTest::newRow("pasted 49.5 shows 50") << "49.5" << Outcome::Accepted << "50" << 50;
}

void TestPlotScales::text_check()
{
    QFETCH(QString, text);
    QFETCH(Outcome, outcome);
    QFETCH(QString, shown);
    QFETCH(int, value);
    const ScaleTextCheck check = plot::checkScaleText(text);
    QCOMPARE(check.outcome, outcome);
    QCOMPARE(check.text, shown);
    QCOMPARE(check.value, value);
}

void TestPlotScales::typing_51_after_selecting_10()
{
    ScaleControls c;
    c.typeOverSelection("5");
    QCOMPARE(c.scale, 5);
    QCOMPARE(c.redraws, 1);
    QCOMPARE(c.beeps, 0);
    // The 5 equals the text already shown, so it changes nothing; only 51 is checked, which gives
    // one beep and no redraw.
    c.typeOverSelection("51");
    QCOMPARE(c.box, QString("51"));
    QCOMPARE(c.beeps, 1);
    QVERIFY(c.selectedAll);
    QCOMPARE(c.scale, 5);
    QCOMPARE(c.bar, 5);
    QCOMPARE(c.redraws, 1);
    // Leaving the box keeps 51 shown; the scale stays 5.
    QCOMPARE(plot::scaleTextOnLeaving(c.box), QString("51"));
}

void TestPlotScales::typing_25_redraws_twice()
{
    ScaleControls c;
    c.typeOverSelection("25");
    QCOMPARE(c.scale, 25);
    QCOMPARE(c.bar, 25);
    QCOMPARE(c.redraws, 2); // at 2, then at 25
}

void TestPlotScales::deleting_the_text_beeps_and_keeps_the_scale()
{
    ScaleControls c;
    c.setBox("");
    QCOMPARE(c.beeps, 1);
    QCOMPARE(c.scale, 10);
    QCOMPARE(c.redraws, 0);
    // The 0 alone is refused and stays in the box, so the 7 makes 07, which is accepted and tidied
    // to 7.
    c.typeOverSelection("07");
    QCOMPARE(c.box, QString("7"));
    QCOMPARE(c.scale, 7);
}

void TestPlotScales::dragging_the_bar_writes_the_box()
{
    ScaleControls c;
    // The values start at 11 because the bar already stands at 10, and setting it there again
    // would cause no redraw.
    for (int value : {11, 12, 13}) {
        c.setBar(value);
        QCOMPARE(c.box, QString::number(value));
        QCOMPARE(c.scale, value);
    }
    // One redraw per value; writing the box does not set the bar again.
    QCOMPARE(c.redraws, 3);
    QCOMPARE(c.beeps, 0);
}

void TestPlotScales::settings_at_load()
{
    // The limits match those of the text check, so an accepted value always fits the bar.
    QCOMPARE(plot::kScrollBar.minimum, 1);
    QCOMPARE(plot::kScrollBar.maximum, 50);
    QCOMPARE(plot::kScrollBar.value, 10);
    QCOMPARE(plot::kInitialScaleText, QString("10"));
    // The leading blank belongs to the caption.
    QCOMPARE(plot::kHorizontalScaleCaption, QString(" Horizontal Scale"));
    QCOMPARE(plot::kVerticalScaleCaption, QString(" Vertical Scale"));
}

QTEST_MAIN(TestPlotScales)
#include "test_plot_scales.moc"
