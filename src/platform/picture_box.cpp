/*
 * Draws the stored picture unscaled from the frame's inner top left corner, and nothing but the
 * frame while there is none.
 */
#include "platform/picture_box.h"

#include <QPainter>

PictureBox::PictureBox(QWidget* parent, const QString& name, QSize innerSize)
    : QFrame(parent), innerSize_(innerSize)
{
    setObjectName(name);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setLineWidth(1);
    // Read after the frame style is set, since that determines it: a frame of 1 makes 300 × 200
    // inside 302 × 202 outside.
    const int border = 2 * frameWidth();
    setFixedSize(innerSize.width() + border, innerSize.height() + border);
}

void PictureBox::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), picture_);
}
