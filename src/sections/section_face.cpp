// The section window as its neighbours see it: the face they read and the
// few boxes they write, each through a call named for what it writes.

#include "shared/app_state.h"
#include "platform/flex_grid.h"
#include "platform/text_box.h"
#include "sections/frmsectionmain.h"

#include <QCheckBox>
#include <QLabel>

namespace {

// The array length N is deduced from the member array, so the result has one text for each box, in
// the same order. Each pointer is dereferenced without a null test, so all the boxes must exist
// before the call.
template <std::size_t N>
std::array<QString, N> textsOf(const std::array<TextBox*, N>& boxes)
{
    std::array<QString, N> texts;
    for (std::size_t i = 0; i < N; ++i)
        texts[i] = boxes[i]->text();
    return texts;
}

// Captions the layout does not create stay empty.
template <std::size_t N>
std::array<QString, N> captionsOf(const std::array<QLabel*, N>& labels)
{
    std::array<QString, N> texts;
    for (std::size_t i = 0; i < N; ++i)
        texts[i] = labels[i] ? labels[i]->text() : QString();
    return texts;
}

} // namespace

// Returns a copy of the texts as they stand at the call, so later edits do not show in it. Nothing
// is parsed or formatted here: an empty box arrives as an empty string, and a caller that needs a
// number must convert it.
SectionFace frmsectionmain::face() const
{
    SectionFace f;
    f.Ditch_Number = Ditch_Number->text();
    f.section_number = section_number->text();
    // Can differ from section_number: during an Add the box takes the new number while the grid
    // still shows the rows loaded before.
    f.gridSectionNumber = flexgrid2->text();
    f.SSoptionval = SSoptionval->text();

    f.BW_RTTR = BW_RTTR->text();
    f.ssL_RTTR = ssL_RTTR->text();
    f.ssR_RTTR = ssR_RTTR->text();
    f.Slope_RTTR = Slope_RTTR->text();
    f.El_In_RTTR = El_In_RTTR->text();
    f.El_Out_RTTR = El_Out_RTTR->text();
    f.Height_RTTR = Height_RTTR->text();
    f.Freeboard_RTTR = Freeboard_RTTR->text();

    f.Slope_Irr = Slope_Irr->text();
    f.height_IRR = height_IRR->text();
    f.freeboard_IRR = freeboard_IRR->text();
    f.GRDist = textsOf(GRDist);
    f.GRElev = textsOf(GRElev);
    f.grdistbufstr = grdistbufstr->text();
    f.grelevbufstr = grelevbufstr->text();

    f.section_length = section_length->text();

    f.dischargeval = dischargeval->text();
    f.Intensityval = Intensityval->text();
    f.areaval = areaval->text();
    f.txtCf2 = txtCf2->text();
    f.txtCf10 = txtCf10->text();
    f.txtCf50 = txtCf50->text();
    f.txtCf100 = txtCf100->text();

    f.Tc = Tc->text();
    f.TcStr1 = TcStr1->text();
    f.areabufstr1 = areabufstr1->text();
    f.areabufstr2 = areabufstr2->text();
    f.areabufstr3 = areabufstr3->text();
    f.cbufstr1 = cbufstr1->text();

    f.I2 = I2->text();
    f.I10 = I10->text();
    f.I50 = I50->text();
    f.I100 = I100->text();
    f.AccQ2 = AccQ2->text();
    f.AccQ10 = AccQ10->text();
    f.AccQ50 = AccQ50->text();
    f.AccQ100 = AccQ100->text();

    f.ftm = captionsOf(ftm);
    f.ftpftmpm = captionsOf(ftpftmpm);
    f.unitSystem = app.project.ProjectUnitSystem;
    return f;
}

// Changes the box only; the TC column it is bound to is written when a Save reaches UpdateRecord.
void frmsectionmain::SetTc(const QString& tc)
{
    Tc->setText(tc);
}

void frmsectionmain::SetTcList(const QString& list)
{
    TcStr1->setText(list);
}

void frmsectionmain::SetTcComputed()
{
    Check_ComputeTc->setChecked(true);
}

// The position decides the target: lists[0] to lists[2] go to the three area boxes and lists[3] to
// cbufstr1.
void frmsectionmain::SetAreaLists(const std::array<QString, 4>& lists)
{
    TextBox* boxes[] = {areabufstr1, areabufstr2, areabufstr3, cbufstr1};
    for (std::size_t i = 0; i < lists.size(); ++i)
        boxes[i]->setText(lists[i]);
}

// AccumulateAreaCA takes no arguments, so both boxes are filled before it is called.
void frmsectionmain::SetSectionArea(const QString& area, const QString& ca)
{
    section_CA->setText(ca);
    section_area->setText(area);
    AccumulateAreaCA();
}

// The texts must come in the order 2, 10, 50, 100; texts[1], for example, lands in I10.
void frmsectionmain::SetIntensities(const std::array<QString, 4>& texts)
{
    TextBox* boxes[] = {I2, I10, I50, I100};
    for (std::size_t i = 0; i < texts.size(); ++i)
        boxes[i]->setText(texts[i]);
}

// A slope already entered is kept. The filled-in 0.0 also satisfies the blank check that
// mnuSave_Click makes on irregular shapes.
void frmsectionmain::FillEmptyIrregularSlope()
{
    if (Slope_Irr->text().isEmpty())
        Slope_Irr->setText(QStringLiteral("0.0"));
}
