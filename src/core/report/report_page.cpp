/*
 * Keeps the print position and line width for every kind of page. Each method draws first and
 * updates them afterwards, so a drawing call that raises leaves both unchanged; paintPicture does
 * not move the position.
 */
#include "core/report/report_page.h"

namespace report {

void ReportPage::setDrawWidth(int width)
{
    drawWidthSet(width);
    drawWidth_ = width;
}

void ReportPage::print(const QString& text)
{
    drawText(font_, x_, y_, text, false);
    x_ += measureWidth(font_, text);
}

void ReportPage::printLine(const QString& text)
{
    drawText(font_, x_, y_, text, true);
    x_ = 0;
    y_ += lineHeight(font_);
}

void ReportPage::line(double x1, double y1, double x2, double y2)
{
    drawLine(x1, y1, x2, y2, drawWidth_);
    x_ = x2;
    y_ = y2;
}

void ReportPage::paintPicture(const QVariant& picture, double x, double y, double width, double height)
{
    drawPicture(picture, x, y, width, height);
}

} // namespace report
