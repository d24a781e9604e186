// Renumbering a ditch: the register asks, the dialog takes a number not in
// use, and the ditch store rewrites the number in DITCH, DITCH_SECTION and
// SECTION_LINING together. SECTION_PLOT rows keep the old number.

#include "app/shared/app_state.h"
#include "app/shared/input_procedures.h"
#include "ditches/frmditchmodify.h"
#include "ditches/frmflex.h"
#include "platform/flex_grid.h"
#include "platform/text_box.h"
#include "platform/user_dialogs.h"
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

const QString kInUse = QStringLiteral("New Ditch already exist in the database. Choose another Ditch Number");

// A number whose DITCH row is gone may still have sections or lining designs
// stored under it; renumbering onto it would merge them with the renumbered
// ditch's.
bool hasSections(const QString& number)
{
    bool found = true;
    trapReport([&] {
        found = store::SectionStore(app.ProjectConn).hasDitch(number)
                || store::LiningStore(app.ProjectConn).hasDitch(number);
    });
    return found;
}

} // namespace

void frmflex::mnumodify_Click()
{
    ModifyDitchNumber();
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
        app.NewDitchNumber.clear();
        app.CurrentDitchNumber = selected;
        modal::show(new frmditchmodify(this));
        if (app.NewDitchNumber.isEmpty() || app.NewDitchNumber == app.CurrentDitchNumber)
            return;
        showHourglass();
        try {
            store::DitchStore(app.ProjectConn).renumber(app.CurrentDitchNumber, app.NewDitchNumber);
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

frmditchmodify::frmditchmodify(QWidget* parent) : ModalWindow(parent, QStringLiteral("frmditchmodify"))
{
    setWindowTitle(QStringLiteral("Modify Ditch Number"));
    menuBar()->hide();
    thisditchnumber = new TextBox(this, QStringLiteral("thisditchnumber"));
    thisditchnumber->setEnabled(false);
    // Free text: a number too long for the register is refused at Accept.
    newditchnumber = new TextBox(this, QStringLiteral("newditchnumber"));
    cmdmodaccept = new QPushButton(QStringLiteral("Accept"), this);
    cmdmodaccept->setObjectName(QStringLiteral("cmdmodaccept"));
    cmdmodcancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdmodcancel->setObjectName(QStringLiteral("cmdmodcancel"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("CURRENT DITCH NUMBER"), this), 0, 0);
    grid->addWidget(thisditchnumber, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("NEW DITCH NUMBER"), this), 1, 0);
    grid->addWidget(newditchnumber, 1, 1);
    grid->addWidget(cmdmodaccept, 2, 0);
    grid->addWidget(cmdmodcancel, 2, 1);
    setTabOrder(newditchnumber, cmdmodaccept);
    setTabOrder(cmdmodaccept, cmdmodcancel);
    connect(cmdmodaccept, &QPushButton::clicked, this, &frmditchmodify::cmdmodaccept_Click);
    connect(cmdmodcancel, &QPushButton::clicked, this, &frmditchmodify::cmdmodcancel_Click);

    thisditchnumber->setText(app.CurrentDitchNumber);
    newditchnumber->setFocus(Qt::OtherFocusReason);
}

void frmditchmodify::cmdmodaccept_Click()
{
    const QString number = newditchnumber->text();
    frmflex* reg = frmflex::loaded();
    if (number.size() > kDitchNumberLength) {
        ui::msgBox(QStringLiteral("A Ditch Number has at most 10 characters. Choose another Ditch Number"),
                   ui::Buttons::Ok, ui::Icon::Exclamation);
        newditchnumber->clear();
        return;
    }
    // Without the register to ask, no number counts as free.
    if (!reg || reg->search_Ditches(number) || (!number.isEmpty() && hasSections(number))) {
        ui::msgBox(kInUse, ui::Buttons::Ok, ui::Icon::Exclamation);
        newditchnumber->clear();
        return;
    }
    app.NewDitchNumber = number;
    unload();
}

void frmditchmodify::cmdmodcancel_Click()
{
    app.NewDitchNumber.clear();
    unload();
}
