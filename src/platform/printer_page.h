#pragma once
// The report page on a QPrinter, in twips: a system printer, or a PDF file
// when the printer is set to one. "Arial" prints in Liberation Sans where
// Arial is not installed (the two share their metrics). The page starts the
// document at its first drawing; a printer that cannot start it raises the
// run-time error.

#include "core/report/report_page.h"

#include <QFont>
#include <QImage>
#include <QPainter>

class QPrinter;

namespace printing {

// QPrinter's resolution in high-resolution mode for a PDF file.
inline constexpr int kPdfResolution = 1200;

// The font a report font prints in.
QFont printedFont(const report::ReportFont& font);

// Measures of the printed fonts in twips at a resolution in dots per inch.
// The printer page and the recording page both measure through it.
class FontMeasures {
public:
    explicit FontMeasures(int dotsPerInch);
    double lineHeight(const report::ReportFont& font) const;
    double ascent(const report::ReportFont& font) const;
    double width(const report::ReportFont& font, const QString& text) const;

private:
    QImage device_; // carries the resolution for the font metrics
    int dotsPerInch_;
};

class PrinterPage final : public report::ReportPage {
public:
    explicit PrinterPage(QPrinter& printer);
    ~PrinterPage() override;

protected:
    double lineHeight(const report::ReportFont& font) const override;
    double measureWidth(const report::ReportFont& font, const QString& text) const override;
    void drawText(const report::ReportFont& font, double x, double y, const QString& text, bool endsLine) override;
    void drawLine(double x1, double y1, double x2, double y2, int width) override;
    void drawPicture(const QVariant& picture, double x, double y, double width, double height) override;
    void finishDocument() override;

private:
    void begin();
    double dots(double twips) const;

    QPrinter& printer_;
    QPainter painter_;
    FontMeasures measures_;
    bool ended_ = false;
};

// Today's date in the system's short date form, as the reports print it.
QString todayShortDate();

} // namespace printing
