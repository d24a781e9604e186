/*
 * Turns a report page's drawing calls into a list of records that tests can query. Each drawing
 * override appends one record to operations_ in call order, and a print also stores its width and
 * height as measured at that moment. The query methods build their answers from that list without
 * changing it, either as filtered copies or as text lines. A text set through failOnText() raises
 * an error in drawText() instead of being recorded.
 */
#include "support/core/page_recording.h"

#include "core/runtime_error.h"

#include <algorithm>

namespace report {

using Kind = RecordedOperation::Kind;

namespace {
// Twelve significant digits drop binary rounding noise and trailing zeros: 1500.0 becomes "1500"
// and 0.1 + 0.2 becomes "0.3".
QString number(double v)
{
    return QString::number(v, 'g', 12);
}
QString point(double x, double y)
{
    return number(x) + ',' + number(y);
}
} // namespace

QString describe(const RecordedOperation& op)
{
    switch (op.kind) {
    case Kind::Text:
        // All six values go into one arg() call, which replaces the markers in a single pass. With
        // chained calls, a printed text containing "%1" would itself be filled in.
        return QStringLiteral("%1 %2 %3%4 \"%5\" %6")
            .arg(point(op.x, op.y), op.font.name, number(op.font.size),
                 op.font.bold ? QStringLiteral(" bold") : QString(), op.text,
                 op.endsLine ? QStringLiteral("ends") : QStringLiteral("continues"));
    case Kind::Line:
        return QStringLiteral("line %1 to %2 width %3").arg(point(op.x, op.y), point(op.x2, op.y2)).arg(op.drawWidth);
    case Kind::Picture:
        return QStringLiteral("picture %1 size %2x%3").arg(point(op.x, op.y), number(op.x2), number(op.y2));
    case Kind::DrawWidth:
        return QStringLiteral("draw width %1").arg(op.drawWidth);
    case Kind::EndDocument:
        return QStringLiteral("end document");
    }
    return {};
}

QStringList PageRecording::described() const
{
    QStringList out;
    for (const RecordedOperation& op : operations_)
        out << describe(op);
    return out;
}

// Sorts the prints by Y and compares each with the nearest row above. With a row at 1000 in 10
// points, 230 high, a print at 1200 is reported and one at 1230 is not. X plays no part, so prints
// side by side at slightly different heights are reported too.
QStringList PageRecording::overlappingRows() const
{
    std::vector<RecordedOperation> rows;
    for (const RecordedOperation& op : operations_) {
        // An empty text still has a height, since that depends on the font alone, so it has to be
        // left out here.
        if (op.kind == Kind::Text && !op.text.isEmpty())
            rows.push_back(op);
    }
    // The stable sort keeps prints with equal Y in the order they were made.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const RecordedOperation& a, const RecordedOperation& b) { return a.y < b.y; });
    QStringList out;
    // Points into rows, which must therefore not grow or be reordered during the loop.
    const RecordedOperation* above = nullptr;
    for (const RecordedOperation& op : rows) {
        // Items of one row share its Y.
        if (above && op.y != above->y && op.y < above->y + above->height)
            out << QStringLiteral("\"%1\" at %2 lands on \"%3\" at %4")
                       .arg(op.text, number(op.y), above->text, number(above->y));
        if (!above || op.y != above->y)
            above = &op;
    }
    return out;
}

// Stays in force for every later matching print, and clear() does not reset it. An empty
// description switches it off, because drawText() tests failure_ first.
void PageRecording::failOnText(const QString& text, const QString& description)
{
    failingText_ = text;
    failure_ = description;
}

std::vector<RecordedOperation> PageRecording::ofKind(Kind kind) const
{
    std::vector<RecordedOperation> out;
    std::copy_if(operations_.begin(), operations_.end(), std::back_inserter(out),
                 [kind](const RecordedOperation& op) { return op.kind == kind; });
    return out;
}

std::vector<RecordedOperation> PageRecording::texts() const
{
    return ofKind(Kind::Text);
}

std::vector<RecordedOperation> PageRecording::lines() const
{
    return ofKind(Kind::Line);
}

std::vector<RecordedOperation> PageRecording::pictures() const
{
    return ofKind(Kind::Picture);
}

int PageRecording::documentsEnded() const
{
    return static_cast<int>(ofKind(Kind::EndDocument).size());
}

double PageRecording::lineHeight(const ReportFont& font) const
{
    return metrics_.lineTwipsPerPoint * font.size;
}

// Proportional to the character count: six characters at 10 points measure 10 * 10 * 6 = 600 twips
// with the default figures, whatever the letters are.
double PageRecording::measureWidth(const ReportFont& font, const QString& text) const
{
    return metrics_.characterTwipsPerPoint * font.size * static_cast<double>(text.size());
}

void PageRecording::drawText(const ReportFont& font, double x, double y, const QString& text, bool endsLine)
{
    // Checked before the record is made, so a failing print leaves no trace, while the operations
    // before it stay in the list.
    if (!failure_.isEmpty() && text == failingText_)
        raiseRunTimeError(failure_);
    RecordedOperation op;
    op.kind = Kind::Text;
    op.x = x;
    op.y = y;
    op.font = font;
    op.text = text;
    op.endsLine = endsLine;
    op.width = measureWidth(font, text);
    op.height = lineHeight(font);
    operations_.push_back(op);
}

// The width comes from the argument, not from an earlier DrawWidth record.
void PageRecording::drawLine(double x1, double y1, double x2, double y2, int width)
{
    RecordedOperation op;
    op.kind = Kind::Line;
    op.x = x1;
    op.y = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.drawWidth = width;
    operations_.push_back(op);
}

void PageRecording::drawPicture(const QVariant& picture, double x, double y, double width, double height)
{
    RecordedOperation op;
    op.kind = Kind::Picture;
    op.x = x;
    op.y = y;
    // For a picture, x2 and y2 hold its size, not its opposite corner as they would for a line.
    op.x2 = width;
    op.y2 = height;
    op.picture = picture;
    operations_.push_back(op);
}

void PageRecording::drawWidthSet(int width)
{
    RecordedOperation op;
    op.kind = Kind::DrawWidth;
    op.drawWidth = width;
    operations_.push_back(op);
}

void PageRecording::finishDocument()
{
    RecordedOperation op;
    op.kind = Kind::EndDocument;
    operations_.push_back(op);
}

} // namespace report
