#include "support/section_fixture.h"

#include "app/shared/app_state.h"
#include "ditches/frmflex.h"
#include "platform/database.h"
#include "platform/modal_window.h"
#include "sections/frmsectionmain.h"

namespace test {

DitchFixture::DitchFixture(Env& env, const QString& units, DitchStations s, const QString& ditchNumber)
    : ditch(ditchNumber)
{
    env.openProject(env.createProject(QStringLiteral("sections.kpf"), units));
    app.ProjectConn->execute(
        QStringLiteral("INSERT INTO DITCH (DITCH_NUMBER, ROADWAY, FROM_STATIONL, FROM_STATIONR, TO_STATIONL, "
                       "TO_STATIONR, FROM_STATION, TO_STATION, PROJECT_ID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {ditch, QStringLiteral("Route 9"), s.fromL, s.fromR, s.toL, s.toR, s.fromL + "+" + s.fromR,
         s.toL + "+" + s.toR, QStringLiteral("P-1")});
    reg = new frmflex(nullptr);
}

DitchFixture::~DitchFixture()
{
    delete reg;
}

void DitchFixture::addSection(const QMap<QString, QString>& fields)
{
    QStringList names{QStringLiteral("DITCH_NUMBER")};
    QStringList values{ditch};
    QStringList marks{QStringLiteral("?")};
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        names << it.key();
        values << it.value();
        marks << QStringLiteral("?");
    }
    app.ProjectConn->execute(QStringLiteral("INSERT INTO DITCH_SECTION (%1) VALUES (%2)")
                                 .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                             values);
}

void DitchFixture::addLining(const QString& section, const QMap<QString, QString>& fields)
{
    QStringList names{QStringLiteral("DITCH_NUMBER"), QStringLiteral("SECTION_NUMBER")};
    QStringList values{ditch, section};
    QStringList marks{QStringLiteral("?"), QStringLiteral("?")};
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        names << it.key();
        values << it.value();
        marks << QStringLiteral("?");
    }
    app.ProjectConn->execute(QStringLiteral("INSERT INTO SECTION_LINING (%1) VALUES (%2)")
                                 .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                             values);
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
