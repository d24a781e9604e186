/*
 * Draws a report on a printer through one painter, turning the report's twips into the printer's
 * dots. The first drawing call opens the document and finishDocument() closes it; after that the
 * page cannot be used for another. Text is measured by the same font construction that draws it,
 * at the printer's resolution, so that the layout agrees with the print.
 */
#include "platform/printer_page.h"

#include "core/runtime_error.h"

#include <QDate>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLocale>
#include <QPen>
#include <QPixmap>
#include <QPrinter>

namespace printing {

namespace {

constexpr double kTwipsPerInch = 1440;

// Liberation Sans is drawn to Arial's metrics, so a page laid out for Arial
// keeps its line heights and widths in it.
QString printedFamily(const QString& name)
{
    if (name.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0
        && !QFontDatabase::families().contains(name, Qt::CaseInsensitive))
        return QStringLiteral("Liberation Sans");
    return name;
}

// A one-pixel image that is never drawn on: it only gives the font metrics a resolution. 1200 dots
// per inch become 47244 dots per metre.
QImage deviceAt(int dotsPerInch)
{
    QImage device(1, 1, QImage::Format_RGB32);
    const int dotsPerMetre = qRound(dotsPerInch / 0.0254);
    device.setDotsPerMeterX(dotsPerMetre);
    device.setDotsPerMeterY(dotsPerMetre);
    return device;
}

} // namespace

QFont printedFont(const report::ReportFont& f)
{
    QFont font(printedFamily(f.name));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(f.size);
    font.setBold(f.bold);
    // Unhinted outlines scale with the resolution, so every device measures alike.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// --- FontMeasures ---------------------------------------------------------

FontMeasures::FontMeasures(int dotsPerInch) : device_(deviceAt(dotsPerInch)), dotsPerInch_(dotsPerInch) {}

// The metrics come in dots of the device and are returned in twips: at 1200 dots per inch, a line
// of 200 dots is 240 twips high.
double FontMeasures::lineHeight(const report::ReportFont& font) const
{
    return QFontMetricsF(printedFont(font), &device_).lineSpacing() * kTwipsPerInch / dotsPerInch_;
}

double FontMeasures::ascent(const report::ReportFont& font) const
{
    return QFontMetricsF(printedFont(font), &device_).ascent() * kTwipsPerInch / dotsPerInch_;
}

double FontMeasures::width(const report::ReportFont& font, const QString& text) const
{
    return QFontMetricsF(printedFont(font), &device_).horizontalAdvance(text) * kTwipsPerInch / dotsPerInch_;
}

// --- PrinterPage ----------------------------------------------------------

PrinterPage::PrinterPage(QPrinter& printer) : printer_(printer), measures_(printer.resolution()) {}

PrinterPage::~PrinterPage()
{
    // A page dropped before finishDocument(), by an exception for instance, still ends its
    // painter; a failure is not raised from here.
    if (painter_.isActive())
        painter_.end();
}

// At 1200 dots per inch, 720 twips (half an inch) are 600 dots.
double PrinterPage::dots(double twips) const
{
    return twips * printer_.resolution() / kTwipsPerInch;
}

void PrinterPage::begin()
{
    if (painter_.isActive())
        return;
    // A second document would overwrite the first one's file.
    if (ended_)
        raiseRunTimeError(QStringLiteral("The document has already been sent to the printer."));
    if (!painter_.begin(&printer_)) {
        const QString file = printer_.outputFileName();
        raiseRunTimeError(file.isEmpty()
                              ? QStringLiteral("The printer could not start the page.")
                              : QStringLiteral("The file %1 could not be written.").arg(QDir::toNativeSeparators(file)));
    }
}

double PrinterPage::lineHeight(const report::ReportFont& font) const
{
    return measures_.lineHeight(font);
}

double PrinterPage::measureWidth(const report::ReportFont& font, const QString& text) const
{
    return measures_.width(font, text);
}

void PrinterPage::drawText(const report::ReportFont& font, double x, double y, const QString& text, bool endsLine)
{
    // Comes before the test for empty text, so even an empty text starts the document.
    begin();
    if (text.isEmpty())
        return;
    painter_.setFont(printedFont(font));
    painter_.setPen(Qt::black);
    // Qt places text by its baseline; the page by the top of the line.
    painter_.drawText(QPointF(dots(x), dots(y + measures_.ascent(font))), text);
}

void PrinterPage::drawLine(double x1, double y1, double x2, double y2, int width)
{
    begin();
    QPen pen(Qt::black);
    // The width counts printer dots, unlike the ends, which are in twips.
    pen.setWidthF(width);
    painter_.setPen(pen);
    painter_.drawLine(QLineF(dots(x1), dots(y1), dots(x2), dots(y2)));
}

// Takes a QImage or a QPixmap; any other value leaves the image null and raises. The picture is
// stretched to the given width and height, whatever its own proportions.
void PrinterPage::drawPicture(const QVariant& picture, double x, double y, double width, double height)
{
    begin();
    QImage image;
    if (picture.metaType() == QMetaType::fromType<QImage>())
        image = picture.value<QImage>();
    else if (picture.metaType() == QMetaType::fromType<QPixmap>())
        image = picture.value<QPixmap>().toImage();
    if (image.isNull())
        raiseRunTimeError(QStringLiteral("Invalid picture"));
    // The drawing's one-pixel lines and small texts blur as a JPEG (the PDF
    // writer's default, whatever the image's format): keep its pixels.
    painter_.save();
    painter_.setRenderHint(QPainter::LosslessImageRendering, true);
    painter_.drawImage(QRectF(dots(x), dots(y), dots(width), dots(height)), image);
    painter_.restore();
}

void PrinterPage::finishDocument()
{
    // A page on which nothing was drawn has no document to end, and ended_ stays false.
    if (!painter_.isActive())
        return;
    // Set before end(), so that a document that fails to finish cannot be started again either.
    ended_ = true;
    if (!painter_.end())
        raiseRunTimeError(QStringLiteral("The printer could not finish the page."));
}

// --- the print commands ---------------------------------------------------

QString todayShortDate()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

} // namespace printing
