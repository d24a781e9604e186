/*
 * Prepares a project with known hydraulic input and runs the section plot window on it under a
 * test's script. The constructor opens the project and selects ditch D1; the face builders then
 * give matching section and lining input, addPlotRow and storedRows reach the SECTION_PLOT table
 * directly, and open shows the window modally. The current project lives in the global app state,
 * so the fixture has to exist before rows are stored or faces are built. A section and its lining
 * belong together by section number: 1 for the trapezoid, 2 for the V.
 */
#include "support/plot_fixture.h"

#include "shared/app_state.h"
#include "platform/database.h"
#include "platform/modal_window.h"
#include "platform/text_box.h"

#include <QPushButton>

namespace test {

QStringList plotFieldNames()
{
    QStringList names{QStringLiteral("DITCH_NUMBER"), QStringLiteral("SECTION_NUMBER")};
    // Storm outside, field inside: FLOW_DEPTH2, TOPFLOW_WIDTH2, VELOCITY2, SHEAR2, then
    // FLOW_DEPTH10 and so on. That gives 16 names, 20 with the two keys and the two closing
    // fields.
    for (const char* storm : {"2", "10", "50", "100"}) {
        for (const char* field : {"FLOW_DEPTH", "TOPFLOW_WIDTH", "VELOCITY", "SHEAR"})
            names << QString::fromLatin1(field) + QString::fromLatin1(storm);
    }
    names << QStringLiteral("LINING_PROVIDED") << QStringLiteral("REMARKS");
    return names;
}

PlotFixture::PlotFixture(Env& e, const QString& units) : env(e)
{
    env.openProject(env.createProject(QStringLiteral("plot.kpf"), units));
    app.windows.SelectedDitch = QStringLiteral("D1");
}

// Static, yet it reads the unit system of the open project, so a call before the project is open
// would pick up whatever the global state holds.
SectionFace PlotFixture::trapezoid()
{
    SectionFace s;
    s.Ditch_Number = QStringLiteral("D1");
    s.section_number = QStringLiteral("1");
    s.gridSectionNumber = QStringLiteral("1");
    s.SSoptionval = QStringLiteral("TRA");
    s.BW_RTTR = QStringLiteral("2.00");
    s.ssL_RTTR = QStringLiteral("2.00");
    s.ssR_RTTR = QStringLiteral("2.00");
    // Agrees with the elevations and the length below: (100.00 - 99.00) / 100.00 = 0.01. Change
    // them together.
    s.Slope_RTTR = QStringLiteral("0.01");
    s.El_In_RTTR = QStringLiteral("100.00");
    s.El_Out_RTTR = QStringLiteral("99.00");
    s.Height_RTTR = QStringLiteral("1.50");
    s.Freeboard_RTTR = QStringLiteral("0.50");
    s.section_length = QStringLiteral("100.00");
    // Seven commas make eight empty places: a trapezoid has no ground points.
    s.grdistbufstr = QStringLiteral(",,,,,,,");
    s.grelevbufstr = QStringLiteral(",,,,,,,");
    s.AccQ2 = QStringLiteral("5");
    s.AccQ10 = QStringLiteral("14.2");
    s.AccQ50 = QStringLiteral("20");
    s.AccQ100 = QStringLiteral("25");
    s.unitSystem = app.project.ProjectUnitSystem;
    return s;
}

SectionFace PlotFixture::vSection()
{
    SectionFace s;
    s.Ditch_Number = QStringLiteral("D1");
    s.section_number = QStringLiteral("2");
    s.gridSectionNumber = QStringLiteral("2");
    s.SSoptionval = QStringLiteral("IRR");
    s.Slope_Irr = QStringLiteral("0.1");
    s.height_IRR = QStringLiteral("2.00");
    s.freeboard_IRR = QStringLiteral("0.50");
    s.section_length = QStringLiteral("250.00");
    // The three ground points are held twice, as lists here and as comma-joined text below, padded
    // to eight places. Both forms must name the same points.
    s.GRDist = {QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("20")};
    s.GRElev = {QStringLiteral("10"), QStringLiteral("8"), QStringLiteral("10")};
    s.grdistbufstr = QStringLiteral("0,10,20,,,,,");
    s.grelevbufstr = QStringLiteral("10,8,10,,,,,");
    s.AccQ2 = QStringLiteral("7.5");
    s.AccQ10 = QStringLiteral("10");
    // The 50- and 100-year discharges are equal on purpose of the data: both storms must give the
    // same depth, 0.721, and the same figures.
    s.AccQ50 = QStringLiteral("20");
    s.AccQ100 = QStringLiteral("20");
    s.unitSystem = app.project.ProjectUnitSystem;
    return s;
}

lining::LiningFace PlotFixture::trapezoidLining()
{
    lining::LiningFace l;
    l.LDitch_Number = QStringLiteral("D1");
    l.LSection_Number = QStringLiteral("1");
    l.txtFrequency = QStringLiteral("10-Year");
    // The discharge and slope repeat AccQ10 and Slope_RTTR of trapezoid(); at depth 1.00 the top
    // width is 2 + 4 · 1.00 = 6.00.
    l.txtQDesign = QStringLiteral("14.2");
    l.Mat_type = QStringLiteral("Vegetative Lining");
    l.nch = QStringLiteral("0.030");
    l.txt_n = QStringLiteral("0.030");
    l.TWchannel = QStringLiteral("1.00");
    l.txttopwidth = QStringLiteral("6.00");
    l.ChannelSlope = 0.01;
    return l;
}

lining::LiningFace PlotFixture::vSectionLining()
{
    lining::LiningFace l;
    l.LDitch_Number = QStringLiteral("D1");
    l.LSection_Number = QStringLiteral("2");
    l.txtFrequency = QStringLiteral("10-Year");
    l.txtQDesign = QStringLiteral("10");
    l.Mat_type = QStringLiteral("Rock Riprap");
    l.nch = QStringLiteral("0.030");
    l.txt_n = QStringLiteral("0.030");
    // Depth is 0.561 before rounding, so the top width is 10 · 0.561 = 5.61, not the 5.60 that the
    // rounded 0.56 would give.
    l.TWchannel = QStringLiteral("0.56");
    l.txttopwidth = QStringLiteral("5.61");
    l.ChannelSlope = 0.1;
    return l;
}

void PlotFixture::addPlotRow(const QString& section, const PlotFields& fields)
{
    // Names and values grow in step, since they are matched by position. The two keys are supplied
    // here, so `fields` must not hold them again.
    QStringList names{QStringLiteral("DITCH_NUMBER"), QStringLiteral("SECTION_NUMBER")};
    QStringList values{QStringLiteral("D1"), section};
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        names << it.key();
        values << it.value();
    }
    insertRow(*app.project.ProjectConn, QStringLiteral("SECTION_PLOT"), names, values);
}

QList<PlotFields> PlotFixture::storedRows(const QString& section) const
{
    db::RecordSet rs;
    // The query sets no order, so a test should not count on one when a section has several rows.
    rs.open(app.project.ProjectConn, QStringLiteral("SELECT * FROM SECTION_PLOT WHERE DITCH_NUMBER = ? AND SECTION_NUMBER = ?"),
            {QStringLiteral("D1"), section});
    QList<PlotFields> rows;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        PlotFields row;
        for (const QString& name : plotFieldNames())
            row[name] = rs.field(name);
        rows << row;
    }
    return rows;
}

void PlotFixture::open(const SectionFace& section, const lining::LiningFace& lining, const PlotScript& script)
{
    // The script has to be registered first, because showModal does not return until the window is
    // closed. The cast is unchecked and relies on the window expected under this name being a
    // frmsectionplot.
    expectModal(QStringLiteral("frmsectionplot"),
                [script](QDialog* w) { script(static_cast<frmsectionplot*>(w)); });
    frmsectionplot::showModal(nullptr, section, lining);
}

QStringList storms(const std::array<TextBox*, 4>& boxes)
{
    QStringList out;
    for (const TextBox* b : boxes)
        out << b->text();
    return out;
}

void exitWithoutSaving(Env& env, frmsectionplot* w)
{
    // An answer is queued only when the question will come; a spare Yes would stay in the queue
    // and answer some later question. It must be there before the click, which asks at once.
    if (!w->RecordSaved)
        env.dialogs().answer(ui::Answer::Yes);
    w->cmdExit->click();
}

} // namespace test
