#pragma once
// The storm-data lookup: the rainfall intensities of a section's time of
// concentration from the coefficients that VXRMSTORM.rdb holds for the
// project's county. Shared procedures; the section window calls them.

#include <QtGlobal>

class frmsectionmain;

// Computes the intensities of the section that the section window shows from
// its Tc (nothing for typed intensities, "INP"). Traps every failure: its
// description in an OK-only message box without an icon; the four intensity
// boxes are written only after all six look-ups have succeeded.
void ComputeSectionIntensities(frmsectionmain& section);

// One look-up: the intensity of the return period (2, 5, 10, 25, 50 or 100
// years) for TcMinutes, in in/hr with two decimals, into StormIntensity[slot].
// Raises when the county has no row or a coefficient is no number.
void GetStormIntensity(qint16 period, qint16 slot);
