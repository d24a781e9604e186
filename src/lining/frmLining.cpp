// The frame of the lining window: loading its row, the new-row defaults, the
// design discharge, Save, Help and the question on closing.

#include "lining/frmLining.h"
#include "core/section_codes.h"

#include "shared/app_state.h"
#include "shared/input_procedures.h"
#include "shared/project_database.h"
#include "core/lining/lining_materials.h"
#include "lining/drop_down_combo.h"
#include "lining/lining_units.h"
#include "platform/field_events.h"
#include "platform/text_box.h"
#include "platform/user_dialogs.h"
#include "lining/section_source.h"
#include "store/lining_store.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

const QString kExitQuestion = QStringLiteral("Exit without Saving?");

} // namespace

// The section window is used at once as the parent and then kept as a plain pointer, so it must
// not be null and must outlive this window.
frmLining::frmLining(SectionSource* section)
    : ModalWindow(section->sectionWindow(), QStringLiteral("frmLining")), section_(section), design_(section)
{
    kit::showDisabledTextPlain(this);
    buildMenus();
    buildWindow();
    bindFieldTable();

    connect(cmdANALYZE, &QPushButton::clicked, this, &frmLining::cmdANALYZE_Click);
    connect(cmdprintlining, &QPushButton::clicked, this, &frmLining::PrintLiningReport);
    connect(cmdSectionSummary, &QPushButton::clicked, this, &frmLining::cmdSectionSummary_Click);
    connect(mnuHelpContents, &QAction::triggered, this, [] { ShowHelpFile(); });
    connect(mnuAbout, &QAction::triggered, this, [] { ShowHelpFile(); });
    // Choosing a storm from the list sets the discharge at once, and leaving the box sets it
    // again. A discharge typed into txtQDesign is therefore overwritten with the section's value
    // the next time focus leaves the storm box.
    fields::on(txtFrequency).lostFocus = [this] { SetDesignDischarge(); };
    connect(txtFrequency, &QComboBox::activated, this, [this] { SetDesignDischarge(); });
    connectPanelHandlers();
    connectInputHandlers();
    connectSoilHandlers();
    connectGrassHandlers();

    // Loading comes last because it writes through the boxes and the box table, which buildWindow
    // and bindFieldTable must have set up.
    load();
}

frmLining::~frmLining() = default;

// --- the face -------------------------------------------------------------------

QString& frmLining::textOf(lining::LiningBoxes& boxes, const BoxRow& row)
{
    // A row names either a single text or one element of a three-text array. Without a member
    // pointer, the array pointer must be set and index must lie in 0 to 2.
    return row.member ? boxes.*row.member : (boxes.*row.array)[static_cast<size_t>(row.index)];
}

lining::LiningBoxes frmLining::face() const
{
    lining::LiningBoxes boxes;
    for (const BoxRow& row : boxRows_)
        textOf(boxes, row) = fields::text(row.box);
    return boxes;
}

lining::LiningFace frmLining::summaryFace() const
{
    return {face(), design_.ChannelSlope};
}

// The copy is needed because textOf hands out a writable reference. Boxes whose text already
// matches are not written, so a computation that changes two texts touches two boxes.
void frmLining::showBoxes(const lining::LiningBoxes& boxes)
{
    lining::LiningBoxes copy = boxes;
    for (const BoxRow& row : boxRows_) {
        const QString& text = textOf(copy, row);
        if (fields::text(row.box) != text)
            fields::setText(row.box, text);
    }
}

// --- loading -----------------------------------------------------------------------

void frmLining::load()
{
    const bool metric = IsMetricProject();
    kit::showUnitCaptions({cfscms}, lining::kDischarge, metric);
    kit::showUnitCaptions(fpsmps, lining::kVelocity, metric);
    kit::showUnitCaptions(ftm, lining::kLength, metric);
    kit::showUnitCaptions(psfPa, lining::kShear, metric);
    // Element 5 got the shear caption in the loop over the whole array one step earlier; this call
    // replaces it and has to stay after it.
    kit::showUnitCaption(psfPa[5], lining::kUnitWeight, metric);
    kit::showUnitCaptions({inmm}, lining::kGrainSize, metric);

    // Only binding the boxes and adding a new row touch the record set and
    // can fail; each such step goes on after its own failure. The opening
    // reports its own failure.
    ClearLiningResults();
    Mat_type->clear();
    {
        // The row of the section shown: the numbers a new row is given.
        const SectionFace section = section_->face();
        OpenLiningRecordset(section.Ditch_Number, section.section_number);
    }
    resumeNext([&] { BindLiningControls(); });
    frmriprap->show();
    for (QWidget* panel : {frmvegetative, FraRiprap, fraRECP})
        panel->hide();
    enableResultButtons(false);
    // Zero rows means the section has no lining yet. A record set that failed to open is caught by
    // the first two tests, so no row is added to it.
    if (adoLiningRS && adoLiningRS->isOpen() && adoLiningRS->recordCount() == 0) {
        resumeNext([&] {
            // If adding the row raises, the rest of this block is skipped, so neither the keys nor
            // the defaults are written into the boxes.
            adoLiningRS->addNew();
            ClearLiningResults();
            const SectionFace section = section_->face();
            LDitch_Number->setText(section.Ditch_Number);
            LSection_Number->setText(section.section_number);
            SetNewLiningDefaults();
        });
    }
    lining::LiningContext units;
    lining::setLiningUnits(units, metric);
    design_.LiningUnitWeight = units.unitWeight;
    app.units.ManningK = units.manningK;
    InitLiningPanels();
    ShowSoilInputFrame();
    // While this flag is false, queryUnload asks its question even if no text was changed, so an
    // untouched new row is not dropped silently.
    RecordSaved = false;
}

// --- the record --------------------------------------------------------------------

void frmLining::OpenLiningRecordset(const QString& ditchNumber, const QString& sectionNumber)
{
    // The pointer is replaced before the row is opened, so a failed opening cannot leave the row
    // of an earlier call in adoLiningRS.
    trapReport([&] {
        adoLiningRS = std::make_shared<db::RecordSet>();
        store::LiningStore(app.project.ProjectConn).openLiningRow(*adoLiningRS, ditchNumber, sectionNumber);
    });
}

void frmLining::BindLiningControls()
{
    bound_.bind(adoLiningRS);
}

void frmLining::SetNewLiningDefaults()
{
    const SectionFace section = section_->face();
    // A rectangular section starts with no material, no storm and no discharge.
    if (section.SSoptionval == codes::kRectangularShape)
        return;
    const bool metric = IsMetricProject();
    // The lambda works on a copy of the box texts, and onBoxes writes back what changed. Mat_type
    // and the storm are thus set as plain texts, together with the vegetative defaults.
    onBoxes([metric](lining::LiningBoxes& b) {
        b.Mat_type = QStringLiteral("Vegetative Lining");
        lining::defaultVegetative(b, metric);
        b.txtFrequency = QStringLiteral("2-Year");
    });
    // Setting the storm text from code does not emit the combo box's activated signal, so the
    // discharge that belongs to "2-Year" is written here directly.
    txtQDesign->setText(section.AccQ2);
}

// Reads the section's face anew on each call, so the discharge follows the section window's
// current texts. With "10-Year" chosen, AccQ10 is copied as text into txtQDesign.
void frmLining::SetDesignDischarge()
{
    const SectionFace section = section_->face();
    const QString storm = txtFrequency->text();
    // The list holds the four storms only; no storm chosen leaves the discharge.
    const std::pair<const char*, const QString*> discharges[] = {{"2-Year", &section.AccQ2},
                                                                 {"10-Year", &section.AccQ10},
                                                                 {"50-Year", &section.AccQ50},
                                                                 {"100-Year", &section.AccQ100}};
    // The table points into the local section copy, which has to live until this loop ends. The
    // names differ, so at most one of them matches.
    for (const auto& [name, discharge] : discharges) {
        if (storm == QLatin1String(name))
            txtQDesign->setText(*discharge);
    }
}

// --- Save and closing -----------------------------------------------------------------

void frmLining::mnuSave_Click()
{
    const bool saved = trapError(
        [&] {
            if (!adoLiningRS || !adoLiningRS->isOpen())
                raiseRunTimeError(QStringLiteral("No lining row is open."));
            // The order matters: the bound boxes go into the record first, then nch overwrites N,
            // and only then is the batch sent to the database.
            bound_.store();
            // The field N is shown twice; it keeps the n of the last analysis.
            adoLiningRS->setField(QStringLiteral("N"), nch->text());
            adoLiningRS->updateBatch();
        },
        [](const RunTimeError&) {});
    // A failed Save returns before RecordSaved and savedFace_ are touched, so closing still
    // compares against the last Save that succeeded.
    if (!saved) {
        // A read-only project says so, as every other Save in it does.
        const bool readOnly = app.project.ProjectConn && app.project.ProjectConn->isReadOnly();
        ui::msgBox(readOnly ? kReadOnlyProject : QStringLiteral("Data Update Error!"), ui::Buttons::Ok,
                   ui::Icon::Exclamation);
        return;
    }
    ui::msgBox(QStringLiteral("Record Saved"), ui::Buttons::Ok, ui::Icon::Information);
    RecordSaved = true;
    // Taken after the store succeeded; queryUnload measures later edits against this snapshot.
    savedFace_ = face();
}

void frmLining::mnuExit_Click()
{
    unload();
}

// Returning true lets the window close. The texts are compared as they stand: changing "0.5" to
// "0.50" brings up the question, and typing "0.5" again makes it unnecessary.
bool frmLining::queryUnload()
{
    // Saved, and nothing changed since: nothing is lost by closing.
    if (RecordSaved && face() == savedFace_)
        return true;
    return ui::msgBox(kExitQuestion, ui::Buttons::YesNo, ui::Icon::Information) == ui::Answer::Yes;
}

// --- the section -------------------------------------------------------------------

lining::LiningContext frmLining::sectionContext()
{
    // Shape and side slopes are read from the section on every call, so a context should be
    // fetched per computation and not kept.
    const SectionFace section = section_->face();
    lining::LiningContext ctx;
    lining::setLiningUnits(ctx, IsMetricProject());
    ctx.shapeCode = section.SSoptionval;
    ctx.leftSideSlope = section.ssL_RTTR;
    ctx.rightSideSlope = section.ssR_RTTR;
    return ctx;
}
