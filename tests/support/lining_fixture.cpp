/*
 * Builds a ditch with three sections of different shape and runs test scripts in the lining window
 * opened over the section window. The number behind a Shape serves as section number and as grid
 * row, which ties the stored rows, the queries and the window selection together. Showing a lining
 * nests two modal scripts: the section window's script triggers the menu action, and the lining
 * window's script runs the test's body.
 */
#include "support/lining_fixture.h"

#include "shared/app_state.h"
#include "platform/database.h"
#include "platform/text_box.h"

#include <QAction>

namespace test {

namespace {

// The values agree with one another: the trapezoid falls from 100.00 to 99.00 between 0 and 100,
// hence slope 0.0100, and the rectangle starts at that 99.00 and falls 2.00 over the next 100,
// hence 0.0200.
Fields sectionOf(Shape shape)
{
    switch (shape) {
    case Shape::Trapezoid:
        return sectionRow(QStringLiteral("1"), 0, 100,
                          {{"SSOPTIONVAL", "TRA"}, {"BW_RTTR", "2.00"}, {"SSL_RTTR", "2.00"}, {"SSR_RTTR", "2.00"},
                           {"EL_IN_RTTR", "100.00"}, {"EL_OUT_RTTR", "99.00"}, {"SLOPE_RTTR", "0.0100"},
                           {"HEIGHT_RTTR", "3.00"}, {"FREEBOARD_RTTR", "0.50"}, {"ACCQ2", "20.00"},
                           {"ACCQ10", "30.00"}, {"ACCQ50", "40.00"}, {"ACCQ100", "50.00"}});
    case Shape::Rectangle:
        return sectionRow(QStringLiteral("2"), 100, 200,
                          {{"SSOPTIONVAL", "REC"}, {"BW_RTTR", "4.00"}, {"EL_IN_RTTR", "99.00"},
                           {"EL_OUT_RTTR", "97.00"}, {"SLOPE_RTTR", "0.0200"}, {"HEIGHT_RTTR", "4.00"},
                           {"FREEBOARD_RTTR", "0.50"}, {"ACCQ2", "50.00"}, {"ACCQ10", "60.00"},
                           {"ACCQ50", "70.00"}, {"ACCQ100", "80.00"}});
    case Shape::Irregular:
        return sectionRow(QStringLiteral("3"), 200, 300,
                          {{"SSOPTIONVAL", "IRR"}, {"SLOPE_IRR", "0.0100"}, {"HEIGHT_IRR", "2.00"},
                           {"FREEBOARD_IRR", "0.50"}, {"GRDISTBUFSTR", "0,10,20,,,,,"},
                           {"GRELEVBUFSTR", "10,8,10,,,,,"}, {"ACCQ2", "20.00"}, {"ACCQ10", "25.00"},
                           {"ACCQ50", "30.00"}, {"ACCQ100", "35.00"}});
    }
    // Reached only by a value outside the enumerators.
    return {};
}

} // namespace

LiningFixture::LiningFixture(Env& e, const QString& units) : env(e), ditch(e, units)
{
    for (Shape shape : {Shape::Trapezoid, Shape::Rectangle, Shape::Irregular})
        ditch.addSection(sectionOf(shape));
}

QString LiningFixture::section(Shape shape)
{
    // Must stay equal to the section numbers written in sectionOf, or lining rows would belong to
    // no section.
    return QString::number(static_cast<int>(shape));
}

void LiningFixture::addLining(Shape shape, const Fields& fields)
{
    ditch.addLining(section(shape), fields);
}

QString LiningFixture::stored(Shape shape, const QString& field) const
{
    db::RecordSet rs;
    // A column name cannot be bound as a parameter, so it goes into the SQL text; the ditch and
    // section are bound.
    rs.open(app.project.ProjectConn,
            QStringLiteral("SELECT %1 FROM SECTION_LINING WHERE DITCH_NUMBER = ? AND SECTION_NUMBER = ?").arg(field),
            {ditch.ditch, section(shape)});
    // Keeps a missing row distinct from a row whose field is empty.
    if (rs.recordCount() == 0)
        return QStringLiteral("<no row>");
    rs.moveFirst();
    return rs.field(field);
}

void LiningFixture::onLining(Shape shape, const LiningScript& body)
{
    onSectionAndLining(shape, [](frmsectionmain*) {}, body);
}

void LiningFixture::onSectionAndLining(Shape shape, const SectionScript& before, const LiningScript& body)
{
    // Set before the window shows, so that the chosen section is already the current grid row.
    app.windows.SectionGridRow = static_cast<qint16>(shape);
    ditch.showSections([&](QDialog* w) {
        frmsectionmain* s = sections(w);
        before(s);
        env.dialogs().clear();
        // The script holds references to locals, which works because inModal drops it if the
        // window never shows.
        inModal(
            QStringLiteral("frmLining"),
            [&](QDialog* lw) {
                auto* l = static_cast<frmLining*>(lw);
                body(l);
                // The body may have closed the window itself; closing it here keeps the driver
                // from reporting it as left open.
                if (l->isVisible())
                    closeLining(env, l);
            },
            [&] { s->mnuLiningDesign->trigger(); });
        s->mnuExit_Click();
    });
}

void pick(ComboBox* box, const QString& entry)
{
    const int index = box->findText(entry);
    if (index < 0)
        modalProblems() << QStringLiteral("%1 lists no entry %2").arg(box->objectName(), entry);
    box->setCurrentIndex(index);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so handlers of a pick
    // need it sent by hand.
    emit box->activated(index);
}

QStringList listOf(const ComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

void closeLining(Env& env, frmLining* l)
{
    // Placed in front so that answers left over from the body cannot be taken first.
    env.dialogs().answers.push_front(ui::Answer::Yes);
    l->mnuExit_Click();
    // If no question was asked, the Yes would otherwise remain and answer a later one.
    env.dialogs().answers.clear();
}

} // namespace test
