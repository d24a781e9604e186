/*
 * Shows a modal list of soil types and hands the chosen entry's text to the lining window, which
 * fills its own soil boxes from it. The window closes once the lining window accepts the entry; a
 * refusal brings a message and leaves the list open. Cancel closes without calling the lining
 * window.
 */
#include "lining/frmsoiltypes.h"

#include "core/lining/soil_types.h"
#include "lining/frmLining.h"
#include "platform/user_dialogs.h"
#include "platform/window_kit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

frmsoiltypes::frmsoiltypes(frmLining* lining) : ModalWindow(lining, QStringLiteral("frmsoiltypes")), lining_(lining)
{
    setWindowTitle(QStringLiteral("SOIL TYPES"));
    menuBar()->hide();
    lblSoilTypes = kit::label(this, QStringLiteral("SOIL TYPES - TABLE 4-6 (HEC-15)"), QStringLiteral("lblSoilTypes"));
    kit::makeBold(lblSoilTypes);
    soiltypelist = new QListWidget(this);
    soiltypelist->setObjectName(QStringLiteral("soiltypelist"));
    // The text shown is also the value passed to chooseSoilType, so rewording an entry changes
    // what that method receives.
    for (const char* entry : lining::kSoilTypes)
        soiltypelist->addItem(QString::fromLatin1(entry));
    // The first entry starts selected, so pressing Select straight away takes it.
    soiltypelist->setCurrentRow(0);
    soiltypelist->setMinimumWidth(soiltypelist->sizeHintForColumn(0) + 30);
    // One row more than the entries: 10 entries give a height of 11 rows.
    soiltypelist->setMinimumHeight(soiltypelist->sizeHintForRow(0) * (soiltypelist->count() + 1));
    soilselect = kit::button(this, QStringLiteral("Select"), QStringLiteral("soilselect"));
    soilcancel = kit::button(this, QStringLiteral("Cancel"), QStringLiteral("soilcancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(soilselect);
    buttons->addWidget(soilcancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSoilTypes);
    layout->addWidget(soiltypelist);
    layout->addLayout(buttons);
    noDefaultButtons();

    connect(soilselect, &QPushButton::clicked, this, &frmsoiltypes::soilselect_Click);
    connect(soilcancel, &QPushButton::clicked, this, &frmsoiltypes::soilcancel_Click);
}

void frmsoiltypes::soilselect_Click()
{
    const QListWidgetItem* chosen = soiltypelist->currentItem();
    // A list can keep a current item that is no longer selected; that case, like no item at all,
    // yields an empty text.
    const QString entry = chosen && chosen->isSelected() ? chosen->text() : QString();
    if (!lining_->chooseSoilType(entry)) {
        ui::msgBox(QString::fromLatin1(lining::kNoSoilTypeChosen), ui::Buttons::Ok, ui::Icon::Information);
        return;
    }
    unload();
}

void frmsoiltypes::soilcancel_Click()
{
    unload();
}
