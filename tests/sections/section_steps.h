#pragma once
// Steps that the tests of the section page share: opening the section window
// on a section being added or edited, and leaving it without storing.

#include "app/shared/app_state.h"
#include "platform/text_box.h"
#include "sections/frmsectionmain.h"
#include "support/section_fixture.h"

#include <QDialog>
#include <QLabel>
#include <QMap>
#include <functional>

namespace test {

using SectionScript = std::function<void(frmsectionmain*)>;

inline frmsectionmain* sectionWindow(QDialog* w)
{
    return static_cast<frmsectionmain*>(w);
}

// A stored section row with its stations (FROM_SECTION, TO_SECTION and the
// length follow from them), triangular, typed discharges.
inline QMap<QString, QString> storedSection(const QString& number, const QString& fromL, const QString& fromR,
                                            const QString& toL, const QString& toR)
{
    const double from = fromL.toDouble() * 100 + fromR.toDouble();
    const double to = toL.toDouble() * 100 + toR.toDouble();
    return {{"SECTION_NUMBER", number},
            {"FROM_SECTIONL", fromL},
            {"FROM_SECTIONR", fromR},
            {"TO_SECTIONL", toL},
            {"TO_SECTIONR", toR},
            {"FROM_SECTION", QString::number(from, 'f', 2)},
            {"TO_SECTION", QString::number(to, 'f', 2)},
            {"SECTION_LENGTH", QString::number(qAbs(to - from), 'f', 2)},
            {"SSOPTIONVAL", "TRI"},
            {"SSL_RTTR", "2.00"},
            {"SSR_RTTR", "2.00"},
            {"EL_IN_RTTR", "101.00"},
            {"EL_OUT_RTTR", "100.00"},
            {"DISCHARGEVAL", "INP"},
            {"ACCQ2", "1.00"},
            {"ACCQ10", "2.00"}};
}

// Leaves the window, discarding what is being added or edited.
inline void leaveWithoutSaving(Env& env, frmsectionmain* s)
{
    env.dialogs().answer(ui::Answer::Yes);
    s->mnuExit_Click();
}

// The first section of a ditch without sections, being added as number 1:
// the body starts with the focus in the TO hundreds box and no message yet.
inline void addingFirstSection(Env& env, DitchFixture& fx, const SectionScript& body)
{
    fx.showSections([&](QDialog* w) {
        frmsectionmain* s = sectionWindow(w);
        type(s->section_number, "1");
        tab();
        env.dialogs().clear();
        body(s);
        leaveWithoutSaving(env, s);
    });
}

// The window on a ditch with stored sections: the body runs in VIEW mode on
// the first row, and the window comes back once more to be left.
inline void withStoredSections(Env& env, DitchFixture& fx, const SectionScript& body)
{
    fx.designSections({[&](QDialog* w) {
                           frmsectionmain* s = sectionWindow(w);
                           env.dialogs().clear();
                           body(s);
                           // Leaving ADD or EDIT mode reloads the window; so does Refresh.
                           if (s->screenmode->text() != QLatin1String("VIEW"))
                               leaveWithoutSaving(env, s);
                           else
                               s->cmdflexrefresh_Click();
                       },
                       [](QDialog* w) { sectionWindow(w)->mnuExit_Click(); }});
}

// The next section after the stored ones, being added with the given number:
// the body starts with the focus in the TO hundreds box and no message yet.
inline void addingNextSection(Env& env, DitchFixture& fx, const QString& number, const SectionScript& body)
{
    withStoredSections(env, fx, [&](frmsectionmain* s) {
        s->mnuAdd_Click();
        type(s->section_number, number);
        tab();
        env.dialogs().clear();
        body(s);
    });
}

// The first stored section being edited.
inline void editingFirstSection(Env& env, DitchFixture& fx, const SectionScript& body)
{
    withStoredSections(env, fx, [&](frmsectionmain* s) {
        s->mnuEdit_Click();
        env.dialogs().clear();
        body(s);
    });
}

// The messages shown so far, each as "text | icon | title", so that a test
// compares texts, icons and titles at once.
inline QStringList messageLog(Env& env)
{
    QStringList out;
    for (const auto& m : env.dialogs().messages) {
        const char* icon = m.icon == ui::Icon::Exclamation   ? "exclamation"
                           : m.icon == ui::Icon::Information ? "information"
                                                             : "no icon";
        out << QStringLiteral("%1 | %2 | %3").arg(m.text, QString::fromLatin1(icon), m.title);
    }
    return out;
}

// One expected entry of messageLog.
inline QString message(const QString& text, const char* icon = "no icon")
{
    return QStringLiteral("%1 | %2 | Brookmeld").arg(text, QString::fromLatin1(icon));
}

// A box of the window by its name ("GRDist(3)").
inline TextBox* box(frmsectionmain* s, const QString& name)
{
    return s->findChild<TextBox*>(name);
}

} // namespace test
