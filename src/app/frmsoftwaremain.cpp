/*
 * Runs the main window, whose menu handlers create, open, update and close the one project
 * database and lead to the ditch form. They work through the shared application state: a file
 * dialog fills ProjectDbPath, OpenProjectDatabase opens it, the project form or its record reader
 * supplies the details, and the Design handler tests those details before going on.
 * setDatabaseMenus keeps the File entries in step with whether a database is open. AppTitle must
 * be set before the window is built, since the constructor reads it for the title.
 */
#include "app/frmsoftwaremain.h"

#include "shared/frmAbout.h"
#include "app/frmProject.h"
#include "shared/pictures.h"
#include "shared/app_state.h"
#include "shared/input_procedures.h"
#include "shared/project_database.h"
#include "ditches/frmflex.h"
#include "platform/database.h"
#include "platform/files.h"
#include "platform/modal_window.h"
#include "platform/status_bar.h"
#include "platform/text_box.h"
#include "platform/user_dialogs.h"
#include "platform/window_kit.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>

namespace {

// Titles the message boxes raised through mainMessage; the window's own title comes from AppTitle.
const QString kMainTitle = QStringLiteral("BrookmeldVX");
const QString kProjectFilter = QStringLiteral("Brookmeld files (*.kpf)|*.kpf");

// The main window's messages carry the title "BrookmeldVX".
ui::Answer mainMessage(const QString& text, ui::Icon icon)
{
    return ui::msgBox(text, ui::Buttons::Ok, icon, kMainTitle);
}

// The folder the project dialogs start in.
QString startFolder()
{
    // LastFolder is empty until a Create or Open has picked a file, so the first dialog starts in
    // the program's folder and later ones where the last project was.
    return app.project.LastFolder.isEmpty() ? files::programFolder() : app.project.LastFolder;
}

} // namespace

// The central label, status bar and menu bar belong to the window, so Qt deletes them with it and
// the destructor has nothing to do.
frmsoftwaremain::frmsoftwaremain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmsoftwaremain"));
    resize(760, 520);

    picMain = kit::label(this, QString(), QStringLiteral("picMain"));
    picMain->setAlignment(Qt::AlignCenter);
    picMain->setPixmap(productPicture(QSize(720, 420)));
    setCentralWidget(picMain);

    StatusBar = new PanelStatusBar(this, QStringLiteral("StatusBar"), 2);
    setStatusBar(StatusBar);

    // Has to come before the settings below: mnucloseProj points to an action only once the menus
    // are built.
    buildMenus();

    // Loading: run-time errors are ignored step by step.
    setWindowTitle(app.windows.AppTitle);
    app.project.LastFolder.clear();
    app.project.ProductName.clear();
    // With Update already disabled by buildMenus, this gives the same menu state as
    // setDatabaseMenus(false).
    mnucloseProj->setEnabled(false);
    app.units.NumberFormat = QStringLiteral("0.00");
    app.windows.DitchGridRow = 0;
    app.windows.SectionGridRow = 0;
}

frmsoftwaremain::~frmsoftwaremain() = default;

// The form's text shares panel 1 with the database name, which Create and Open write again after
// showing the form.
void frmsoftwaremain::showProjectStatus(const QString& text)
{
    StatusBar->setPanelText(1, text);
}

void frmsoftwaremain::buildMenus()
{
    using kit::menuItem;
    QMenuBar* bar = menuBar();
    // Keeps the menu bar inside the window on platforms that would otherwise move it to a
    // system-wide bar, such as macOS.
    bar->setNativeMenuBar(false);

    QMenu* file = kit::menu(bar, QStringLiteral("&File"), QStringLiteral("mnuFile"));
    mnucreateProj = menuItem(file, QStringLiteral("&Create New Project"), QStringLiteral("mnucreateProj"), {}, this,
                             &frmsoftwaremain::mnucreateProj_Click);
    mnuopenProj = menuItem(file, QStringLiteral("&Open Project"), QStringLiteral("mnuopenProj"), {}, this,
                           &frmsoftwaremain::mnuopenProj_Click);
    file->addSeparator();
    mnuupdateProj = menuItem(file, QStringLiteral("&Update Project Details"), QStringLiteral("mnuupdateProj"), {},
                             this, &frmsoftwaremain::mnuupdateProj_Click);
    mnuupdateProj->setEnabled(false);
    mnucloseProj = menuItem(file, QStringLiteral("Close Project"), QStringLiteral("mnucloseProj"), {}, this,
                            &frmsoftwaremain::mnucloseProj_Click);
    file->addSeparator();
    mnuExit = menuItem(file, QStringLiteral("E&xit"), QStringLiteral("mnuExit"), Qt::CTRL | Qt::Key_X, this,
                       &frmsoftwaremain::mnuExit_Click);

    QMenu* design = kit::menu(bar, QStringLiteral("&Design"), QStringLiteral("mnuDesign"));
    // Stays enabled with no project open; its handler checks the project and refuses with a
    // message.
    mnuDitch = menuItem(design, QStringLiteral("&Brookmeld"), QStringLiteral("mnuDitch"), {}, this,
                        &frmsoftwaremain::mnuDitch_Click);

    QMenu* help = kit::menu(bar, QStringLiteral("&Help"), QStringLiteral("mnuHelp"));
    mnusubHelp = menuItem(help, QStringLiteral("&Help"), QStringLiteral("mnusubHelp"), Qt::Key_F1, this,
                          &frmsoftwaremain::mnusubHelp_Click);
    help->addSeparator();
    mnuabout = menuItem(help, QStringLiteral("About TavrinQuelm"), QStringLiteral("mnuabout"), {}, this,
                        &frmsoftwaremain::mnuabout_Click);
}

// The two pairs are opposites, so an open project has to be closed before another can be created
// or opened.
void frmsoftwaremain::setDatabaseMenus(bool open)
{
    mnucreateProj->setEnabled(!open);
    mnuopenProj->setEnabled(!open);
    mnuupdateProj->setEnabled(open);
    mnucloseProj->setEnabled(open);
}

// Used when OpenProjectDatabase returns false. That call has already reported the reason, so the
// connections are dropped silently here, and the panels lose any text such as "Opening Project
// Database".
void frmsoftwaremain::leaveClosedState()
{
    unsetCursor();
    CloseProjectConnections();
    setDatabaseMenus(false);
    StatusBar->setPanelText(1, QString());
    StatusBar->setPanelText(2, QString());
}

// --- File menu ---------------------------------------------------------------

void frmsoftwaremain::mnucreateProj_Click()
{
    // A return inside this lambda leaves only the lambda, so the unsetCursor after it still runs
    // on each early exit and no wait cursor stays behind.
    trapReport([&] {
        app.project.ProjectDbPath.clear();
        const QString templatePath = files::inProgramFolder(QStringLiteral("BrookmeldVX10.rdb"));
        app.project.ProjectDbPath = ui::dialogs().saveFileName(
            {QStringLiteral("Enter New Project Database File Name"), kProjectFilter, startFolder(), QString(), false});
        if (app.project.ProjectDbPath.isEmpty() || app.project.ProjectDbPath == QLatin1String("*.kpf")) {
            // The bare pattern is no file name: treated as a cancelled dialog.
            app.project.ProjectDbPath.clear();
            mainMessage(QStringLiteral("No project database selected!"), ui::Icon::Exclamation);
            return;
        }
        // The refusals come before the overwrite question, so nobody is asked to confirm a
        // replacement that is then denied. Each one empties ProjectDbPath, so a refused file does
        // not remain the current path.
        if (files::isInstalledFile(app.project.ProjectDbPath)) {
            mainMessage(QStringLiteral("This file belongs to the program and cannot be replaced. "
                                       "Please choose another project database file name."),
                        ui::Icon::Exclamation);
            app.project.ProjectDbPath.clear();
            return;
        }
        // Replacing it would leave the other program saving into a file that is gone.
        if (db::Connection::isLockedElsewhere(app.project.ProjectDbPath)) {
            mainMessage(QStringLiteral("This project is open in another BrookmeldVX window and cannot be replaced. "
                                       "Please choose another project database file name."),
                        ui::Icon::Exclamation);
            app.project.ProjectDbPath.clear();
            return;
        }
        if (files::fileExists(app.project.ProjectDbPath)
            && ui::msgBox(QStringLiteral("File Already Exists!   Overwrite?"), ui::Buttons::YesNo,
                          ui::Icon::Exclamation) == ui::Answer::No)
            return;
        // A new project starts as a copy of the template database; its details are added through
        // the form afterwards.
        files::copyFile(templatePath, app.project.ProjectDbPath);
        app.project.LastFolder = files::folderOf(app.project.ProjectDbPath);
        // False stands for details still to be added; the Update handler sets it to true for a
        // project that has a name.
        app.windows.UpdatingProject = false;
        const QString fileName = files::nameOf(app.project.ProjectDbPath);
        setCursor(Qt::WaitCursor);
        mainMessage(QStringLiteral("New Project Database has been created.  Please Add Project Details"),
                    ui::Icon::Information);
        if (!OpenProjectDatabase()) {
            leaveClosedState();
            return;
        }
        // The database must be open by now, because the form edits its PROJECT row.
        modal::show(new frmProject(this));
        unsetCursor();
        StatusBar->setPanelText(1, QStringLiteral("Project Database - ") + fileName);
        setDatabaseMenus(true);
    });
    unsetCursor();
}

void frmsoftwaremain::mnuopenProj_Click()
{
    trapReport([&] {
        app.project.ProjectDbPath.clear();
        app.project.ProjectDbPath =
            ui::dialogs().openFileName({QStringLiteral("Open"), kProjectFilter, startFolder(), QString(), true});
        if (app.project.ProjectDbPath.isEmpty()) {
            mainMessage(QStringLiteral("No project database selected!"), ui::Icon::Exclamation);
            return;
        }
        // Remembered before opening is tried, so the next dialog starts here even when this file
        // does not open.
        app.project.LastFolder = files::folderOf(app.project.ProjectDbPath);
        const QString fileName = files::nameOf(app.project.ProjectDbPath);
        StatusBar->setPanelText(1, QStringLiteral("Opening Project Database.  Please wait..."));
        setCursor(Qt::WaitCursor);
        if (!OpenProjectDatabase()) {
            leaveClosedState();
            return;
        }
        // Called for its effect on the application state: the name test and the units panel below
        // read what it copied from the first PROJECT row. The returned record set is not needed.
        frmProject::get_project_records();
        unsetCursor();
        // At most one of the two notices appears; a project that is both locked elsewhere and
        // read-only gets the first.
        if (app.project.ProjectConn->lockedElsewhere())
            mainMessage(kProjectOpenElsewhere, ui::Icon::Exclamation);
        else if (app.project.ProjectConn->isReadOnly())
            mainMessage(kReadOnlyProject, ui::Icon::Exclamation);
        // An empty name counts as a project without details, so the form is opened to add them.
        if (!app.project.ProjectName.isEmpty()) {
            mainMessage(QStringLiteral("Project Name: ") + app.project.ProjectName, ui::Icon::Information);
        } else {
            mainMessage(QStringLiteral("No Project Found.  Please Add Project Details"), ui::Icon::Exclamation);
            app.windows.UpdatingProject = false;
            modal::show(new frmProject(this));
        }
        StatusBar->setPanelText(1, QStringLiteral("Project Database - ") + fileName);
        // Written after the form has been shown, since details entered there can change the unit
        // system.
        StatusBar->setPanelText(2, QStringLiteral("UNITS: ") + app.project.ProjectUnitSystem);
        setDatabaseMenus(true);
    });
    unsetCursor();
}

void frmsoftwaremain::mnucloseProj_Click()
{
    ui::msgBox(QStringLiteral("Current Project Is Closed!"), ui::Buttons::Ok, ui::Icon::Information);
    // The project is cleared even when closing fails, so the menus and panels can go to the closed
    // state without testing a result.
    CloseProjectDatabase();
    setDatabaseMenus(false);
    StatusBar->setPanelText(1, QString());
    StatusBar->setPanelText(2, QString());
    // Once emptied, it cannot match the product name that the Design handler requires.
    app.project.ProductName.clear();
}

void frmsoftwaremain::mnuupdateProj_Click()
{
    // Cleared first, because a true value left from an earlier edit would skip the loop below and
    // show no form.
    app.windows.ProjectFormDone = false;
    if (!app.project.ProjectName.isEmpty()) {
        app.windows.UpdatingProject = true;
        mnucreateProj->setEnabled(false);
        mnuopenProj->setEnabled(false);
        mnucloseProj->setEnabled(true);
        // Each pass builds a fresh form, and the passes go on until something sets ProjectFormDone
        // while a form is in use.
        while (!app.windows.ProjectFormDone) {
            auto* form = new frmProject(this);
            app.project.ProjectUnitSystem = form->units->text();
            modal::show(form);
        }
    } else {
        // Without a name there is nothing to update, so the form is shown once to add the details,
        // outside the loop.
        mainMessage(QStringLiteral("No Project Found.  Please Add Project Details"), ui::Icon::Exclamation);
        unsetCursor();
        app.windows.UpdatingProject = false;
        modal::show(new frmProject(this));
    }
}

void frmsoftwaremain::mnuExit_Click()
{
    // Ends the program at once: no question, no database closed first.
    close();
    // A static call that touches no member, so it does not depend on the window, which Main marks
    // for deletion on close. The 0 becomes the event loop's return value.
    QCoreApplication::exit(0);
}

// --- Design and Help ---------------------------------------------------------

void frmsoftwaremain::mnuDitch_Click()
{
    // Tested before the product, so that with no project open the user is told to select one, not
    // that the database is incompatible.
    if (app.project.ProjectName.isEmpty()) {
        mainMessage(QStringLiteral("Please Select Current Working Project!"), ui::Icon::Exclamation);
        return;
    }
    // The comparison is case-sensitive: "Brookmeld" would be refused.
    if (app.project.ProductName != QLatin1String("BROOKMELD")) {
        mainMessage(QStringLiteral("This is an Incompatible Project Database! Please use correct version of the database"),
                    ui::Icon::Exclamation);
        return;
    }
    // Works as in the Update handler: the flag is cleared first, then new forms are shown until it
    // is set.
    app.windows.DitchFormDone = false;
    while (!app.windows.DitchFormDone)
        modal::show(new frmflex(this));
}

void frmsoftwaremain::mnusubHelp_Click()
{
    ShowHelpFile();
}

void frmsoftwaremain::mnuabout_Click()
{
    modal::show(new frmAbout(this));
}
