// The area frame of the flow-data page: the choice between the land-use
// ("AREAMETHOD") and the strip ("STRIPMETHOD") method, what a change of
// method clears and asks, the accumulation of the section's area and C × A
// with the previous section's, and the area COMPUTE with its dialogs.

#include "shared/app_state.h"
#include "core/section_codes.h"
#include "core/sections/drainage_area.h"
#include "platform/option_button.h"
#include "platform/text_box.h"
#include "platform/user_dialogs.h"
#include "sections/frmCSarea.h"
#include "sections/frmsectionmain.h"
#include "sections/frmstrip.h"

#include <QLabel>
#include <QPushButton>

namespace {


struct AreaMethodChoice {
    const QString& ownCode;
    const QString& otherCode;
    OptionButton* otherOption;
    const char* question;
};

// Both option handlers, alike but for their codes, the other button and the question.
void chooseAreaMethod(frmsectionmain* w, const AreaMethodChoice& choice)
{
    const ScreenMode mode = w->screenMode();
    if (mode == ScreenMode::View || w->areaval->text() == choice.ownCode)
        return;
    if (mode == ScreenMode::Edit && !w->areabufstr1->text().isEmpty()
        && ui::msgBox(QString::fromLatin1(choice.question), ui::Buttons::YesNo, ui::Icon::Exclamation)
               == ui::Answer::No) {
        // The other option's handler then finds its own code and changes nothing.
        w->areaval->setText(choice.otherCode);
        choice.otherOption->select();
        return;
    }
    for (TextBox* list : {w->areabufstr1, w->areabufstr2, w->areabufstr3, w->cbufstr1})
        list->clear();
    w->section_area->setText(QStringLiteral("0.0"));
    w->section_CA->setText(QStringLiteral("0.0"));
    w->AccumulateAreaCA();
    w->areaval->setText(choice.ownCode);
}

} // namespace

void frmsectionmain::connectAreaHandlers()
{
    OptionAreaMethod->onClick = [this] { OptionAreaMethod_Click(); };
    optionStripMethod->onClick = [this] { optionStripMethod_Click(); };
    connect(cmdinputArea, &QPushButton::clicked, this, &frmsectionmain::cmdinputArea_Click);
}

void frmsectionmain::AccumulateAreaCA()
{
    resumeNext([&] { accumulated_CA->setText(area::accumulatedText(section_CA->text(), app.chain.PrevAccCA)); });
    resumeNext([&] { accumulated_area->setText(area::accumulatedText(section_area->text(), app.chain.PrevAccArea)); });
}

void frmsectionmain::OptionAreaMethod_Click()
{
    chooseAreaMethod(this, {codes::kAreaMethod, codes::kStripMethod, optionStripMethod, "Clear Strip Method values?"});
}

void frmsectionmain::optionStripMethod_Click()
{
    chooseAreaMethod(this, {codes::kStripMethod, codes::kAreaMethod, OptionAreaMethod, "Clear Area Method values?"});
}

void frmsectionmain::cmdinputArea_Click()
{
    // Any other code, the empty one included, is the strip method.
    if (areaval->text() == codes::kAreaMethod)
        modal::show(new frmCSarea(this));
    else
        modal::show(new frmstrip(this));
    // However the dialog closed.
    Cmddischarge_Click();
}
