// The installed files that the build produces beside the program: the project
// template "BrookmeldVX10.rdb" and the storm data "VXRMSTORM.rdb". They are
// read here as the build left them in its bin folder.

#include "platform/database.h"
#include "core/runtime_error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

namespace {

// BVX_BIN_DIR has to expand to a string literal, because QStringLiteral builds its string at
// compile time.
QString installed(const QString& name)
{
    return QDir(QStringLiteral(BVX_BIN_DIR)).filePath(name);
}

// Makes a new connection at each call, so no test sees the cursor or the changes of another test's
// connection.
db::ConnectionPtr openDatabase(const QString& path)
{
    auto conn = std::make_shared<db::Connection>();
    conn->open(path);
    return conn;
}

// Name and declared type of each column of a table, in table order.
QList<QPair<QString, QString>> columnsOf(const db::ConnectionPtr& conn, const QString& table)
{
    db::RecordSet info;
    info.open(conn, QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {table});
    QList<QPair<QString, QString>> out;
    for (info.moveFirst(); !info.eof(); info.moveNext())
        out << qMakePair(info.field(QStringLiteral("name")), info.field(QStringLiteral("type")));
    return out;
}

// The column lists are compared as whole lists, so the order counts as well as the names.
const QStringList kProjectColumns = {"PROJECT_ID", "PROJECT_NAME", "DESIGNER", "DESCRIPTION", "LOCATION",
                                     "COUNTY",     "STATE",        "UNITS",    "PRODUCT_NAME"};

const QStringList kDitchColumns = {"DITCH_NUMBER", "ROADWAY",      "FROM_STATIONL", "FROM_STATIONR",
                                   "TO_STATIONL",  "TO_STATIONR",  "FROM_STATION",  "TO_STATION",
                                   "FROM_OFFSET",  "TO_OFFSET",    "COMMENTS",      "PROJECT_ID"};

const QStringList kSectionColumns = {
    "DITCH_NUMBER", "SECTION_NUMBER", "FROM_SECTIONL", "FROM_SECTIONR", "TO_SECTIONL",  "TO_SECTIONR",
    "FROM_SECTION", "TO_SECTION",     "SECTION_LENGTH", "SSOPTIONVAL",  "BW_RTTR",      "SSL_RTTR",
    "SSR_RTTR",     "EL_IN_RTTR",     "EL_OUT_RTTR",   "SLOPE_RTTR",    "HEIGHT_RTTR",  "FREEBOARD_RTTR",
    "SLOPE_IRR",    "HEIGHT_IRR",     "FREEBOARD_IRR", "DISCHARGEVAL",  "AREAVAL",      "SECQ2",
    "SECQ10",       "SECQ50",         "SECQ100",       "ACCQ2",         "ACCQ10",       "ACCQ50",
    "ACCQ100",      "SECTION_AREA",   "SECTION_CA",    "ACC_AREA",      "ACC_CA",       "INTENSITYVAL",
    "I2",           "I10",            "I50",           "I100",          "TC",           "TCSTR1",
    "TCOPTIONSTR",  "AREABUFSTR1",    "AREABUFSTR2",   "AREABUFSTR3",   "CBUFSTR1",     "GRDISTBUFSTR",
    "GRELEVBUFSTR"};

const QStringList kLiningColumns = {
    "DITCH_NUMBER", "SECTION_NUMBER", "FREQUENCY",  "QDESIGN",    "MAT_TYPE",     "LINING_TYPE", "TWCHANNEL",
    "N",            "SFTW",           "DESIGNSS",   "PERMSSL",    "LINING",       "TOPWIDTH",    "VELOCITY",
    "C_CURVATURE",  "BENDSS",         "LENGTHP",    "SE",         "COVER",        "CONDITION",   "RETARDANCE",
    "CN",           "GROWTHFORM",     "DENSITY",    "COEFCF",     "NS",           "SOILTYPE",    "ASTM",
    "PLINDEX",      "VOID",           "D75",        "PERMSS",     "PRODUCT",      "SHEARL",      "TESTSHEAR0",
    "TESTSHEAR1",   "TESTSHEAR2",     "TESTN0",     "TESTN1",     "TESTN2",       "NRECP",       "PERMSRECP",
    "STONEDENSITY", "AVGSIDESLOPE",   "D50P",       "D50S",       "D50",          "SAFETYF",     "SHIELDS",
    "REYNOLDS",     "SHEARVELOCITY"};

const QStringList kPlotColumns = {
    "DITCH_NUMBER",   "SECTION_NUMBER", "FLOW_DEPTH2",     "FLOW_DEPTH10",    "FLOW_DEPTH50",
    "FLOW_DEPTH100",  "TOPFLOW_WIDTH2", "TOPFLOW_WIDTH10", "TOPFLOW_WIDTH50", "TOPFLOW_WIDTH100",
    "VELOCITY2",      "VELOCITY10",     "VELOCITY50",      "VELOCITY100",     "SHEAR2",
    "SHEAR10",        "SHEAR50",        "SHEAR100",        "LINING_PROVIDED", "REMARKS"};

// Tests and Coefficients address a period by its index here, so 5 means the 100-year storm. The
// values must ascend, because neighbours p - 1 and p are compared as the shorter and the longer
// storm.
const int kPeriods[] = {2, 5, 10, 25, 50, 100};

// The coefficients of one county: B, D and E per return period.
struct Coefficients {
    double b[6], d[6], e[6];
    // i = B / (Tc + D)^E, in in/hr for Tc in minutes; period is an index into kPeriods, not a
    // number of years. For CALDERWICK's 100-year storm at Tc 5: 100.33 / 16.8^0.857 = 100.33 /
    // 11.22 = 8.94.
    double intensity(int period, double tc) const { return b[period] / std::pow(tc + d[period], e[period]); }
};

bool readNumber(const QString& text, double& value)
{
    bool ok = false;
    value = text.trimmed().toDouble(&ok);
    return ok && !text.trimmed().isEmpty() && std::isfinite(value);
}

} // namespace

// The tests read the installed files in place; the one that has to write works on a temporary
// copy, so the build's template stays empty for templateTables.
class TestInstalledFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void templateTables_data();
    void templateTables();
    void newProjectRowGetsProductName();

    void stormDataCounties();
    void stormDataCoefficients();

private:
    // Every county with its coefficients; a coefficient that is no number fails.
    QMap<QString, Coefficients> readStormData();
};

void TestInstalledFiles::initTestCase()
{
    // Qt Test skips the remaining tests when initTestCase fails, so a missing file is reported
    // once by name and not as a series of database errors.
    QVERIFY2(QFile::exists(installed("BrookmeldVX10.rdb")), "the build has no template");
    QVERIFY2(QFile::exists(installed("VXRMSTORM.rdb")), "the build has no storm data");
}

void TestInstalledFiles::templateTables_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns");
    QTest::newRow("PROJECT: the project details") << "PROJECT" << kProjectColumns;
    QTest::newRow("DITCH: the ditch register") << "DITCH" << kDitchColumns;
    QTest::newRow("DITCH_SECTION: 49 section fields") << "DITCH_SECTION" << kSectionColumns;
    QTest::newRow("SECTION_LINING: 51 lining fields") << "SECTION_LINING" << kLiningColumns;
    QTest::newRow("SECTION_PLOT: 20 analysis fields") << "SECTION_PLOT" << kPlotColumns;
}

void TestInstalledFiles::templateTables()
{
    QFETCH(QString, table);
    QFETCH(QStringList, columns);
    auto conn = openDatabase(installed("BrookmeldVX10.rdb"));
    const auto found = columnsOf(conn, table);
    QStringList names;
    for (const auto& c : found) {
        names << c.first;
        // SQLite returns the declared type as it was written, hence the comparison without case.
        // TEXT matters because a numeric column would turn a stored "0.0020" into 0.002 and
        // "00.00" into 0, losing the formatting that the program saves.
        QVERIFY2(c.second.compare(QLatin1String("TEXT"), Qt::CaseInsensitive) == 0,
                 qPrintable(table + "." + c.first + " is " + c.second));
    }
    // Also catches a missing table: names is then empty and the loop above has checked nothing.
    QCOMPARE(names, columns);
    // A row left in the template would turn up in each project copied from it. The table name is
    // joined into the SQL because a parameter cannot stand for a table; it comes from the fixed
    // rows of templateTables_data.
    QVERIFY(!db::exists(conn, QStringLiteral("SELECT 1 FROM ") + table));
}

void TestInstalledFiles::newProjectRowGetsProductName()
{
    // The program never writes PRODUCT_NAME: the template's default must give it.
    QTemporaryDir dir;
    const QString copy = dir.filePath("new.kpf");
    QVERIFY(QFile::copy(installed("BrookmeldVX10.rdb"), copy));
    // QFile::copy takes over the permissions of the source, so a read-only template gives a
    // read-only copy and the INSERT below would fail.
    QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::WriteOwner);
    auto conn = openDatabase(copy);
    // PRODUCT_NAME is left out and not passed as NULL: SQLite applies a column default only when
    // the column is missing from the INSERT.
    conn->execute("INSERT INTO PROJECT (PROJECT_ID, UNITS) VALUES (?, ?)", {"P-1", "ENGLISH"});
    db::RecordSet rs;
    rs.open(conn, "SELECT PRODUCT_NAME FROM PROJECT");
    QCOMPARE(rs.recordCount(), 1);
    rs.moveFirst();
    // The spelling must match exactly, since the Design menu refuses a project whose product name
    // differs, even in case alone.
    QCOMPARE(rs.field("PRODUCT_NAME"), QStringLiteral("BROOKMELD"));
    // Closed before dir deletes its folder, as Windows does not remove a file that is still open.
    conn->close();
}

// Returns an empty map after a bad coefficient, with the failure already recorded; both callers
// then stop at their own check of the map. Rows are keyed by county name, so a repeated name
// replaces the earlier row and counts once in the size.
QMap<QString, Coefficients> TestInstalledFiles::readStormData()
{
    QMap<QString, Coefficients> out;
    auto conn = openDatabase(installed("VXRMSTORM.rdb"));
    db::RecordSet rs;
    rs.open(conn, "SELECT * FROM STORMDATA ORDER BY COUNTY_NAME");
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        // Kept untrimmed, so that stormDataCounties can find blanks around a name.
        const QString county = rs.field("COUNTY_NAME");
        Coefficients c{};
        for (int p = 0; p < 6; ++p) {
            const QString prefix = QString::number(kPeriods[p]) + "YEAR";
            // Runs parallel to suffixes: for p = 0 the fields 2YEARB, 2YEARD and 2YEARE fill b[0],
            // d[0] and e[0].
            double* targets[] = {&c.b[p], &c.d[p], &c.e[p]};
            const char* suffixes[] = {"B", "D", "E"};
            for (int k = 0; k < 3; ++k) {
                const QString field = prefix + suffixes[k];
                const QString text = rs.field(field);
                if (!readNumber(text, *targets[k])) {
                    // QVERIFY2 leaves the function with a plain return, which does not compile
                    // where a map has to be returned; qFail only records the failure.
                    QTest::qFail(qPrintable(county + " " + field + " is no number: \"" + text + "\""), __FILE__,
                                 __LINE__);
                    return {};
                }
            }
        }
        out.insert(county, c);
    }
    return out;
}

void TestInstalledFiles::stormDataCounties()
{
    auto conn = openDatabase(installed("VXRMSTORM.rdb"));
    const auto found = columnsOf(conn, "STORMDATA");
    QStringList names;
    for (const auto& c : found)
        names << c.first;
    // COUNTY_NAME and then B, D and E of each period, from 2YEARB to 100YEARE: 19 columns, in the
    // order of the table.
    QStringList expected{"COUNTY_NAME"};
    for (int period : kPeriods)
        for (const char* s : {"B", "D", "E"})
            expected << QString::number(period) + "YEAR" + s;
    QCOMPARE(names, expected);

    const auto data = readStormData();
    QVERIFY2(data.size() >= 20, qPrintable(QString("only %1 counties").arg(data.size())));
    QVERIFY(data.contains("CALDERWICK"));
    for (const QString& county : data.keys())
        QVERIFY2(!county.trimmed().isEmpty() && county == county.trimmed(), qPrintable("county \"" + county + "\""));
}

void TestInstalledFiles::stormDataCoefficients()
{
    const auto data = readStormData();
    // Without this an empty map would pass, as the loop below would check nothing.
    QVERIFY(!data.isEmpty());
    for (auto it = data.cbegin(); it != data.cend(); ++it) {
        const QString& county = it.key();
        const Coefficients& c = it.value();
        for (int p = 0; p < 6; ++p) {
            const QString where = county + QString(" %1-year").arg(kPeriods[p]);
            // With D at 5 or more the base Tc + D stays positive, so the power in intensity() is
            // defined.
            QVERIFY2(c.d[p] >= 5 && c.d[p] <= 15, qPrintable(where + QString(" D = %1").arg(c.d[p])));
            QVERIFY2(c.e[p] >= 0.7 && c.e[p] <= 0.9, qPrintable(where + QString(" E = %1").arg(c.e[p])));
            // The 2-year storm has no shorter neighbour to compare with.
            if (p > 0)
                QVERIFY2(c.b[p] > c.b[p - 1], qPrintable(where + QString(" B = %1 not above the shorter storm's %2")
                                                             .arg(c.b[p])
                                                             .arg(c.b[p - 1])));
        }
        // A longer return period is the heavier storm at every time of
        // concentration the program meets.
        for (int step = 0; step <= 1150; ++step) {
            // Computed from the step and not summed up, so rounding errors do not build up. The
            // range runs from 5.0 to 5.0 + 1150 x 0.1 = 120.0 minutes.
            const double tc = 5.0 + step * 0.1;
            for (int p = 1; p < 6; ++p) {
                // A larger B alone does not settle this: D and E differ between the periods too,
                // and a larger E weighs more as Tc grows, so two curves could cross at a long Tc.
                const double shorter = c.intensity(p - 1, tc), longer = c.intensity(p, tc);
                QVERIFY2(longer > shorter, qPrintable(county + QString(" Tc %1: %2-year %3 <= %4-year %5")
                                                               .arg(tc)
                                                               .arg(kPeriods[p])
                                                               .arg(longer)
                                                               .arg(kPeriods[p - 1])
                                                               .arg(shorter)));
            }
        }
        // Index 5 is the 100-year storm. CALDERWICK gives about 8.94 here, inside the range of 6
        // to 11.
        const double i100 = c.intensity(5, 5.0);
        QVERIFY2(i100 >= 6 && i100 <= 11,
                 qPrintable(county + QString(" 5-minute 100-year intensity %1 in/hr").arg(i100)));
    }
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// below or the test does not link.
QTEST_MAIN(TestInstalledFiles)
#include "test_installed_files.moc"
