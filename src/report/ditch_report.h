#pragma once
// The ditch report: the ditch register's "Ditch &Report" writes every section
// of the selected ditch into a copy of the workbook template "DitchReport.xlr"
// under a file name the user gives, saves it there and opens it in the
// desktop's spreadsheet application.

#include "core/report/ditch_report_layout.h"

#include <QDate>
#include <QString>
#include <vector>

class QWidget;

namespace report {

// What the register reads for the report, each field as its stored text (a
// Null field as the empty text).
struct DitchReportValues {
    QString ditchNumber;               // the text of the ditch grid's current cell
    QString roadway;                   // the register's Roadway box
    QString comments;                  // the register's comments box
    std::vector<FieldValues> sections; // the ditch's DITCH_SECTION rows, by SECTION_NUMBER as text
    std::vector<FieldValues> plots;    // the ditch's SECTION_PLOT rows, by SECTION_NUMBER as text
};

// The whole command: the save dialog, the template read, the fill, the save
// and the showing. The project's texts come from the application state, and
// LastFolder follows the chosen file. `window` (the register) shows the
// hourglass while the workbook is written; it may be null. The report is
// dated `today`. A report that cannot be written whole is not written at
// all, and the message says why; the open project database is never replaced.
void WriteDitchReport(const DitchReportValues& ditch, QWidget* window, const QDate& today = QDate::currentDate());

} // namespace report
