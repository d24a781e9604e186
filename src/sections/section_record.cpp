// The DITCH_SECTION rows of the ditch: the record set in chain order (from
// the section store) with the facts of the first section, the grid and its
// data control, the bound boxes, the selection of a row and the look-up of a
// section number.

#include "shared/app_state.h"
#include "shared/input_procedures.h"
#include "platform/flex_grid.h"
#include "core/numbers.h"
#include "platform/text_box.h"
#include "platform/user_dialogs.h"
#include "sections/frmsectionmain.h"
#include "store/section_store.h"

#include <QLabel>
#include <QTabWidget>

// Counts the rows behind the grid as of the last refresh of Adodc2, not those of adoSectionRS.
int frmsectionmain::sectionCount() const
{
    return Adodc2->recordCount();
}

void frmsectionmain::connectRecordHandlers()
{
    connect(flexgrid2, &FlexGrid::rowClicked, this, &frmsectionmain::flexgrid2_Click);
    // A keyboard move selects the row as a click does, so the lining and
    // analysis rows and the previous section belong to the section shown.
    connect(flexgrid2, &FlexGrid::rowMovedByKey, this, &frmsectionmain::flexgrid2_Click);
    connect(flexgrid2, &FlexGrid::cellEntered, this,
            [this] { app.windows.SectionGridRow = static_cast<qint16>(flexgrid2->row()); });

    bound_.add({
        {Ditch_Number, "DITCH_NUMBER"},
        {section_number, "SECTION_NUMBER"},
        {from_sectionL, "FROM_SECTIONL"},
        {from_sectionR, "FROM_SECTIONR"},
        {to_sectionL, "TO_SECTIONL"},
        {to_sectionR, "TO_SECTIONR"},
        {from_section, "FROM_SECTION", "0.00"},
        {to_section, "TO_SECTION", "0.00"},
        {section_length, "SECTION_LENGTH"},
        {SSoptionval, "SSOPTIONVAL"},
        {BW_RTTR, "BW_RTTR", "0.00"},
        {ssL_RTTR, "SSL_RTTR", "0.00"},
        {ssR_RTTR, "SSR_RTTR", "0.00"},
        {El_In_RTTR, "EL_IN_RTTR", "0.00"},
        {El_Out_RTTR, "EL_OUT_RTTR", "0.00"},
        {Slope_RTTR, "SLOPE_RTTR"},
        {Height_RTTR, "HEIGHT_RTTR", "0.00"},
        {Freeboard_RTTR, "FREEBOARD_RTTR", "0.00"},
        // Four decimals, like the regular bed slope: three would turn a slope
        // of 0.0004 into 0.
        {Slope_Irr, "SLOPE_IRR", "0.0000"},
        {height_IRR, "HEIGHT_IRR", "0.00"},
        {freeboard_IRR, "FREEBOARD_IRR", "0.00"},
        {dischargeval, "DISCHARGEVAL"},
        {areaval, "AREAVAL"},
        {SecQ2[1], "SECQ2", "0.00"},
        {SecQ10[1], "SECQ10", "0.00"},
        {SecQ50[1], "SECQ50"},
        {SecQ100[1], "SECQ100"},
        {AccQ2, "ACCQ2", "0.00"},
        {AccQ10, "ACCQ10", "0.00"},
        {AccQ50, "ACCQ50", "0.00"},
        {AccQ100, "ACCQ100", "0.00"},
        {section_area, "SECTION_AREA"},
        {section_CA, "SECTION_CA"},
        {accumulated_area, "ACC_AREA"},
        {accumulated_CA, "ACC_CA"},
        {Intensityval, "INTENSITYVAL"},
        {I2, "I2"},
        {I10, "I10"},
        {I50, "I50"},
        {I100, "I100"},
        {Tc, "TC", "0.000"},
        {TcStr1, "TCSTR1"},
        {Tcoptionstr, "TCOPTIONSTR"},
        {areabufstr1, "AREABUFSTR1"},
        {areabufstr2, "AREABUFSTR2"},
        {areabufstr3, "AREABUFSTR3"},
        {cbufstr1, "CBUFSTR1"},
        {grdistbufstr, "GRDISTBUFSTR"},
        {grelevbufstr, "GRELEVBUFSTR"},
    });
}

void frmsectionmain::get_Section_records(const QString& ditchNumber)
{
    trapReport([&] {
        app.chain.FirstSectionNumber.clear();
        FirstSectionDischargeOption.clear();
        app.chain.StationsIncreasing = true;
        adoSectionRS = std::make_shared<db::RecordSet>();
        chainDitch_.clear();
        store::SectionStore(app.project.ProjectConn).openChain(*adoSectionRS, ditchNumber, DitchDirection);
        chainDitch_ = ditchNumber;
        if (adoSectionRS->recordCount() >= 1) {
            adoSectionRS->moveFirst();
            app.chain.FirstSectionNumber = adoSectionRS->field(QStringLiteral("SECTION_NUMBER"));
            FirstSectionDischargeOption = adoSectionRS->field(QStringLiteral("DISCHARGEVAL"));
            QString from = adoSectionRS->field(QStringLiteral("FROM_SECTION"));
            QString to = adoSectionRS->field(QStringLiteral("TO_SECTION"));
            const double f = num::toNumber(StationToNumber(from));
            const double t = num::toNumber(StationToNumber(to));
            if (t < f)
                app.chain.StationsIncreasing = false;
        }
    });
}

void frmsectionmain::get_flexgrid2_records(const QString& ditchNumber)
{
    // The grid shows the rows that the section record set has just read for
    // the ditch, in the same chain order: a load reads the ditch once.
    trapError(
        [&] {
            Adodc2->databasePath = app.project.ProjectDbPath;
            if (adoSectionRS && adoSectionRS->isOpen() && chainDitch_ == ditchNumber) {
                Adodc2->showRows(store::SectionStore::gridRows(*adoSectionRS));
                return;
            }
            db::RecordSet chain;
            store::SectionStore(app.project.ProjectConn).openChain(chain, ditchNumber, DitchDirection);
            Adodc2->showRows(store::SectionStore::gridRows(chain));
        },
        [](const RunTimeError& e) { ui::msgBox(e.description()); });
}

void frmsectionmain::BindSectionFields()
{
    bound_.bind(adoSectionRS);
}

void frmsectionmain::flexgrid2_Click()
{
    if (sectionCount() == 0)
        return;
    if (mode_ != ScreenMode::View) {
        ui::msgBox(QStringLiteral("Please save your updates first!"), ui::Buttons::Ok, ui::Icon::Exclamation);
        return;
    }
    app.windows.SectionGridRow = static_cast<qint16>(flexgrid2->row());
    // The page change runs InitTab, which ignores its own errors; moving the
    // record set is the step that can fail, and the others still run.
    SSTab1->setCurrentIndex(0);
    InitTab(0);
    resumeNext([&] {
        adoSectionRS->moveFirst();
        adoSectionRS->find(QStringLiteral("SECTION_NUMBER"), flexgrid2->text());
    });
    if (flexgrid2->row() >= 2) {
        PrevSectionNumber = flexgrid2->textMatrix(flexgrid2->row() - 1, 0);
        GetPreviousSection(); // its query ignores its own failure
    } else {
        ClearPreviousSection();
    }
    if (!grdistbufstr->text().isEmpty())
        UnpackIrregularPoints();
    InitTab(0);
    lblStatus->setText(flexgrid2->text());
}

bool frmsectionmain::search_sections(const QString& value, const QString& fieldName)
{
    if (fieldName != QLatin1String("SECTION_NUMBER"))
        return false;
    try {
        return store::SectionStore(app.project.ProjectConn).numberInUse(ditchNumber_, value);
    } catch (const RunTimeError&) {
        // A look-up that failed never lets a number pass as free.
        return true;
    }
}
