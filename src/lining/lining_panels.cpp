// The materials a section is offered, the panel of each material, picking a
// material, the two lists of the lining-type box and its look-up.

#include "core/lining/lining_materials.h"
#include "core/lining/lining_type_table.h"
#include "core/numbers.h"
#include "lining/drop_down_combo.h"
#include "lining/frmLining.h"
#include "platform/field_events.h"
#include "platform/text_box.h"

#include <QGroupBox>
#include <QLabel>

// The activated signal comes only from a pick by the user, so text written into Mat_type by the
// program does not start SelectMaterialType. The look-up, by contrast, runs each time lining_type
// loses focus, changed or not.
void frmLining::connectPanelHandlers()
{
    connect(Mat_type, &QComboBox::activated, this, [this] { SelectMaterialType(); });
    lining_type->dropDown = [this] { FillLiningTypeList(); };
    fields::on(lining_type).lostFocus = [this] { LookupLiningTypeProperties(); };
}

void frmLining::FillMaterialTypeList()
{
    lining::refillList(Mat_type, lining::materialTypeList(sectionContext().shapeCode));
}

// Carries a computed panel state to the widgets. When the stone panel is hidden, the early return
// leaves its captions, enabled states and bed-size row as they were; they are set again when it is
// next shown.
void frmLining::applyPanels(const lining::LiningPanels& panels)
{
    lblbedmaterial->setText(panels.bedMaterialCaption);
    lining_type->setVisible(panels.liningTypeShown);
    lblbedmaterial->setVisible(panels.liningTypeShown);
    frmvegetative->setVisible(panels.vegetativeShown);
    fraRECP->setVisible(panels.recpShown);
    FrameSoil->setVisible(panels.soilShown);
    FraRiprap->setVisible(panels.stoneShown);
    if (!panels.stoneShown)
        return;
    FraRiprap->setTitle(panels.stoneCaption);
    lblSRSlope->setText(panels.slopeSizeCaption);
    for (QWidget* w : {static_cast<QWidget*>(lblD50bed), static_cast<QWidget*>(txtd50),
                       static_cast<QWidget*>(lblD50bedUnit)})
        w->setVisible(panels.bedSizeShown);
    // Enabled and button face are set as opposites, so a size that cannot be typed in also looks
    // that way.
    for (TextBox* size : {D50Provided, txtd50S}) {
        size->setEnabled(panels.stoneSizesEnabled);
        size->setButtonFace(!panels.stoneSizesEnabled);
    }
    // The bed size is always a result.
    txtd50->setEnabled(false);
    txtd50->setButtonFace(true);
}

void frmLining::InitLiningPanels()
{
    FillMaterialTypeList();
    lining::LiningPanels panels;
    const bool metric = sectionContext().metric;
    onBoxes([&](lining::LiningBoxes& b) { panels = lining::initLiningPanels(b, metric); });
    applyPanels(panels);
    txtavgsideslope->setEnabled(true);
}

void frmLining::SelectMaterialType()
{
    lining::MaterialSelection selection;
    const lining::LiningContext ctx = sectionContext();
    onBoxes([&](lining::LiningBoxes& b) { selection = lining::selectMaterialType(b, ctx); });
    // Follows onBoxes because the list is built from the text Mat_type holds at that moment.
    FillLiningTypeList();
    applyPanels(selection.panels);
    // An unset optional leaves the side-slope box and AverageSideSlope alone. When set, the number
    // is read from the box after the selection has run: "2.5" gives 2.5, an empty text gives 0.0.
    if (selection.avgSideSlopeEnabled) {
        txtavgsideslope->setEnabled(*selection.avgSideSlopeEnabled);
        txtavgsideslope->setButtonFace(!*selection.avgSideSlopeEnabled);
        AverageSideSlope = num::tryNumber(txtavgsideslope->text()).value_or(0.0);
    }
}

void frmLining::FillLiningTypeList()
{
    lining::refillList(lining_type, lining::liningTypeList(Mat_type->text()));
}

void frmLining::ClearLiningResults()
{
    onBoxes([](lining::LiningBoxes& b) { lining::clearLiningResults(b); });
}

void frmLining::LookupLiningTypeProperties()
{
    const bool metric = sectionContext().metric;
    onBoxes([&](lining::LiningBoxes& b) { lining::lookupLiningTypeProperties(b, metric); });
}
