#pragma once
// What the lining tests share: a project with one ditch of three sections
// (trapezoidal, rectangular, irregular) stored as Save stores them, the
// section window shown on one of them and the lining window opened over it
// as "&Lining Design" opens it; the user's pick of a combo-box entry.

#include "support/env.h"
#include "support/section_fixture.h"

#include "lining/frmLining.h"

#include <functional>

class ComboBox;

namespace test {

using LiningScript = std::function<void(frmLining*)>;

// The three sections of the ditch, by their grid rows (chain order).
enum class Shape { Trapezoid = 1, Rectangle = 2, Irregular = 3 };

// Section 1: trapezoid, bottom 2 ft, side slopes 2 and 2, bed slope 0.01;
//   accumulated discharges 20, 30, 40, 50.
// Section 2: rectangle 4 ft wide, bed slope 0.02; discharges 50, 60, 70, 80.
// Section 3: irregular, points (0, 10), (10, 8), (20, 10), bed slope 0.01;
//   discharges 20, 25, 30, 35.
class LiningFixture {
public:
    explicit LiningFixture(Env& env, const QString& units = QStringLiteral("ENGLISH"));

    Env& env;
    DitchFixture ditch;

    // The section number of a shape's section.
    static QString section(Shape shape);
    // Stores a lining row for a shape's section.
    void addLining(Shape shape, const Fields& fields);
    // A stored field of a shape's lining row; "<no row>" when it has none.
    QString stored(Shape shape, const QString& field) const;

    // Shows the section window on the shape's section and, over it, the
    // lining window as "&Lining Design" opens it; the body runs in the
    // lining window. A window the body leaves open is closed without saving,
    // then the section window is left.
    void onLining(Shape shape, const LiningScript& body);
    // The same with a body that also works in the section window first.
    void onSectionAndLining(Shape shape, const SectionScript& before, const LiningScript& body);
};

// Picks an entry of a combo box's list as the user's click does.
void pick(ComboBox* box, const QString& entry);

// The entries of a combo box's list, in order.
QStringList listOf(const ComboBox* box);

// Closes the lining window, answering "Exit without Saving?" Yes if it asks.
void closeLining(Env& env, frmLining* l);

} // namespace test
