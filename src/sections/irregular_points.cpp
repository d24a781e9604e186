// The irregular section's eight ground points: their boxes, the clear command
// and the two comma lists in which the section row stores them.

#include "app/shared/app_state.h"
#include "app/shared/input_procedures.h"
#include "platform/field_events.h"
#include "platform/numbers.h"
#include "platform/text_box.h"
#include "platform/user_dialogs.h"
#include "sections/comma_lists.h"
#include "sections/frmsectionmain.h"

#include <QPushButton>

void frmsectionmain::connectIrregularHandlers()
{
    connect(cmdClear_IRR_Sectiondata, &QPushButton::clicked, this, &frmsectionmain::cmdClear_IRR_Sectiondata_Click);
    // Placeholder: the boxes' handlers come with the ground-point page.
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
    freeboard_IRR->setText(isMetric() ? kMetricFreeboard : QStringLiteral("0.50"));
    grdistbufstr->clear();
    grelevbufstr->clear();
}

void frmsectionmain::cmdClear_IRR_Sectiondata_Click()
{
    if (ui::msgBox(QStringLiteral("Clear All Irregular Section data?"), ui::Buttons::OkCancel) == ui::Answer::Ok)
        ClearIrregularData();
}
