// The numeric input boxes of the stone panel, the bend radius and the soil:
// select on entry, the decimal key filter, and the defaults and formats on
// leaving. Leaving a box recomputes nothing; the analyses read the boxes.

#include "shared/app_state.h"
#include "shared/input_procedures.h"
#include "core/numbers.h"
#include "lining/frmLining.h"
#include "platform/field_events.h"
#include "platform/text_box.h"

namespace {

const QString kGabion = QStringLiteral("Gabion");

void emptyBecomes(TextBox* box, const QString& text)
{
    if (box->text().isEmpty())
        box->setText(text);
}

} // namespace

void frmLining::connectInputHandlers()
{
    for (TextBox* box : {txtavgsideslope, C_Curvature, stonedensity, txtd50, txtd50S, txtPermSS})
        fields::on(box).gotFocus = [box] { SelectAllText(box); };
    // The soil boxes take decimals too; what they hold is computed on leaving.
    for (TextBox* box : {txtavgsideslope, D50Provided, C_Curvature, stonedensity, txtd50, txtd50S, txtPermSS, txtd75,
                         txtPI, txtvoid})
        box->keyPress = [box](int& k) { DecimalKeyPress(box, k); };

    fields::on(txtavgsideslope).lostFocus = [this] { emptyBecomes(txtavgsideslope, QStringLiteral("0")); };
    fields::on(C_Curvature).lostFocus = [this] {
        emptyBecomes(C_Curvature, QStringLiteral("0.0"));
        C_Curvature->setText(num::formatText(C_Curvature->text(), app.units.NumberFormat));
    };
    fields::on(txtPermSS).lostFocus = [this] {
        txtPermSS->setText(num::formatText(txtPermSS->text(), QStringLiteral("0.000")));
    };

    // The stone provided: a riprap's empty size takes the side-slope size;
    // a gabion's is the fill stone the user gives, never the mattress.
    auto takeSlopeSize = [this] {
        const QString text = D50Provided->text();
        if (Mat_type->text() != kGabion && (text.isEmpty() || text == QLatin1String("0"))) {
            D50Provided->setText(txtd50S->text());
            return true;
        }
        return false;
    };
    fields::on(D50Provided).gotFocus = [takeSlopeSize] { takeSlopeSize(); };
    fields::on(D50Provided).lostFocus = [this, takeSlopeSize] {
        if (!takeSlopeSize())
            D50Provided->setText(num::formatText(D50Provided->text(), app.units.NumberFormat));
    };
}
