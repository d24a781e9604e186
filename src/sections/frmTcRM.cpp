// The time-of-concentration dialog: Kirpich for small watersheds.

#include "sections/frmTcRM.h"

#include "shared/app_state.h"
#include "shared/input_procedures.h"
#include "platform/field_events.h"
#include "core/numbers.h"
#include "platform/text_box.h"
#include "platform/user_dialogs.h"
#include "platform/window_kit.h"
#include "core/comma_lists.h"
#include "sections/frmsectionmain.h"
#include "core/sections/kirpich.h"
#include "core/sections/rational_method.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

// Turns an outlet height and a travel length into a Kirpich time of concentration and hands it to
// the section window. The constructor creates the widgets before load fills them from the
// section's stored list. Leaving an input box reformats its text, and ComputeTc reads the texts
// afresh, so the boxes and not the member variables carry the inputs. Saving recomputes, stops on
// a failure, and otherwise writes the Tc, the list and the computed flag through section_;
// cancelling only unloads.
frmTcRM::frmTcRM(frmsectionmain* section) : ModalWindow(section, QStringLiteral("frmTcRM")), section_(section)
{
    buildWindow();
    load();
}

void frmTcRM::buildWindow()
{
    setWindowTitle(QStringLiteral("Time of Concentration"));
    menuBar()->hide();
    frmPTc = kit::frame(this, QStringLiteral("COMPUTING TIME OF CONCENTRATION"), QStringLiteral("frmPTc"));
    Frame5 = kit::frame(frmPTc, QStringLiteral("Small watersheds (Kirpich Method)"), QStringLiteral("Frame5"));

    txtoutlet_height = kit::box(Frame5, QStringLiteral("txtoutlet_height"), 0, QStringLiteral("0.0"));
    txttravel_length = kit::box(Frame5, QStringLiteral("txttravel_length"), 0, QStringLiteral("0.0"));
    // Only the dialog writes the Tc.
    txtTc = kit::readOnlyBox(Frame5, QStringLiteral("txtTc"), QStringLiteral("0.0"));
    // The other ten slots of lblft stay null, so code must name slots 10 and 11 instead of looping
    // over the array.
    for (int i : {10, 11})
        lblft[static_cast<size_t>(i)] =
            kit::unitLabel(Frame5, kit::indexed(QStringLiteral("lblft"), i), kit::units::kLength);

    auto* grid = new QGridLayout(Frame5);
    kit::addRow(grid, 0,
                {kit::label(Frame5, QStringLiteral("HEIGHT OF MOST REMOTE POINT ABOVE OUTLET")), txtoutlet_height,
                 lblft[10]});
    kit::addRow(grid, 1, {kit::label(Frame5, QStringLiteral("MAX. LENGTH OF TRAVEL")), txttravel_length, lblft[11]});
    kit::addRow(grid, 2,
                {kit::label(Frame5, QStringLiteral("TIME OF CONCENTRATION")), txtTc,
                 kit::label(Frame5, QStringLiteral("min"))});

    cmdComputeTc = kit::button(frmPTc, QStringLiteral("Compute Tc"), QStringLiteral("cmdComputeTc"));
    cmdsaveTc = kit::button(frmPTc, QStringLiteral("SAVE"), QStringLiteral("cmdsaveTc"));
    cmdcancelTc = kit::button(frmPTc, QStringLiteral("CANCEL"), QStringLiteral("cmdcancelTc"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdComputeTc);
    buttons->addWidget(cmdsaveTc);
    buttons->addWidget(cmdcancelTc);
    auto* frameLayout = new QVBoxLayout(frmPTc);
    frameLayout->addWidget(Frame5);
    frameLayout->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frmPTc);

    // txtTc gets no handlers here: it is read-only and only the dialog's own code fills it.
    for (TextBox* box : {txtoutlet_height, txttravel_length}) {
        fields::on(box).gotFocus = [box] { SelectAllText(box); };
        box->keyPress = [box](int& k) { DecimalKeyPress(box, k); };
    }
    fields::on(txtoutlet_height).lostFocus = [this] { txtoutlet_height_LostFocus(); };
    fields::on(txttravel_length).lostFocus = [this] { txttravel_length_LostFocus(); };
    connect(cmdComputeTc, &QPushButton::clicked, this, &frmTcRM::cmdComputeTc_Click);
    connect(cmdsaveTc, &QPushButton::clicked, this, &frmTcRM::cmdsaveTc_Click);
    connect(cmdcancelTc, &QPushButton::clicked, this, &frmTcRM::cmdcancelTc_Click);
}

void frmTcRM::load()
{
    const bool metric = IsMetricProject();
    // This setting is shared by the whole program. It has to be in place before the user leaves a
    // box, because both LostFocus handlers and ComputeTc format with it.
    app.units.NumberFormat = metric ? QStringLiteral("0.0000") : QStringLiteral("0.000");
    kit::showUnitCaptions({lblft[10], lblft[11]}, kit::units::kLength, metric);
    if (!section_->face().TcStr1.isEmpty())
        decode_Tcstr();
}

void frmTcRM::decode_Tcstr()
{
    // The order height, length, Tc must match the one encode_Tcstr writes; a change in one method
    // needs the same change in the other.
    const QStringList parts = splitList(section_->face().TcStr1, 3);
    TextBox* boxes[] = {txtoutlet_height, txttravel_length, txtTc};
    // A shorter list (not one this dialog wrote) leaves the other boxes as they are.
    for (int i = 0; i < parts.size(); ++i)
        boxes[i]->setText(parts[i]);
}

void frmTcRM::encode_Tcstr()
{
    section_->SetTcList(joinList({txtoutlet_height->text(), txttravel_length->text(), txtTc->text()}));
}

void frmTcRM::ComputeTc()
{
    // Clearing the flag on each run lets a save succeed once the inputs are corrected. The text of
    // txtTc is not cleared, so after a failed run it still shows its earlier value.
    ComputedTc = 0;
    computeFailed_ = false;
    trapError(
        [&] {
            OutletHeight = num::toNumber(txtoutlet_height->text());
            TravelLength = num::toNumber(txttravel_length->text());
            // A zero in either box ends the run before the formula: height 12 with length 0 shows
            // the message, sets computeFailed_ and leaves ComputedTc at 0.
            if (OutletHeight == 0 || TravelLength == 0) {
                ui::msgBox(QStringLiteral("Compute Error!  Data Value is zero"), ui::Buttons::Ok,
                           ui::Icon::Exclamation, QStringLiteral("Error"));
                computeFailed_ = true;
                return;
            }
            ComputedTc = kirpich::timeOfConcentration(OutletHeight, TravelLength, IsMetricProject());
            txtTc->setText(num::formatNumber(ComputedTc, app.units.NumberFormat));
        },
        [&](const RunTimeError&) {
            ui::msgBox(QStringLiteral("Data Error! May be Divide By Zero Error"), ui::Buttons::Ok,
                       ui::Icon::Exclamation);
            computeFailed_ = true;
        });
}

void frmTcRM::cmdComputeTc_Click()
{
    ComputeTc();
}

void frmTcRM::cmdsaveTc_Click()
{
    // Recomputing here ties the saved Tc to the inputs as they stand now, even if Compute Tc was
    // never clicked.
    ComputeTc();
    // The Tc box would hold a value the inputs do not give: the user corrects
    // the inputs or cancels.
    if (computeFailed_)
        return;
    // The rational method takes no Tc below 5 minutes.
    txtTc->setText(rational::flooredTc(txtTc->text()));
    // The Tc box already holds the raised value, and encode_Tcstr reads the same box, so the
    // section's Tc and its list agree: a computed 3.2 minutes goes into both as 5.
    section_->SetTc(txtTc->text());
    encode_Tcstr();
    section_->SetTcComputed();
    unload();
}

void frmTcRM::cmdcancelTc_Click()
{
    // Nothing of the dialog reaches the section: its Tc stays as it was.
    unload();
}

void frmTcRM::txtoutlet_height_LostFocus()
{
    // The formatted text is what later gets computed with, so the rounding counts: in an English
    // project 12.3456 becomes 12.346, and that is the height used.
    txtoutlet_height->setText(num::formatText(txtoutlet_height->text(), app.units.NumberFormat));
    resumeNext([&] { OutletHeight = num::toNumber(txtoutlet_height->text()); });
}

void frmTcRM::txttravel_length_LostFocus()
{
    txttravel_length->setText(num::formatText(txttravel_length->text(), app.units.NumberFormat));
    resumeNext([&] { TravelLength = num::toNumber(txttravel_length->text()); });
    // Only leaving the length box computes at once, as it is the second input; after a change of
    // the height alone, the Tc box follows at the next compute or save.
    ComputeTc();
}
