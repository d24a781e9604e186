// The section window's face: the texts its neighbours read of the section
// shown, and the named writes through which they change it.

#include "shared/app_state.h"
#include "platform/flex_grid.h"
#include "sections/frmsectionmain.h"
#include "support/section_fixture.h"
#include "support/window_test.h"

#include <QTest>
#include <memory>

// Checks what the section window reports through face() and what its named writes change. Stored
// sections or chain values go in first, a fixture helper then opens the window, and a lambda
// working inside it compares the results. A slot with a _data partner runs once for each row that
// partner adds and fetches the columns by name. Expected values are display texts, so the number
// of decimals counts as much as the number itself.
class TestSectionFace : public test::WindowTest {
    Q_OBJECT
private slots:
    void faceOfTheSectionShown_data();
    void faceOfTheSectionShown();
    void sectionAreaAccumulates();
    void emptyIrregularSlopeFilled_data();
    void emptyIrregularSlopeFilled();
};

void TestSectionFace::faceOfTheSectionShown_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("length");
    QTest::newRow("English") << "ENGLISH" << "ft";
    QTest::newRow("metric") << "METRIC" << "m";
}

void TestSectionFace::faceOfTheSectionShown()
{
    QFETCH(QString, units);
    QFETCH(QString, length);
    test::DitchFixture fx(*env, units);
    fx.addSection(test::sectionRow("1", 0, 400));
    // Section 2 runs from 400 to 900, which gives the section_length of 500.00 expected below. The
    // first section gets no values of its own, so a face read from the wrong row would show up.
    fx.addSection(test::sectionRow("2", 400, 900,
                                   {{"SSOPTIONVAL", "IRR"}, {"BW_RTTR", "4"}, {"SLOPE_RTTR", "0.0040"},
                                    {"SLOPE_IRR", "0.0025"}, {"HEIGHT_IRR", "2.00"}, {"FREEBOARD_IRR", "0.50"},
                                    {"GRDISTBUFSTR", "0,5,10,15,20,,,"}, {"GRELEVBUFSTR", "10,9,8,9,10,,,"},
                                    {"ACCQ2", "1.5"}, {"ACCQ100", "3.25"}, {"TCSTR1", "10,300,5.2"},
                                    {"AREABUFSTR1", "1.2,,0.4"}}));
    // The row is chosen before the window opens, and the window must come up on section 2 rather
    // than on the first.
    app.windows.SectionGridRow = 2;
    fx.showSections([&](QDialog* w) {
        frmsectionmain* s = test::sections(w);
        const SectionFace f = s->face();
        QCOMPARE(f.Ditch_Number, QStringLiteral("D1"));
        QCOMPARE(f.section_number, QStringLiteral("2"));
        QCOMPARE(f.gridSectionNumber, QStringLiteral("2"));
        QCOMPARE(f.SSoptionval, QStringLiteral("IRR"));
        // As the boxes show them, through their display formats.
        QCOMPARE(f.BW_RTTR, QStringLiteral("4.00"));
        QCOMPARE(f.Slope_RTTR, QStringLiteral("0.0040"));
        QCOMPARE(f.Slope_Irr, QStringLiteral("0.0025"));
        QCOMPARE(f.height_IRR, QStringLiteral("2.00"));
        QCOMPARE(f.section_length, QStringLiteral("500.00"));
        QCOMPARE(f.GRDist[2], QStringLiteral("10"));
        QCOMPARE(f.GRElev[4], QStringLiteral("10"));
        // The stored list has five values and then empty places, so index 4 is the last one filled
        // and index 5 reads as empty text.
        QCOMPARE(f.GRDist[5], QString());
        QCOMPARE(f.grdistbufstr, QStringLiteral("0,5,10,15,20,,,"));
        QCOMPARE(f.AccQ2, QStringLiteral("1.50"));
        QCOMPARE(f.AccQ100, QStringLiteral("3.25"));
        QCOMPARE(f.dischargeval, QStringLiteral("INP"));
        QCOMPARE(f.TcStr1, QStringLiteral("10,300,5.2"));
        QCOMPARE(f.areabufstr1, QStringLiteral("1.2,,0.4"));
        QCOMPARE(f.ftm[0], length);
        QCOMPARE(f.ftpftmpm[0], QStringLiteral("ft/ft"));
        QCOMPARE(f.unitSystem, units);
        QCOMPARE(f.metric(), units != QLatin1String("ENGLISH"));
        s->mnuExit_Click();
    });
}

void TestSectionFace::sectionAreaAccumulates()
{
    test::onSectionWindow(*env, "ENGLISH", [&](frmsectionmain* s) {
        // 2.5 acres and C x A 1.1 from the sections above.
        app.chain.PrevAccArea = QStringLiteral("2.5");
        app.chain.PrevAccCA = QStringLiteral("1.1");
        // The section's own values are added to those carried in app.chain, which therefore has to
        // be set first: 2.5 + 0.750 = 3.250 and 1.1 + 0.600 = 1.700.
        s->SetSectionArea("0.750", "0.600");
        QCOMPARE(test::texts({s->section_area, s->section_CA, s->accumulated_area, s->accumulated_CA}),
                 (QStringList{"0.750", "0.600", "3.250", "1.700"}));
        // Of the four lists, the first comes back as areabufstr1 and the last as cbufstr1. The
        // empty place between 1.2 and 0.4 must survive, as it keeps the later value in its
        // position.
        s->SetAreaLists({"1.2,,0.4", "", "", "0.9,0.8"});
        QCOMPARE(s->face().areabufstr1, QStringLiteral("1.2,,0.4"));
        QCOMPARE(s->face().cbufstr1, QStringLiteral("0.9,0.8"));
    });
}

void TestSectionFace::emptyIrregularSlopeFilled_data()
{
    QTest::addColumn<QString>("slope");
    QTest::addColumn<QString>("after");
    QTest::newRow("empty: 0.0") << "" << "0.0";
    QTest::newRow("a slope stays") << "0.0025" << "0.0025";
    // Empty text is what triggers the fill, not a zero value: a typed 0 must not be rewritten to
    // 0.0.
    QTest::newRow("zero stays as typed") << "0" << "0";
}

void TestSectionFace::emptyIrregularSlopeFilled()
{
    QFETCH(QString, slope);
    QFETCH(QString, after);
    test::onSectionWindow(*env, "ENGLISH", [&](frmsectionmain* s) {
        s->Slope_Irr->setText(slope);
        s->FillEmptyIrregularSlope();
        QCOMPARE(s->Slope_Irr->text(), after);
        QCOMPARE(s->face().Slope_Irr, after);
    });
}

QTEST_MAIN(TestSectionFace)
#include "test_section_face.moc"
