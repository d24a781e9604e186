#pragma once
// The page both printed reports draw on, in twips (1/1440 inch): X to the
// right and Y downward from the top-left corner of the printable page. The page
// keeps a drawing state, the font and the print position, and every setting
// stays in force until it is set again. The position logic lives here, so the
// printer and the recording double move the position alike; an implementation
// supplies the drawing and the text measures. A failing operation raises the
// run-time error.

#include <QString>
#include <QVariant>

namespace report {

struct ReportFont {
    QString name = QStringLiteral("Arial");
    double size = 10; // points
    bool bold = false;

    bool operator==(const ReportFont&) const = default;
};

class ReportPage {
public:
    virtual ~ReportPage() = default;

    void setFontName(const QString& name) { font_.name = name; }
    void setFontSize(double points) { font_.size = points; }
    void setFontBold(bool bold) { font_.bold = bold; }
    const ReportFont& font() const { return font_; }

    // Width of the lines drawn after it, in the printer's dots.
    void setDrawWidth(int width);
    int drawWidth() const { return drawWidth_; }

    double currentX() const { return x_; }
    double currentY() const { return y_; }
    void setCurrentX(double x) { x_ = x; }
    void setCurrentY(double y) { y_ = y; }

    // The text's top-left corner lies at the print position; X then lies just
    // right of the text and Y is unchanged.
    void print(const QString& text);
    // As print, then X becomes 0 and Y moves down one line height of the
    // current font; with no text it only moves down.
    void printLine(const QString& text = QString());

    // In twips, for the current font.
    double textHeight(const QString& text) const { return lineHeight(font_); }
    double textWidth(const QString& text) const { return measureWidth(font_, text); }

    // A straight line in black; the print position is then (x2, y2).
    void line(double x1, double y1, double x2, double y2);
    // The whole picture scaled into the rectangle.
    void paintPicture(const QVariant& picture, double x, double y, double width, double height);
    // Ends the page and the document and releases it to the printer.
    void endDocument() { finishDocument(); }

protected:
    virtual double lineHeight(const ReportFont& font) const = 0;
    virtual double measureWidth(const ReportFont& font, const QString& text) const = 0;

    virtual void drawText(const ReportFont& font, double x, double y, const QString& text, bool endsLine) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2, int width) = 0;
    virtual void drawPicture(const QVariant& picture, double x, double y, double width, double height) = 0;
    virtual void drawWidthSet(int width) {}
    virtual void finishDocument() = 0;

private:
    ReportFont font_;
    int drawWidth_ = 1;
    double x_ = 0;
    double y_ = 0;
};

} // namespace report
