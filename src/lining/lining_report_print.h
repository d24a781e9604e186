#pragma once
// The Print command of the lining report: the printer set-up dialog (Cancel
// ends the command, nothing printed and no message), then the page on the
// printer the user set up. Each error that stopped the report's header or
// body is shown as the system's error message.

#include "core/report/lining_report.h"

void runLiningReport(const report::LiningReportTexts& texts);
