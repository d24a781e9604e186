// The shape page: the switch between the two tab pages, the set-up of the shape
// page from the stored shape code, the four shape options, which regular
// dimension boxes are open for each shape, and the defaults written when the
// user changes the shape.

#include "shared/app_state.h"
#include "core/section_codes.h"
#include "platform/field_events.h"
#include "core/numbers.h"
#include "platform/option_button.h"
#include "platform/text_box.h"
#include "platform/user_dialogs.h"
#include "sections/frmsectionmain.h"

#include <QGroupBox>

namespace {

struct RegularShape {
    QLatin1String code;
    const char* caption;
};
constexpr RegularShape kRectangular{codes::kRectangularShape, "Rectangular"};
constexpr RegularShape kTriangular{codes::kTriangularShape, "Triangular"};
constexpr RegularShape kTrapezoidal{codes::kTrapezoidalShape, "Trapezoidal"};

// Which regular dimension boxes take input: bottom width, side slopes.
struct OpenBoxes {
    bool bottomWidth;
    bool sideSlopes;
};

void setOpen(TextBox* box, bool open)
{
    box->setEnabled(open);
    box->setButtonFace(!open);
}

} // namespace

void frmsectionmain::connectShapeHandlers()
{
    OptionR->onClick = [this] { OptionR_Click(); };
    OptionT->onClick = [this] { OptionT_Click(); };
    OptionTR->onClick = [this] { OptionTR_Click(); };
    OptionIRR->onClick = [this] { OptionIRR_Click(); };
    fields::on(OptionT).gotFocus = [this] { OptionT_GotFocus(); };
}

void frmsectionmain::InitTab(qint16 page)
{
    // Both pages trap their option selections, the only steps that can fail.
    if (page == 0)
        ShowShapeTab();
    else if (page == 1)
        ShowFlowDataTab();
}

void frmsectionmain::ShowShapeTab()
{
    const QString code = SSoptionval->text();
    auto showRegular = [&](OptionButton* option, const RegularShape& shape) {
        resumeNext([&] { option->select(); });
        FrameTR->setVisible(true);
        FrameTR->setTitle(QString::fromLatin1(shape.caption));
        FrameIRR->setVisible(false);
    };
    if (code == kRectangular.code) {
        showRegular(OptionR, kRectangular);
    } else if (code == kTriangular.code) {
        showRegular(OptionT, kTriangular);
    } else if (code == kTrapezoidal.code) {
        showRegular(OptionTR, kTrapezoidal);
    } else if (codes::isIrregularShape(code)) {
        resumeNext([&] { OptionIRR->select(); });
        FrameTR->setVisible(false);
        FrameIRR->setVisible(true);
        frmTc->setVisible(true);
    }
    EnableShapeFields();
}

void frmsectionmain::EnableShapeFields()
{
    OpenBoxes open{};
    if (OptionR->isChecked())
        open = {true, false};
    else if (OptionT->isChecked())
        open = {false, true};
    else if (OptionTR->isChecked())
        open = {true, true};
    else
        return;
    setOpen(BW_RTTR, open.bottomWidth);
    setOpen(ssL_RTTR, open.sideSlopes);
    setOpen(ssR_RTTR, open.sideSlopes);
}

void frmsectionmain::ClearShapeFields()
{
    for (TextBox* box : {BW_RTTR, ssL_RTTR, ssR_RTTR, El_Out_RTTR, Slope_RTTR, Height_RTTR})
        box->clear();
    Freeboard_RTTR->setText(IsMetricProject() ? kMetricFreeboard : QStringLiteral("0.50"));
    if (OptionT->isChecked() || OptionTR->isChecked()) {
        ssL_RTTR->setText(QStringLiteral("2.00"));
        ssR_RTTR->setText(QStringLiteral("2.00"));
    }
    ClearIrregularData();
}

// One handler per regular shape, alike but for the code and the caption.
static void chooseRegularShape(frmsectionmain* w, const RegularShape& shape)
{
    if (w->SSoptionval->text() == shape.code)
        return;
    w->FrameTR->setVisible(true);
    w->FrameTR->setTitle(QString::fromLatin1(shape.caption));
    w->FrameIRR->setVisible(false);
    w->SSoptionval->setText(shape.code);
    w->EnableShapeFields();
    w->ClearShapeFields();
}

void frmsectionmain::OptionR_Click()
{
    chooseRegularShape(this, kRectangular);
}

void frmsectionmain::OptionT_Click()
{
    chooseRegularShape(this, kTriangular);
}

void frmsectionmain::OptionTR_Click()
{
    chooseRegularShape(this, kTrapezoidal);
}

void frmsectionmain::OptionIRR_Click()
{
    if (codes::isIrregularShape(SSoptionval->text()))
        return;
    FrameTR->setVisible(false);
    FrameIRR->setVisible(true);
    SSoptionval->setText(codes::kIrregularShape);
    ClearShapeFields();
    height_IRR->setText(QStringLiteral("2.0"));
}

void frmsectionmain::OptionT_GotFocus()
{
    // The section length must be known before a shape is chosen.
    const auto length = num::tryNumber(section_length->text());
    if (!length || *length <= 0) {
        // A failure of the message or of the focus move ends only this check.
        resumeNext([&] {
            ui::msgBox(QStringLiteral("Please enter a valid section length!"), ui::Buttons::Ok, ui::Icon::Exclamation);
            refuseInput(section_length);
        });
    }
}

void frmsectionmain::refuseInput(TextBox* boxToCorrect)
{
    // Save stores nothing when its own focus move ran into such a check.
    inputRefused = true;
    fields::setFocusTo(boxToCorrect);
}
