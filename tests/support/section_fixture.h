#pragma once
// What the section tests share: a project with one ditch and its register
// loaded (not shown), so that the section window can be shown on the ditch as
// Design Sections shows it; section rows as Save stores them and storm data of
// the tests' own counties; the steps of opening, editing and leaving the
// window; and readers of its boxes.

#include "support/env.h"

#include "platform/modal_window.h"
#include "platform/text_box.h"
#include "sections/frmsectionmain.h"

#include <QDialog>
#include <QMap>
#include <QStringList>
#include <array>
#include <functional>
#include <initializer_list>

class FlexGrid;
class frmflex;

namespace test {

// Field name to text, of a stored row.
using Fields = QMap<QString, QString>;
using SectionScript = std::function<void(frmsectionmain*)>;

struct DitchStations {
    QString fromL = QStringLiteral("0");
    QString fromR = QStringLiteral("00.00");
    QString toL = QStringLiteral("10");
    QString toR = QStringLiteral("00.00");
};

class DitchFixture {
public:
    explicit DitchFixture(Env& env, const QString& units = QStringLiteral("ENGLISH"), DitchStations stations = {},
                          const QString& ditch = QStringLiteral("D1"));
    ~DitchFixture();

    QString ditch;
    frmflex* reg = nullptr;

    // Stores a section row of the ditch; DITCH_NUMBER is filled in.
    void addSection(const Fields& fields);
    // Stores a lining row of a section of the ditch.
    void addLining(const QString& section, const Fields& fields);
    // A stored field of a section of the ditch.
    QString stored(const QString& section, const QString& field) const;

    // Shows the section window once (SelectedDitch set, SectionFormDone false);
    // the script runs inside it and must close it.
    void showSections(Script script);
    // The whole Design Sections loop of the register, one script per showing.
    void designSections(const QList<Script>& showings);
};

// --- stored rows -------------------------------------------------------------
// A stored section from station `from` to station `to` with its number and
// stations only: the hundreds, the remainder as "00.00" and the values in
// "0.00", as Save writes them; then the fields of `extra`.
Fields sectionStations(const QString& number, double from, double to, const Fields& extra = {});

// The same, a triangular section with typed discharges and intensities and
// the land-use area method unless `extra` says otherwise.
Fields sectionRow(const QString& number, double from, double to, const Fields& extra = {});

// A triangular section of stations given as the boxes show them, with side
// slopes 2.00, bed elevations 101.00 to 100.00 and typed discharges 1.00 and
// 2.00.
Fields storedSection(const QString& number, const QString& fromL, const QString& fromR, const QString& toL,
                     const QString& toR);

// Adds a STORMDATA row to the storm data of the program folder: B, D and E
// for every period, then the texts of `columns` (for example {"25YEARB", ""})
// in place of those values.
void addStormCounty(const QString& programFolder, const QString& county, double b, double d, double e,
                    const Fields& columns = {});

// --- the section window --------------------------------------------------------
frmsectionmain* sections(QDialog* w);

// A mouse click on a record row of the section grid (rows from 1).
void clickRow(FlexGrid* grid, int row);
// The section numbers of the grid, top to bottom.
QStringList gridNumbers(FlexGrid* grid);

// Leaves the window, discarding what is being added or edited.
void leaveWithoutSaving(Env& env, frmsectionmain* s);

// The first section of a ditch without sections, being added as number 1:
// the body starts with the focus in the TO hundreds box and no message yet.
void addingFirstSection(Env& env, DitchFixture& fx, const SectionScript& body);
// The window on a ditch with stored sections: the body runs in VIEW mode on
// the first row, and the window comes back once more to be left.
void withStoredSections(Env& env, DitchFixture& fx, const SectionScript& body);
// The next section after the stored ones, being added with the given number:
// the body starts with the focus in the TO hundreds box and no message yet.
void addingNextSection(Env& env, DitchFixture& fx, const QString& number, const SectionScript& body);
// The first stored section being edited.
void editingFirstSection(Env& env, DitchFixture& fx, const SectionScript& body);
// The stored section of grid row `row` being edited on the flow-data page:
// the body starts with no message yet; a window still open is then left
// without saving.
void editingOnFlowPage(Env& env, DitchFixture& fx, int row, const SectionScript& body);

// Shows the section window on section 1 of a rational-method ditch, 600 long
// with the land-use area method (VIEW mode), runs the body inside it and
// leaves it with Exit.
void onSectionWindow(Env& env, const QString& units, const SectionScript& body);

// Shows a dialog over the section window as its command does; the script
// runs inside the dialog and must close it.
template <class Dialog>
void showDialog(frmsectionmain* s, const QString& name, const std::function<void(Dialog*)>& script)
{
    expectModal(name, [script](QDialog* w) { script(static_cast<Dialog*>(w)); });
    modal::show(new Dialog(s));
}

// --- what the window shows -----------------------------------------------------
// The messages shown so far, each as "text | icon | title", so that a test
// compares texts, icons and titles at once.
QStringList messageLog(Env& env);
// One expected entry of messageLog.
QString message(const QString& text, const char* icon = "no icon");

// A box of the window by its name ("GRDist(3)").
TextBox* box(frmsectionmain* s, const QString& name);
// Puts each "name=text" entry into the box of that name, in order.
void fill(frmsectionmain* s, const QStringList& entries);

// The texts of the boxes, in order.
QStringList texts(std::initializer_list<const TextBox*> boxes);
template <std::size_t N>
QStringList texts(const std::array<TextBox*, N>& boxes)
{
    QStringList out;
    for (const TextBox* b : boxes)
        out << b->text();
    return out;
}

// The intensity boxes of the 2-, 10-, 50- and 100-year storms.
QStringList intensities(const frmsectionmain* s);
// The discharges at the section's end, of the same storms.
QStringList endDischarges(const frmsectionmain* s);
// The section's own and accumulated area and C x A, and the area lists.
QStringList areaFields(const frmsectionmain* s);

} // namespace test
