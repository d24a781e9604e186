/*
 * Stores a ditch with its sections in a new project and runs test bodies inside the modal section
 * window. A body is reached through showSections, which shows the window once, or designSections,
 * which shows it again until the window sets SectionFormDone; the wrappers further down open the
 * right mode, run the body and leave. The selected ditch and grid row travel through the global
 * app.windows, and the replies through the scripted dialogs of Env. Those replies are used in the
 * order queued, so one left over would answer the wrong question.
 */
#include "support/section_fixture.h"

#include "shared/app_state.h"
#include "ditches/frmflex.h"
#include "platform/database.h"
#include "platform/flex_grid.h"
#include "core/numbers.h"

#include <QDir>
#include <QLabel>
#include <QTabWidget>
#include <cmath>

namespace test {

namespace {

const QList<int> kStormPeriods{2, 5, 10, 25, 50, 100};

// Inserts the leading names and values, then those of `fields`.
void insertFields(const QString& table, QStringList names, QStringList values, const Fields& fields)
{
    // Both lists grow in step, as insertRow gets them as parallel lists. A key already among the
    // leading names would put that column in twice.
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        names << it.key();
        values << it.value();
    }
    insertRow(*app.project.ProjectConn, table, names, values);
}

} // namespace

DitchFixture::DitchFixture(Env& env, const QString& units, DitchStations s, const QString& ditchNumber)
    : ditch(ditchNumber)
{
    env.openProject(env.createProject(QStringLiteral("sections.kpf"), units));
    insertDitch(*app.project.ProjectConn, {ditch, QStringLiteral("Route 9"), s.fromL, s.fromR, s.toL, s.toR,
                                   QStringLiteral("P-1")});
    // Created after the ditch is stored, so that the register can find it. It has no parent, so
    // the destructor must delete it.
    reg = new frmflex(nullptr);
}

DitchFixture::~DitchFixture()
{
    delete reg;
}

void DitchFixture::addSection(const Fields& fields)
{
    insertFields(QStringLiteral("DITCH_SECTION"), {QStringLiteral("DITCH_NUMBER")}, {ditch}, fields);
}

void DitchFixture::addLining(const QString& section, const Fields& fields)
{
    insertFields(QStringLiteral("SECTION_LINING"), {QStringLiteral("DITCH_NUMBER"), QStringLiteral("SECTION_NUMBER")},
                 {ditch, section}, fields);
}

QString DitchFixture::stored(const QString& section, const QString& field) const
{
    db::RecordSet rs;
    // A column name cannot be bound as a parameter, so it is put into the SQL text; the ditch and
    // section values are bound.
    rs.open(app.project.ProjectConn,
            QStringLiteral("SELECT %1 FROM DITCH_SECTION WHERE DITCH_NUMBER = ? AND SECTION_NUMBER = ?").arg(field),
            {ditch, section});
    // Keeps a missing row apart from a row whose field is empty.
    if (rs.recordCount() == 0)
        return QStringLiteral("<no row>");
    rs.moveFirst();
    return rs.field(field);
}

// Leaves SectionGridRow as it stands; editingOnFlowPage sets it beforehand and relies on that. The
// script is registered before the show, which blocks until the window closes.
void DitchFixture::showSections(Script script)
{
    app.windows.SelectedDitch = ditch;
    app.windows.SectionFormDone = false;
    expectModal(QStringLiteral("frmsectionmain"), std::move(script));
    modal::show(new frmsectionmain(reg, reg->ditchStations()));
}

void DitchFixture::designSections(const QList<Script>& showings)
{
    app.windows.SelectedDitch = ditch;
    app.windows.SectionFormDone = false;
    app.windows.SectionGridRow = 1;
    // The scripts are queued in showing order, and their number must equal the number of times the
    // window comes up. The loop ends when a showing leaves SectionFormDone true, so the last
    // script has to leave the window for good.
    for (const Script& s : showings)
        expectModal(QStringLiteral("frmsectionmain"), s);
    while (!app.windows.SectionFormDone)
        modal::show(new frmsectionmain(reg, reg->ditchStations()));
}

// --- stored rows -------------------------------------------------------------------

Fields sectionStations(const QString& number, double from, double to, const Fields& extra)
{
    // Splits a station at the hundreds: 1275.5 gives "12" and "75.50". With `from` 650 ("6" and
    // "50.00") the length is "625.50"; it stays positive when the stations run downwards.
    auto hundreds = [](double v) { return QString::number(static_cast<int>(std::floor(v / 100))); };
    auto remainder = [](double v) {
        return num::formatNumber(v - std::floor(v / 100) * 100, QStringLiteral("00.00"));
    };
    Fields f{{QStringLiteral("SECTION_NUMBER"), number},
             {QStringLiteral("FROM_SECTIONL"), hundreds(from)},
             {QStringLiteral("FROM_SECTIONR"), remainder(from)},
             {QStringLiteral("TO_SECTIONL"), hundreds(to)},
             {QStringLiteral("TO_SECTIONR"), remainder(to)},
             {QStringLiteral("FROM_SECTION"), num::formatNumber(from, QStringLiteral("0.00"))},
             {QStringLiteral("TO_SECTION"), num::formatNumber(to, QStringLiteral("0.00"))},
             {QStringLiteral("SECTION_LENGTH"), num::formatNumber(std::abs(to - from), QStringLiteral("0.00"))}};
    // Inserting a map replaces the values of keys already present, so `extra` wins even over the
    // station texts. onSectionWindow uses this to store the length as "600" instead of "600.00".
    f.insert(extra);
    return f;
}

Fields sectionRow(const QString& number, double from, double to, const Fields& extra)
{
    Fields f{{QStringLiteral("SSOPTIONVAL"), QStringLiteral("TRI")},
             {QStringLiteral("DISCHARGEVAL"), QStringLiteral("INP")},
             {QStringLiteral("INTENSITYVAL"), QStringLiteral("INP")},
             {QStringLiteral("AREAVAL"), QStringLiteral("AREAMETHOD")}};
    // `extra` goes over these defaults first, and the result then goes over the station fields, so
    // a caller can replace either kind.
    f.insert(extra);
    return sectionStations(number, from, to, f);
}

Fields storedSection(const QString& number, const QString& fromL, const QString& fromR, const QString& toL,
                     const QString& toR)
{
    // The box texts are joined to one number and split again, "10" and "00.00" becoming 1000 and
    // back. The stored text is thus in the standard form: a remainder given as "5" is stored as
    // "05.00".
    return sectionStations(number, fromL.toDouble() * 100 + fromR.toDouble(), toL.toDouble() * 100 + toR.toDouble(),
                           {{QStringLiteral("SSOPTIONVAL"), QStringLiteral("TRI")},
                            {QStringLiteral("SSL_RTTR"), QStringLiteral("2.00")},
                            {QStringLiteral("SSR_RTTR"), QStringLiteral("2.00")},
                            {QStringLiteral("EL_IN_RTTR"), QStringLiteral("101.00")},
                            {QStringLiteral("EL_OUT_RTTR"), QStringLiteral("100.00")},
                            {QStringLiteral("DISCHARGEVAL"), QStringLiteral("INP")},
                            {QStringLiteral("ACCQ2"), QStringLiteral("1.00")},
                            {QStringLiteral("ACCQ10"), QStringLiteral("2.00")}});
}

void addStormCounty(const QString& programFolder, const QString& county, double b, double d, double e,
                    const Fields& columns)
{
    QStringList names{QStringLiteral("COUNTY_NAME")};
    QStringList values{county};
    for (int period : kStormPeriods) {
        const QString prefix = QString::number(period) + QStringLiteral("YEAR");
        // Adds three columns for each of the six periods, 18 beside the county name: 2YEARB,
        // 2YEARD, 2YEARE, 5YEARB and so on.
        for (auto [letter, value] : {std::pair{'B', b}, std::pair{'D', d}, std::pair{'E', e}}) {
            const QString column = prefix + QLatin1Char(letter);
            // The names start with a digit, so SQL needs them quoted. The lookup in `columns` uses
            // the bare name, and a key present with empty text stores that empty text, not the
            // default.
            names << QLatin1Char('"') + column + QLatin1Char('"');
            values << columns.value(column, QString::number(value));
        }
    }
    db::Connection conn;
    conn.open(QDir(programFolder).filePath(QStringLiteral("VXRMSTORM.rdb")));
    insertRow(conn, QStringLiteral("STORMDATA"), names, values);
    conn.close();
}

// --- the section window --------------------------------------------------------------

frmsectionmain* sections(QDialog* w)
{
    // The cast is unchecked; it holds because the scripts using it are registered for
    // frmsectionmain.
    return static_cast<frmsectionmain*>(w);
}

void clickRow(FlexGrid* grid, int row)
{
    clickCell(grid, row, 1);
}

QStringList gridNumbers(FlexGrid* grid)
{
    QStringList out;
    // Row 0 is the heading, so the records start at 1; column 0 holds the section number.
    for (int r = 1; r < grid->rows(); ++r)
        out << grid->textMatrix(r, 0);
    return out;
}

void leaveWithoutSaving(Env& env, frmsectionmain* s)
{
    // Queued without looking at the mode, so call this where the window will ask, in ADD or EDIT
    // mode. In VIEW mode the Yes could be left for a later question; callers that may be in either
    // mode check screenmode first.
    env.dialogs().answer(ui::Answer::Yes); // "Exit without Saving?"
    s->mnuExit_Click();
}

void addingFirstSection(Env& env, DitchFixture& fx, const SectionScript& body)
{
    fx.showSections([&](QDialog* w) {
        frmsectionmain* s = sections(w);
        type(s->section_number, "1");
        // Leaving the number box lets the window react to the entry before the body starts.
        tab();
        // Clears what opening and typing brought up. Answers queued before this wrapper was called
        // go too, so the body must queue its own.
        env.dialogs().clear();
        body(s);
        leaveWithoutSaving(env, s);
    });
}

void withStoredSections(Env& env, DitchFixture& fx, const SectionScript& body)
{
    // Two scripts for two showings: the first runs the body, the second just exits and so ends the
    // loop. The captures by reference hold because designSections returns after the last showing.
    fx.designSections({[&](QDialog* w) {
                           frmsectionmain* s = sections(w);
                           env.dialogs().clear();
                           body(s);
                           // Leaving ADD or EDIT mode reloads the window; so does Refresh.
                           if (s->screenmode->text() != QLatin1String("VIEW"))
                               leaveWithoutSaving(env, s);
                           else
                               s->cmdflexrefresh_Click();
                       },
                       [](QDialog* w) { sections(w)->mnuExit_Click(); }});
}

void addingNextSection(Env& env, DitchFixture& fx, const QString& number, const SectionScript& body)
{
    withStoredSections(env, fx, [&](frmsectionmain* s) {
        s->mnuAdd_Click();
        type(s->section_number, number);
        tab();
        // A second clear, after the one in withStoredSections, for messages raised by Add and by
        // the number entry. The window is then still in ADD mode unless the body changes that, and
        // withStoredSections leaves it accordingly.
        env.dialogs().clear();
        body(s);
    });
}

void editingFirstSection(Env& env, DitchFixture& fx, const SectionScript& body)
{
    withStoredSections(env, fx, [&](frmsectionmain* s) {
        // Acts on grid row 1, which designSections selects before the first showing.
        s->mnuEdit_Click();
        env.dialogs().clear();
        body(s);
    });
}

void editingOnFlowPage(Env& env, DitchFixture& fx, int row, const SectionScript& body)
{
    // Must come before the window is created, and counts from 1 because row 0 is the heading.
    app.windows.SectionGridRow = static_cast<qint16>(row);
    fx.showSections([&](QDialog* w) {
        frmsectionmain* s = sections(w);
        s->mnuEdit_Click();
        s->SSTab1->setCurrentIndex(1);
        env.dialogs().clear();
        body(s);
        // A Save in the body may have closed it.
        if (s->isVisible())
            leaveWithoutSaving(env, s);
    });
}

void onSectionWindow(Env& env, const QString& units, const SectionScript& body)
{
    DitchFixture fx(env, units, {QStringLiteral("0"), QStringLiteral("00.00"), QStringLiteral("20"),
                                 QStringLiteral("00.00")});
    // The section covers 0 to 600 of a ditch running from 0 to 2000. The fields given here replace
    // the triangular shape and typed discharges of sectionRow, while the area method stays.
    fx.addSection(sectionRow(QStringLiteral("1"), 0, 600,
                             {{QStringLiteral("SECTION_LENGTH"), QStringLiteral("600")},
                              {QStringLiteral("SSOPTIONVAL"), QStringLiteral("TRA")},
                              {QStringLiteral("DISCHARGEVAL"), QStringLiteral("CRM")},
                              {QStringLiteral("SECTION_AREA"), QStringLiteral("0.0")},
                              {QStringLiteral("SECTION_CA"), QStringLiteral("0.0")},
                              {QStringLiteral("ACC_AREA"), QStringLiteral("0.0")},
                              {QStringLiteral("ACC_CA"), QStringLiteral("0.0")},
                              {QStringLiteral("TC"), QStringLiteral("5.0")}}));
    // The dialogs are not cleared here, so the body also sees messages raised while the window
    // opened.
    fx.showSections([&](QDialog* w) {
        frmsectionmain* s = sections(w);
        body(s);
        if (s->screenmode->text() != QLatin1String("VIEW"))
            leaveWithoutSaving(env, s);
        else
            s->mnuExit_Click();
    });
}

// --- what the window shows -------------------------------------------------------------

QStringList messageLog(Env& env)
{
    QStringList out;
    for (const auto& m : env.dialogs().messages) {
        // Icons other than these two read as "no icon", whatever they are.
        const char* icon = m.icon == ui::Icon::Exclamation   ? "exclamation"
                           : m.icon == ui::Icon::Information ? "information"
                                                             : "no icon";
        // Passing the three texts in one arg call keeps a "%1" inside a message from being
        // replaced in turn.
        out << QStringLiteral("%1 | %2 | %3").arg(m.text, QString::fromLatin1(icon), m.title);
    }
    return out;
}

QString message(const QString& text, const char* icon)
{
    // Must keep the layout of messageLog, as tests compare the two as whole strings. The title is
    // fixed, so a message under another title does not match.
    return QStringLiteral("%1 | %2 | Brookmeld").arg(text, QString::fromLatin1(icon));
}

TextBox* box(frmsectionmain* s, const QString& name)
{
    // Gives null when the window has no text box of that name; fill uses the result directly, so
    // its names must exist.
    return s->findChild<TextBox*>(name);
}

void fill(frmsectionmain* s, const QStringList& entries)
{
    for (const QString& e : entries)
        box(s, e.section('=', 0, 0))->setText(e.section('=', 1));
}

QStringList texts(std::initializer_list<const TextBox*> boxes)
{
    QStringList out;
    for (const TextBox* b : boxes)
        out << b->text();
    return out;
}

QStringList intensities(const frmsectionmain* s)
{
    return texts({s->I2, s->I10, s->I50, s->I100});
}

QStringList endDischarges(const frmsectionmain* s)
{
    return texts({s->AccQ2, s->AccQ10, s->AccQ50, s->AccQ100});
}

QStringList areaFields(const frmsectionmain* s)
{
    // Eight texts in a fixed order: own area and C x A, the accumulated pair, three area lists and
    // one C list. Expected lists match by position, so a change here shifts them.
    return texts({s->section_area, s->section_CA, s->accumulated_area, s->accumulated_CA, s->areabufstr1,
                  s->areabufstr2, s->areabufstr3, s->cbufstr1});
}

} // namespace test
