#pragma once
// The base of the test classes that drive windows: each test function (each
// data row) gets a fresh Env, and its cleanup fails the test on whatever the
// Env saw go wrong (a modal window without a script or left open, a scripted
// window never shown, a question without an answer), so that no test has to
// remember to ask. A class with steps of its own declares its own init() and
// cleanup() slots and calls these from them; what it made on top of the Env
// goes before WindowTest::cleanup().

#include "support/env.h"

#include <QObject>
#include <memory>

class frmsoftwaremain;

namespace test {

class WindowTest : public QObject {
    Q_OBJECT
protected:
    std::unique_ptr<Env> env;

protected slots:
    void init();
    void cleanup();
};

// The same with the program's main window, made after the Env and dropped
// before its check.
class MainWindowTest : public WindowTest {
    Q_OBJECT
public:
    MainWindowTest();
    ~MainWindowTest() override;

protected:
    std::unique_ptr<frmsoftwaremain> main;

protected slots:
    void init();
    void cleanup();
};

} // namespace test
