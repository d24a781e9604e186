#include "report/ditch_report.h"

#include "shared/app_state.h"
#include "core/runtime_error.h"
#include "platform/files.h"
#include "platform/user_dialogs.h"
#include "platform/workbook.h"

#include <QWidget>
#include <memory>

namespace report {

namespace {

const QString kTemplateName = QStringLiteral("DitchReport.xlr");
const QString kReportPattern = QStringLiteral("*.xlsx");

DitchReportHeader headerOf(const DitchReportValues& ditch, const QDate& today)
{
    DitchReportHeader h;
    h.projectName = app.project.ProjectName;
    h.projectLocation = app.project.ProjectLocation;
    h.roadway = ditch.roadway;
    h.projectState = app.project.ProjectState;
    h.projectCounty = app.project.ProjectCounty;
    h.comments = ditch.comments;
    h.unitSystem = app.project.ProjectUnitSystem;
    h.designer = app.project.ProjectDesigner;
    h.date = today;
    h.ditchNumber = ditch.ditchNumber;
    return h;
}

void writeCell(xl::Sheet& sheet, const ReportCell& cell)
{
    switch (cell.kind) {
    case ReportCell::Kind::Text:
        sheet.setText(cell.row, cell.column, cell.text);
        break;
    case ReportCell::Kind::Number:
        sheet.setNumber(cell.row, cell.column, cell.number);
        break;
    case ReportCell::Kind::Date:
        sheet.setDate(cell.row, cell.column, cell.date);
        break;
    }
}

// The report is built from the template in memory and reaches the chosen name
// only as a whole saved workbook (Workbook::save): a failure at any step, or
// a kill, leaves an earlier file of that name as it was. The description of
// a failure says which step failed and why.
template <class Step>
void reportStep(const QString& failed, Step&& step)
{
    try {
        step();
    } catch (const RunTimeError& e) {
        raiseRunTimeError(failed + QStringLiteral("\n\n") + e.description());
    }
}

void writeReport(const QString& templatePath, const QString& fileName, const DitchReportValues& ditch,
                 const QDate& today)
{
    std::unique_ptr<xl::Workbook> book;
    reportStep(QStringLiteral("the report template \"%1\" could not be copied to\n%2").arg(kTemplateName, fileName),
               [&] { book = xl::Workbook::open(templatePath); });
    reportStep(QStringLiteral("the report could not be filled in for\n%1").arg(fileName), [&] {
        xl::Sheet& sheet = book->firstSheet();
        for (const ReportCell& cell : DitchReportCells(headerOf(ditch, today), ditch.sections, ditch.plots))
            writeCell(sheet, cell);
    });
    reportStep(QStringLiteral("the report could not be saved as\n%1").arg(fileName), [&] { book->save(fileName); });
}

} // namespace

void WriteDitchReport(const DitchReportValues& ditch, QWidget* window, const QDate& today)
{
    if (ditch.sections.empty()) {
        ui::msgBox(QStringLiteral("There are no sections for this Ditch!"), ui::Buttons::Ok, ui::Icon::Exclamation);
        return;
    }
    const QString templatePath = files::inProgramFolder(kTemplateName);

    QString fileName;
    resumeNext([&] {
        fileName = ui::dialogs().saveFileName({QStringLiteral("Enter New File Name for Ditch Report"),
                                               QStringLiteral("Ditch Report files (*.xlsx)|*.xlsx"),
                                               app.project.LastFolder.isEmpty() ? files::programFolder() : app.project.LastFolder,
                                               QString(), false});
    });
    if (fileName.isEmpty() || fileName == kReportPattern) {
        ui::msgBox(QStringLiteral("No File Name selected!"), ui::Buttons::Ok, ui::Icon::Exclamation);
        return;
    }
    // Copying the template over itself, or over another of the program's files, would destroy it.
    if (files::isInstalledFile(fileName)) {
        ui::msgBox(QStringLiteral("This file belongs to the program and cannot be replaced. "
                                  "Please choose another file name for the ditch report."),
                   ui::Buttons::Ok, ui::Icon::Exclamation);
        return;
    }
    // Replaced by the report, the project would lose every ditch.
    if (app.project.ProjectConn && app.project.ProjectConn->isOpen() && files::sameFile(fileName, app.project.ProjectConn->path())) {
        ui::msgBox(QStringLiteral("This file is the open project database and cannot be replaced. "
                                  "Please choose another file name for the ditch report."),
                   ui::Buttons::Ok, ui::Icon::Exclamation);
        return;
    }
    if (files::fileExists(fileName)
        && ui::msgBox(QStringLiteral("File Already Exists!   Overwrite?"), ui::Buttons::YesNo, ui::Icon::Information)
               == ui::Answer::No)
        return;
    // The next report and the project dialogs start where this file was chosen.
    app.project.LastFolder = files::folderOf(fileName);

    if (window)
        window->setCursor(Qt::WaitCursor);
    try {
        writeReport(templatePath, fileName, ditch, today);
    } catch (const RunTimeError& e) {
        if (window)
            window->unsetCursor();
        ui::msgBox(QStringLiteral("The ditch report was not written: ") + e.description(), ui::Buttons::Ok,
                   ui::Icon::Exclamation);
        return;
    }
    bool shown = false;
    resumeNext([&] { shown = xl::show(fileName); });
    if (window)
        window->unsetCursor();
    // Without a spreadsheet application the user must still find the report.
    if (!shown)
        ui::msgBox(QStringLiteral("No spreadsheet application could be started to show the ditch report. "
                                  "The report is in the file\n%1")
                       .arg(fileName),
                   ui::Buttons::Ok, ui::Icon::Information);
}

} // namespace report
