#pragma once
// The section window of a ditch with one stored section, for the tests of its
// flow-data dialogs: the dialogs are shown over it as its commands show them.

#include "platform/modal_window.h"
#include "sections/frmsectionmain.h"
#include "support/section_fixture.h"

#include <QDialog>
#include <QLabel>
#include <functional>

namespace test {

// Section 1 of a rational-method ditch, 600 long, land-use area method.
inline QMap<QString, QString> storedSection()
{
    return {{"SECTION_NUMBER", "1"},   {"FROM_SECTIONL", "0"},    {"FROM_SECTIONR", "00.00"},
            {"TO_SECTIONL", "6"},      {"TO_SECTIONR", "00.00"},  {"FROM_SECTION", "0.00"},
            {"TO_SECTION", "600.00"},  {"SECTION_LENGTH", "600"}, {"SSOPTIONVAL", "TRA"},
            {"DISCHARGEVAL", "CRM"},   {"AREAVAL", "AREAMETHOD"}, {"INTENSITYVAL", "INP"},
            {"SECTION_AREA", "0.0"},   {"SECTION_CA", "0.0"},     {"ACC_AREA", "0.0"},
            {"ACC_CA", "0.0"},         {"TC", "5.0"}};
}

// Shows the section window on its stored section (VIEW mode), runs the body
// inside it and leaves it with Exit.
inline void onSectionWindow(Env& env, const QString& units, const std::function<void(frmsectionmain*)>& body)
{
    DitchFixture fx(env, units, {QStringLiteral("0"), QStringLiteral("00.00"), QStringLiteral("20"),
                                 QStringLiteral("00.00")});
    fx.addSection(storedSection());
    fx.showSections([&](QDialog* w) {
        auto* s = static_cast<frmsectionmain*>(w);
        body(s);
        if (s->screenmode->text() != QLatin1String("VIEW"))
            env.dialogs().answer(ui::Answer::Yes); // "Exit without Saving?"
        s->mnuExit_Click();
    });
}

// Shows a dialog over the section window as its command does; the script
// runs inside the dialog and must close it.
template <class Dialog>
void showDialog(frmsectionmain* s, const QString& name, const std::function<void(Dialog*)>& script)
{
    expectModal(name, [script](QDialog* w) { script(static_cast<Dialog*>(w)); });
    modal::show(new Dialog(s));
}

} // namespace test
