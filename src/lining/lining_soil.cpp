// The soil block: the input frame of the soil class, the soil-type picker,
// and the soil's permissible shear and grain roughness on leaving the D75
// and void-ratio boxes.

#include "core/lining/soil_shear.h"
#include "core/lining/soil_types.h"
#include "lining/frmLining.h"
#include "lining/frmsoiltypes.h"
#include "platform/field_events.h"
#include "platform/text_box.h"
#include "platform/user_dialogs.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

// What a soil computation asks the user to see, in order.
void reportSoilResult(const lining::SoilShearResult& result)
{
    if (result.heavyClayWarning)
        ui::msgBox(QString::fromLatin1(lining::kHeavyClayPI));
    if (!result.written())
        ui::msgBox(result.refusal, ui::Buttons::Ok, ui::Icon::Exclamation);
}

} // namespace

void frmLining::connectSoilHandlers()
{
    connect(soil_help, &QPushButton::clicked, this, &frmLining::soil_help_Click);
    fields::on(txtd75).lostFocus = [this] { ComputeNoncohesiveSoil(); };
    fields::on(txtPI).lostFocus = [this] {
        onBoxes([](lining::LiningBoxes& b) { lining::leavePlasticityIndex(b); });
    };
    fields::on(txtvoid).lostFocus = [this] { ComputeCohesiveSoil(); };
    // The inputs shown are those of the class shown, whoever wrote it: the
    // picker, a material's defaults or the loaded row.
    connect(txtastm, &QLineEdit::textChanged, this, [this] { ShowSoilInputFrame(); });
}

void frmLining::showSoilFrame(bool grainSize)
{
    Fragrain->setVisible(grainSize);
    FraPI->setVisible(!grainSize);
}

void frmLining::ShowSoilInputFrame()
{
    showSoilFrame(lining::soilInputFrame(txtastm->text()) == lining::SoilInputFrame::GrainSize);
}

void frmLining::soil_help_Click()
{
    modal::show(new frmsoiltypes(this));
}

void frmLining::ComputeNoncohesiveSoil()
{
    const lining::LiningContext ctx = sectionContext();
    lining::SoilShearResult result;
    onBoxes([&](lining::LiningBoxes& b) { result = lining::computeNoncohesiveSoil(b, ctx); });
    reportSoilResult(result);
}

void frmLining::ComputeCohesiveSoil()
{
    const lining::LiningContext ctx = sectionContext();
    lining::SoilShearResult result;
    onBoxes([&](lining::LiningBoxes& b) { result = lining::computeCohesiveSoil(b, ctx); });
    reportSoilResult(result);
}

bool frmLining::chooseSoilType(const QString& entry)
{
    std::optional<lining::SoilInputFrame> frame;
    onBoxes([&](lining::LiningBoxes& b) { frame = lining::chooseSoilType(b, entry); });
    if (!frame)
        return false;
    showSoilFrame(*frame == lining::SoilInputFrame::GrainSize);
    return true;
}
