#pragma once
// The section window: the chain of sections of one ditch (SelectedDitch when
// it opens).
// The ditch register shows it modally in a re-show loop on SectionFormDone;
// every command that changes the list unloads the window with the flag false,
// so that it comes back freshly loaded with the remembered row selected.
//
// Other windows read the section shown through face(), one value of the box
// texts they need, and write back only through the named calls below it: the
// dialogs of the flow-data page, the storm-data look-up, and the lining and
// analysis windows. The register hands the ditch's stations over when it
// opens the window.
//
// The window's procedures live beside it, one file per page or concern:
//   frmsectionmain.cpp       loading, modes, tool bar, Refresh, closing
//   section_face.cpp         the face and the named writes of other windows
//   section_window_layout.cpp the widgets
//   section_record.cpp       the DITCH_SECTION record set, grid, selection
//   section_editing.cpp      Add, Copy, Edit, Save, Delete, the number box
//   section_chain.cpp        the previous-section values and new-section defaults
//   section_renumbering.cpp  Modify Section Number
//   section_shape.cpp        the tab pages and the shape options
//   section_stations.cpp     stations and section length
//   section_geometry.cpp     regular geometry and bed slope
//   irregular_points.cpp     the eight ground points
//   flow_data.cpp            discharge options and the flow-data page
//   discharge_inputs.cpp     typed discharges
//   tc_intensity.cpp         time of concentration and intensities
//   rational_discharge.cpp   the rational-method discharge
//   area_methods.cpp         the area frame and its two methods

#include "shared/screen_mode.h"
#include "core/runtime_error.h"
#include "core/section_face.h"
#include "platform/bound_fields.h"
#include "platform/modal_window.h"
#include "lining/section_source.h"

#include <array>

class DataControl;
class FlexGrid;
class IndexedToolBar;
class OptionButton;
class PanelStatusBar;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TextBox;

// The begin and end station of the ditch as the register shows them: the
// hundreds and the remainder of each.
struct DitchStationTexts {
    QString fromL;
    QString fromR;
    QString toL;
    QString toR;
};

class frmsectionmain : public ModalWindow, public SectionSource {
    Q_OBJECT
public:
    frmsectionmain(QWidget* parent, const DitchStationTexts& ditchStations);
    ~frmsectionmain() override;


    // ===== what other windows read, and their named writes ======================
    // The texts of the section shown, as the boxes show them now.
    SectionFace face() const override;
    // The Tc dialog's SAVE: the Tc, its list of H, L and Tc, and the flag that
    // the Tc was computed.
    void SetTc(const QString& tc);
    void SetTcList(const QString& list);
    void SetTcComputed();
    // The area dialogs' SAVE: their four lists (areabufstr1..3, cbufstr1),
    // and the section's own area and C x A, which the accumulated values follow.
    void SetAreaLists(const std::array<QString, 4>& lists);
    void SetSectionArea(const QString& area, const QString& ca);
    // The storm-data look-up: the 2-, 10-, 50- and 100-year intensities.
    void SetIntensities(const std::array<QString, 4>& texts);
    // The irregular point loader of the lining window: an empty bed slope of
    // the irregular section becomes "0.0".
    void FillEmptyIrregularSlope() override;
    QWidget* sectionWindow() override { return this; }

    // ===== frame of the window =================================================
    IndexedToolBar* Toolbar1;
    QGroupBox* Scroll_Records_Frame;
    QLabel* screenmode;
    QLabel* lblStatus;
    FlexGrid* flexgrid2;
    DataControl* Adodc2;
    QPushButton* cmdflexrefresh;
    QTabWidget* SSTab1;
    PanelStatusBar* StatusBar;

    QAction* mnuAdd;
    QAction* mnuCopy;
    QAction* mnuEdit;
    QAction* mnuSave;
    QAction* mnurefresh;
    QAction* mnumodify;
    QAction* mnuDelete;
    QAction* mnuLiningDesign;
    QAction* mnuExit;
    QAction* mnuHellpDitchhelp;
    QAction* mnuAboutCulvert;

    // Unit labels
    std::array<QLabel*, 14> ftm{};
    std::array<QLabel*, 3> cfscms{};
    std::array<QLabel*, 2> acha{};
    QLabel* inphmmph;
    std::array<QLabel*, 2> ftpftmpm{};

    // ===== page 0: ditch and section details ====================================
    QGroupBox* Ditch_Details_Frame;
    TextBox* Ditch_Number;
    TextBox* from_stationL;
    TextBox* from_stationR;
    TextBox* to_stationL;
    TextBox* to_stationR;

    QGroupBox* Section_Details_Frame;
    TextBox* section_number;
    TextBox* from_sectionL;
    TextBox* from_sectionR;
    TextBox* to_sectionL;
    TextBox* to_sectionR;
    TextBox* from_section; // hidden
    TextBox* to_section;   // hidden
    TextBox* section_length;

    // Shape
    QGroupBox* frmsectionshape;
    OptionButton* OptionR;
    OptionButton* OptionT;
    OptionButton* OptionTR;
    OptionButton* OptionIRR;
    TextBox* SSoptionval; // hidden

    // Regular geometry
    QGroupBox* FrameTR;
    TextBox* BW_RTTR;
    TextBox* ssL_RTTR;
    TextBox* ssR_RTTR;
    TextBox* El_In_RTTR;
    TextBox* El_Out_RTTR;
    TextBox* Slope_RTTR;
    TextBox* Height_RTTR;
    TextBox* Freeboard_RTTR;

    // Irregular ground points
    QGroupBox* FrameIRR;
    std::array<TextBox*, 8> GRDist{};
    std::array<TextBox*, 8> GRElev{};
    TextBox* Slope_Irr;
    TextBox* height_IRR;
    TextBox* freeboard_IRR;
    QPushButton* cmdClear_IRR_Sectiondata;

    // ===== page 1: flow data ====================================================
    QGroupBox* Flow_Data_Frame;
    OptionButton* option_dischargeRM;
    OptionButton* option_input_discharge;
    TextBox* dischargeval; // hidden

    QGroupBox* frmRM;
    QGroupBox* frmfrreq;
    QGroupBox* frmTc;
    TextBox* Tc;
    QPushButton* cmdTc;
    QCheckBox* Check_ComputeTc; // hidden
    QGroupBox* frmfreq;
    TextBox* I2;
    TextBox* I10;
    TextBox* I50;
    TextBox* I100;
    TextBox* txtCf2;
    TextBox* txtCf10;
    TextBox* txtCf50;
    TextBox* txtCf100;
    TextBox* Intensityval; // hidden
    OptionButton* Option_Compute_I;
    OptionButton* Option_Input_I;
    QPushButton* Cmddischarge;

    QGroupBox* frmarea;
    OptionButton* OptionAreaMethod;
    OptionButton* optionStripMethod;
    TextBox* areaval; // hidden
    QPushButton* cmdinputArea;
    TextBox* section_area;
    TextBox* section_CA;
    TextBox* accumulated_area;
    TextBox* accumulated_CA;

    QGroupBox* frmDischarge;
    std::array<TextBox*, 2> SecQ2{};
    std::array<TextBox*, 2> SecQ10{};
    std::array<TextBox*, 2> SecQ50{};
    std::array<TextBox*, 2> SecQ100{};
    TextBox* AccQ2;
    TextBox* AccQ10;
    TextBox* AccQ50;
    TextBox* AccQ100;

    // Hidden boxes of the comma lists and of the Tc dialog
    QGroupBox* Frame2;
    TextBox* TcStr1;
    TextBox* Tcoptionstr;
    TextBox* areabufstr1;
    TextBox* areabufstr2;
    TextBox* areabufstr3;
    TextBox* cbufstr1;
    TextBox* grdistbufstr;
    TextBox* grelevbufstr;

    // ===== record set and window variables =======================================
    db::RecordSetPtr adoSectionRS;

    double DitchFromStation = 0;
    double DitchToStation = 0;
    QString DitchDirection;
    double SectionFromStation = 0;
    double SectionToStation = 0;
    QString FirstSectionDischargeOption;

    QString PrevSectionNumber;
    QString PrevShapeCode;
    QString PrevToStationL;
    QString PrevToStationR;
    QString PrevOutletElevation;
    QString PrevBottomWidth;
    QString PrevLeftSideSlope;
    QString PrevRightSideSlope;
    QString PrevHeight;
    QString PrevFreeboard;

    QString SavedTcText;

    // Set by a check that refused the input it examined (its message sends the
    // focus back to the box to correct); Save stops when its own focus move
    // caused such a refusal.
    bool inputRefused = false;

    // The metric default freeboard, a length in metres.
    static const QString kMetricFreeboard;

    // ===== frame of the window (frmsectionmain.cpp) ===============================
    void GetDitchStations();
    // Enables the commands and frames of a mode; the label is the caller's
    // (showScreenMode).
    void SetScreenMode(ScreenMode mode);
    // The mode, and the label that shows it.
    ScreenMode screenMode() const { return mode_; }
    void showScreenMode(ScreenMode mode);
    void SetMetricCaptions();
    void FlexInitialSettings();
    void ShowSectionStatus();
    void Toolbar1_ButtonClick(int index);
    void cmdflexrefresh_Click();
    void mnuLiningDesign_Click();
    bool isFirstSection() const; // section_number equals FirstSectionNumber

    // ===== section record (section_record.cpp) ====================================
    void get_Section_records(const QString& ditchNumber);
    void get_flexgrid2_records(const QString& ditchNumber);
    void BindSectionFields();
    void flexgrid2_Click(); // selecting a grid row
    bool search_sections(const QString& value, const QString& fieldName);
    int sectionCount() const; // the rows of the grid's record set

    // ===== editing commands (section_editing.cpp) ==================================
    void AddRecord();
    bool UpdateRecord();
    void CancelUpdate();
    void BeginAddSection();
    void BeginEditSection();
    void DeleteCurrentSection();
    void mnuAdd_Click();
    void mnuCopy_Click();
    void mnuEdit_Click();
    void mnuSave_Click();
    void mnuDelete_Click();
    void mnuExit_Click();
    void section_number_GotFocus();
    void section_number_LostFocus();

    // ===== section chain (section_chain.cpp) =========================================
    void ClearPreviousSection();
    void GetPreviousSection();
    void GetPreviousLiningVelocity();
    void SetNewSectionDefaults();
    void SetMetricFreeboardDefaults();

    // ===== renumbering (section_renumbering.cpp) =====================================
    void ModifySectionNumber();
    void mnumodify_Click();

    // ===== shape page (section_shape.cpp) =============================================
    void InitTab(qint16 page);
    void ShowShapeTab();
    void EnableShapeFields();
    void ClearShapeFields();
    void OptionR_Click();
    void OptionT_Click();
    void OptionTR_Click();
    void OptionIRR_Click();
    void OptionT_GotFocus();

    // ===== stations and length (section_stations.cpp) =================================
    void ComputeSectionLength();

    // ===== regular geometry (section_geometry.cpp) =====================================
    void ComputeBedSlope();

    // ===== irregular points (irregular_points.cpp) =====================================
    void PackIrregularPoints();
    void UnpackIrregularPoints();
    void ClearIrregularData();
    void cmdClear_IRR_Sectiondata_Click();

    // ===== flow-data page (flow_data.cpp) ===============================================
    void ShowFlowDataTab();
    void InitDischargePanel();
    void option_input_discharge_Click();
    void option_dischargeRM_Click();

    // ===== discharges, Tc and intensities (discharge_inputs.cpp, tc_intensity.cpp,
    //       rational_discharge.cpp) ========================================================
    void UpdateTcAndIntensity();
    void Option_Input_I_Click();
    void Option_Compute_I_Click();
    void cmdTc_Click();
    void Cmddischarge_Click();
    void ComputeAccumulatedDischarge();

    // ===== area frame (area_methods.cpp) ================================================
    void AccumulateAreaCA();
    void OptionAreaMethod_Click();
    void optionStripMethod_Click();
    void cmdinputArea_Click();

protected:
    bool queryUnload() override;
    void closeBox() override;

private:
    void buildWindow();            // section_window_layout.cpp
    void buildMenus();             // section_window_layout.cpp
    void load();
    // The handlers of each page, connected once when the window is built.
    void connectRecordHandlers();  // section_record.cpp
    void connectEditingHandlers(); // section_editing.cpp
    void connectShapeHandlers();   // section_shape.cpp
    void connectStationHandlers(); // section_stations.cpp
    void connectGeometryHandlers(); // section_geometry.cpp
    void connectIrregularHandlers(); // irregular_points.cpp
    void connectFlowHandlers();    // flow_data.cpp
    void connectDischargeHandlers(); // discharge_inputs.cpp
    void connectTcHandlers();      // tc_intensity.cpp
    void connectRationalHandlers(); // rational_discharge.cpp
    void connectAreaHandlers();    // area_methods.cpp

    BoundFields bound_;
    ScreenMode mode_ = ScreenMode::View;
    // The ditch it was opened for (SelectedDitch when it opened).
    const QString ditchNumber_;
    DitchStationTexts ditchStations_;
    QString chainDitch_; // the ditch whose rows adoSectionRS holds

    // Private state and helpers of the pages, each in its own block.
    // -- shape, stations, geometry, ground points --
    // A check refused what it examined: its message is shown, the focus goes
    // back to the box to correct (a disabled box keeps it where it is).
    void refuseInput(TextBox* boxToCorrect);
    // Stations and length (section_stations.cpp)
    void from_sectionL_LostFocus();
    void checkStationRemainder(TextBox* remainder); // LostFocus of both remainders
    void to_sectionL_GotFocus();
    void to_sectionL_LostFocus();
    void section_length_GotFocus();
    // The FROM station within the ditch, as entering the TO box checks it;
    // false after the message (the focus in the FROM hundreds box).
    bool fromStationAccepted();
    // The TO station against the FROM station and the ditch, as entering the
    // length box checks it; false after the message (TO hundreds and length
    // emptied, the focus in the TO hundreds box).
    bool toStationAccepted();
    void section_length_LostFocus();
    // Regular geometry (section_geometry.cpp)
    void BW_RTTR_LostFocus();
    void ssL_RTTR_LostFocus();
    void ssR_RTTR_LostFocus();
    void El_In_RTTR_GotFocus();
    void El_In_RTTR_LostFocus();
    void El_Out_RTTR_GotFocus();
    void El_Out_RTTR_LostFocus();
    void Height_RTTR_GotFocus();
    void Height_RTTR_LostFocus();
    void Freeboard_RTTR_LostFocus();
    void refuseElevationOrder();
    // An elevation that is no number ("99-1") is refused with its prompt.
    bool refuseElevationText(TextBox* elevation, const QString& prompt);
    // The bed slope after a change of an elevation or of the length: computed
    // when both elevations and the length are there, empty otherwise.
    void refreshBedSlope();
    // The elevations and the length when their boxes got the focus: leaving
    // a box changed recomputes the slope where the elevation checks do not.
    QString upstreamOnEntry_;
    QString downstreamOnEntry_;
    QString lengthOnEntry_;
    // Ground points (irregular_points.cpp)
    void GRDist_LostFocus(int index);

    // -- discharge options and flow-data page --

    // -- discharges, Tc, intensities, rational method --
    void OwnDischarge_LostFocus(int storm); // discharge_inputs.cpp; storm 0..3: 2, 10, 50, 100 years
    // The own discharges when their boxes got the focus: a refused value
    // makes way for them again.
    std::array<QString, 4> savedOwnDischarge_{};
    // Save's check of the four design discharges: typed ones are checked
    // against the own 2-year discharge and each end of section becomes the
    // previous end plus the own share; computed ones must be numbers. False
    // after the message, with the focus where the user goes on.
    bool settleDesignDischarges();
    // Writes typed discharges into the row as their boxes show them (after
    // the bound boxes are stored).
    void storeTypedDischarges();
    void Tc_LostFocus();                    // tc_intensity.cpp

    // -- area frame and its dialogs --

};
