#pragma once
// What the neighbours of the section window read of it: the texts of its
// boxes as they show them, in one value. The section window fills it from
// the section it shows (frmsectionmain::face()); the lining and analysis
// windows, the flow-data dialogs and the storm-data look-up read it, and the
// core's computations and report layouts can take it, so a test builds one
// without a window. Members carry the names of the boxes they copy.

#include "core/units.h"

#include <QString>
#include <array>

struct SectionFace {
    // Identity and shape
    QString Ditch_Number;
    QString section_number;
    // The section grid's current cell: the section number that the lining
    // and analysis rows are looked up by.
    QString gridSectionNumber;
    QString SSoptionval; // "REC", "TRI", "TRA" or "IRR"

    // Regular geometry
    QString BW_RTTR;
    QString ssL_RTTR;
    QString ssR_RTTR;
    QString Slope_RTTR;
    QString El_In_RTTR;
    QString El_Out_RTTR;
    QString Height_RTTR;
    QString Freeboard_RTTR;

    // Irregular section
    QString Slope_Irr;
    QString height_IRR;
    QString freeboard_IRR;
    std::array<QString, 8> GRDist{};
    std::array<QString, 8> GRElev{};
    QString grdistbufstr; // the eight distances joined by ","
    QString grelevbufstr; // the eight elevations joined by ","

    QString section_length;

    // Discharge, frequency, intensity and area options
    QString dischargeval; // "INP" typed, "CRM" rational method
    QString Intensityval; // "INP", "CIN" or "CINT"
    QString areaval;      // "AREAMETHOD" or "STRIPMETHOD"
    QString txtCf2;       // the frequency factors of the four storms
    QString txtCf10;
    QString txtCf50;
    QString txtCf100;

    // Time of concentration and the dialogs' lists
    QString Tc;
    QString TcStr1; // the Tc dialog's H, L and Tc joined by ","
    QString areabufstr1;
    QString areabufstr2;
    QString areabufstr3;
    QString cbufstr1;

    // Intensities, own and accumulated discharges
    QString I2;
    QString I10;
    QString I50;
    QString I100;
    QString AccQ2;
    QString AccQ10;
    QString AccQ50;
    QString AccQ100;

    // Unit captions: lengths ("ft" or "m"), slopes ("ft/ft")
    std::array<QString, 14> ftm{};
    std::array<QString, 2> ftpftmpm{};

    // The project's unit system as the section window loaded it.
    QString unitSystem;
    bool metric() const { return isMetricUnitSystem(unitSystem); }
};
