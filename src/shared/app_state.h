#pragma once
// The application state: one process-wide set of variables that every window
// reads and writes directly. Windows pass parameters to each other through it
// (the caller sets a variable, shows the other window modally, reads the result
// back), remember the current project in it and find the database
// connections, the display format and the unit constants here.
//
// Before anything sets them, texts are empty, numbers 0, flags false and
// connections absent; nothing is kept between runs.

#include "platform/database.h"

#include <QString>
#include <array>

// The project database and the current project (the frame's project
// commands own them).
struct ProjectState {
    QString ProjectDbPath;
    db::ConnectionPtr ProjectConn;
    QString LastFolder;
    QString ProductName;
    // Copied from the PROJECT row
    QString ProjectName; // empty: no project is current
    QString ProjectID;
    QString ProjectCounty;
    QString ProjectState;
    QString ProjectLocation;
    QString ProjectDesigner;
    QString ProjectUnitSystem; // "ENGLISH" or "METRIC" (IsMetricProject decides)
};

// The unit constants of the project's unit system, set each time the ditch
// register loads, and the display format of numbers.
struct UnitState {
    QString NumberFormat;
    double RationalDivisor = 0;
    double MmPerInch = 0;
    double ManningK = 0;
    double Gravity = 0;
    double WaterUnitWeight = 0;
};

// The window control: who is shown again, which row each list remembers and
// the parameters a window leaves for the one it opens, and back.
struct WindowControl {
    QString AppTitle;
    QString AppMajorVersion;
    bool ProjectFormDone = false;
    bool DitchFormDone = false;
    bool SectionFormDone = false;
    bool UpdatingProject = false;
    QString SelectedDitch; // the ditch the section window opens for
    int DitchGridRow = 0;
    qint16 SectionGridRow = 0;
    QString CurrentDitchNumber;
    QString NewDitchNumber;
    QString CurrentSectionNumber;
    QString NewSectionNumber;
    int BufferFieldCount = 0; // entries of a comma list, set when the register loads
};

// The section chain: values of the upstream section, as the section row
// stored them (texts read as numbers where they are used); PrevTc is a number.
struct SectionChain {
    QString PrevAccArea = QStringLiteral("0");
    QString PrevAccCA = QStringLiteral("0");
    QString PrevI2 = QStringLiteral("0");
    QString PrevI10 = QStringLiteral("0");
    QString PrevI50 = QStringLiteral("0");
    QString PrevI100 = QStringLiteral("0");
    QString PrevAccQ2 = QStringLiteral("0");
    QString PrevAccQ10 = QStringLiteral("0");
    QString PrevAccQ50 = QStringLiteral("0");
    QString PrevAccQ100 = QStringLiteral("0");
    double PrevTc = 0;
    QString PrevVelocity; // the lining row's VELOCITY text; empty when there is none
    QString FirstSectionNumber;
    bool StationsIncreasing = false;
};

// The storm data: its database and the last intensity look-up.
struct StormData {
    QString StormDbPath;
    db::ConnectionPtr StormConn;
    db::RecordSetPtr CountyList;
    db::RecordSetPtr StormRS;
    double TcMinutes = 0;
    std::array<double, 7> StormIntensity{};
};

struct AppState {
    ProjectState project;
    UnitState units;
    WindowControl windows;
    SectionChain chain;
    StormData storm;
};

// The one instance every window shares.
extern AppState app;

// The one rule of the unit system, asked by every unit decision (constants,
// captions, defaults, formats, rounding): a project is metric unless its
// UNITS is exactly "ENGLISH", so an empty text or one another program wrote
// ("metric") is metric throughout, never English in one place and metric in
// another. Without an argument it asks about the current project.
bool IsMetricProject(const QString& unitSystem = app.project.ProjectUnitSystem);

// Unit constants of the unit system: the metric set when IsMetricProject,
// the English set otherwise.
void SetUnitConstants(const QString& unitSystem);
