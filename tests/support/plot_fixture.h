#pragma once
// What the analysis window tests share: a project file with the ditch's
// SECTION_PLOT rows, the section window's face of a trapezoidal and of an
// irregular (V-shaped) section, the lining window's boxes as "Analyze Lining"
// leaves them, and the window opened on them as "Section Summary" opens it.
//
// Hand figures of the two sections (Manning Q = K/n · A · (A/P)^0.6667 · S^0.5):
// Trapezoid b 2 ft, z 2, S 0.01, n 0.030, height 1.50, freeboard 0.50:
//   A = 2y + 2y², P = 2 + 2y·√5, T = 2 + 4y, shear 62.4 · 0.01 · y
//   Q  5   -> y 0.59, T 4.36, V = 5 / 1.8762 = 2.66, τ 0.37
//   Q 14.2 -> y 1.00 (Q at 0.99 = 14.08), T 6.00, V 3.55, τ 0.62
//   Q 14.5 -> y 1.01 (Q at 1.01 = 14.67), T 6.04, V 3.57, τ 0.63
//   Q 20   -> y 1.18, T 6.72, V 3.89, τ 0.74
//   Q 25   -> y 1.31, T 7.24, V 4.13, τ 0.82
// V section (0, 10), (10, 8), (20, 10), S 0.1, n 0.030: A = 5d², P = 2d·√26,
// T = 10d; levels 0.001 above the lowest point, then every 0.01; brim at d 2
// (Q 309 there).
//   Q 7.5 -> d 0.501, T 5.01, V = 7.71 / 1.2550 = 6.14, τ = 62.4 · 0.1 · 0.50 = 3.12
//   Q 10  -> d 0.561, T 5.61, V 6.62, τ = 62.4 · 0.1 · 0.56 = 3.49
//   Q 20  -> d 0.721, T 7.21, V 7.83, τ 4.49

#include "support/env.h"

#include "analysis/frmsectionplot.h"
#include "core/lining/lining_boxes.h"
#include "core/section_face.h"

#include <QMap>
#include <functional>

namespace test {

using PlotScript = std::function<void(frmsectionplot*)>;
using PlotFields = QMap<QString, QString>;

// The twenty fields the window binds, in the window's order.
QStringList plotFieldNames();

class PlotFixture {
public:
    // A project of that unit system (its constants set as the register sets
    // them), open as the current project.
    explicit PlotFixture(Env& env, const QString& units = QStringLiteral("ENGLISH"));

    Env& env;

    // Section 1 of ditch D1: trapezoid b 2, z 2, S 0.01, discharges 5, 14.2,
    // 20, 25, height 1.50, freeboard 0.50.
    static SectionFace trapezoid();
    // Section 2 of ditch D1: the V section, discharges 7.5, 10, 20, 20, slope
    // 0.1, height 2.00, freeboard 0.50.
    static SectionFace vSection();
    // The lining boxes after "Analyze Lining" of the trapezoid's 10-year storm
    // (n 0.030, depth 1.00, top width 6.00).
    static lining::LiningFace trapezoidLining();
    // ... and of the V section's 10-year storm (depth 0.56, top width 5.61);
    // with the bed slope that analysis ran at (0.1).
    static lining::LiningFace vSectionLining();

    // Stores a SECTION_PLOT row of D1.
    void addPlotRow(const QString& section, const PlotFields& fields);
    // The stored rows of D1's section (field -> text), none when absent.
    QList<PlotFields> storedRows(const QString& section) const;

    // Opens the window modally as "Section Summary" does; the script runs
    // inside it and must close it.
    void open(const SectionFace& section, const lining::LiningFace& lining, const PlotScript& script);
};

// The texts of a storm row of boxes (2-, 10-, 50-, 100-year).
QStringList storms(const std::array<TextBox*, 4>& boxes);

// Closes the window by its Exit button, answering the question (if asked) Yes.
void exitWithoutSaving(Env& env, frmsectionplot* w);

} // namespace test
