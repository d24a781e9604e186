// Renumbering a ditch: the register asks, the dialog takes a number not in
// use, and the ditch store rewrites the number in DITCH, DITCH_SECTION and
// SECTION_LINING together. SECTION_PLOT rows keep the old number.

#include "shared/app_state.h"
#include "shared/input_procedures.h"
#include "ditches/frmditchmodify.h"
#include "ditches/frmflex.h"
#include "platform/flex_grid.h"
#include "platform/text_box.h"
#include "platform/user_dialogs.h"
#include "platform/window_kit.h"
#include "store/ditch_store.h"
#include "store/lining_store.h"
#include "store/section_store.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace {

// The register's number box takes at most this many characters.
constexpr int kDitchNumberLength = 10;

// Shown whenever Accept refuses a number for being taken: the register finds it, sections or
// lining designs still carry it, or no register is loaded.
const QString kInUse = QStringLiteral("New Ditch already exist in the database. Choose another Ditch Number");

// A number whose DITCH row is gone may still have sections or lining designs
// stored under it; renumbering onto it would merge them with the renumbered
// ditch's.
bool hasSections(const QString& number)
{
    bool found = true;
    trapReport([&] {
        found = store::SectionStore(app.project.ProjectConn).hasDitch(number)
                || store::LiningStore(app.project.ProjectConn).hasDitch(number);
    });
    return found;
}

} // namespace

// ModifyDitchNumber reports no outcome, so the refresh follows in each case, also after a
// cancelled dialog.
void frmflex::mnumodify_Click()
{
    ModifyDitchNumber();
    // Wrapped on its own so that a failure to move the focus does not prevent the refresh.
    resumeNext([&] { cmdflexrefresh->setFocus(); });
    cmdflexrefresh_Click();
}

void frmflex::ModifyDitchNumber()
{
    if (ditchCount() == 0) {
        ui::msgBox(QStringLiteral("No Ditches to Modify!"), ui::Buttons::Ok, ui::Icon::Information);
        return;
    }
    trapReport([&] {
        const QString selected = flexgrid1->text();
        if (ui::msgBox(QStringLiteral("Modify Current Ditch Number - ") + selected + QStringLiteral(" ?"),
                       ui::Buttons::YesNo, ui::Icon::Exclamation)
            == ui::Answer::No)
            return;
        app.windows.NewDitchNumber.clear();
        app.windows.CurrentDitchNumber = selected;
        modal::show(new frmditchmodify(this, [this](const QString& n) { return search_Ditches(n); }));
        if (app.windows.NewDitchNumber.isEmpty() || app.windows.NewDitchNumber == app.windows.CurrentDitchNumber)
            return;
        showHourglass();
        try {
            store::DitchStore(app.project.ProjectConn).renumber(app.windows.CurrentDitchNumber, app.windows.NewDitchNumber);
        } catch (...) {
            restorePointer();
            throw;
        }
        restorePointer();
        ui::msgBox(QStringLiteral("Update completed! Please Refresh the screen to verify your changes"),
                   ui::Buttons::Ok, ui::Icon::Information);
    });
}

// --- the dialog --------------------------------------------------------------------

frmditchmodify::frmditchmodify(QWidget* parent, NumberInUse listed)
    : ModalWindow(parent, QStringLiteral("frmditchmodify")), listed_(std::move(listed))
{
    setWindowTitle(QStringLiteral("Modify Ditch Number"));
    menuBar()->hide();
    thisditchnumber = kit::box(this, QStringLiteral("thisditchnumber"));
    thisditchnumber->setEnabled(false);
    // Free text: a number too long for the register is refused at Accept.
    newditchnumber = kit::box(this, QStringLiteral("newditchnumber"));
    cmdmodaccept = kit::button(this, QStringLiteral("Accept"), QStringLiteral("cmdmodaccept"));
    cmdmodcancel = kit::button(this, QStringLiteral("Cancel"), QStringLiteral("cmdmodcancel"));
    auto* grid = new QGridLayout(this);
    kit::addRow(grid, 0, {kit::label(this, QStringLiteral("CURRENT DITCH NUMBER")), thisditchnumber});
    kit::addRow(grid, 1, {kit::label(this, QStringLiteral("NEW DITCH NUMBER")), newditchnumber});
    kit::addRow(grid, 2, {cmdmodaccept, cmdmodcancel});
    setTabOrder(newditchnumber, cmdmodaccept);
    setTabOrder(cmdmodaccept, cmdmodcancel);
    connect(cmdmodaccept, &QPushButton::clicked, this, &frmditchmodify::cmdmodaccept_Click);
    connect(cmdmodcancel, &QPushButton::clicked, this, &frmditchmodify::cmdmodcancel_Click);

    thisditchnumber->setText(app.windows.CurrentDitchNumber);
    newditchnumber->setFocus(Qt::OtherFocusReason);
}

void frmditchmodify::cmdmodaccept_Click()
{
    const QString number = newditchnumber->text();
    if (number.size() > kDitchNumberLength) {
        ui::msgBox(QStringLiteral("A Ditch Number has at most 10 characters. Choose another Ditch Number"),
                   ui::Buttons::Ok, ui::Icon::Exclamation);
        newditchnumber->clear();
        return;
    }
    // Without the register to ask, no number counts as free.
    if (!listed_ || listed_(number) || (!number.isEmpty() && hasSections(number))) {
        ui::msgBox(kInUse, ui::Buttons::Ok, ui::Icon::Exclamation);
        newditchnumber->clear();
        return;
    }
    app.windows.NewDitchNumber = number;
    unload();
}

void frmditchmodify::cmdmodcancel_Click()
{
    app.windows.NewDitchNumber.clear();
    unload();
}
