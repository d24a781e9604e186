#pragma once
// What the two printed reports share: rows of items at given X positions, and
// the page frame (the title block and the closing line).

#include "core/report/report_page.h"

#include <initializer_list>
#include <limits>

namespace report {

// One item of a row: set X, then print the text.
struct Item {
    double x;
    QString text;
};

enum class LineEnd { Ends, Open };

// Prints rows: every item of a row continues the line except the last, which
// ends it unless the row is left open. A row never lands on the one above: a
// row placed where the row above would still cover it moves down to just
// below that row, and keeps its position otherwise.
class RowPrinter {
public:
    explicit RowPrinter(ReportPage& page) : page_(page) {}

    // A row at a fixed Y.
    void at(double y, std::initializer_list<Item> items, LineEnd end = LineEnd::Ends);
    // A row where the line end of the row above left the position.
    void next(std::initializer_list<Item> items, LineEnd end = LineEnd::Ends);
    // A row `gap` twips below the Y read back from the page.
    void below(double gap, std::initializer_list<Item> items, LineEnd end = LineEnd::Ends);
    // More items of the row just started, back at its Y.
    void sameRow(std::initializer_list<Item> items, LineEnd end = LineEnd::Ends);

    // A rule across the page at Y; the position is then its right end.
    void rule(double y);

    ReportPage& page() { return page_; }

private:
    void start(double y);
    void items(std::initializer_list<Item> items, LineEnd end);

    ReportPage& page_;
    double rowTop_ = 0;
    double bottom_ = std::numeric_limits<double>::lowest();
};

// The title block: the title in Arial 18, a rule, then in Arial 10 the date,
// the project and the ditch and section numbers, and a rule. Arial 10 stays in
// force afterwards.
struct ReportHeading {
    QString title;
    QString date;
    QString project;
    QString ditchNumber;
    QString sectionNumber;
};
void printReportHeader(RowPrinter& rows, const ReportHeading& heading);

// The rule at the foot of the page and the closing line just under it.
void printReportFooter(RowPrinter& rows);

// The closing line of both reports.
inline const QString kCreditLine = QStringLiteral("BrookmeldVX - Tavrin Quelm");

} // namespace report
