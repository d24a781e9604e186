/*
 * Turns a drawing description into an image in memory with QPainter and writes such an image to
 * disk as a bitmap. A surface is made at the drawing's size, the primitives become calls on it one
 * after another, and a copy of its buffer is handed out for saving. Pen, brush, font and current
 * point stay selected on the surface until replaced, so the order of the primitives decides how
 * later shapes look. A failed save comes back as text, not as an exception.
 */
#include "platform/drawing_surface.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPalette>
#include <QPen>
#include <QPolygon>
#include <QSaveFile>
#include <QScreen>

#include <cmath>
#include <type_traits>

namespace plot {

namespace {

QColor toQColor(const Colour& c)
{
    return QColor(c.red, c.green, c.blue);
}

QVector<QPoint> toQPoints(const std::vector<Point>& points)
{
    QVector<QPoint> out;
    out.reserve(static_cast<qsizetype>(points.size()));
    for (const Point& p : points)
        out.append(QPoint(p.x, p.y));
    return out;
}

} // namespace

// At 96 dots per inch 8 points give 8 * 96 / 72 = 10.67, so 11 pixels. The lower bound of 1 is
// there because QFont takes no pixel size of zero or less.
QFont createFont(int points, int weight, const QString& face, int screenDpi)
{
    QFont font(face);
    // MulDiv rounds its quotient to the nearest whole number.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * screenDpi / 72.0))));
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setStyleStrategy(QFont::PreferQuality);
    return font;
}

// Asks for the screen only once an application object exists, so it can also serve as a default
// argument in a program without one.
int screenDpiY()
{
    if (qGuiApp) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            return static_cast<int>(std::lround(screen->logicalDotsPerInchY()));
    }
    return 96;
}

QColor windowBackground()
{
    if (qGuiApp)
        return QGuiApplication::palette().color(QPalette::Base);
    return QColor(Qt::white);
}

DrawingSurface::DrawingSurface(QSize size, int screenDpi, QColor background)
    : image_(size, QImage::Format_RGB32), screenDpi_(screenDpi), background_(background)
{
    // A new QImage holds uninitialised pixels, so the fill comes before any drawing.
    image_.fill(background_);
    painter_ = std::make_unique<QPainter>(&image_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setBackgroundMode(Qt::TransparentMode);
    painter_->setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter_->setBrush(Qt::NoBrush);
    font_ = createFont(8, QFont::Normal, QStringLiteral("Arial"), screenDpi_);
}

// Members go in reverse order of declaration: painter_ ends before the image_ it paints on, so
// keep image_ declared first.
DrawingSurface::~DrawingSurface() = default;

void DrawingSurface::fillRect(const QRect& rect, const QColor& colour)
{
    painter_->fillRect(rect, colour);
}

void DrawingSurface::selectPen(const QColor& colour, int width)
{
    painter_->setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
}

void DrawingSurface::selectSolidBrush(const QColor& colour)
{
    painter_->setBrush(QBrush(colour, Qt::SolidPattern));
}

// Outlines with the current pen and fills with the current brush; under the odd-even rule an area
// the outline encloses twice stays unfilled.
void DrawingSurface::polygon(const QVector<QPoint>& points)
{
    painter_->drawPolygon(QPolygon(points), Qt::OddEvenFill);
}

void DrawingSurface::moveTo(const QPoint& point)
{
    current_ = point;
}

void DrawingSurface::lineTo(const QPoint& point)
{
    painter_->drawLine(current_, point);
    current_ = point;
}

void DrawingSurface::selectFont(int points, int escapementTenths, int weight, const QString& face)
{
    font_ = createFont(points, weight, face, screenDpi_);
    escapement_ = escapementTenths;
}

// The origin moves to the corner before the turn, so the text pivots about that corner: an
// escapement of 900 rotates by -90 degrees and the text runs upwards. drawText places the
// baseline, hence the shift down by the ascent. Save and restore keep the black pen and the
// rotation from reaching later shapes.
void DrawingSurface::textOut(const QPoint& topLeft, const QString& text)
{
    painter_->save();
    painter_->translate(topLeft);
    // Escapement turns counter-clockwise; y grows downwards here.
    painter_->rotate(-escapement_ / 10.0);
    painter_->setFont(font_);
    painter_->setPen(Qt::black);
    painter_->drawText(QPoint(0, QFontMetrics(font_).ascent()), text);
    painter_->restore();
}

void DrawingSurface::render(const Drawing& drawing)
{
    for (const Primitive& primitive : drawing.primitives) {
        std::visit(
            [this](const auto& p) {
                using T = std::decay_t<decltype(p)>;
                if constexpr (std::is_same_v<T, FillBackground>) {
                    fillRect(QRect(0, 0, p.width, p.height), background_);
                } else if constexpr (std::is_same_v<T, SelectPen>) {
                    selectPen(toQColor(p.colour), p.width);
                } else if constexpr (std::is_same_v<T, SelectBrush>) {
                    selectSolidBrush(toQColor(p.colour));
                } else if constexpr (std::is_same_v<T, Polygon>) {
                    polygon(toQPoints(p.points));
                } else if constexpr (std::is_same_v<T, Polyline>) {
                    // Leaves only this visit, and the loop goes on with the next primitive;
                    // front() needs at least one point. A single point moves the current point and
                    // draws nothing.
                    if (p.points.empty())
                        return;
                    moveTo(QPoint(p.points.front().x, p.points.front().y));
                    for (std::size_t i = 1; i < p.points.size(); ++i)
                        lineTo(QPoint(p.points[i].x, p.points[i].y));
                } else if constexpr (std::is_same_v<T, Text>) {
                    selectFont(p.font.points, p.font.escapement, p.font.weight, p.font.face);
                    textOut(QPoint(p.at.x, p.at.y), p.text);
                }
            },
            primitive);
    }
}

QImage DrawingSurface::image() const
{
    // A deep copy, so that later drawing on the surface cannot change a picture already handed
    // out.
    return image_.copy();
}

QImage renderDrawing(const Drawing& drawing, int screenDpi, QColor background)
{
    DrawingSurface surface(QSize(drawing.width, drawing.height), screenDpi, background);
    surface.render(drawing);
    return surface.image();
}

QString saveBitmap(const QImage& picture, const QString& path)
{
    if (path.isEmpty())
        return QStringLiteral("No file name was given.");
    if (picture.isNull())
        return QStringLiteral("There is no picture to save.");
    // Written beside the target and put in its place only when complete, so
    // a failed save leaves an existing file as it was.
    QSaveFile file(path);
    // In a folder that takes no new file, QSaveFile then writes straight into the target instead
    // of a temporary file.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QImageWriter writer(&file, "bmp");
    if (!writer.write(picture)) {
        const QString reason = writer.errorString();
        file.cancelWriting();
        return reason;
    }
    // The bitmap gets its final name only here, so a write error may first show at this point.
    if (!file.commit())
        return file.errorString();
    return QString();
}

QString bitmapNotSavedMessage(const QString& reason)
{
    return QStringLiteral("The bitmap could not be saved: ") + reason;
}

} // namespace plot
