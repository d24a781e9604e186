#pragma once
// A project with one ditch and its register loaded (not shown), so that the
// section window can be shown on the ditch as Design Sections shows it.

#include "support/env.h"

#include <QMap>

class frmflex;
class frmsectionmain;

namespace test {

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

    // Stores a section row of the ditch (field name to text); DITCH_NUMBER is
    // filled in.
    void addSection(const QMap<QString, QString>& fields);
    // Stores a lining row of a section of the ditch.
    void addLining(const QString& section, const QMap<QString, QString>& fields);
    // A stored field of a section of the ditch.
    QString stored(const QString& section, const QString& field) const;

    // Shows the section window once (SelectedDitch set, SectionFormDone false);
    // the script runs inside it and must close it.
    void showSections(Script script);
    // The whole Design Sections loop of the register, one script per showing.
    void designSections(const QList<Script>& showings);
};

} // namespace test
