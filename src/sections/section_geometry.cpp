// The dimensions of a rectangular, triangular or trapezoidal section: bottom
// width, side slopes, bed elevations, depth and freeboard with their filters,
// defaults, formats and checks, and the bed slope that follows from the
// elevations and the section length.

#include "shared/app_state.h"
#include "shared/input_procedures.h"
#include "platform/field_events.h"
#include "core/numbers.h"
#include "platform/text_box.h"
#include "platform/user_dialogs.h"
#include "core/sections/bed_slope.h"
#include "sections/frmsectionmain.h"

#include <optional>

namespace {

const QString kTwoDecimals = QStringLiteral("0.00");
const QString kElevationOrder = QStringLiteral("D/S Elevation should be less than U/S Elevation. Please Check.");
const QString kEnterToStation = QStringLiteral("Please enter TO STATION ");
const QString kEnterUpstream = QStringLiteral("Please enter Section Bed Elevation U/S ");
const QString kEnterDownstream = QStringLiteral("Enter Section Bed Elevation  D/S ");
constexpr double kSteepestSideSlope = 20;

// The two bed elevations, when both are numbers. The order checks skip an
// elevation that is empty or, stored by another program, not a number; a
// typed one that is no number is refused when its box is left.
struct BedElevations {
    double upstream;
    double downstream;
    bool inOrder() const { return upstream > downstream; }
};

std::optional<BedElevations> bedElevations(const TextBox* upstream, const TextBox* downstream)
{
    const auto up = num::tryNumber(upstream->text());
    const auto down = num::tryNumber(downstream->text());
    if (!up || !down)
        return std::nullopt;
    return BedElevations{*up, *down};
}

// Side slopes of both sides at 0 ask for a rectangle; a slope that is not a
// number counts as such a slope too, so the right one gets its default.
bool bothSideSlopesZero(const QString& left, const QString& right)
{
    const auto l = num::tryNumber(left);
    const auto r = num::tryNumber(right);
    return !l || !r || (*l == 0 && *r == 0);
}

// A side slope above 20 becomes 20, without a message.
void limitSideSlope(TextBox* box)
{
    resumeNext([&] {
        if (num::toNumber(box->text()) > kSteepestSideSlope)
            box->setText(QStringLiteral("20.0"));
    });
}

} // namespace

void frmsectionmain::connectGeometryHandlers()
{
    for (TextBox* box : {BW_RTTR, ssL_RTTR, ssR_RTTR, Height_RTTR, Freeboard_RTTR})
        box->keyPress = [box](int& k) { DecimalKeyPress(box, k); };
    // Elevations may lie below the datum.
    for (TextBox* box : {El_In_RTTR, El_Out_RTTR})
        box->keyPress = [box](int& k) { SignedDecimalKeyPress(box, k); };
    // The slope is computed only, never typed.
    Slope_RTTR->keyPress = [](int& k) { k = 0; };

    for (TextBox* box : {BW_RTTR, ssL_RTTR, ssR_RTTR, Freeboard_RTTR})
        fields::on(box).gotFocus = [box] { SelectAllText(box); };
    fields::on(El_In_RTTR).gotFocus = [this] { El_In_RTTR_GotFocus(); };
    fields::on(El_Out_RTTR).gotFocus = [this] { El_Out_RTTR_GotFocus(); };
    fields::on(Height_RTTR).gotFocus = [this] { Height_RTTR_GotFocus(); };

    fields::on(BW_RTTR).lostFocus = [this] { BW_RTTR_LostFocus(); };
    fields::on(ssL_RTTR).lostFocus = [this] { ssL_RTTR_LostFocus(); };
    fields::on(ssR_RTTR).lostFocus = [this] { ssR_RTTR_LostFocus(); };
    fields::on(El_In_RTTR).lostFocus = [this] { El_In_RTTR_LostFocus(); };
    fields::on(El_Out_RTTR).lostFocus = [this] { El_Out_RTTR_LostFocus(); };
    fields::on(Height_RTTR).lostFocus = [this] { Height_RTTR_LostFocus(); };
    fields::on(Freeboard_RTTR).lostFocus = [this] { Freeboard_RTTR_LostFocus(); };
}

void frmsectionmain::ComputeBedSlope()
{
    // The slope's own division traps its failure.
    Slope_RTTR->setText(bedSlopeText(El_In_RTTR->text(), El_Out_RTTR->text(), section_length->text()));
}

// --- bottom width and side slopes ---------------------------------------------------------

void frmsectionmain::BW_RTTR_LostFocus()
{
    const auto width = num::tryNumber(BW_RTTR->text());
    if (!width || *width == 0) {
        // The text stays as typed and the focus goes on.
        resumeNext([] {
            ui::msgBox(QStringLiteral("The bottom width cannot be zero or blank! Please enter a bottom width."),
                       ui::Buttons::Ok, ui::Icon::Exclamation);
        });
        return;
    }
    BW_RTTR->setText(num::formatText(BW_RTTR->text(), kTwoDecimals));
}

void frmsectionmain::ssL_RTTR_LostFocus()
{
    if (ssL_RTTR->text().isEmpty())
        ssL_RTTR->setText(QStringLiteral("0.0"));
    limitSideSlope(ssL_RTTR);
    ssL_RTTR->setText(num::formatText(ssL_RTTR->text(), kTwoDecimals));
}

void frmsectionmain::ssR_RTTR_LostFocus()
{
    if (ssR_RTTR->text().isEmpty())
        ssR_RTTR->setText(QStringLiteral("0.0"));
    if (bothSideSlopesZero(ssL_RTTR->text(), ssR_RTTR->text())) {
        // A failure of the message ends only this step.
        resumeNext([&] {
            ui::msgBox(QStringLiteral("The Side Slopes Left and Right are 0! Please Revise Section Shape to "
                                      "Rectangular."),
                       ui::Buttons::Ok, ui::Icon::Information);
            ssR_RTTR->setText(QStringLiteral("2.0"));
        });
    }
    limitSideSlope(ssR_RTTR);
    ssR_RTTR->setText(num::formatText(ssR_RTTR->text(), kTwoDecimals));
}

// --- bed elevations -------------------------------------------------------------------------

void frmsectionmain::refuseElevationOrder()
{
    ui::msgBox(kElevationOrder);
    El_Out_RTTR->clear();
    Slope_RTTR->clear();
    refuseInput(El_Out_RTTR);
}

void frmsectionmain::El_In_RTTR_GotFocus()
{
    upstreamOnEntry_ = El_In_RTTR->text();
    if (to_sectionL->text().isEmpty()) {
        ui::msgBox(kEnterToStation);
        refuseInput(to_sectionL);
        return;
    }
    SelectAllText(El_In_RTTR);
}

void frmsectionmain::El_In_RTTR_LostFocus()
{
    if (refuseElevationText(El_In_RTTR, kEnterUpstream))
        return;
    const bool changed = El_In_RTTR->text() != upstreamOnEntry_;
    const auto elevations = bedElevations(El_In_RTTR, El_Out_RTTR);
    if (!elevations || to_sectionL->text().isEmpty()) {
        if (changed)
            refreshBedSlope();
        return;
    }
    if (!elevations->inOrder()) {
        refuseElevationOrder();
        return;
    }
    ComputeBedSlope();
    El_In_RTTR->setText(num::formatText(El_In_RTTR->text(), kTwoDecimals));
}

void frmsectionmain::El_Out_RTTR_GotFocus()
{
    downstreamOnEntry_ = El_Out_RTTR->text();
    if (El_In_RTTR->text().isEmpty()) {
        ui::msgBox(kEnterUpstream);
        refuseInput(El_In_RTTR);
        return;
    }
    if (to_sectionL->text().isEmpty()) {
        ui::msgBox(kEnterToStation);
        refuseInput(to_sectionL);
        return;
    }
    SelectAllText(El_Out_RTTR);
}

void frmsectionmain::El_Out_RTTR_LostFocus()
{
    if (refuseElevationText(El_Out_RTTR, kEnterDownstream))
        return;
    const auto elevations = bedElevations(El_In_RTTR, El_Out_RTTR);
    if (!elevations || !elevations->inOrder() || to_sectionL->text().isEmpty()) {
        // A D/S elevation not below the U/S one is reported when the depth
        // box is entered; the slope follows the change all the same.
        if (El_Out_RTTR->text() != downstreamOnEntry_)
            refreshBedSlope();
        return;
    }
    ComputeBedSlope();
    El_Out_RTTR->setText(num::formatText(El_Out_RTTR->text(), kTwoDecimals));
}

bool frmsectionmain::refuseElevationText(TextBox* elevation, const QString& prompt)
{
    if (elevation->text().isEmpty() || num::isNumber(elevation->text()))
        return false;
    ui::msgBox(prompt);
    // Emptied, so that neither a Save nor the next focus move finds it.
    elevation->clear();
    Slope_RTTR->clear();
    refuseInput(elevation);
    return true;
}

void frmsectionmain::refreshBedSlope()
{
    if (El_In_RTTR->text().isEmpty() || El_Out_RTTR->text().isEmpty() || section_length->text().isEmpty())
        Slope_RTTR->clear();
    else
        ComputeBedSlope();
}

// --- depth and freeboard ----------------------------------------------------------------------

void frmsectionmain::Height_RTTR_GotFocus()
{
    if (El_Out_RTTR->text().isEmpty()) {
        ui::msgBox(kEnterDownstream);
        refuseInput(El_Out_RTTR);
        return;
    }
    const auto elevations = bedElevations(El_In_RTTR, El_Out_RTTR);
    if (elevations && !elevations->inOrder()) {
        refuseElevationOrder();
        return;
    }
    SelectAllText(Height_RTTR);
}

void frmsectionmain::Height_RTTR_LostFocus()
{
    if (Height_RTTR->text().isEmpty())
        Height_RTTR->setText(IsMetricProject() ? QStringLiteral("0.600") : QStringLiteral("2.0"));
    Height_RTTR->setText(num::formatText(Height_RTTR->text(), app.units.NumberFormat));
}

void frmsectionmain::Freeboard_RTTR_LostFocus()
{
    if (Freeboard_RTTR->text().isEmpty())
        Freeboard_RTTR->setText(IsMetricProject() ? kMetricFreeboard : QStringLiteral("0.5"));
    Freeboard_RTTR->setText(num::formatText(Freeboard_RTTR->text(), app.units.NumberFormat));
}
