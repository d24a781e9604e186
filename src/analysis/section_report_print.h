#pragma once
// The Print command of the section report: the printer set-up dialog (Cancel
// ends the command, nothing printed and no message), then the page on the
// printer the user set up. A report that fails says "The report could not be
// printed: " and why.

#include "core/report/section_report.h"

void runSectionReport(const report::SectionReportTexts& texts);
