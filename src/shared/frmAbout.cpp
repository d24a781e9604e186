/*
 * Builds the About window entirely in its constructor: first the widgets, then the nested layouts,
 * then the notice texts and the OK connection. The notices are defined here as shared constants,
 * which other windows can read through the header.
 */
#include "shared/frmAbout.h"

#include "shared/pictures.h"
#include "platform/window_kit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace notices {
// A const at namespace scope is normally private to its source file; the extern declarations in
// the included header are what make these four linkable from elsewhere.
const QString kMaker = QStringLiteral("Tavrin Quelm");
const QString kLegal = QStringLiteral("BrookmeldVX is licensed software of Tavrin Quelm. All rights reserved.");
const QString kWarning = QStringLiteral(
    "Warning: this computer program is protected by copyright law. Unauthorised use, reproduction or "
    "distribution of this program, or of any part of it, may result in civil and criminal penalties.");
const QString kContact = QStringLiteral("For more information about BrookmeldVX, please contact Tavrin Quelm.");
} // namespace notices

frmAbout::frmAbout(QWidget* parent) : ModalWindow(parent, QStringLiteral("frmAbout"))
{
    setWindowTitle(QStringLiteral("About Tavrin Quelm"));
    menuBar()->hide();

    picAbout = kit::label(this, QString(), QStringLiteral("picAbout"));
    picAbout->setPixmap(productPicture(QSize(180, 120)));
    lblNotice = kit::label(this, QString(), QStringLiteral("lblNotice"));
    lblWarning = kit::label(this, QString(), QStringLiteral("lblWarning"));
    lblContact = kit::label(this, QString(), QStringLiteral("lblContact"));
    // The notices are longer than one line of the window; without wrapping, the labels would force
    // it wide.
    for (QLabel* l : {lblNotice, lblWarning, lblContact})
        l->setWordWrap(true);
    cmdOK = kit::button(this, QStringLiteral("OK"), QStringLiteral("cmdOK"));
    // Lets Enter close the box.
    cmdOK->setDefault(true);

    auto* text = new QVBoxLayout;
    text->addWidget(lblNotice);
    text->addWidget(lblWarning);
    text->addWidget(lblContact);
    text->addStretch();
    auto* top = new QHBoxLayout;
    // Stretch 0 against 1: extra width goes to the notices while the picture keeps its size at the
    // top.
    top->addWidget(picAbout, 0, Qt::AlignTop);
    top->addLayout(text, 1);
    auto* buttons = new QHBoxLayout;
    // The stretch before the button pushes it to the right edge.
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    resize(520, 240);

    // Loading fills the three labels with the maker's notices.
    lblNotice->setText(notices::kLegal);
    lblWarning->setText(notices::kWarning);
    lblContact->setText(notices::kContact);

    connect(cmdOK, &QPushButton::clicked, this, [this] { unload(); });
}
