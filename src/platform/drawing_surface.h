#pragma once
// Our layer over QPainter on a QImage in place of the GDI calls of the
// section drawing: a back buffer of the picture's size, a solid pen and
// brush, polygons, move-to / line-to, text at an escapement in tenths of a
// degree with a font asked for as CreateFontA asks (points turned into a pixel
// height at the screen's dots per inch, a weight, a face), a transparent text
// background, a filled rectangle. It renders a drawing description of the
// core, and saves the picture as a Windows bitmap.

#include "core/analysis/section_drawing.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>
#include <memory>

namespace plot {

// The font CreateFontA makes of a height of -MulDiv(points, dpi, 72): an em
// height of that many pixels, not italic, not underlined.
QFont createFont(int points, int weight, const QString& face, int screenDpi);

// The screen's vertical dots per inch (96 without a screen).
int screenDpiY();

// The system colour of window backgrounds (the palette's base colour).
QColor windowBackground();

class DrawingSurface {
public:
    // A back buffer of `size`, filled with nothing yet. Texts get their pixel
    // height from `screenDpi`; FillBackground uses `background`.
    explicit DrawingSurface(QSize size, int screenDpi = screenDpiY(),
                            QColor background = windowBackground());
    ~DrawingSurface();
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    void fillRect(const QRect& rect, const QColor& colour);
    void selectPen(const QColor& colour, int width);
    void selectSolidBrush(const QColor& colour);
    void polygon(const QVector<QPoint>& points);
    void moveTo(const QPoint& point);
    void lineTo(const QPoint& point);
    // The font texts are written in; escapement in tenths of a degree,
    // counter-clockwise, about the text's top-left corner.
    void selectFont(int points, int escapementTenths, int weight, const QString& face);
    // Black text, transparent background, its top-left corner at `topLeft`.
    void textOut(const QPoint& topLeft, const QString& text);

    // Renders the primitives of a drawing, in order.
    void render(const Drawing& drawing);

    // The picture drawn so far.
    QImage image() const;

private:
    QImage image_;
    std::unique_ptr<QPainter> painter_;
    int screenDpi_;
    QColor background_;
    QPoint current_;
    QFont font_;
    int escapement_ = 0;
};

// One drawing into a fresh back buffer of the drawing's size.
QImage renderDrawing(const Drawing& drawing, int screenDpi = screenDpiY(),
                     QColor background = windowBackground());

// The save dialog's filter of "Save Bitmap".
inline const QString kBitmapFilter = QStringLiteral("Bitmap files (*.bmp)|*.bmp");

// Saves the picture as a Windows bitmap under exactly `path` (no extension
// added; an existing file is replaced only by a complete bitmap). Returns ""
// on success, else the reason, for "The bitmap could not be saved: ".
QString saveBitmap(const QImage& picture, const QString& path);

// "The bitmap could not be saved: " and the reason.
QString bitmapNotSavedMessage(const QString& reason);

} // namespace plot
