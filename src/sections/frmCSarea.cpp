// The land-use dialog: the area method's drainage area and C × A, laid out
// and computed from the land-use table. The computations, the list
// procedures, SAVE and the leave handlers ignore run-time errors step by step.

#include "sections/frmCSarea.h"

#include "shared/app_state.h"
#include "shared/input_procedures.h"
#include "platform/field_events.h"
#include "core/numbers.h"
#include "platform/text_box.h"
#include "platform/window_kit.h"
#include "core/comma_lists.h"
#include "core/sections/drainage_area.h"
#include "sections/frmsectionmain.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

using landuse::kTable;

namespace {

// Both totals show three decimals in either unit system, although a metric area box holds four: a
// single area of 0.1234 gives a total of 0.123, and SAVE passes that shown text on to the section.
const QString kTotalFormat = QStringLiteral("0.000");
constexpr int kBoxWidth = 72;

// The row must lie in 0 to kRows - 1; a negative one would turn into a huge index in the cast.
const landuse::Row& tableRow(int row)
{
    return kTable[static_cast<size_t>(row)];
}

// Grid rows of the layout: two heading rows, the first nine land uses, the
// imperviousness headings, then the rest.
int gridRowOf(int row)
{
    // The last row before kImperviousRow lands on grid row kImperviousRow + 1, the imperviousness
    // headings take kImperviousRow + 2, and kImperviousRow itself moves to kImperviousRow + 3.
    // buildWindow places the headings by the same sum, so the two must change together.
    return row < landuse::kImperviousRow ? row + 2 : row + 3;
}

// The rows a group label stands beside: its own and those without a label of their own.
int groupSpan(int row)
{
    // With labels on rows 3 and 6 only, row 3 gets a span of 3, covering rows 3, 4 and 5. The
    // bound at kSoilRows keeps the last label out of the rows below the soil block and is tested
    // before the table is read.
    int span = 1;
    while (row + span < landuse::kSoilRows && !tableRow(row + span).group)
        ++span;
    return span;
}

} // namespace

// The window must be built before load, which writes into the boxes. The section window is kept
// because the stored lists are read from it and the results go back to it.
frmCSarea::frmCSarea(frmsectionmain* section) : ModalWindow(section, QStringLiteral("frmCSarea")), section_(section)
{
    buildWindow();
    load();
}

void frmCSarea::buildWindow()
{
    setWindowTitle(QStringLiteral("DRAINAGE AREA"));
    menuBar()->hide();
    auto label = [this](const QString& text, const QString& name = {}) { return kit::label(this, text, name); };
    auto inputBox = [this](const QString& name) {
        TextBox* box = kit::box(this, name);
        box->setFixedWidth(kBoxWidth);
        fields::on(box).gotFocus = [box] { SelectAllText(box); };
        box->keyPress = [box](int& k) { DecimalKeyPress(box, k); };
        return box;
    };
    auto displayBox = [this](const QString& name) {
        TextBox* box = kit::readOnlyBox(this, name);
        box->setFixedWidth(kBoxWidth);
        return box;
    };
    // The handlers outlive buildWindow, so they capture the box pointer by value; only the helper
    // itself, used just within this method, captures by reference. Leaving an area box reformats
    // it and recomputes the totals.
    auto areaBox = [&](const QString& name) {
        TextBox* box = inputBox(name);
        fields::on(box).lostFocus = [this, box] { Area_LostFocus(box); };
        return box;
    };
    auto indexed = [](const char* base, int i) { return kit::indexed(QString::fromLatin1(base), i); };

    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1); // the row labels take the spare width
    grid->addWidget(label(QStringLiteral("Topography / Vegetation")), 0, 0, 1, 2);
    grid->addWidget(label(QStringLiteral("C values / Areas")), 0, 2, 1, 4);
    lblHectares = label(QStringLiteral("A (Hectares)"), QStringLiteral("lblHectares"));
    lblHectares->hide();
    grid->addWidget(lblHectares, 0, 6, 1, 2);
    grid->addWidget(label(QStringLiteral("C X A")), 0, 8);
    // Each heading spans a C column and its area column: the three start at grid columns 2, 4 and
    // 6.
    for (int col = 0; col < 3; ++col) {
        grid->addWidget(label(QString::fromLatin1(landuse::kSoilHeadings[static_cast<size_t>(col)])), 1, 2 + 2 * col,
                        1, 2);
        grid->addWidget(label(QString::fromLatin1(landuse::kImperviousHeadings[static_cast<size_t>(col)])),
                        landuse::kImperviousRow + 2, 2 + 2 * col, 1, 2);
    }

    // Boxes are created row by row, left to right: that is the tab order.
    for (int row = 0; row < landuse::kRows; ++row) {
        const landuse::Row& r = tableRow(row);
        const auto s = static_cast<size_t>(row);
        const int g = gridRowOf(row);
        // Only soil rows get the first two C and area pairs. ComputeAreaTotals reads those boxes
        // for every row below kSoilRows, so the table must keep its soil rows together at the top.
        if (r.kind == landuse::RowKind::Soil) {
            if (r.group)
                grid->addWidget(label(QString::fromLatin1(r.group)), g, 0, groupSpan(row), 1, Qt::AlignTop);
            grid->addWidget(label(QString::fromLatin1(r.label)), g, 1);
            Cval1[s] = label(QString::fromLatin1(r.fixedC[0]), indexed("Cval1", row));
            Area1[s] = areaBox(indexed("Area1", row));
            Cval2[s] = label(QString::fromLatin1(r.fixedC[1]), indexed("Cval2", row));
            Area2[s] = areaBox(indexed("Area2", row));
            grid->addWidget(Cval1[s], g, 2);
            grid->addWidget(Area1[s], g, 3);
            grid->addWidget(Cval2[s], g, 4);
            grid->addWidget(Area2[s], g, 5);
        } else {
            grid->addWidget(label(QString::fromLatin1(r.label)), g, 0, 1, 5);
        }
        // A negative editableC marks a row whose third C is a fixed label; otherwise it is the
        // index into Cval and Crange. A soil row needs the negative value, since its computation
        // reads Cval3 and its second area already occupies the column used for the range.
        if (r.editableC >= 0) {
            const int i = r.editableC;
            const auto c = static_cast<size_t>(i);
            // This label is also data: its text is parsed again whenever the C value has to be
            // brought within its range.
            Crange[c] = label(QString::fromLatin1(r.range), indexed("Crange", i));
            Cval[c] = inputBox(indexed("Cval", i));
            fields::on(Cval[c]).lostFocus = [this, i] { Cval_LostFocus(i); };
            grid->addWidget(Crange[c], g, 5, Qt::AlignRight);
            grid->addWidget(Cval[c], g, 6);
        } else {
            Cval3[s] = label(QString::fromLatin1(r.fixedC[2]), indexed("Cval3", row));
            grid->addWidget(Cval3[s], g, 6);
        }
        Area3[s] = areaBox(indexed("Area3", row));
        txtCA[s] = displayBox(indexed("txtCA", row));
        grid->addWidget(Area3[s], g, 7);
        grid->addWidget(txtCA[s], g, 8);
    }

    TAREA = displayBox(QStringLiteral("TAREA"));
    TCA = displayBox(QStringLiteral("TCA"));
    TAunit = kit::unitLabel(this, QStringLiteral("TAunit"), kit::units::kDialogArea);
    auto* totals = new QHBoxLayout;
    totals->addStretch();
    totals->addWidget(label(QStringLiteral("Total Area")));
    totals->addWidget(TAREA);
    totals->addWidget(TAunit);
    totals->addSpacing(24);
    totals->addWidget(label(QStringLiteral("Total C * A")));
    totals->addWidget(TCA);

    cmdcomputearea = kit::button(this, QStringLiteral("COMPUTE"), QStringLiteral("cmdcomputearea"));
    cmdsavearea = kit::button(this, QStringLiteral("SAVE"), QStringLiteral("cmdsavearea"));
    cmdcancelarea = kit::button(this, QStringLiteral("CANCEL"), QStringLiteral("cmdcancelarea"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdcomputearea);
    buttons->addWidget(cmdsavearea);
    buttons->addWidget(cmdcancelarea);
    connect(cmdcomputearea, &QPushButton::clicked, this, &frmCSarea::cmdcomputearea_Click);
    connect(cmdsavearea, &QPushButton::clicked, this, &frmCSarea::cmdsavearea_Click);
    connect(cmdcancelarea, &QPushButton::clicked, this, &frmCSarea::cmdcancelarea_Click);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(totals);
    layout->addLayout(buttons);
}

// Units come first, because AreaFormat must be set before an area box can lose the focus. Decoded
// areas appear as stored; the format is applied only on leaving a box.
void frmCSarea::load()
{
    const bool metric = IsMetricProject();
    kit::showUnitCaptions({TAunit}, kit::units::kDialogArea, metric);
    if (metric) {
        lblHectares->show();
        AreaFormat = QStringLiteral("0.0000");
    } else {
        AreaFormat = QStringLiteral("0.000");
    }
    for (int list = 0; list < 3; ++list) {
        for (TextBox* box : listBoxes(list))
            box->clear();
    }
    for (TextBox* box : txtCA)
        box->clear();
    // The totals are computed from the boxes' texts, so the stored lists must be in place first.
    DecodeAreaBuffers();
    ComputeAreaTotals();
}

// --- lists --------------------------------------------------------------------------

std::vector<TextBox*> frmCSarea::listBoxes(int list) const
{
    // These numbers fix the order of the lists for decoding, encoding and kListEntries: 0 to 2 are
    // the area columns, and any other number gives the editable C values.
    switch (list) {
    case 0: return {Area1.begin(), Area1.end()};
    case 1: return {Area2.begin(), Area2.end()};
    case 2: return {Area3.begin(), Area3.end()};
    default: return {Cval.begin(), Cval.end()};
    }
}

void frmCSarea::DecodeAreaBuffers()
{
    for (int list = 0; list < 4; ++list) {
        for (TextBox* box : listBoxes(list))
            box->clear();
    }
    const SectionFace section = section_->face();
    const QString lists[] = {section.areabufstr1, section.areabufstr2, section.areabufstr3, section.cbufstr1};
    for (int list = 0; list < 4; ++list) {
        const QString& text = lists[list];
        // An empty list leaves its boxes blank, as cleared above.
        if (text.isEmpty())
            continue;
        const std::vector<TextBox*> boxes = listBoxes(list);
        // Entry i goes to box i, so the split must yield no more entries than the list has boxes.
        const QStringList entries = splitList(text, landuse::kListEntries[static_cast<size_t>(list)]);
        for (int i = 0; i < entries.size(); ++i)
            boxes[static_cast<size_t>(i)]->setText(entries[i]);
    }
}

void frmCSarea::EncodeAreaBuffers()
{
    std::array<QString, 4> lists;
    for (int list = 0; list < 4; ++list) {
        QStringList entries;
        // Empty boxes are added too, so that each later entry keeps the position by which decoding
        // finds its box.
        for (TextBox* box : listBoxes(list))
            entries << box->text();
        lists[static_cast<size_t>(list)] = joinList(entries);
    }
    section_->SetAreaLists(lists);
}

// --- C × A and totals -------------------------------------------------------------------

void frmCSarea::ComputeRowCASoil(qint16 row)
{
    // Each of the three area columns is paired with its own C label, whose text serves as the
    // number.
    const auto s = static_cast<size_t>(row);
    txtCA[s]->setText(area::rowCAText({{Area1[s]->text(), Cval1[s]->text()},
                                       {Area2[s]->text(), Cval2[s]->text()},
                                       {Area3[s]->text(), Cval3[s]->text()}}));
}

void frmCSarea::ComputeRowCAFixedC(qint16 row)
{
    const auto s = static_cast<size_t>(row);
    txtCA[s]->setText(area::rowCAText({{Area3[s]->text(), Cval3[s]->text()}}));
}

void frmCSarea::ComputeRowCAResidential(qint16 row)
{
    ComputeEditableRowCA(row);
}

void frmCSarea::ComputeRowCASurface(qint16 row)
{
    ComputeEditableRowCA(row);
}

void frmCSarea::ComputeEditableRowCA(qint16 row)
{
    // Valid only for rows with an editableC of 0 or more. Residential and surface rows both come
    // here, as each has one area and a typed C.
    const auto s = static_cast<size_t>(row);
    TextBox* c = Cval[static_cast<size_t>(tableRow(row).editableC)];
    txtCA[s]->setText(area::rowCAText({{Area3[s]->text(), c->text()}}));
}

void frmCSarea::FillEmptyCOfEnteredAreas()
{
    // An area that counts in the total area also counts in the total C × A:
    // its empty C takes the lower bound, as leaving that C box would give it.
    for (int i = 0; i < landuse::kEditableCs; ++i) {
        const auto c = static_cast<size_t>(i);
        const int row = landuse::rowOfEditableC(i);
        // A typed C is left alone, and so is an empty one beside an area that is no number. With
        // an area of 2 and a lower bound of 0.30, the empty C becomes 0.30 and the row's product
        // 0.60.
        if (!Cval[c]->text().isEmpty() || !num::isNumber(Area3[static_cast<size_t>(row)]->text()))
            continue;
        resumeNext([&] { Cval[c]->setText(area::clampedC(QString(), area::parseRange(Crange[c]->text()))); });
    }
}

// Empty C values are filled before the products are formed, and the products before their sum,
// because each stage reads the texts left by the one before.
void frmCSarea::ComputeAreaTotals()
{
    TotalArea = 0;
    TotalCA = 0;
    FillEmptyCOfEnteredAreas();
    QStringList areas, products;
    for (qint16 row = 0; row < landuse::kRows; ++row) {
        const auto s = static_cast<size_t>(row);
        // Each row is its own step, so a failure in one does not stop the rows after it.
        resumeNext([&] {
            switch (tableRow(row).kind) {
            case landuse::RowKind::Soil: ComputeRowCASoil(row); break;
            case landuse::RowKind::FixedC: ComputeRowCAFixedC(row); break;
            case landuse::RowKind::Residential: ComputeRowCAResidential(row); break;
            case landuse::RowKind::Surface: ComputeRowCASurface(row); break;
            }
        });
        if (row < landuse::kSoilRows)
            areas << Area1[s]->text() << Area2[s]->text();
        areas << Area3[s]->text();
        products << txtCA[s]->text();
    }
    TotalArea = area::sumOfNumbers(areas);
    // The rows as shown, each rounded to two decimals.
    TotalCA = area::sumOfNumbers(products);
    // Two rows with products of 0.333 each show 0.33, so the total reads 0.660 and not 0.666.
    TCA->setText(num::formatNumber(TotalCA, kTotalFormat));
    TAREA->setText(num::formatNumber(TotalArea, kTotalFormat));
}

// --- boxes and buttons -------------------------------------------------------------------

void frmCSarea::Area_LostFocus(TextBox* box)
{
    // Formatting comes before the totals, which therefore add the area as displayed: in a project
    // that is not metric, 1.2346 counts as 1.235.
    box->setText(num::formatText(box->text(), AreaFormat));
    ComputeAreaTotals();
}

void frmCSarea::Cval_LostFocus(int index)
{
    const auto c = static_cast<size_t>(index);
    // A failure here leaves the C text as typed, and the totals are still recomputed.
    resumeNext([&] { Cval[c]->setText(area::clampedC(Cval[c]->text(), area::parseRange(Crange[c]->text()))); });
    ComputeAreaTotals();
}

void frmCSarea::cmdcomputearea_Click()
{
    ComputeAreaTotals();
}

void frmCSarea::cmdsavearea_Click()
{
    // The rows trap their own conversions.
    ComputeAreaTotals();
    // The lists are encoded after the recomputation so that they include any C value it filled in.
    EncodeAreaBuffers();
    // The accumulated area and C x A follow in the section window; their sums
    // convert the boxes' texts.
    resumeNext([&] { section_->SetSectionArea(TAREA->text(), TCA->text()); });
    // The dialog closes even if passing on the totals failed; the lists are stored by then.
    unload();
}

void frmCSarea::cmdcancelarea_Click()
{
    // Nothing typed here has reached the section, since only SAVE writes to it. The caller still
    // runs the discharge computation afterwards, on the section's earlier values.
    unload();
}
