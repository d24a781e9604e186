#include "support/section_fixture.h"

#include "app/shared/app_state.h"
#include "ditches/frmflex.h"
#include "platform/database.h"
#include "platform/modal_window.h"
#include "sections/frmsectionmain.h"

namespace test {

namespace {

// Inserts the leading names and values, then those of `fields`.
void insertFields(const QString& table, QStringList names, QStringList values, const QMap<QString, QString>& fields)
{
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        names << it.key();
        values << it.value();
    }
    insertRow(*app.ProjectConn, table, names, values);
}

} // namespace

DitchFixture::DitchFixture(Env& env, const QString& units, DitchStations s, const QString& ditchNumber)
    : ditch(ditchNumber)
{
    env.openProject(env.createProject(QStringLiteral("sections.kpf"), units));
    insertDitch(*app.ProjectConn, {ditch, QStringLiteral("Route 9"), s.fromL, s.fromR, s.toL, s.toR,
                                   QStringLiteral("P-1")});
    reg = new frmflex(nullptr);
}

DitchFixture::~DitchFixture()
{
    delete reg;
}

void DitchFixture::addSection(const QMap<QString, QString>& fields)
{
    insertFields(QStringLiteral("DITCH_SECTION"), {QStringLiteral("DITCH_NUMBER")}, {ditch}, fields);
}

void DitchFixture::addLining(const QString& section, const QMap<QString, QString>& fields)
{
    insertFields(QStringLiteral("SECTION_LINING"), {QStringLiteral("DITCH_NUMBER"), QStringLiteral("SECTION_NUMBER")},
                 {ditch, section}, fields);
}

QString DitchFixture::stored(const QString& section, const QString& field) const
{
    db::RecordSet rs;
    rs.open(app.ProjectConn,
            QStringLiteral("SELECT %1 FROM DITCH_SECTION WHERE DITCH_NUMBER = ? AND SECTION_NUMBER = ?").arg(field),
            {ditch, section});
    if (rs.recordCount() == 0)
        return QStringLiteral("<no row>");
    rs.moveFirst();
    return rs.field(field);
}

void DitchFixture::showSections(Script script)
{
    app.SelectedDitch = ditch;
    app.SectionFormDone = false;
    expectModal(QStringLiteral("frmsectionmain"), std::move(script));
    modal::show(new frmsectionmain(reg));
}

void DitchFixture::designSections(const QList<Script>& showings)
{
    app.SelectedDitch = ditch;
    app.SectionFormDone = false;
    app.SectionGridRow = 1;
    for (const Script& s : showings)
        expectModal(QStringLiteral("frmsectionmain"), s);
    while (!app.SectionFormDone)
        modal::show(new frmsectionmain(reg));
}

} // namespace test
