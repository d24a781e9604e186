// Permissible shear and grain roughness of the soil under a flexible lining:
// the D75 relation of non-cohesive soils, the PI and void-ratio relation of
// cohesive ones, and the refusals that write nothing.

#include "core/lining/soil_shear.h"

#include <QTest>

namespace {

// Sets only the unit flag and the unit weight of water, 62.4 lb/ft³ or 9810 N/m³. The rest of the
// context keeps its defaults, so a soil computation that starts to read another field needs it
// filled in here too.
lining::LiningContext units(bool metric)
{
    lining::LiningContext ctx;
    ctx.metric = metric;
    ctx.unitWeight = metric ? 9810.0 : 62.4;
    return ctx;
}

// A soil block with values that no computation here would write.
lining::LiningBoxes soilBlock(const QString& classCode, const QString& pi, const QString& voidRatio)
{
    // The D75 text is not a parameter: the non-cohesive tests set it themselves on the returned
    // block, while the cohesive ones leave it as constructed.
    lining::LiningBoxes boxes;
    boxes.txtastm = classCode;
    boxes.txtPI = pi;
    boxes.txtvoid = voidRatio;
    // These two texts are the results a computation fills in. As 9.999 appears in no expected
    // column, a run that forgot to write one of them fails its comparison, and a refusal that
    // wrote one is caught by comparing the whole block.
    boxes.txtns = "9.999";
    boxes.txtPermSS = "9.999";
    return boxes;
}

} // namespace

// Qt Test runs a slot once for each row that its _data twin adds, and a slot without a twin once.
// The class has no fields: each run builds its own block and context, so no result can reach
// another run through the class and the slots may be reordered freely.
class TestSoilShear : public QObject {
    Q_OBJECT
private slots:
    void noncohesive_data();
    void noncohesive();
    void noncohesive_refuses_a_d75_that_is_not_a_number_data();
    void noncohesive_refuses_a_d75_that_is_not_a_number();
    void cohesive_data();
    void cohesive();
    void cohesive_refusals_write_nothing_data();
    void cohesive_refusals_write_nothing();
    void coefficients_are_never_held_over();
    void leaving_the_pi_box();
};

// Rows stream their values in the order the columns are added, and QFETCH asks for them by name
// and exact type. A new column therefore needs a value at the same place in every row as well as a
// fetch in the test.
void TestSoilShear::noncohesive_data()
{
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("d75");
    QTest::addColumn<QString>("d75After");
    QTest::addColumn<QString>("ns");
    QTest::addColumn<QString>("shear");
    // Fine grains: ns 0.016 and τ = α · limit = 0.4 × 0.05 | 0.75 × 1.3.
    QTest::newRow("empty D75 becomes 0: fine-grain values") << false << "" << "0" << "0.016" << "0.020";
    // At the limit the two branches meet: the relation would give ns 0.026 × 0.05^(1/6) = 0.0158
    // and τ 0.4 × 0.05 = 0.020, the same texts after rounding. The row fixes the value at the
    // limit; the 0.01 in row is the one that tells the branches apart.
    QTest::newRow("D75 at the limit 0.05 in: fine-grain branch") << false << "0.05" << "0.05" << "0.016" << "0.020";
    // The relation would give ns 0.026 × 0.01^(1/6) = 0.012 and τ 0.004.
    QTest::newRow("D75 0.01 in below the limit") << false << "0.01" << "0.01" << "0.016" << "0.020";
    // With D75 = 1 both the sixth root and the product drop out, so the row shows the two English
    // coefficients themselves.
    QTest::newRow("D75 1 in: ns 0.026, tau 0.4") << false << "1" << "1" << "0.026" << "0.400";
    // 0.026 × 2^(1/6) = 0.026 × 1.12246 = 0.02918; 0.4 × 2.
    QTest::newRow("D75 2 in") << false << "2" << "2" << "0.029" << "0.800";
    // The empty text is read as 0 and written back as "0" in metric too; 0 lies below the limit,
    // so the fixed values apply.
    QTest::newRow("metric empty D75: 0.75 x 1.3 mm") << true << "" << "0" << "0.016" << "0.975";
    // The branches meet here as well: 0.015 × 1.3^(1/6) = 0.0157 and 0.75 × 1.3 = 0.975.
    QTest::newRow("metric D75 at the limit 1.3 mm") << true << "1.3" << "1.3" << "0.016" << "0.975";
    // 0.015 × 25.4^(1/6) = 0.015 × 1.71447 = 0.02572; 0.75 × 25.4 = 19.05 Pa.
    QTest::newRow("metric D75 25.4 mm") << true << "25.4" << "25.4" << "0.026" << "19.050";
    // Metric twins of the English rows (D75 in × 25.4 = mm). Each takes the branch of its
    // English row; the metric constants give τ a little off the converted English figure
    // (0.020 psf = 0.958 Pa against 0.975; 0.800 psf = 38.304 Pa against 38.100).
    QTest::newRow("metric twin of the 0.05 in limit: 1.27 mm, fine grain") << true << "1.27" << "1.27" << "0.016"
                                                                            << "0.975";
    // The relation would give ns 0.012 and τ about 0.19 Pa here, so this row fails if the
    // fine-grain branch is lost in metric.
    QTest::newRow("metric twin of 0.01 in: 0.254 mm, fine grain") << true << "0.254" << "0.254" << "0.016"
                                                                   << "0.975";
    // 0.015 × 50.8^(1/6) = 0.015 × 1.92447 = 0.02887; 0.75 × 50.8 = 38.1 Pa.
    QTest::newRow("metric twin of 2 in: 50.8 mm") << true << "50.8" << "50.8" << "0.029" << "38.100";
    // Between the two limits the branch moves: 0.0505 in takes the relation in English
    // (0.026 × 0.0505^(1/6) = 0.0158, 0.4 × 0.0505 = 0.0202 psf = 0.967 Pa), its twin
    // 1.2827 mm lies within the metric limit 1.3 mm and takes the fine-grain values.
    QTest::newRow("0.0505 in: above the English limit") << false << "0.0505" << "0.0505" << "0.016" << "0.020";
    // The shear decides this row: the relation would give 0.75 × 1.2827 = 0.962, while ns rounds
    // to 0.016 on either branch.
    QTest::newRow("metric twin 1.2827 mm: within the metric limit") << true << "1.2827" << "1.2827" << "0.016"
                                                                     << "0.975";
}

// Runs with the plasticity index and void ratio empty, which must not hinder a non-cohesive class:
// only D75 is needed.
void TestSoilShear::noncohesive()
{
    QFETCH(bool, metric);
    QFETCH(QString, d75);
    QFETCH(QString, d75After);
    QFETCH(QString, ns);
    QFETCH(QString, shear);
    lining::LiningBoxes boxes = soilBlock("SP", "", "");
    boxes.txtd75 = d75;
    const lining::SoilShearResult result = lining::computeNoncohesiveSoil(boxes, units(metric));
    // A failed QVERIFY leaves the function, so a refusal is reported here as such and not as a
    // puzzling 9.999 in the comparisons below.
    QVERIFY(result.written());
    QVERIFY(!result.heavyClayWarning);
    // Only an empty D75 is replaced; a number stays in the box exactly as typed.
    QCOMPARE(boxes.txtd75, d75After);
    // The results are compared as text, so the three decimals are part of what is checked: "0.02"
    // would fail where "0.020" is expected.
    QCOMPARE(boxes.txtns, ns);
    QCOMPARE(boxes.txtPermSS, shear);
}

// An empty D75 is left out on purpose of this table's subject, since it counts as 0 and is
// computed. The rows hold text that must be refused as a whole: "0.5 in" must not pass as 0.5, nor
// "1..2" as 1.
void TestSoilShear::noncohesive_refuses_a_d75_that_is_not_a_number_data()
{
    QTest::addColumn<QString>("d75");
    QTest::newRow("letters") << "abc";
    QTest::newRow("two points") << "1..2";
    QTest::newRow("a unit typed after the number") << "0.5 in";
    QTest::newRow("a lone point") << ".";
}

void TestSoilShear::noncohesive_refuses_a_d75_that_is_not_a_number()
{
    QFETCH(QString, d75);
    lining::LiningBoxes boxes = soilBlock("GW", "", "");
    boxes.txtd75 = d75;
    // Copied after D75 is set, so the refused text itself must also stay in the box for the user
    // to correct.
    lining::LiningBoxes expected = boxes;
    const lining::SoilShearResult result = lining::computeNoncohesiveSoil(boxes, units(false));
    QCOMPARE(result.refusal, QStringLiteral("Please enter the Soil Size (D75) as a number."));
    QVERIFY(boxes == expected);
}

// Up to PI 19 the shear follows the class's relation in PI and void ratio; above it a fixed value
// applies: 0.15 psf or 7.1 Pa for GM, GC and SM, 0.12 or 5.7 for CL, and 0.09 or 4.5 for the other
// classes in the table. The rows on both sides of 19 hold that switch in place.
void TestSoilShear::cohesive_data()
{
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("classCode");
    QTest::addColumn<QString>("pi");
    QTest::addColumn<QString>("voidRatio");
    QTest::addColumn<QString>("voidAfter");
    QTest::addColumn<QString>("shear");
    QTest::addColumn<bool>("heavyClay");
    // (1.07·100 + 14.3·10 + 47.7) · (1.42 − 0.61·0.5)² · 1e-4 = 297.7 · 1.243225 · 1e-4 = 0.0370
    QTest::newRow("GM PI 10 e 0.5") << false << "GM" << "10" << "0.5" << "0.5" << "0.037" << false;
    // The void ratio must come back as "0.50": a valid text is not reformatted.
    QTest::newRow("SC PI 10 e 0.5 (the SC row equals GM)") << false << "SC" << "10" << "0.50" << "0.50" << "0.037" << false;
    // (0.0477·225 + 2.86·15 + 42.9) · 1.243225 · 1e-3 = 96.5325 · 1.243225e-3 = 0.1200
    QTest::newRow("GC PI 15 e 0.5") << false << "GC" << "15" << "0.5" << "0.5" << "0.120" << false;
    // (26.75 + 71.5 + 47.7) · 1.243225e-4 = 0.0181, less than PI 10.
    QTest::newRow("GM PI 5 e 0.5 gives less than PI 10") << false << "GM" << "5" << "0.5" << "0.5" << "0.018" << false;
    // (386.27 + 271.7 + 47.7) · 1.243225e-4 = 0.0877, below the fixed 0.09.
    QTest::newRow("GM PI 19: the relation") << false << "GM" << "19" << "0.5" << "0.5" << "0.088" << false;
    // The relation would give 733.4 · 1.243225e-4 = 0.091 here, and a PI cut to the whole number
    // 19 would give 0.088. Only a comparison of the full value with 19 leads to 0.150.
    QTest::newRow("GM PI 19.5: the fixed value") << false << "GM" << "19.5" << "0.5" << "0.5" << "0.150" << false;
    QTest::newRow("GM PI 20: the fixed value") << false << "GM" << "20" << "0.5" << "0.5" << "0.150" << false;
    QTest::newRow("metric GM PI 19.5: 7.1 Pa") << true << "GM" << "19.5" << "0.5" << "0.5" << "7.100" << false;
    QTest::newRow("metric GM PI 20: 7.1 Pa") << true << "GM" << "20" << "0.5" << "0.5" << "7.100" << false;
    QTest::newRow("SM PI 25") << false << "SM" << "25" << "0.5" << "0.5" << "0.150" << false;
    QTest::newRow("CL PI 25") << false << "CL" << "25" << "0.5" << "0.5" << "0.120" << false;
    QTest::newRow("metric CL PI 25: 5.7 Pa") << true << "CL" << "25" << "0.5" << "0.5" << "5.700" << false;
    QTest::newRow("CH PI 25: fixed, no message") << false << "CH" << "25" << "0.5" << "0.5" << "0.090" << false;
    QTest::newRow("metric CH PI 25: 4.5 Pa") << true << "CH" << "25" << "0.5" << "0.5" << "4.500" << false;
    // The warning does not stop the computation: the result is written and flagged at once. CH at
    // PI 19 is flagged too but refused, as the table of refusals shows.
    QTest::newRow("CH PI 19.5: the message, then fixed") << false << "CH" << "19.5" << "0.5" << "0.5" << "0.090" << true;
    QTest::newRow("OL PI 25: fixed of every other class") << false << "OL" << "25" << "0.5" << "0.5" << "0.090" << false;
    // 297.7 · 1.243225 · 4.8/1000 = 1.7765 Pa
    QTest::newRow("metric GM PI 10 e 0.5") << true << "GM" << "10" << "0.5" << "0.5" << "1.777" << false;
    // Metric twins of the English rows above: PI and e have no unit, only c6 changes
    // (4.8/1000 against 1/10000 × 47.880259 = 4.788/1000, so each comes out 0.25 % above
    // the converted English figure, on the same side of every limit).
    QTest::newRow("metric twin SC PI 10 e 0.5") << true << "SC" << "10" << "0.50" << "0.50" << "1.777" << false;
    // 96.5325 · 1.243225 · 4.8/100 = 5.7606 Pa (0.12001 psf = 5.746 Pa)
    QTest::newRow("metric twin GC PI 15 e 0.5") << true << "GC" << "15" << "0.5" << "0.5" << "5.761" << false;
    // 145.95 · 1.243225 · 4.8/1000 = 0.8710 Pa (0.01814 psf = 0.869 Pa), less than PI 10
    QTest::newRow("metric twin GM PI 5 e 0.5") << true << "GM" << "5" << "0.5" << "0.5" << "0.871" << false;
    // 705.67 · 1.243225 · 4.8/1000 = 4.2111 Pa (0.08773 psf = 4.201 Pa): the relation, below
    // the fixed 7.1 Pa that PI 19.5 takes
    QTest::newRow("metric twin GM PI 19: the relation") << true << "GM" << "19" << "0.5" << "0.5" << "4.211"
                                                        << false;
    // (4.77 + 14.3 + 10.7) · (1.38 − 0.373·0.8)² · 1e-3 = 29.77 · 1.16986e-3 = 0.0348
    QTest::newRow("MH PI 10 e 0.8") << false << "MH" << "10" << "0.8" << "0.8" << "0.035" << false;
    // (107 + 71.5 + 11.9) · (1.48 − 0.57·0.6)² · 1e-4 = 190.4 · 1.295044e-4 = 0.0247
    QTest::newRow("ML PI 10 e 0.6") << false << "ML" << "10" << "0.6" << "0.6" << "0.025" << false;
    // Every row of the coefficient table in both unit systems, at PI 12 and e 0.6:
    // (c1 144 + c2 12 + c3) (c4 + c5 0.6)^2 c6.
    const struct {
        // The class code, then the expected shear text in psf and in Pa. The code is a plain C
        // string because the %s of addRow below needs one; Qt Test turns it into a QString when it
        // is streamed into a column.
        const char* code;
        const char* english;
        const char* metric;
    } table[] = {
        {"GM", "0.041", "1.991"}, // 373.38 (1.110916) 1e-4 = 0.041479; 4.8e-3: 1.991
        {"GC", "0.093", "4.484"}, // 84.0888 (1.110916) 1e-3 = 0.093416; 4.8e-2: 4.484
        {"SM", "0.028", "1.343"}, // 251.78 (1.110916) 1e-4 = 0.027971; 4.8e-3: 1.343
        {"SC", "0.041", "1.991"}, // as GM
        {"ML", "0.033", "1.565"}, // 251.78 (1.295044) 1e-4 = 0.032607; 4.8e-3: 1.565
        {"CL", "0.048", "2.321"}, // 373.38 (1.295044) 1e-4 = 0.048354; 4.8e-3: 2.321
        {"MH", "0.046", "2.228"}, // 34.7288 (1.336798) 1e-3 = 0.046425; 4.8e-2: 2.228
    };
    // Each class gives one row per unit system with the same inputs, and its code in the row name
    // tells which coefficients a failure concerns.
    for (const auto& row : table) {
        QTest::addRow("table, ft: %s PI 12 e 0.6", row.code) << false << row.code << "12" << "0.6" << "0.6"
                                                            << row.english << false;
        QTest::addRow("table, m: %s PI 12 e 0.6", row.code) << true << row.code << "12" << "0.6" << "0.6"
                                                           << row.metric << false;
    }
    // The fixed value above PI 19 of every class the rows above leave out.
    QTest::newRow("GC PI 25: 0.15") << false << "GC" << "25" << "0.5" << "0.5" << "0.150" << false;
    QTest::newRow("metric GC PI 25: 7.1") << true << "GC" << "25" << "0.5" << "0.5" << "7.100" << false;
    QTest::newRow("metric SM PI 25: 7.1") << true << "SM" << "25" << "0.5" << "0.5" << "7.100" << false;
    // SC shares GM's relation but not its fixed value: above 19 GM takes 0.150 and SC 0.090, so
    // the two classes cannot be merged.
    QTest::newRow("SC PI 25: 0.09 of every other class") << false << "SC" << "25" << "0.5" << "0.5" << "0.090"
                                                         << false;
    QTest::newRow("metric SC PI 25: 4.5") << true << "SC" << "25" << "0.5" << "0.5" << "4.500" << false;
    QTest::newRow("ML PI 25: 0.09") << false << "ML" << "25" << "0.5" << "0.5" << "0.090" << false;
    QTest::newRow("MH PI 25: 0.09") << false << "MH" << "25" << "0.5" << "0.5" << "0.090" << false;
    QTest::newRow("metric OL PI 25: 4.5") << true << "OL" << "25" << "0.5" << "0.5" << "4.500" << false;
    QTest::newRow("OH PI 25: 0.09") << false << "OH" << "25" << "0.5" << "0.5" << "0.090" << false;
    QTest::newRow("metric OH PI 25: 4.5") << true << "OH" << "25" << "0.5" << "0.5" << "4.500" << false;
    QTest::newRow("empty void ratio becomes 0.5") << false << "GM" << "10" << "" << "0.5" << "0.037" << false;
    // "0.0" is the text leavePlasticityIndex puts into an empty PI box. An empty PI that reaches
    // the computation directly is refused instead.
    QTest::newRow("PI left empty became 0.0: the constant term") << false << "GM" << "0.0" << "0.5" << "0.5"
                                                                  // 47.7 · 1.243225e-4 = 0.0059
                                                                  << "0.006" << false;
}

void TestSoilShear::cohesive()
{
    QFETCH(bool, metric);
    QFETCH(QString, classCode);
    QFETCH(QString, pi);
    QFETCH(QString, voidRatio);
    QFETCH(QString, voidAfter);
    QFETCH(QString, shear);
    QFETCH(bool, heavyClay);
    lining::LiningBoxes boxes = soilBlock(classCode, pi, voidRatio);
    const lining::SoilShearResult result = lining::computeCohesiveSoil(boxes, units(metric));
    // Prints the refusal text on failure, which tells at once whether the class, the PI or the
    // void ratio was turned down.
    QVERIFY2(result.written(), qPrintable(result.refusal));
    QCOMPARE(result.heavyClayWarning, heavyClay);
    QCOMPARE(boxes.txtvoid, voidAfter);
    // Cohesive soils get one grain roughness for every class, PI and unit system in the table.
    QCOMPARE(boxes.txtns, QStringLiteral("0.016"));
    QCOMPARE(boxes.txtPermSS, shear);
    // Independent of the row: it pins the wording of the message that goes with the
    // heavyClayWarning flag.
    QCOMPARE(QString::fromLatin1(lining::kHeavyClayPI),
             QStringLiteral("The PI value should be >20 for heavy clays. Please check."));
}

// The refusal holds a single message and the heavy-clay warning is a separate flag, so each row
// states both. Together the rows also fix which message wins when several inputs are unusable.
void TestSoilShear::cohesive_refusals_write_nothing_data()
{
    QTest::addColumn<QString>("classCode");
    QTest::addColumn<QString>("pi");
    QTest::addColumn<QString>("voidRatio");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("heavyClay");
    const QString noShear = "No permissible shear is known for this soil class and plasticity index.";
    const QString badPI = "Please enter the Plasticity Index as a number.";
    const QString badVoid = "Please enter the Void Ratio as a number.";
    QTest::newRow("CH PI 10: the heavy-clay message, then no shear") << "CH" << "10" << "0.5" << noShear << true;
    // 19 still belongs to the relation, for which CH has no coefficients; from 19.5 the fixed
    // value would apply.
    QTest::newRow("CH PI 19: no row below 20") << "CH" << "19" << "0.5" << noShear << true;
    QTest::newRow("OL PI 10: no row") << "OL" << "10" << "0.5" << noShear << false;
    QTest::newRow("OH PI 19: no row") << "OH" << "19" << "0.5" << noShear << false;
    // SP is computed from D75 in the non-cohesive tests; here it must find no coefficients rather
    // than fall back on those of another class.
    QTest::newRow("sand class SP through the void box") << "SP" << "10" << "0.5" << noShear << false;
    QTest::newRow("no class") << "" << "10" << "0.5" << noShear << false;
    QTest::newRow("lower-case gm is no class") << "gm" << "10" << "0.5" << noShear << false;
    QTest::newRow("PI letters") << "GM" << "ten" << "0.5" << badPI << false;
    // The computation does not supply the 0.0 itself; that is done when the PI box is left.
    QTest::newRow("PI never entered") << "GM" << "" << "0.5" << badPI << false;
    QTest::newRow("void ratio letters") << "GM" << "10" << "half" << badVoid << false;
    // CH at PI 5 has no shear either, yet the void ratio message is expected: the number is
    // checked before the class is looked up, and the warning is raised although the run stops
    // there. "0,5" with a decimal comma is not a number.
    QTest::newRow("CH PI 5 and a bad void ratio: both messages") << "CH" << "5" << "0,5" << badVoid << true;
}

void TestSoilShear::cohesive_refusals_write_nothing()
{
    QFETCH(QString, classCode);
    QFETCH(QString, pi);
    QFETCH(QString, voidRatio);
    QFETCH(QString, message);
    QFETCH(bool, heavyClay);
    // Both unit systems must refuse alike, with a fresh block for each so that the second pass
    // does not depend on the first.
    for (bool metric : {false, true}) {
        lining::LiningBoxes boxes = soilBlock(classCode, pi, voidRatio);
        const lining::LiningBoxes before = boxes;
        const lining::SoilShearResult result = lining::computeCohesiveSoil(boxes, units(metric));
        QCOMPARE(result.refusal, message);
        QCOMPARE(result.heavyClayWarning, heavyClay);
        QVERIFY(boxes == before);
    }
}

void TestSoilShear::coefficients_are_never_held_over()
{
    // A GM computation, a typed shear, then OL: OL has no row of its own and
    // must not take GM's (which would write 0.037 again).
    lining::LiningBoxes boxes = soilBlock("GM", "10", "0.5");
    // The same block passes through all three computations of this test, so anything left behind
    // by one could show in the next.
    QVERIFY(lining::computeCohesiveSoil(boxes, units(false)).written());
    QCOMPARE(boxes.txtPermSS, QStringLiteral("0.037"));
    boxes.txtPermSS = "0.050";
    boxes.txtastm = "OL";
    // Only the class has changed: PI 10 and void ratio 0.5 are still valid numbers, so the refusal
    // can come only from OL's missing row.
    QVERIFY(!lining::computeCohesiveSoil(boxes, units(false)).written());
    QCOMPARE(boxes.txtPermSS, QStringLiteral("0.050"));
    // After the refusal GC takes its own row: 0.120 at PI 15.
    boxes.txtastm = "GC";
    // GM's coefficients at PI 15 would give 502.95 · 1.243225e-4 = 0.063, so 0.120 can come only
    // from GC's own.
    boxes.txtPI = "15";
    QVERIFY(lining::computeCohesiveSoil(boxes, units(false)).written());
    QCOMPARE(boxes.txtPermSS, QStringLiteral("0.120"));
}

void TestSoilShear::leaving_the_pi_box()
{
    lining::LiningBoxes boxes = soilBlock("GM", "", "0.5");
    const lining::LiningBoxes before = boxes;
    lining::leavePlasticityIndex(boxes);
    // Expecting the old block with one text changed also proves that no other box is touched.
    lining::LiningBoxes expected = before;
    expected.txtPI = "0.0";
    QVERIFY(boxes == expected);
    // Only an empty text changes; nothing is computed.
    boxes.txtPI = "12";
    // A second call on a filled box must keep "12" as typed, not turn it into "12.0".
    lining::leavePlasticityIndex(boxes);
    QCOMPARE(boxes.txtPI, QStringLiteral("12"));
    QCOMPARE(boxes.txtPermSS, QStringLiteral("9.999"));
}

// This main creates no application object, which suffices for plain function calls on text; a test
// that needs an event loop would need another macro.
QTEST_APPLESS_MAIN(TestSoilShear)
#include "test_soil_shear.moc"
