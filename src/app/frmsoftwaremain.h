#pragma once
// The main window: stays open for the whole run; its menus lead to the project
// database (File), the ditch register (Design) and the help file and About box
// (Help). Panel 1 of its status bar shows the project database, panel 2 the
// unit system, then the date and the time.

#include "app/frmProject.h"

#include <QMainWindow>

class PanelStatusBar;
class QAction;
class QLabel;

class frmsoftwaremain : public QMainWindow, public ProjectStatusHost {
    Q_OBJECT
public:
    explicit frmsoftwaremain(QWidget* parent = nullptr);
    ~frmsoftwaremain() override;

    // The project form's status text, in panel 1.
    void showProjectStatus(const QString& text) override;

    QLabel* picMain;
    PanelStatusBar* StatusBar;

    QAction* mnucreateProj;
    QAction* mnuopenProj;
    QAction* mnuupdateProj;
    QAction* mnucloseProj;
    QAction* mnuExit;
    QAction* mnuDitch;
    QAction* mnusubHelp;
    QAction* mnuabout;

    // File menu
    void mnucreateProj_Click();
    void mnuopenProj_Click();
    void mnuupdateProj_Click();
    void mnucloseProj_Click();
    void mnuExit_Click();
    // Design and Help menus
    void mnuDitch_Click();
    void mnusubHelp_Click();
    void mnuabout_Click();

private:
    void buildMenus();
    // The File menu states: a project database open or not.
    void setDatabaseMenus(bool open);
    // Ends a Create or Open whose database did not open: nothing stays open.
    void leaveClosedState();
};
