/*
 * Paints the product picture, a roadside ditch in cross-section with a title, at whatever size is
 * asked. Nearly all coordinates are fractions of width and height, so the drawing scales with the
 * pixmap. Painting runs from back to front: each later shape covers the earlier ones, so the order
 * of the steps matters.
 */
#include "shared/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QPixmap productPicture(const QSize& size)
{
    // A new pixmap has undefined contents; the sky fill below covers its whole area before
    // anything else is drawn.
    QPixmap pm(size);
    const qreal w = size.width();
    const qreal h = size.height();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(176, 206, 232));
    sky.setColorAt(1, QColor(235, 243, 250));
    p.fillRect(QRectF(0, 0, w, h), sky);

    // Road on the left, ground on the right, the ditch between them.
    const qreal ground = h * 0.52;
    QPainterPath earth;
    earth.moveTo(0, ground);
    earth.lineTo(w * 0.30, ground);              // shoulder
    earth.lineTo(w * 0.44, h * 0.80);            // fore slope
    earth.lineTo(w * 0.56, h * 0.80);            // ditch bottom
    earth.lineTo(w * 0.74, ground - h * 0.05);   // back slope
    earth.lineTo(w, ground - h * 0.08);
    // The outline runs down to both bottom corners, so the fill covers everything under the ground
    // line.
    earth.lineTo(w, h);
    earth.lineTo(0, h);
    earth.closeSubpath();
    p.fillPath(earth, QColor(150, 120, 84));

    // Grass lining on the slopes.
    p.setPen(QPen(QColor(70, 140, 60), h * 0.025, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(w * 0.30, ground), QPointF(w * 0.44, h * 0.80));
    p.drawLine(QPointF(w * 0.56, h * 0.80), QPointF(w * 0.74, ground - h * 0.05));

    // Water at the design depth.
    QPainterPath water;
    // The surface corners must lie on the slopes. On the back slope, height 0.71 is 0.09 of the
    // 0.33 rise from 0.80 to 0.47, so x = 0.56 + 0.18 * 0.09 / 0.33 = 0.609. Change the slopes and
    // these points must follow.
    water.moveTo(w * 0.40, h * 0.71);
    water.lineTo(w * 0.44, h * 0.80);
    water.lineTo(w * 0.56, h * 0.80);
    water.lineTo(w * 0.609, h * 0.71);
    water.closeSubpath();
    // Alpha 200 leaves the water slightly translucent, so the grass lines beneath still show.
    p.fillPath(water, QColor(60, 130, 200, 200));

    // Pavement.
    p.fillRect(QRectF(0, ground - h * 0.035, w * 0.28, h * 0.035), QColor(70, 70, 74));
    p.setPen(QPen(QColor(240, 220, 90), h * 0.008, Qt::DashLine));
    p.drawLine(QPointF(w * 0.02, ground - h * 0.018), QPointF(w * 0.26, ground - h * 0.018));

    // Dimension line of the freeboard, as drawn on a design sheet.
    p.setPen(QPen(QColor(30, 50, 90), 1.2));
    // Spans from the water surface at 0.71 up to 0.47, the top of the back slope; both ends must
    // move with those shapes.
    p.drawLine(QPointF(w * 0.80, h * 0.71), QPointF(w * 0.80, ground - h * 0.05));
    p.drawLine(QPointF(w * 0.78, h * 0.71), QPointF(w * 0.82, h * 0.71));
    p.drawLine(QPointF(w * 0.78, ground - h * 0.05), QPointF(w * 0.82, ground - h * 0.05));

    QFont title(QStringLiteral("Liberation Sans"));
    // The minimums keep the text legible in small pictures: at height 120 the title gets 14
    // pixels, while the subtitle's 6 is raised to 9.
    title.setPixelSize(qMax(12, int(h * 0.12)));
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(25, 45, 85));
    p.drawText(QRectF(w * 0.04, h * 0.05, w * 0.92, h * 0.22), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("BrookmeldVX"));
    QFont sub = title;
    sub.setBold(false);
    sub.setPixelSize(qMax(9, int(h * 0.055)));
    p.setFont(sub);
    p.drawText(QRectF(w * 0.04, h * 0.25, w * 0.92, h * 0.1), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Roadside Ditch Design"));
    return pm;
}
