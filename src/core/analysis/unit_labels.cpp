/*
 * Turns a label's name into its unit caption by two routes: the code that follows the three-letter
 * prefix, or, for English windows, a table of whole names that is tried first.
 */
#include "core/analysis/unit_labels.h"

namespace analysis {

// The captions hold UTF-8 bytes for the superscript, so they must be decoded with fromUtf8. No
// code begins another, so at most one can match a name.
const std::array<UnitCode, 8> kUnitCodes{{
    {"Q", "cfs", "cms"},
    {"d1", "in", "mm"},
    {"d2", "ft", "m"},
    {"Sl", "ft/ft", "m/m"},
    {"A2", "ft \xC2\xB2", "m \xC2\xB2"}, // a blank, then the superscript two
    {"V", "ft/sec", "m/sec"},
    {"SF", "lb/ft", "Pa"},
    {"z", "H:1V", "H:1V"},
}};

const std::array<WindowUnitLabel, 15> kWindowUnitLabels{{
    {"ulbQ_Discharge", "cfs"},
    {"ulbd2_elus", "ft"},
    {"ulbd2_elds", "ft"},
    {"ulbSl_DitchS", "ft/ft"},
    {"ulbd2_DitchB", "ft"},
    {"ulbz_LeftSS", "H:1V"},
    {"ulbz_RightSS", "H:1V"},
    {"ulb_Dis1", "cfs"},
    {"ulbd2_DitchEl", "ft"},
    {"ulbd2_DitchEl", "ft"},
    {"ulbSl_DitchSi", "ft/ft"},
    {"ulbd2_DitchD", "ft"},
    {"ulbd2_topflowwidth", "ft"},
    {"ulbV_DitchFlowVelocity", "ft/sec"},
    {"ulbSF_Ditch", "pfs"},
}};

bool isUnitLabelName(const QString& name)
{
    return name.left(3).toLower() == QLatin1String("ulb");
}

QString unitCaption(const QString& name, int projectUnits, const QString& current)
{
    if (projectUnits != kEnglishUnits && projectUnits != kMetricUnits)
        return current;
    for (const UnitCode& unit : kUnitCodes) {
        const QString code = QString::fromLatin1(unit.code);
        // "ulbd2_DitchD" yields "d2" and so "ft" or "m"; a name too short yields less text and
        // matches nothing.
        if (name.mid(3, code.size()) == code)
            return QString::fromUtf8(projectUnits == kEnglishUnits ? unit.english : unit.metric);
    }
    return kUnknownUnitCaption;
}

QString windowUnitCaption(const QString& name, bool metric)
{
    if (metric)
        return unitCaption(name, kMetricUnits, QString());
    // The design caption wins over the code's: ulbSF_Ditch gives "pfs" here, not "lb/ft".
    for (const WindowUnitLabel& label : kWindowUnitLabels) {
        if (name == QLatin1String(label.name))
            return QString::fromUtf8(label.designCaption);
    }
    return unitCaption(name, kEnglishUnits, QString());
}

} // namespace analysis
