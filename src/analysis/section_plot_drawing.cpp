// The cross-section drawing of the analysis window, its two scales and the
// bitmap of the drawing.

#include "analysis/frmsectionplot.h"

#include "shared/app_state.h"
#include "core/analysis/plot_scales.h"
#include "core/analysis/section_drawing.h"
#include "core/runtime_error.h"
#include "platform/drawing_surface.h"
#include "platform/field_events.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "platform/user_dialogs.h"

#include <QLabel>
#include <QScrollBar>

// Takes a fresh snapshot of the form for the drawing code: texts from the boxes, option and lining
// values from section_ and lining_, and the picture size at this moment. The loop runs on
// GRX.size() and fills GREL too, so both arrays must keep the same length.
plot::PlotInputs frmsectionplot::plotInputs() const
{
    plot::PlotInputs in;
    in.SSoptionval = section_.SSoptionval;
    in.txtDitchNo = txtDitchNo->text();
    in.txtSectionNo = txtSectionNo->text();
    in.Plotheader = Plotheader->text();
    in.BW_RTR = BW_RTR->text();
    in.ssL_RTR = ssL_RTR->text();
    in.ssR_RTR = ssR_RTR->text();
    for (size_t i = 0; i < GRX.size(); ++i) {
        in.GRX[i] = GRX[i]->text();
        in.GREL[i] = GREL[i]->text();
    }
    in.TWchannel = lining_.TWchannel;
    in.txttopwidth = lining_.txttopwidth;
    in.metric = UnitSystem == 2;
    in.HScale = HScale;
    in.VScale = VScale;
    in.width = Picture1->innerSize().width();
    in.height = Picture1->innerSize().height();
    return in;
}

void frmsectionplot::showPicture(const QImage& picture)
{
    Picture1->setPicture(picture);
}

// Sets the heading first because plotInputs() reads it back from Plotheader. The scale controls,
// which buildWindow() leaves hidden, are enabled here but not shown.
void frmsectionplot::DrawSectionPlot()
{
    Plotheader->setText(lining_.txtFrequency);
    PaintSection();
    for (QWidget* w : std::initializer_list<QWidget*>{VScroll, HScroll, txtVScale, txtHScale})
        w->setEnabled(true);
}

void frmsectionplot::PaintSection()
{
    const plot::Drawing drawing = plot::paintSection(plotInputs(), IsRegularSection);
    showPicture(plot::renderDrawing(drawing));
    lblHVValue->setText(drawing.hvValue);
}

void frmsectionplot::ClearPlot()
{
    const QSize size = Picture1->innerSize();
    showPicture(plot::renderDrawing(plot::clearPlot(size.width(), size.height())));
}

// --- scales --------------------------------------------------------------------

void frmsectionplot::scaleKeyPress(TextBox* box, int& keyAscii)
{
    const plot::ScaleKey key = plot::filterScaleKey(keyAscii);
    // keyAscii goes back to the caller changed, so the filter's answer replaces the key that was
    // typed.
    keyAscii = key.key;
    if (key.moveFocus)
        fields::postTab();
}

void frmsectionplot::scaleLostFocus(TextBox* box)
{
    box->setText(plot::scaleTextOnLeaving(box->text()));
}

// Carries a typed scale to the bar. Refused text beeps and returns early, so the bar keeps its
// last accepted value.
void frmsectionplot::scaleChange(TextBox* box, QScrollBar* bar)
{
    using Outcome = plot::ScaleTextCheck::Outcome;
    const plot::ScaleTextCheck check = plot::checkScaleText(box->text());
    if (check.outcome != Outcome::Accepted) {
        ui::dialogs().beep();
        if (check.outcome == Outcome::RefusedSelectAll)
            box->selectAll();
        return;
    }
    // "07" shows as 7; the box's change then comes back here with 7.
    if (box->text() != check.text)
        box->setText(check.text);
    // With "07" the nested call has already set the bar to 7, so this second setValue(7) changes
    // nothing and QScrollBar emits no valueChanged.
    bar->setValue(check.value);
}

void frmsectionplot::scrollChange(QScrollBar* bar, TextBox* box, float& scale)
{
    box->setText(plot::scaleTextOfBar(bar->value()));
    // Must precede PaintSection(), which reads HScale and VScale through plotInputs(); otherwise
    // the drawing would lag one step behind the bar.
    scale = static_cast<float>(bar->value());
    PaintSection();
}

// --- Save Bitmap -----------------------------------------------------------------

void frmsectionplot::mnuPictureSaveBitmap_Click()
{
    ui::FileDialogRequest request;
    request.filter = plot::kBitmapFilter;
    const QString path = ui::dialogs().saveFileName(request);
    if (path.isEmpty())
        return;
    // Saves the picture as the box holds it, without repainting. An empty reason means success,
    // which passes without a message.
    const QString reason = plot::saveBitmap(Picture1->picture(), path);
    if (!reason.isEmpty())
        ui::msgBox(plot::bitmapNotSavedMessage(reason), ui::Buttons::Ok, ui::Icon::Exclamation);
}
