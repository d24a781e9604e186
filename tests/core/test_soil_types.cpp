// The soil-type picker's list, what choosing an entry writes, and which soil
// input frame a class shows.

#include "core/lining/soil_types.h"

#include <QTest>

using lining::SoilInputFrame;

// The test tables hold their cells in QVariant, so the enum must be known to Qt's meta-type system
// before addColumn<SoilInputFrame> and QFETCH can use it. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(lining::SoilInputFrame)

class TestSoilTypes : public QObject {
    Q_OBJECT
private slots:
    void picker_lists_the_fourteen_classes_in_order();
    // Qt Test pairs a slot with its table by name: input_frame_of_a_class runs once for each row
    // that input_frame_of_a_class_data adds. Renaming one of the two breaks the pair.
    void input_frame_of_a_class_data();
    void input_frame_of_a_class();
    void choosing_an_entry_data();
    void choosing_an_entry();
    void no_entry_chosen_changes_nothing();
};

void TestSoilTypes::picker_lists_the_fourteen_classes_in_order()
{
    // The texts are written out in full, so a change of order, count or a single character in
    // kSoilTypes fails the comparison.
    const QStringList expected{
        "GW Well-graded gravels/gravel-sand mixtures, little or no fines",
        "GP Poorly graded gravels/gravel-sand mixtures, little or no fines",
        "GM Silty gravels, gravel-sand silt mix",
        "GC Clayey gravels, gravel-sand-clay mix",
        "SW Well-graded sands/gravelly sands, little or no fines",
        "SP Poorly graded sands/gravelly sands, little or no fines",
        "SM Silty sands, sand-silt mix",
        "SC Clayey sands, sand-clay mix",
        "ML Inorganic silts, very fine sands, rock flour, silty or clayey fine sands",
        // No blank around the parentheses: stored rows hold this text.
        "CL Inorganic clays(low to medium plasticity)gravelly/sandy/silty/lean clays",
        "MH Inorganic silts, micaceous/diatomaceous fine sands/silts, elastic silts",
        "OL Organic silts/organic silty clays of low plasticity",
        "CH Inorganic clays of high plasticity, fat clays",
        "OH Organic clays of medium to high plasticity",
    };
    QStringList listed;
    for (const char* entry : lining::kSoilTypes)
        listed << QString::fromLatin1(entry);
    QCOMPARE(listed, expected);
}

void TestSoilTypes::input_frame_of_a_class_data()
{
    QTest::addColumn<QString>("classCode");
    QTest::addColumn<SoilInputFrame>("frame");
    // GW, GP, SW and SP are the clean gravels and sands, which show the grain-size frame. The
    // other codes in this table, the empty one included, fall to the plasticity and void-ratio
    // frame.
    QTest::newRow("GW gravel: D75") << "GW" << SoilInputFrame::GrainSize;
    QTest::newRow("GP gravel: D75") << "GP" << SoilInputFrame::GrainSize;
    QTest::newRow("SW sand: D75") << "SW" << SoilInputFrame::GrainSize;
    QTest::newRow("SP sand: D75") << "SP" << SoilInputFrame::GrainSize;
    QTest::newRow("SC clayey sand: PI and void") << "SC" << SoilInputFrame::PlasticityAndVoid;
    QTest::newRow("GM silty gravel: PI and void") << "GM" << SoilInputFrame::PlasticityAndVoid;
    QTest::newRow("CH fat clay: PI and void") << "CH" << SoilInputFrame::PlasticityAndVoid;
    QTest::newRow("empty class: PI and void") << "" << SoilInputFrame::PlasticityAndVoid;
    // These last two rows pin an exact comparison: neither letter case nor a trailing blank is
    // forgiven, so "GW " gets the other frame than "GW".
    QTest::newRow("lower case sp is not a sand code") << "sp" << SoilInputFrame::PlasticityAndVoid;
    QTest::newRow("GW with a trailing blank is not compared trimmed") << "GW " << SoilInputFrame::PlasticityAndVoid;
}

void TestSoilTypes::input_frame_of_a_class()
{
    QFETCH(QString, classCode);
    QFETCH(SoilInputFrame, frame);
    QCOMPARE(lining::soilInputFrame(classCode), frame);
}

void TestSoilTypes::choosing_an_entry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("classCode");
    QTest::addColumn<SoilInputFrame>("frame");
    // The class is the code before the first blank of the entry: "GW Well-graded gravels..." gives
    // "GW", and the frame follows from that class.
    QTest::newRow("fresh picker: the GW entry")
        << "GW Well-graded gravels/gravel-sand mixtures, little or no fines" << "GW" << SoilInputFrame::GrainSize;
    QTest::newRow("the CL entry")
        << "CL Inorganic clays(low to medium plasticity)gravelly/sandy/silty/lean clays" << "CL"
        << SoilInputFrame::PlasticityAndVoid;
    QTest::newRow("the SP entry") << "SP Poorly graded sands/gravelly sands, little or no fines" << "SP"
                                  << SoilInputFrame::GrainSize;
}

void TestSoilTypes::choosing_an_entry()
{
    QFETCH(QString, entry);
    QFETCH(QString, classCode);
    QFETCH(SoilInputFrame, frame);
    // The boxes start as SC with soil values filled in. No row chooses SC, so txtsoiltype and
    // txtastm must change in each of them, and a soil value that was cleared or recomputed would
    // show in the final comparison.
    lining::LiningBoxes boxes;
    boxes.txtsoiltype = "SC Clayey sands, sand-clay mix";
    boxes.txtastm = "SC";
    boxes.txtd75 = "0.3";
    boxes.txtPI = "10";
    boxes.txtvoid = "0.50";
    boxes.txtns = "0.016";
    boxes.txtPermSS = "0.04";
    // A copy taken before the call, with two members replaced, makes the last check cover the
    // whole struct and not just the boxes named here.
    lining::LiningBoxes expected = boxes;
    expected.txtsoiltype = entry;
    expected.txtastm = classCode;

    const std::optional<SoilInputFrame> shown = lining::chooseSoilType(boxes, entry);
    // QVERIFY leaves the test on failure, so the optional is not dereferenced when it is empty.
    QVERIFY(shown.has_value());
    QCOMPARE(*shown, frame);
    // Only the description and its class change: the soil values wait for
    // the user to leave the D75 or void-ratio box.
    QVERIFY(boxes == expected);
}

void TestSoilTypes::no_entry_chosen_changes_nothing()
{
    lining::LiningBoxes boxes;
    boxes.txtsoiltype = "SC Clayey sands, sand-clay mix";
    boxes.txtastm = "SC";
    const lining::LiningBoxes before = boxes;
    // A null QString stands for a picker without a choice: the result is an empty optional and the
    // earlier SC class stays in its boxes.
    QVERIFY(!lining::chooseSoilType(boxes, QString()).has_value());
    QVERIFY(boxes == before);
    // The call itself returns no text, so the wording of the message is checked on the constant.
    QCOMPARE(QString::fromLatin1(lining::kNoSoilTypeChosen), QStringLiteral("Please Select a soil Type!"));
}

QTEST_APPLESS_MAIN(TestSoilTypes)
#include "test_soil_types.moc"
