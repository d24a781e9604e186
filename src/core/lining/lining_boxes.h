#pragma once
// The texts of the lining window's boxes, one member per box, named as the
// box. The lining computations read their inputs from these texts and write
// their results back as formatted texts, so a later step works with the
// rounded value a box shows, exactly as the window does. The window copies its
// boxes into this value, runs a computation and copies the value back, also
// when the computation ended on an error (what it wrote so far stays shown).
//
// Every member but the label caption is bound to a SECTION_LINING field; `N`
// is shown by two boxes, `nch` and `txt_n`.

#include <QString>
#include <array>

namespace lining {

struct LiningBoxes {
    // Identity and design storm.
    QString LDitch_Number;
    QString LSection_Number;
    QString txtFrequency;
    QString txtQDesign;
    QString Mat_type;
    QString lining_type;

    // Results of the analysis.
    QString TWchannel;
    QString nch;
    QString txt_n;
    QString sftw;
    QString DesignSS;
    QString txtPermSSL;
    QString txtLining;
    QString txttopwidth;
    QString txtVelocity;
    QString C_Curvature;
    QString txtBendSS;
    QString txtLengthP;
    QString txtSE;

    // Vegetative lining.
    QString txtCover;
    QString txtCondition;
    QString txtRetardance;
    QString txtCn;
    QString txtgrowthform;
    QString txtdensity;
    QString txtCoefCf;
    QString txtns;

    // Underlying soil.
    QString txtsoiltype;
    QString txtastm;
    QString txtPI;
    QString txtvoid;
    QString txtd75;
    QString txtPermSS;

    // Manufactured lining.
    QString txtProduct;
    QString txtShearL;
    std::array<QString, 3> testShear;
    std::array<QString, 3> testn;
    QString txtnRECP;
    QString txtPermSRECP;

    // Rock riprap and gabion.
    QString stonedensity;
    QString txtavgsideslope;
    QString D50Provided;
    QString txtd50S;
    QString txtd50;
    QString SafetyF;
    QString Shields;
    QString Reynolds;
    QString shearvelocity;

    // Caption of the label above D50Provided (not bound): the riprap class.
    QString lblD50;

    bool operator==(const LiningBoxes&) const = default;
};

// What the analysis window reads of the lining window: its boxes and the bed
// slope the last "Analyze Lining" ran at (the irregular search steps at it).
struct LiningFace : LiningBoxes {
    double ChannelSlope = 0;
};

} // namespace lining
