// The strip dialog: three roadside strips give a section's drainage area and
// its C × A. Every handler ignores run-time errors step by step; the dialog
// never shows a message.

#include "sections/frmstrip.h"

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

namespace {

// Area and product boxes hold three-decimal text, and later steps read that text back, so this
// format also sets the precision of the totals.
const QString kAreaFormat = QStringLiteral("0.000");

// One table row per strip. Its index is also the index into stripW, StripArea, StripC and CA, and
// the position in the stored lists.
struct Strip {
    const char* label;
    const char* initialC;
};
// Reordering these rows would attach widths and coefficients already stored to other strips,
// because the lists carry no names.
constexpr std::array<Strip, frmstrip::kStrips> kStripRows{{
    {"Pavement", "0.9"},
    {"Shoulder / Ditch", "0.5"},
    {"Outside of Ditch", "0.3"},
}};

// Empty, zero and non-number texts are no width and no C.
bool isPositiveEntry(const QString& text)
{
    const auto v = num::tryNumber(text);
    return v && *v != 0;
}

} // namespace

frmstrip::frmstrip(frmsectionmain* section) : ModalWindow(section, QStringLiteral("frmstrip")), section_(section)
{
    buildWindow();
    // Must follow buildWindow, since load writes into the boxes and unit labels created there.
    load();
}

void frmstrip::buildWindow()
{
    setWindowTitle(QStringLiteral("Width Of Strip Method"));
    menuBar()->hide();
    auto label = [this](const QString& text) { return kit::label(this, text); };

    // Created without a parent; addLayout below makes it a child of the dialog's layout, which
    // then owns it.
    auto* grid = new QGridLayout;
    grid->addWidget(label(QStringLiteral("Average Strip Width")), 0, 1);
    ftm = kit::unitLabel(this, QStringLiteral("ftm"), kit::units::kLength);
    grid->addWidget(ftm, 0, 2);
    grid->addWidget(label(QStringLiteral("Area of Strip A")), 0, 3);
    TAunit = kit::unitLabel(this, QStringLiteral("TAunit"), kit::units::kDialogArea);
    grid->addWidget(TAunit, 0, 4);
    grid->addWidget(label(QStringLiteral("Weighted C")), 0, 5);
    grid->addWidget(label(QStringLiteral("Total C * A")), 0, 6);
    for (int i = 0; i < kStrips; ++i) {
        const auto s = static_cast<size_t>(i);
        grid->addWidget(label(QString::fromLatin1(kStripRows[s].label)), i + 1, 0);
        stripW[s] = kit::box(this, kit::indexed(QStringLiteral("stripW"), i));
        stripW[s]->setToolTip(QStringLiteral("Max. 200' (60m)"));
        StripArea[s] = kit::readOnlyBox(this, kit::indexed(QStringLiteral("StripArea"), i), QStringLiteral("0.0"));
        // The initial C stays only if no strip widths are stored; otherwise DecodeStripBuffers
        // clears and refills the box.
        StripC[s] = kit::box(this, kit::indexed(QStringLiteral("StripC"), i), 0,
                             QString::fromLatin1(kStripRows[s].initialC));
        StripC[s]->setToolTip(QStringLiteral("Range 0.3 -0.9"));
        CA[s] = kit::readOnlyBox(this, kit::indexed(QStringLiteral("CA"), i), QStringLiteral("0.0"));
        grid->addWidget(stripW[s], i + 1, 1, 1, 2);
        grid->addWidget(StripArea[s], i + 1, 3, 1, 2);
        grid->addWidget(StripC[s], i + 1, 5);
        grid->addWidget(CA[s], i + 1, 6);
    }
    TAREA = kit::readOnlyBox(this, QStringLiteral("TAREA"), QStringLiteral("0.0"));
    TCA = kit::readOnlyBox(this, QStringLiteral("TCA"), QStringLiteral("0.0"));
    Label3 = kit::unitLabel(this, QStringLiteral("Label3"), kit::units::kDialogArea);
    // The strips fill grid rows 1 to 3 below the headings, so the totals sit in row 4. A different
    // kStrips needs a different row here.
    grid->addWidget(label(QStringLiteral("Total Area")), 4, 1, 1, 2);
    grid->addWidget(TAREA, 4, 3);
    grid->addWidget(Label3, 4, 4);
    grid->addWidget(label(QStringLiteral("Total C * A")), 4, 5);
    grid->addWidget(TCA, 4, 6);

    cmdcomputearea = kit::button(this, QStringLiteral("COMPUTE"), QStringLiteral("cmdcomputearea"));
    cmdsavearea = kit::button(this, QStringLiteral("SAVE"), QStringLiteral("cmdsavearea"));
    cmdcancelarea = kit::button(this, QStringLiteral("CANCEL"), QStringLiteral("cmdcancelarea"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdcomputearea);
    buttons->addWidget(cmdsavearea);
    buttons->addWidget(cmdcancelarea);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(label(QStringLiteral("NOTE: The Total Strip Width is less than 200' (60m)")));
    layout->addLayout(buttons);

    // Tab order: each strip's width, then its C.
    for (int i = 0; i < kStrips; ++i) {
        const auto s = static_cast<size_t>(i);
        TextBox* w = stripW[s];
        TextBox* c = StripC[s];
        // The handlers run long after this loop, so they copy the box pointer or the strip index;
        // capturing by reference would leave them dangling.
        fields::on(w).gotFocus = [w] { SelectAllText(w); };
        w->keyPress = [w](int& k) { DecimalKeyPress(w, k); };
        fields::on(w).lostFocus = [this, i] { stripW_LostFocus(i); };
        fields::on(c).gotFocus = [this, i] { StripC_GotFocus(i); };
        c->keyPress = [c](int& k) { DecimalKeyPress(c, k); };
        fields::on(c).lostFocus = [this, i] { StripC_LostFocus(i); };
        // Links the C of the strip above to this width; strip 0 has none above it.
        if (i > 0)
            setTabOrder(StripC[s - 1], w);
        setTabOrder(w, c);
    }
    setTabOrder(StripC[kStrips - 1], cmdcomputearea);
    setTabOrder(cmdcomputearea, cmdsavearea);
    setTabOrder(cmdsavearea, cmdcancelarea);
    connect(cmdcomputearea, &QPushButton::clicked, this, &frmstrip::cmdcomputearea_Click);
    connect(cmdsavearea, &QPushButton::clicked, this, &frmstrip::cmdsavearea_Click);
    connect(cmdcancelarea, &QPushButton::clicked, this, &frmstrip::cmdcancelarea_Click);
}

void frmstrip::load()
{
    kit::showUnitCaptions({ftm}, kit::units::kLength, IsMetricProject());
    kit::showUnitCaptions({TAunit, Label3}, kit::units::kDialogArea, IsMetricProject());
    // The width list alone decides: if it is empty, cbufstr1 is not read either and the boxes keep
    // their initial texts.
    if (!section_->face().areabufstr1.isEmpty())
        DecodeStripBuffers();
    // Each strip's conversions trap their own failures.
    for (int i = 0; i < kStrips; ++i)
        ComputeStripArea(i);
    ComputeStripTotals();
}

// The two steps fail separately. If the width or the section length doesn't convert, the area box
// keeps its text and the product is still worked out from that text.
void frmstrip::ComputeStripArea(int strip)
{
    const auto s = static_cast<size_t>(strip);
    resumeNext([&] {
        const double a = area::stripArea(num::toNumber(stripW[s]->text()),
                                         num::toNumber(section_->face().section_length), IsMetricProject());
        StripArea[s]->setText(num::formatNumber(a, kAreaFormat));
    });
    // From the rounded area the box shows.
    resumeNext([&] {
        const double ca = num::toNumber(StripArea[s]->text()) * num::toNumber(StripC[s]->text());
        // The product is rounded as well: an area of 0.459 with C 0.9 gives 0.4131, shown as
        // 0.413.
        CA[s]->setText(num::formatNumber(ca, kAreaFormat));
    });
}

// Adds the texts on display without recomputing any strip, so ComputeStripArea has to run first.
// Areas of 0.459, 0.115 and 0.230 give 0.804.
void frmstrip::ComputeStripTotals()
{
    QStringList areas, products;
    for (int i = 0; i < kStrips; ++i) {
        areas << StripArea[static_cast<size_t>(i)]->text();
        products << CA[static_cast<size_t>(i)]->text();
    }
    TAREA->setText(num::formatNumber(area::sumOfNumbers(areas), kAreaFormat));
    TCA->setText(num::formatNumber(area::sumOfNumbers(products), kAreaFormat));
}

// Stores only what the user enters; load works out the areas and products again from it. An empty
// box still adds its entry, so list positions keep matching strip numbers.
void frmstrip::EncodeStripBuffers()
{
    QStringList widths, cs;
    for (int i = 0; i < kStrips; ++i) {
        widths << stripW[static_cast<size_t>(i)]->text();
        cs << StripC[static_cast<size_t>(i)]->text();
    }
    section_->SetAreaLists({joinList(widths), QString(), QString(), joinList(cs)});
}

void frmstrip::DecodeStripBuffers()
{
    const SectionFace section = section_->face();
    const QStringList widths = splitList(section.areabufstr1, kStrips);
    const QStringList cs = splitList(section.cbufstr1, kStrips);
    for (int i = 0; i < kStrips; ++i) {
        const auto s = static_cast<size_t>(i);
        // Clearing first keeps an initial value from passing as a stored one: if the C list has
        // only two entries, the third box ends up empty instead of showing 0.3.
        stripW[s]->clear();
        StripC[s]->clear();
        if (i < widths.size())
            stripW[s]->setText(widths[i]);
        if (i < cs.size())
            StripC[s]->setText(cs[i]);
    }
}

void frmstrip::stripW_LostFocus(int strip)
{
    const auto s = static_cast<size_t>(strip);
    stripW[s]->deselect();
    // A typed 0 is treated like an empty box: the width, area and product go blank instead of
    // showing 0.000.
    if (!isPositiveEntry(stripW[s]->text())) {
        // The totals follow at the next COMPUTE or SAVE.
        stripW[s]->clear();
        StripArea[s]->clear();
        CA[s]->clear();
        return;
    }
    // The strip comes first because the totals read the boxes it fills.
    ComputeStripArea(strip);
    ComputeStripTotals();
}

void frmstrip::StripC_GotFocus(int strip)
{
    TextBox* c = StripC[static_cast<size_t>(strip)];
    SelectAllText(c);
    // One saved text serves all three C boxes, which relies on the box losing the focus finishing
    // its handler before the next one saves its own text here.
    SavedStripCText = c->text();
}

void frmstrip::StripC_LostFocus(int strip)
{
    TextBox* c = StripC[static_cast<size_t>(strip)];
    c->deselect();
    // An unusable entry gives way to the text from when the box got the focus: 0.5 overwritten
    // with 0 comes back as 0.5. The strip's area and product are left as they were. If the box was
    // already empty at that point, it stays empty.
    if (!isPositiveEntry(c->text()))
        c->setText(SavedStripCText);
    else
        ComputeStripArea(strip);
    ComputeStripTotals();
}

void frmstrip::cmdcomputearea_Click()
{
    // The strips are not recomputed here; their boxes hold what load or the focus handlers last
    // put there.
    ComputeStripTotals();
}

void frmstrip::cmdsavearea_Click()
{
    // Refreshes both totals first, because SetSectionArea below takes their texts.
    ComputeStripTotals();
    EncodeStripBuffers();
    // The accumulated area and C x A follow in the section window; their sums
    // convert the boxes' texts.
    resumeNext([&] { section_->SetSectionArea(TAREA->text(), TCA->text()); });
    // Reached even if SetSectionArea fails; the strip lists have already been handed to the
    // section window by then.
    unload();
}

void frmstrip::cmdcancelarea_Click()
{
    // Nothing needs undoing, as this dialog writes to the section window only in
    // cmdsavearea_Click.
    unload();
}
