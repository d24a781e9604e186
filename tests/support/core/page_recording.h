#pragma once
// A report page that draws nothing and records every operation in order: each
// print with its position, font and text, each line, picture, draw-width
// setting and the end of the document. Layout tests read the record.
//
// It measures text with plain figures (a line height and an average character
// width proportional to the point size), so a test can work the positions out
// by hand; the platform's recording page measures the printer's real font
// instead.

#include "core/report/report_page.h"

#include <QStringList>
#include <vector>

namespace report {

struct RecordedOperation {
    enum class Kind { Text, Line, Picture, DrawWidth, EndDocument };
    Kind kind = Kind::Text;
    // Text: the print position; line: the start; picture: the top-left corner.
    double x = 0;
    double y = 0;
    // Line: the end; picture: the width and height.
    double x2 = 0;
    double y2 = 0;
    // Text: the font, the text, whether the print ended the line, and the
    // text's measures at the time it printed.
    ReportFont font;
    QString text;
    bool endsLine = false;
    double width = 0;
    double height = 0;
    QVariant picture;
    // Line: the width it was drawn with; DrawWidth: the width set.
    int drawWidth = 0;
};

// One line per operation, for comparing a record with the rows expected:
//   1500,2930 Arial 10 "Design Year" continues     (or: ends)
//   line 1000,1000 to 11000,1000 width 4
//   picture 800,6800 size 9000x6000
//   draw width 4
//   end document
QString describe(const RecordedOperation& op);

struct FixedTextMetrics {
    double lineTwipsPerPoint = 23;      // 230 twips a line at 10 points
    double characterTwipsPerPoint = 10; // 100 twips a character at 10 points
};

class PageRecording : public ReportPage {
public:
    explicit PageRecording(FixedTextMetrics metrics = {}) : metrics_(metrics) {}

    const std::vector<RecordedOperation>& operations() const { return operations_; }
    // The prints alone, in order.
    std::vector<RecordedOperation> texts() const;
    std::vector<RecordedOperation> lines() const;
    std::vector<RecordedOperation> pictures() const;
    int documentsEnded() const;
    // Every operation described, in order.
    QStringList described() const;
    // Each printed text row (empty texts aside) that lands on the row above
    // it, as "<text> at <y> lands on <text> at <y>"; empty when none does.
    QStringList overlappingRows() const;
    void clear() { operations_.clear(); }

    // From now on a print of exactly this text raises the run-time error
    // with the description, as a printer fault would.
    void failOnText(const QString& text, const QString& description);

protected:
    double lineHeight(const ReportFont& font) const override;
    double measureWidth(const ReportFont& font, const QString& text) const override;

    void drawText(const ReportFont& font, double x, double y, const QString& text, bool endsLine) override;
    void drawLine(double x1, double y1, double x2, double y2, int width) override;
    void drawPicture(const QVariant& picture, double x, double y, double width, double height) override;
    void drawWidthSet(int width) override;
    void finishDocument() override;

private:
    std::vector<RecordedOperation> ofKind(RecordedOperation::Kind kind) const;

    FixedTextMetrics metrics_;
    std::vector<RecordedOperation> operations_;
    QString failingText_;
    QString failure_;
};

} // namespace report
