// The irregular section's eight ground points: their boxes, the clear command
// and the two comma lists in which the section row stores them.

#include "shared/app_state.h"
#include "shared/input_procedures.h"
#include "platform/field_events.h"
#include "core/numbers.h"
#include "platform/text_box.h"
#include "platform/user_dialogs.h"
#include "core/comma_lists.h"
#include "sections/frmsectionmain.h"

#include <QPushButton>
#include <vector>

void frmsectionmain::connectIrregularHandlers()
{
    connect(cmdClear_IRR_Sectiondata, &QPushButton::clicked, this, &frmsectionmain::cmdClear_IRR_Sectiondata_Click);

    // No box takes a minus sign or a comma: ground points are zero or
    // positive, and the points travel joined by commas.
    std::vector<TextBox*> boxes(GRDist.begin(), GRDist.end());
    boxes.insert(boxes.end(), GRElev.begin(), GRElev.end());
    boxes.insert(boxes.end(), {Slope_Irr, height_IRR, freeboard_IRR});
    for (TextBox* box : boxes) {
        box->keyPress = [box](int& k) { DecimalKeyPress(box, k); };
        fields::on(box).gotFocus = [box] { SelectAllText(box); };
    }

    for (int i = 0; i < 8; ++i)
        fields::on(GRDist[static_cast<size_t>(i)]).lostFocus = [this, i] { GRDist_LostFocus(i); };
    for (TextBox* box : GRElev)
        fields::on(box).lostFocus = [box] { box->setText(num::formatText(box->text(), app.units.NumberFormat)); };
    // Four decimals, like the regular bed slope: with three, 0.0015 would show
    // as 0.002 and 0.0004 as 0.
    fields::on(Slope_Irr).lostFocus = [this] {
        Slope_Irr->setText(num::formatText(Slope_Irr->text(), QStringLiteral("0.0000")));
    };
    for (TextBox* box : {height_IRR, freeboard_IRR})
        fields::on(box).lostFocus = [box] { box->setText(num::formatText(box->text(), app.units.NumberFormat)); };
}

void frmsectionmain::GRDist_LostFocus(int index)
{
    // An empty box, here or before, is no number: the handler ends there,
    // without the test and without formatting.
    trapError(
        [&] {
            TextBox* box = GRDist[static_cast<size_t>(index)];
            if (index > 0) {
                const double here = num::toNumber(box->text());
                const double before = num::toNumber(GRDist[static_cast<size_t>(index - 1)]->text());
                // A warning only: the value stays and the focus goes on.
                if (here <= before)
                    ui::msgBox(QStringLiteral("Distances should increase!  Please revise data."), ui::Buttons::Ok,
                               ui::Icon::Exclamation);
            }
            box->setText(num::formatText(box->text(), app.units.NumberFormat));
        },
        [](const RunTimeError&) {});
}

void frmsectionmain::PackIrregularPoints()
{
    QStringList dist, elev;
    for (size_t i = 0; i < 8; ++i) {
        dist << GRDist[i]->text();
        elev << GRElev[i]->text();
    }
    grdistbufstr->setText(joinList(dist));
    grelevbufstr->setText(joinList(elev));
}

void frmsectionmain::UnpackIrregularPoints()
{
    const QStringList dist = splitList(grdistbufstr->text(), 8);
    const QStringList elev = splitList(grelevbufstr->text(), 8);
    for (int i = 0; i < 8; ++i) {
        GRDist[static_cast<size_t>(i)]->clear();
        GRElev[static_cast<size_t>(i)]->clear();
        if (i < elev.size())
            GRElev[static_cast<size_t>(i)]->setText(elev[i]);
        if (i < dist.size())
            GRDist[static_cast<size_t>(i)]->setText(dist[i]);
    }
}

void frmsectionmain::ClearIrregularData()
{
    for (size_t i = 0; i < 8; ++i) {
        GRElev[i]->clear();
        GRDist[i]->clear();
    }
    Slope_Irr->clear();
    height_IRR->clear();
    freeboard_IRR->setText(IsMetricProject() ? kMetricFreeboard : QStringLiteral("0.50"));
    grdistbufstr->clear();
    grelevbufstr->clear();
}

void frmsectionmain::cmdClear_IRR_Sectiondata_Click()
{
    if (ui::msgBox(QStringLiteral("Clear All Irregular Section data?"), ui::Buttons::OkCancel) == ui::Answer::Ok)
        ClearIrregularData();
}
