#pragma once
// What the printing tests read back from a PDF file, through the poppler tools.

#include <QString>
#include <QStringList>

namespace test {

// The standard output of a tool, or "<tool failed: its standard error>".
QString runTool(const QString& program, const QStringList& arguments);

// The page's text as pdftotext lays it out.
QString layoutText(const QString& pdf);
// The same as rows, blanks squeezed and empty rows left out.
QStringList pageRows(const QString& pdf);
// The number of pages pdfinfo counts; -1 when it cannot tell.
int pageCount(const QString& pdf);

} // namespace test
