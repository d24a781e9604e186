/*
 * Builds the start-up window in its constructor, as a framed column of product picture, version
 * line and notices. The version line is put together just once, so AppTitle and AppMajorVersion
 * must be in the application state before construction, as Main arranges: "BrookmeldVX" and "1"
 * give "BrookmeldVX- Version 1.0".
 */
#include "app/frmQuelmSplash.h"

#include "shared/frmAbout.h"
#include "shared/pictures.h"
#include "shared/app_state.h"
#include "platform/window_kit.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

frmQuelmSplash::frmQuelmSplash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmQuelmSplash"));
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    picSplash = kit::label(Frame1, QString(), QStringLiteral("picSplash"));
    picSplash->setPixmap(productPicture(QSize(460, 240)));
    lblVersion = kit::label(Frame1, QString(), QStringLiteral("lblVersion"));
    QFont big = lblVersion->font();
    big.setPointSize(14);
    big.setBold(true);
    lblVersion->setFont(big);
    lblCompany = kit::label(Frame1, notices::kMaker, QStringLiteral("lblCompany"));
    lblCopyright = kit::label(Frame1, notices::kLegal, QStringLiteral("lblCopyright"));
    lblWarning = kit::label(Frame1, notices::kWarning, QStringLiteral("lblWarning"));
    // The window's width is fixed below, so a long warning has to grow downwards instead of
    // running past the edge.
    lblWarning->setWordWrap(true);

    auto* inner = new QVBoxLayout(Frame1);
    inner->addWidget(picSplash, 0, Qt::AlignHCenter);
    inner->addWidget(lblVersion, 0, Qt::AlignHCenter);
    inner->addWidget(lblCompany);
    inner->addWidget(lblCopyright);
    inner->addWidget(lblWarning);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(Frame1);
    // Leaves 40 pixels beside the picture, asked for at 460, for the frame and the inner layout's
    // margins.
    setFixedWidth(500);

    // Loading: the version line, with no blank before the dash.
    lblVersion->setText(app.windows.AppTitle + QStringLiteral("- Version ") + app.windows.AppMajorVersion + QStringLiteral(".0"));
}
