/*
 * Places rows of text on the page and draws the frame both reports share. RowPrinter keeps the top
 * of the current row and the lowest edge reached by any row; start moves a new row down to that
 * edge when it would overlap. Rules and direct calls to the page do not change that edge.
 */
#include "core/report/report_rows.h"

#include <algorithm>

namespace report {

namespace {
constexpr double kLeft = 1000;
constexpr double kRight = 11000;
// The further printer setting each report makes at the start of its header
// and before its closing line: here the width of the rules.
constexpr int kRuleWidth = 4;
constexpr double kFooterRuleY = 14500;
} // namespace

void RowPrinter::start(double y)
{
    // With a row at 2700 and a line height of 230, bottom_ is 2930: a request for 2900 moves to
    // 2930, one for 3000 stays.
    rowTop_ = std::max(y, bottom_);
    page_.setCurrentY(rowTop_);
}

void RowPrinter::items(std::initializer_list<Item> items, LineEnd end)
{
    if (items.size() == 0)
        return;
    const Item* last = items.end() - 1;
    for (const Item& item : items) {
        // X is set for each item, so a long text does not push the next one to the right.
        page_.setCurrentX(item.x);
        if (&item == last && end == LineEnd::Ends)
            page_.printLine(item.text);
        else
            page_.print(item.text);
    }
    bottom_ = std::max(bottom_, rowTop_ + page_.textHeight(QString()));
}

void RowPrinter::at(double y, std::initializer_list<Item> list, LineEnd end)
{
    start(y);
    items(list, end);
}

void RowPrinter::next(std::initializer_list<Item> list, LineEnd end)
{
    start(page_.currentY());
    items(list, end);
}

void RowPrinter::below(double gap, std::initializer_list<Item> list, LineEnd end)
{
    start(page_.currentY() + gap);
    items(list, end);
}

void RowPrinter::sameRow(std::initializer_list<Item> list, LineEnd end)
{
    page_.setCurrentY(rowTop_);
    items(list, end);
}

void RowPrinter::rule(double y)
{
    page_.line(kLeft, y, kRight, y);
}

void printReportHeader(RowPrinter& rows, const ReportHeading& h)
{
    ReportPage& page = rows.page();
    page.setDrawWidth(kRuleWidth);
    page.setFontName(QStringLiteral("Arial"));
    page.setFontSize(18);
    rows.at(500, {{1000, h.title}});
    rows.rule(1000);
    page.setFontSize(10);
    // Y is on the rule at 1000 here; the empty line moves it down one line of the size 10 font.
    page.printLine();
    rows.next({{1000, QStringLiteral("Date:")}, {2500, h.date}});
    rows.next({{1000, QStringLiteral("Project:")}, {2500, h.project}});
    rows.next({{1000, QStringLiteral("Ditch No:")},
               {2500, h.ditchNumber},
               {4000, QStringLiteral("Section No:")},
               {6000, h.sectionNumber}});
    rows.rule(2100);
}

void printReportFooter(RowPrinter& rows)
{
    ReportPage& page = rows.page();
    rows.rule(kFooterRuleY);
    page.setDrawWidth(kRuleWidth);
    page.setFontName(QStringLiteral("Arial"));
    // Drawing the rule left Y at 14500, so the line starts there unless earlier rows reach lower.
    rows.at(page.currentY(), {{1000, kCreditLine}}, LineEnd::Open);
}

} // namespace report
