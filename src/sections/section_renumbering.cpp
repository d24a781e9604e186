// Renumbering a section within its ditch: DITCH_SECTION and SECTION_LINING
// together; the section's SECTION_PLOT row keeps the old number.

#include "shared/app_state.h"
#include "shared/input_procedures.h"
#include "platform/flex_grid.h"
#include "platform/text_box.h"
#include "platform/user_dialogs.h"
#include "platform/window_kit.h"
#include "sections/frmsectionmain.h"
#include "sections/frmsectionmodify.h"
#include "store/lining_store.h"
#include "store/section_store.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace {

// Also shown when the number survives only in a SECTION_LINING row.
const QString kInUse = QStringLiteral("New Section already exist in the database. Choose another Section Number");

// A lining row under the number (its section deleted) would be merged with the
// renumbered section's.
bool hasLiningRow(const QString& ditch, const QString& number)
{
    try {
        return store::LiningStore(app.project.ProjectConn).hasSection(ditch, number);
    } catch (const RunTimeError&) {
        return true;
    }
}

} // namespace

// The refresh runs whatever the outcome, after a cancelled dialog or an error too.
void frmsectionmain::mnumodify_Click()
{
    ModifySectionNumber();
    cmdflexrefresh_Click();
}

void frmsectionmain::ModifySectionNumber()
{
    if (sectionCount() == 0) {
        ui::msgBox(QStringLiteral("No sectiones to Modify!"), ui::Buttons::Ok, ui::Icon::Information);
        return;
    }
    trapError(
        [&] {
            const QString selected = flexgrid2->text();
            if (ui::msgBox(QStringLiteral("Modify current Section Number - ") + selected + QStringLiteral(" ?"),
                           ui::Buttons::YesNo, ui::Icon::Exclamation)
                == ui::Answer::No)
                return;
            app.windows.NewSectionNumber.clear();
            app.windows.CurrentSectionNumber = selected;
            modal::show(new frmsectionmodify(
                this, [this](const QString& n) {
                    return search_sections(n, QStringLiteral("SECTION_NUMBER")) || hasLiningRow(ditchNumber_, n);
                }));
            if (app.windows.NewSectionNumber.isEmpty() || app.windows.NewSectionNumber == app.windows.CurrentSectionNumber)
                return;
            showHourglass();
            // Both tables or neither.
            store::SectionStore(app.project.ProjectConn)
                .renumber(ditchNumber_, app.windows.CurrentSectionNumber, app.windows.NewSectionNumber);
            restorePointer();
            ui::msgBox(QStringLiteral("Update completed! Please Refresh the screen to verify your changes"),
                       ui::Buttons::Ok, ui::Icon::Information);
        },
        [&](const RunTimeError& e) {
            restorePointer();
            ShowErrorMessage(e);
        });
}

// --- the dialog --------------------------------------------------------------------

frmsectionmodify::frmsectionmodify(QWidget* parent, NumberInUse listed)
    : ModalWindow(parent, QStringLiteral("frmsectionmodify")), listed_(std::move(listed))
{
    setWindowTitle(QStringLiteral("Modify Section Number"));
    menuBar()->hide();
    Label1 = kit::label(this, QStringLiteral("CURRENT SECTION NUMBER"), QStringLiteral("Label1"));
    thissectionnumber = kit::box(this, QStringLiteral("thissectionnumber"));
    thissectionnumber->setEnabled(false);
    Label2 = kit::label(this, QStringLiteral("NEW SECTION NUMBER"), QStringLiteral("Label2"));
    newsectionnumber = kit::box(this, QStringLiteral("newsectionnumber"));
    cmdmodaccept = kit::button(this, QStringLiteral("Accept"), QStringLiteral("cmdmodaccept"));
    cmdmodcancel = kit::button(this, QStringLiteral("Cancel"), QStringLiteral("cmdmodcancel"));
    auto* grid = new QGridLayout(this);
    kit::addRow(grid, 0, {Label1, thissectionnumber});
    kit::addRow(grid, 1, {Label2, newsectionnumber});
    kit::addRow(grid, 2, {cmdmodaccept, cmdmodcancel});
    // Cancel is first in the tab order and has the focus when the dialog opens.
    setTabOrder(cmdmodcancel, newsectionnumber);
    setTabOrder(newsectionnumber, cmdmodaccept);
    connect(cmdmodaccept, &QPushButton::clicked, this, &frmsectionmodify::cmdmodaccept_Click);
    connect(cmdmodcancel, &QPushButton::clicked, this, &frmsectionmodify::cmdmodcancel_Click);

    thissectionnumber->setText(app.windows.CurrentSectionNumber);
    cmdmodcancel->setFocus(Qt::OtherFocusReason);
}

void frmsectionmodify::cmdmodaccept_Click()
{
    const QString number = newsectionnumber->text();
    const bool inUse = !number.isEmpty() && listed_ && listed_(number);
    if (inUse) {
        ui::msgBox(kInUse, ui::Buttons::Ok, ui::Icon::Exclamation);
        newsectionnumber->clear();
        return;
    }
    app.windows.NewSectionNumber = number;
    unload();
}

void frmsectionmodify::cmdmodcancel_Click()
{
    app.windows.NewSectionNumber.clear();
    unload();
}
