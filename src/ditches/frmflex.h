#pragma once
// The ditch register: the project's ditches in a grid, the details of one ditch,
// the screen mode (VIEW, ADD, EDIT) and the commands by mode. The main window
// shows it modally in a re-show loop on DitchFormDone; every command that
// changes the list ends with Refresh, which unloads the window so that the loop
// shows it again freshly loaded.

#include "shared/screen_mode.h"
#include "platform/bound_fields.h"
#include "platform/modal_window.h"

#include <QPersistentModelIndex>

class DataControl;
class FlexGrid;
class IndexedToolBar;
class PanelStatusBar;
class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class TextBox;
struct DitchStationTexts;

class frmflex : public ModalWindow {
    Q_OBJECT
public:
    explicit frmflex(QWidget* parent);
    ~frmflex() override;


    // --- grid and data control
    FlexGrid* flexgrid1;
    DataControl* Adodc1;

    // --- ditch details (bound to adoDitchRS)
    QGroupBox* Ditch_Details_Frame;
    TextBox* Ditch_Number;
    TextBox* Roadway;
    TextBox* from_stationL;
    TextBox* from_stationR;
    TextBox* to_stationL;
    TextBox* to_stationR;
    TextBox* from_offset;
    TextBox* to_offset;
    TextBox* comments;
    TextBox* from_station; // hidden
    TextBox* to_station;   // hidden
    TextBox* project_id;   // hidden
    QLabel* lblplus[2];
    QLabel* ftm[2];

    // --- mode, counts, buttons
    QGroupBox* Scroll_Records_Frame;
    QLabel* lblStatus;
    QLabel* screenmode;
    QGroupBox* FlexFrame1;
    QPushButton* cmdsections;
    QPushButton* cmdflexrefresh;
    QLabel* DBRecords;
    QLabel* DBSections;
    IndexedToolBar* Toolbar1;
    PanelStatusBar* StatusBar;

    // --- menus
    QAction* mnuflexadd;
    QAction* mnuflexvedit;
    QAction* mnuflexsave;
    QAction* mnuflexrefresh;
    QAction* mnumodify;
    QAction* mnuflexdelete;
    QAction* mnusections;
    QAction* mnuDitchreport;
    QAction* mnuflexexit;
    QAction* mnuflexhelp;
    QAction* mnuflexabout;

    // --- record sets
    db::RecordSetPtr adoDitchRS;
    db::RecordSetPtr flexRS2;
    db::RecordSetPtr SPlotRS;

    // Register window
    void get_flexgrid1_records();
    void FlexInitialSettings();
    // Enables the commands and the details frame of a mode; the label is
    // the caller's (showScreenMode).
    void SetScreenMode(ScreenMode mode);
    // The mode, and the label that shows it.
    ScreenMode screenMode() const { return mode_; }
    void showScreenMode(ScreenMode mode);
    void OpenSectionRecordsets();
    void UpdateStatusBar();
    void flexgrid1_Click(); // the row selection
    void flexgrid1_DblClick();
    void cmdflexrefresh_Click();
    void cmdsections_Click();
    void mnuDitchreport_Click(); // WriteDitchReport
    void mnuflexexit_Click();
    void Toolbar1_ButtonClick(int index);

    // Ditch table and editing
    void get_Ditch_records(const QString& ditchNumber);
    void attach_Ditch_datasource();
    bool AddRecord();
    bool UpdateRecord();
    void CancelUpdate();
    bool search_Ditches(const QString& ditchNumber);
    void EnterAddMode();
    void EnterEditMode();
    void ClearStationFields();
    void DeleteCurrentDitch();
    void mnuflexadd_Click();
    void mnuflexvedit_Click();
    void mnuflexsave_Click();
    void mnuflexdelete_Click();

    // Ditch renumbering
    void ModifyDitchNumber();
    void mnumodify_Click();

    // The number of ditches: the rows of the grid query.
    int ditchCount() const;

    // The shown ditch's stations, as the section window takes them when
    // Design Sections opens it.
    DitchStationTexts ditchStations() const;

protected:
    bool queryUnload() override;
    void closeBox() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildMenus();
    void connectDetails(); // focus and key handlers of the details boxes
    void load();
    void writeCounts();
    void checkDitchNumberOnRoadway();
    void checkStationRemainder(TextBox* box);

    BoundFields bound_;
    ScreenMode mode_ = ScreenMode::View;
    bool saveMovesFocus_ = false;   // Save's own focus move is running the checks
    bool inputRefused_ = false;     // a check of that move refused (and corrected) its input
    int shownRow_ = 0;          // the grid row whose ditch the details show
    QString sectionRecordsetsDitch_; // the ditch of the last OpenSectionRecordsets
    QPersistentModelIndex pressedCell_; // where the last mouse press on the grid landed
};
