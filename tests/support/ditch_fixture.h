#pragma once
// What the ditch register tests share: ditch rows put straight into the open
// project, reading them back, and running the register as the Design menu does;
// a project with one ditch on disk; and the base of the register tests, a main
// window over an open project.

#include "app/frmsoftwaremain.h"
#include "shared/app_state.h"
#include "ditches/frmflex.h"
#include "platform/database.h"
#include "platform/flex_grid.h"
#include "platform/modal_window.h"
#include "support/env.h"
#include "support/window_test.h"

#include <QDialog>
#include <QStringList>

namespace test {

struct Ditch {
    QString number;
    QString roadway;
    QString fromL, fromR, toL, toR;
};

// A ditch of the open project.
inline void insertDitch(const Ditch& d)
{
    insertDitch(*app.project.ProjectConn, {d.number, d.roadway, d.fromL, d.fromR, d.toL, d.toR, app.project.ProjectID});
}

// Ditches with only a number and a road named after it.
inline void insertDitches(const QStringList& numbers)
{
    for (const QString& n : numbers)
        insertDitch({n, "Road " + n, "1", "00.00", "2", "00.00"});
}

inline void insertSection(const QString& table, const QString& ditch, const QString& section)
{
    app.project.ProjectConn->execute(
        QStringLiteral("INSERT INTO %1 (DITCH_NUMBER, SECTION_NUMBER) VALUES (?, ?)").arg(table), {ditch, section});
}

// One column of the rows of a query, in order.
inline QStringList column(const QString& sql, const db::Params& params = {})
{
    db::RecordSet rs;
    rs.open(app.project.ProjectConn, sql, params);
    return firstFields(rs);
}

inline QStringList ditchNumbers()
{
    return column(QStringLiteral("SELECT DITCH_NUMBER FROM DITCH ORDER BY DITCH_NUMBER"));
}

// The register, as the main window's Design menu shows it: one script per
// showing (each Refresh unloads it and the loop shows it again). The main
// window must exist before the project opens, since its load clears the
// product name and the remembered rows.
inline void runRegister(frmsoftwaremain& main, const QList<Script>& showings)
{
    for (const Script& s : showings)
        expectModal(QStringLiteral("frmflex"), s);
    main.mnuDitch_Click();
}

// One showing of the register, without the main window's loop.
inline void showRegister(const Script& script)
{
    expectModal(QStringLiteral("frmflex"), script);
    modal::show(new frmflex(nullptr));
}

inline frmflex* reg(QDialog* w)
{
    return static_cast<frmflex*>(w);
}

// Sets PRODUCT_NAME of a project file's row (NULL for a null text).
inline void setProductName(const QString& file, const QString& productName)
{
    db::Connection conn;
    conn.open(file);
    if (productName.isNull())
        conn.execute(QStringLiteral("UPDATE PROJECT SET PRODUCT_NAME = NULL"));
    else
        conn.execute(QStringLiteral("UPDATE PROJECT SET PRODUCT_NAME = ?"), {productName});
    conn.close();
}

// A project file with one ditch, so that the register opens in VIEW mode.
inline QString projectWithDitch(Env& env, const QString& productName = QStringLiteral("BROOKMELD"))
{
    const QString file = env.createProject(QStringLiteral("p.kpf"));
    setProductName(file, productName);
    db::Connection conn;
    conn.open(file);
    insertDitch(conn, {"1", "Mill Road", "10", "00.00", "12", "50.00", "P-1"});
    conn.close();
    return file;
}

// The register tests: the main window over a new project, open as the current
// project (the main window first, as runRegister needs).
class RegisterTest : public MainWindowTest {
    Q_OBJECT
protected slots:
    void init()
    {
        MainWindowTest::init();
        env->openProject(env->createProject(QStringLiteral("p.kpf")));
    }
};

} // namespace test
