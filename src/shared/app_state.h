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

struct AppState {
    // Project database and files
    QString ProjectDbPath;
    db::ConnectionPtr ProjectConn;
    QString StormDbPath;
    db::ConnectionPtr StormConn;
    db::RecordSetPtr CountyList;
    db::RecordSetPtr StormRS;
    QString LastFolder;
    QString ProductName;

    // Current project (copied from the PROJECT row)
    QString ProjectName; // empty: no project is current
    QString ProjectID;
    QString ProjectCounty;
    QString ProjectState;
    QString ProjectLocation;
    QString ProjectDesigner;
    QString ProjectUnitSystem; // "ENGLISH" or "METRIC" (IsMetricProject decides)

    // Display
    QString NumberFormat;

    // Unit constants, set each time the ditch register loads
    double RationalDivisor = 0;
    double MmPerInch = 0;
    double ManningK = 0;
    double Gravity = 0;
    double WaterUnitWeight = 0;

    // Window control
    bool ProjectFormDone = false;
    bool DitchFormDone = false;
    bool SectionFormDone = false;
    bool UpdatingProject = false;
    QString SelectedDitch;
    int DitchGridRow = 0;
    qint16 SectionGridRow = 0;
    QString CurrentDitchNumber;
    QString NewDitchNumber;
    QString CurrentSectionNumber;
    QString NewSectionNumber;

    // Section chain: values of the upstream section, as the section row stored
    // them (texts read as numbers where they are used); PrevTc is a number.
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

    // Storm-data look-up
    double TcMinutes = 0;
    std::array<double, 7> StormIntensity{};

    // Identity
    QString AppTitle;
    QString AppMajorVersion;

    // Working values of the lining and analysis windows
    double ChannelBottomWidth = 0;
    double LeftSideSlope = 0;
    double RightSideSlope = 0;
    double ChannelSlope = 0;
    double LiningCoefficient = 0;
    double LiningUnitWeight = 0;
    int BufferFieldCount = 0;
};

// The one instance every window shares.
extern AppState app;

// The one rule of the unit system, asked by every unit decision (constants,
// captions, defaults, formats, rounding): a project is metric unless its
// UNITS is exactly "ENGLISH", so an empty text or one another program wrote
// ("metric") is metric throughout, never English in one place and metric in
// another. Without an argument it asks about the current project.
bool IsMetricProject(const QString& unitSystem = app.ProjectUnitSystem);

// Unit constants of the unit system: the metric set when IsMetricProject,
// the English set otherwise.
void SetUnitConstants(const QString& unitSystem);
