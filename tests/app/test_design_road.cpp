// The design road of a ditch through the windows as a user walks it: create a
// project database, save its details, add a ditch, add a first section by the
// rational method with the land-use and Tc dialogs, add a second section by the
// strip method, save both; then the stored rows, field by field.

#include "app/frmProject.h"
#include "app/frmsoftwaremain.h"
#include "shared/app_state.h"
#include "ditches/frmflex.h"
#include "platform/database.h"
#include "platform/option_button.h"
#include "platform/text_box.h"
#include "sections/frmCSarea.h"
#include "sections/frmTcRM.h"
#include "sections/frmsectionmain.h"
#include "sections/frmstrip.h"
#include "support/env.h"
#include "support/window_test.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QMap>
#include <QTabWidget>
#include <QTest>
#include <memory>

using test::clickOption;

namespace {

using Row = QMap<QString, QString>;

// Reads one record as a map from column name to text. Two matching records give an empty map just
// as none does, so a duplicated or missing row shows up as a failed comparison in the test.
Row storedRow(const QString& file, const QString& sql, const QStringList& params = {})
{
    // A connection of its own reads what reached the file, not what the windows still hold in
    // memory.
    auto conn = std::make_shared<db::Connection>();
    conn->open(file);
    db::RecordSet rs;
    rs.open(conn, sql, params);
    Row row;
    if (rs.recordCount() == 1) {
        rs.moveFirst();
        for (const QString& f : rs.fieldNames())
            row[f] = rs.field(f);
    }
    conn->close();
    return row;
}

} // namespace

class TestDesignRoad : public test::WindowTest {
    Q_OBJECT
private slots:
    void fromNewProjectToTwoSavedSections();

private:
    void enterProjectDetails(QDialog* w);
    void addDitch(QDialog* w);
    void firstSection(QDialog* w);
    void secondSection(QDialog* w);
};

void TestDesignRoad::enterProjectDetails(QDialog* w)
{
    // The cast is unchecked, so this helper may only be registered for the "frmProject" dialog;
    // the other helpers depend on their window names in the same way.
    auto* form = static_cast<frmProject*>(w);
    test::enter(form->project_id, "RT-9");
    test::enter(form->project_name, "Route 9 Drainage");
    test::enter(form->designer, "J. Okafor");
    test::focus(form->description);
    QTest::keyClicks(form->description, "Roadside ditches of Route 9");
    test::tab();
    test::enter(form->location, "Mile 4 to Mile 5");
    // Units and county are not typed: the form already holds them. The county matters later,
    // because the expected intensities are computed from its storm data.
    QCOMPARE(form->units->text(), QStringLiteral("ENGLISH"));
    QCOMPARE(form->county->text(), QStringLiteral("CALDERWICK"));
    form->mnuprojsave_Click();
}

void TestDesignRoad::addDitch(QDialog* w)
{
    auto* reg = static_cast<frmflex*>(w);
    QCOMPARE(reg->screenmode->text(), QStringLiteral("ADD")); // a project without ditches
    test::enter(reg->Ditch_Number, "D1");
    test::enter(reg->Roadway, "Route 9");
    // The ditch runs from station 0 to 1200, which leaves room for both sections, ending at 500
    // and 1100, and makes the stations increase.
    test::enter(reg->from_stationL, "0");
    test::enter(reg->from_stationR, "0");
    test::enter(reg->to_stationL, "12");
    test::enter(reg->to_stationR, "0");
    test::enter(reg->from_offset, "12 LT");
    test::enter(reg->to_offset, "12 LT");
    test::enter(reg->comments, "East side");
    reg->mnuflexsave_Click();
}

void TestDesignRoad::firstSection(QDialog* w)
{
    auto* s = static_cast<frmsectionmain*>(w);
    QCOMPARE(s->screenmode->text(), QStringLiteral("ADD")); // a ditch without sections
    // Section page: number, TO station (the length follows), shape, geometry.
    test::enter(s->section_number, "1");
    QCOMPARE(QApplication::focusWidget(), s->to_sectionL); // the FROM boxes belong to the chain
    test::enter(s->to_sectionL, "5");
    test::enter(s->to_sectionR, "0");
    // 5 * 100 + 0 less the FROM station 0.
    QCOMPARE(s->section_length->text(), QStringLiteral("500.00"));
    clickOption(s->OptionTR);
    test::enter(s->BW_RTTR, "2");
    test::enter(s->ssL_RTTR, "3");
    test::enter(s->ssR_RTTR, "3");
    test::enter(s->El_In_RTTR, "100");
    test::enter(s->El_Out_RTTR, "99");
    // The drop over the length: (100 - 99) / 500 = 0.0020. The length therefore has to be there
    // before the elevations are entered.
    QCOMPARE(s->Slope_RTTR->text(), QStringLiteral("0.0020"));
    test::enter(s->Height_RTTR, "2");
    test::enter(s->Freeboard_RTTR, "0.5");

    // Flow page: the rational method with computed intensities.
    s->SSTab1->setCurrentIndex(1);
    clickOption(s->option_dischargeRM);
    // This click puts the default Tc in the box and looks the intensities up for it. Both are
    // replaced once the Tc dialog has been saved.
    clickOption(s->Option_Compute_I);
    QCOMPARE(s->Tc->text(), QStringLiteral("5.0"));

    // The land-use dialog, then the discharge follows.
    test::expectModal("frmCSarea", [](QDialog* d) {
        auto* area = static_cast<frmCSarea*>(d);
        test::enter(area->Area1[0], "2.5");
        test::enter(area->Area3[0], "1");
        test::enter(area->Cval[3], "0.9");
        test::enter(area->Area3[18], "0.8");
        // The areas add up to 2.5 + 1 + 0.8 = 4.300; the 0.9 is a coefficient and does not count
        // towards them.
        QCOMPARE(area->TAREA->text(), QStringLiteral("4.300"));
        QCOMPARE(area->TCA->text(), QStringLiteral("1.370"));
        area->cmdsavearea_Click();
    });
    // The handler is registered before the click because the dialog opens during the click, and
    // the check below needs the total that the dialog saved.
    QTest::mouseClick(s->cmdinputArea, Qt::LeftButton);
    QCOMPARE(s->accumulated_CA->text(), QStringLiteral("1.370"));

    // The Tc dialog: Kirpich from the outlet height and the travel length.
    test::expectModal("frmTcRM", [](QDialog* d) {
        auto* tc = static_cast<frmTcRM*>(d);
        test::enter(tc->txtoutlet_height, "20");
        test::enter(tc->txttravel_length, "2000");
        QCOMPARE(tc->txtTc->text(), QStringLiteral("15.335"));
        tc->cmdsaveTc_Click();
    });
    // cmdTc_Click looks up the intensities again and recomputes the discharges after the dialog
    // has closed, so the section can be saved without another step. 15.335 is above the 5-minute
    // floor.
    QTest::mouseClick(s->cmdTc, Qt::LeftButton);
    QCOMPARE(s->Tc->text(), QStringLiteral("15.335"));

    s->mnuSave_Click();
}

void TestDesignRoad::secondSection(QDialog* w)
{
    auto* s = static_cast<frmsectionmain*>(w);
    QCOMPARE(s->screenmode->text(), QStringLiteral("VIEW"));
    // With one section stored the window opens on it, so adding has to be asked for; the new
    // section then continues from the end of the stored one.
    s->mnuAdd_Click();
    QCOMPARE(s->from_sectionL->text(), QStringLiteral("5"));  // the previous TO station
    QCOMPARE(s->El_In_RTTR->text(), QStringLiteral("99.00")); // the previous outlet
    test::enter(s->section_number, "2");
    test::enter(s->to_sectionL, "11");
    test::enter(s->to_sectionR, "0");
    // 1100 - 500, from the FROM station carried over and the TO station just typed.
    QCOMPARE(s->section_length->text(), QStringLiteral("600.00"));
    test::tab(); // into the shape group: triangular, the new-section default
    // The inlet elevation is only passed through, as a user would tab over it, and must keep the
    // carried-over 99.00.
    test::focus(s->El_In_RTTR);
    test::tab();
    test::enter(s->El_Out_RTTR, "98");
    // (99 - 98) / 600 = 0.00167, shown with four decimals.
    QCOMPARE(s->Slope_RTTR->text(), QStringLiteral("0.0017"));
    test::enter(s->Height_RTTR, "2");
    test::enter(s->Freeboard_RTTR, "0.5");

    s->SSTab1->setCurrentIndex(1);
    QVERIFY(s->option_dischargeRM->isChecked()); // the ditch's first section decides
    // This choice makes the same cmdinputArea button open the strip dialog where the first section
    // got the land-use dialog.
    clickOption(s->optionStripMethod);
    test::expectModal("frmstrip", [](QDialog* d) {
        auto* strip = static_cast<frmstrip*>(d);
        test::enter(strip->stripW[0], "24");
        test::enter(strip->stripW[1], "10");
        test::enter(strip->stripW[2], "30");
        // Both totals agree with strip areas rounded to three decimals before they are added. Over
        // 600 ft, at 43560 square feet to the acre, the widths 24, 10 and 30 give 0.331 + 0.138 +
        // 0.413 = 0.882. With the coefficients 0.9, 0.5 and 0.3 that makes 0.491, where unrounded
        // areas would give 0.490.
        QCOMPARE(strip->TAREA->text(), QStringLiteral("0.882"));
        QCOMPARE(strip->TCA->text(), QStringLiteral("0.491"));
        strip->cmdsavearea_Click();
    });
    QTest::mouseClick(s->cmdinputArea, Qt::LeftButton);
    s->mnuSave_Click();
}

void TestDesignRoad::fromNewProjectToTwoSavedSections()
{
    frmsoftwaremain main;
    test::activate(&main);
    const QString file = env->path("route9.kpf");

    // File > Create New Project, and the project details.
    env->dialogs().chooseFile(file);
    test::expectModal("frmProject", [&](QDialog* w) { enterProjectDetails(w); });
    main.mnucreateProj_Click();

    // Design > Brookmeld: the register opens in ADD; the ditch is saved.
    test::expectModal("frmflex", [&](QDialog* w) { addDitch(w); });
    test::expectModal("frmflex", [&](QDialog* w) {
        auto* reg = static_cast<frmflex*>(w);
        QCOMPARE(reg->screenmode->text(), QStringLiteral("VIEW"));
        test::expectModal("frmsectionmain", [&](QDialog* s) { firstSection(s); });
        test::expectModal("frmsectionmain", [&](QDialog* s) { secondSection(s); });
        test::expectModal("frmsectionmain", [&](QDialog* s) {
            auto* sections = static_cast<frmsectionmain*>(s);
            QCOMPARE(sections->section_number->text(), QStringLiteral("2")); // the new last row
            sections->mnuExit_Click();
        });
        QTest::mouseClick(reg->cmdsections, Qt::LeftButton);
    });
    test::expectModal("frmflex", [&](QDialog* w) {
        auto* reg = static_cast<frmflex*>(w);
        QCOMPARE(reg->DBSections->text(), QStringLiteral("2"));
        reg->mnuflexexit_Click();
    });
    main.mnuDitch_Click();

    QVERIFY2(env->problems().isEmpty(), qPrintable(env->problems().join("\n")));
    QCOMPARE(env->dialogs().texts(),
             (QStringList{"New Project Database has been created.  Please Add Project Details",
                          "Project Details are Saved!", "Record Saved", "Record Saved", "Record Saved"}));

    // --- PROJECT
    const Row project = storedRow(file, "SELECT * FROM PROJECT");
    const Row expectedProject{{"PROJECT_ID", "RT-9"},
                              {"PROJECT_NAME", "Route 9 Drainage"},
                              {"DESIGNER", "J. Okafor"},
                              {"DESCRIPTION", "Roadside ditches of Route 9"},
                              {"LOCATION", "Mile 4 to Mile 5"},
                              {"COUNTY", "CALDERWICK"},
                              {"STATE", "VX"},
                              {"UNITS", "ENGLISH"},
                              {"PRODUCT_NAME", "BROOKMELD"}};
    QCOMPARE(project, expectedProject);

    // --- DITCH
    const Row ditch = storedRow(file, "SELECT * FROM DITCH");
    const Row expectedDitch{{"DITCH_NUMBER", "D1"},    {"ROADWAY", "Route 9"},        {"FROM_STATIONL", "0"},
                            {"FROM_STATIONR", "00.00"}, {"TO_STATIONL", "12"},         {"TO_STATIONR", "00.00"},
                            {"FROM_STATION", "0+00.00"}, {"TO_STATION", "12+00.00"},    {"FROM_OFFSET", "12 LT"},
                            {"TO_OFFSET", "12 LT"},     {"COMMENTS", "East side"},     {"PROJECT_ID", "RT-9"}};
    QCOMPARE(ditch, expectedDitch);

    // --- DITCH_SECTION. The intensities and discharges worked by hand from
    // CALDERWICK's coefficients in data/stormdata.sql (2-year B 42.53, D 9.8,
    // E 0.817; 10-year 63.56, 10.6, 0.833; 50-year 87.51, 11.4, 0.849; 100-year
    // 100.33, 11.8, 0.857), i = B / (Tc + D)^E in in/hr with two decimals:
    //   Tc 15.335 (section 1): 42.53 / 25.135^0.817 = 42.53 / 13.9325 = 3.0526 -> 3.05
    //                          63.56 / 25.935^0.833 = 63.56 / 15.0580 = 4.2210 -> 4.22
    //                          87.51 / 26.735^0.849 = 87.51 / 16.2776 = 5.3761 -> 5.38
    //                         100.33 / 27.135^0.857 = 100.33 / 16.9252 = 5.9278 -> 5.93
    //   Tc 15.34 (section 2):  42.53 / 25.14^0.817 = 42.53 / 13.9347 = 3.0521 -> 3.05
    //                          63.56 / 25.94^0.833 = 63.56 / 15.0604 = 4.2203 -> 4.22
    //                          87.51 / 26.74^0.849 = 87.51 / 16.2802 = 5.3752 -> 5.38
    //                         100.33 / 27.14^0.857 = 100.33 / 16.9279 = 5.9269 -> 5.93
    // Q = accumulated C x A x Cf x i (cfs, divisor 1), two decimals:
    //   section 1, C x A 1.370: 1.370 x 3.05 = 4.1785 -> 4.18; 1.370 x 4.22 = 5.7814 -> 5.78;
    //     1.370 x 1.2 x 5.38 = 8.84472 -> 8.84; 1.370 x 1.25 x 5.93 = 10.155125 -> 10.16
    //   section 2, C x A 1.370 + 0.491 = 1.861: 1.861 x 3.05 = 5.67605 -> 5.68;
    //     1.861 x 4.22 = 7.85342 -> 7.85; 1.861 x 1.2 x 5.38 = 12.014616 -> 12.01;
    //     1.861 x 1.25 x 5.93 = 13.7946625 -> 13.79

    // The first section, rational method with the land-use table and a
    // Kirpich Tc.
    Row first = storedRow(file, "SELECT * FROM DITCH_SECTION WHERE SECTION_NUMBER = '1'");
    const Row expectedFirst{
        {"DITCH_NUMBER", "D1"},
        {"SECTION_NUMBER", "1"},
        {"FROM_SECTIONL", "0"},
        {"FROM_SECTIONR", "00.00"},
        {"TO_SECTIONL", "5"},
        {"TO_SECTIONR", "00.00"},
        // Saved while the Tc dialog's three decimals are in force.
        {"FROM_SECTION", "0.000"},
        {"TO_SECTION", "500.000"},
        {"SECTION_LENGTH", "500.00"},
        {"SSOPTIONVAL", "TRA"},
        {"BW_RTTR", "2.00"},
        {"SSL_RTTR", "3.00"},
        {"SSR_RTTR", "3.00"},
        {"EL_IN_RTTR", "100"}, // left before the D/S elevation: not re-formatted
        {"EL_OUT_RTTR", "99.00"},
        {"SLOPE_RTTR", "0.0020"},
        {"HEIGHT_RTTR", "2.00"},
        {"FREEBOARD_RTTR", "0.50"},
        {"SLOPE_IRR", ""},
        {"HEIGHT_IRR", ""},
        {"FREEBOARD_IRR", "0.50"},
        {"DISCHARGEVAL", "CRM"},
        {"AREAVAL", "AREAMETHOD"},
        {"SECQ2", "0.0"},
        {"SECQ10", "0.0"},
        {"SECQ50", "0.0"},
        {"SECQ100", "0.0"},
        {"ACCQ2", "4.18"},
        {"ACCQ10", "5.78"},
        {"ACCQ50", "8.84"},
        {"ACCQ100", "10.16"},
        {"SECTION_AREA", "4.300"},
        {"SECTION_CA", "1.370"},
        {"ACC_AREA", "4.300"},
        {"ACC_CA", "1.370"},
        {"INTENSITYVAL", "CIN"},
        {"I2", "3.05"},
        {"I10", "4.22"},
        {"I50", "5.38"},
        {"I100", "5.93"},
        {"TC", "15.335"},
        {"TCSTR1", "20.000,2000.000,15.335"},
        {"TCOPTIONSTR", ""},
        {"AREABUFSTR1", "2.500,,,,,,,,,,"},
        {"AREABUFSTR2", ",,,,,,,,,,"},
        {"AREABUFSTR3", "1.000,,,,,,,,,,,,,,,,,,0.800,,,"},
        {"CBUFSTR1", ",,,0.90,,,"},
        {"GRDISTBUFSTR", ""},
        {"GRELEVBUFSTR", ""}};
    QCOMPARE(first, expectedFirst);

    // The second section, by the strip method: its Tc is the first's plus the
    // travel time, which is nothing without a lining velocity.
    const Row second = storedRow(file, "SELECT * FROM DITCH_SECTION WHERE SECTION_NUMBER = '2'");
    Row expectedSecond = expectedFirst;
    const Row changes{{"SECTION_NUMBER", "2"},
                      {"FROM_SECTIONL", "5"},
                      {"FROM_SECTIONR", "00.00"},
                      {"TO_SECTIONL", "11"},
                      {"TO_SECTIONR", "00.00"},
                      {"FROM_SECTION", "500.00"},
                      {"TO_SECTION", "1100.00"},
                      {"SECTION_LENGTH", "600.00"},
                      {"SSOPTIONVAL", "TRI"},
                      {"BW_RTTR", ""},
                      {"SSL_RTTR", "2.00"},
                      {"SSR_RTTR", "2.00"},
                      {"EL_IN_RTTR", "99.00"},
                      {"EL_OUT_RTTR", "98.00"},
                      {"SLOPE_RTTR", "0.0017"},
                      {"FREEBOARD_IRR", "0.5"},
                      {"AREAVAL", "STRIPMETHOD"},
                      // The flow page of a later rational-method section empties them.
                      {"SECQ2", ""},
                      {"SECQ10", ""},
                      {"SECQ50", ""},
                      {"SECQ100", ""},
                      {"ACCQ2", "5.68"},
                      {"ACCQ10", "7.85"},
                      {"ACCQ50", "12.01"},
                      {"ACCQ100", "13.79"},
                      {"SECTION_AREA", "0.882"},
                      {"SECTION_CA", "0.491"},
                      {"ACC_AREA", "5.182"},
                      {"ACC_CA", "1.861"},
                      {"I2", "3.05"},
                      {"I10", "4.22"},
                      {"I50", "5.38"},
                      {"I100", "5.93"},
                      {"TC", "15.34"},
                      {"TCSTR1", ""},
                      {"AREABUFSTR1", "24,10,30"},
                      {"AREABUFSTR2", ""},
                      {"AREABUFSTR3", ""},
                      {"CBUFSTR1", "0.9,0.5,0.3"}};
    for (auto it = changes.begin(); it != changes.end(); ++it)
        expectedSecond[it.key()] = it.value();
    QCOMPARE(second, expectedSecond);
}

// The test class with its Q_OBJECT is declared in this source file, so the .moc include has to
// stay at the end, after the class.
QTEST_MAIN(TestDesignRoad)
#include "test_design_road.moc"
