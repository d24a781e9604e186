#pragma once
// The grass tables of the vegetative lining (HEC-15): covers and their stand
// conditions, the retardance class A to E of a cover and condition, the grass
// roughness coefficient Cn of a class or of a stem height and density, and the
// grass cover factor Cf of a density and growth form. The look-ups compare
// whole texts, case-sensitive and untrimmed, and write these texts as they
// stand (three Cf texts begin with a blank; stored rows hold them so).

#include <array>

namespace lining {

// The list of `txtCover`: fifteen covers by species, then three stem heights.
inline constexpr std::array<const char*, 18> kGrassCovers{
    "Weeping Lovegrass",
    "Yellow Bluestem Ischaemum",
    "Kudzu",
    "Bermuda Grass",
    "Native Grass Mix",
    "Lespedeza sericea",
    "Alfalfa",
    "Blue Gamma",
    "Crabgrass",
    "Common Lespedeza",
    "Grass-Legume mix-summer",
    "Centipede grass",
    "Kentucky Bluegrass",
    "Buffalo Grass",
    "Grass-Legume mix fall/spr.",
    "Stem Height 3-in(75mm)",
    "Stem Height 6-in(150mm)",
    "Stem Height 9-in(225mm)",
};

// The list of `txtdensity`; also the conditions of a cover that is not a
// species (the stem heights), whose condition is a density word.
inline constexpr std::array<const char*, 5> kGrassDensities{"Excellent", "Very Good", "Good", "Fair", "Poor"};

// The list of `txtgrowthform`.
inline constexpr std::array<const char*, 3> kGrowthForms{"Sod", "Bunch", "Mixed"};

// The stand conditions of a species cover, in list order; nullptr after the
// last.
struct CoverConditions {
    const char* cover;
    std::array<const char*, 5> conditions;
};
inline constexpr std::array<CoverConditions, 15> kCoverConditions{{
    {"Weeping Lovegrass",
     {"Exc. stand-tall-avg 30in (760mm)", "Good stand-tall-avg 24in (610mm)",
      "Good stand-unmowed-avg 13in (330mm)"}},
    {"Yellow Bluestem Ischaemum", {"Exc. stand-tall-avg 36in (910mm)"}},
    {"Kudzu", {"Very dense growth, uncut", "Dense growth, uncut"}},
    {"Bermuda Grass",
     {"Good stand-tall-avg 12in (300mm)", "Good stand-mowed-avg 6in (150mm)", "Good stand-cut to 2.5in (60mm) ht.",
      "Good stand-cut to ht.-1.5in (40mm)", "Burned stubble"}},
    {"Native Grass Mix", {"Good stand-unmowed"}},
    {"Lespedeza sericea", {"Good stand-tall-avg 19in (480mm)", "After cutting to 2in (50mm) height"}},
    {"Alfalfa", {"Good stand-uncut-avg 11in (280mm)"}},
    {"Blue Gamma", {"Good stand-uncut-avg 11in (280mm)"}},
    {"Crabgrass", {"Fair stand-uncut 10-48in (250-1200mm)"}},
    {"Common Lespedeza", {"Good stand-uncut-avg 11in (280mm)", "Exc. stand-uncut-avg 4.5in (110mm)"}},
    {"Grass-Legume mix-summer", {"Good stand-uncut-6-8in (150-200mm)"}},
    {"Centipede grass", {"Very dense cover-avg 6in (150mm)"}},
    {"Kentucky Bluegrass", {"Good stand-headed-6-12in (150-300mm)"}},
    {"Buffalo Grass", {"Good stand-uncut-3-6in (80-150mm)"}},
    {"Grass-Legume mix fall/spr.", {"Good stand-uncut-4-5in (100-130mm)"}},
}};

// Retardance class by cover and condition, matched in row order; a row
// without a condition matches its cover whatever the condition.
struct RetardanceRow {
    const char* cover;
    const char* condition; // nullptr: any condition
    const char* retardance;
};
inline constexpr std::array<RetardanceRow, 23> kRetardanceRows{{
    {"Weeping Lovegrass", "Exc. stand-tall-avg 30in (760mm)", "A"},
    {"Weeping Lovegrass", "Good stand-tall-avg 24in (610mm)", "B"},
    {"Weeping Lovegrass", "Good stand-unmowed-avg 13in (330mm)", "B"},
    {"Yellow Bluestem Ischaemum", "Exc. stand-tall-avg 36in (910mm)", "A"},
    {"Kudzu", nullptr, "B"},
    {"Bermuda Grass", "Good stand-tall-avg 12in (300mm)", "B"},
    {"Bermuda Grass", "Good stand-mowed-avg 6in (150mm)", "C"},
    {"Bermuda Grass", "Good stand-cut to 2.5in (60mm) ht.", "D"},
    {"Bermuda Grass", "Good stand-cut to ht.-1.5in (40mm)", "E"},
    {"Bermuda Grass", "Burned stubble", "E"},
    {"Native Grass Mix", "Good stand-unmowed", "B"},
    {"Lespedeza sericea", "Good stand-tall-avg 19in (480mm)", "B"},
    {"Lespedeza sericea", "After cutting to 2in (50mm) height", "D"},
    {"Alfalfa", nullptr, "B"},
    {"Blue Gamma", nullptr, "B"},
    {"Crabgrass", nullptr, "C"},
    {"Common Lespedeza", "Good stand-uncut-avg 11in (280mm)", "C"},
    {"Common Lespedeza", "Exc. stand-uncut-avg 4.5in (110mm)", "D"},
    {"Grass-Legume mix-summer", nullptr, "C"},
    {"Centipede grass", nullptr, "C"},
    {"Kentucky Bluegrass", nullptr, "C"},
    {"Buffalo Grass", nullptr, "D"},
    {"Grass-Legume mix fall/spr.", nullptr, "D"},
}};

// Cn of a retardance class.
struct RetardanceCn {
    const char* retardance;
    const char* cn;
};
inline constexpr std::array<RetardanceCn, 5> kCnByRetardance{{
    {"A", "0.605"},
    {"B", "0.418"},
    {"C", "0.220"},
    {"D", "0.147"},
    {"E", "0.093"},
}};

// Class and Cn of a stem height, one cell per density in kGrassDensities
// order; the cell's Cn, not the Cn of its class.
struct StemHeightRow {
    const char* cover;
    std::array<RetardanceCn, 5> byDensity;
};
inline constexpr std::array<StemHeightRow, 3> kStemHeightRows{{
    {"Stem Height 3-in(75mm)", {{{"D", "0.168"}, {"D", "0.157"}, {"D", "0.142"}, {"E", "0.122"}, {"E", "0.111"}}}},
    {"Stem Height 6-in(150mm)", {{{"C", "0.243"}, {"C", "0.227"}, {"D", "0.205"}, {"D", "0.177"}, {"D", "0.159"}}}},
    {"Stem Height 9-in(225mm)", {{{"B", "0.301"}, {"C", "0.281"}, {"C", "0.254"}, {"C", "0.219"}, {"D", "0.197"}}}},
}};

// Cf of a density, one text per growth form in kGrowthForms order.
struct CoverFactorRow {
    const char* density;
    std::array<const char*, 3> byGrowthForm;
};
inline constexpr std::array<CoverFactorRow, 5> kCoverFactorRows{{
    {"Excellent", {"0.98", "0.55", "0.82"}},
    {"Very Good", {"0.95", "0.53", "0.79"}},
    {"Good", {"0.90", "0.50", " 0.75"}},
    {"Fair", {"0.84", "0.47", " 0.70"}},
    {"Poor", {"0.75", "0.41", " 0.62"}},
}};

} // namespace lining
