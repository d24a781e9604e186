#pragma once
// The run-time error a step raises, as the tests compare it; header-only, so
// that the core's own tests use it too.

#include "core/runtime_error.h"

#include <QString>

namespace test {

// The description of the error a step raises, or "<no error>".
template <class Step>
QString errorOf(Step&& step)
{
    try {
        step();
    } catch (const RunTimeError& e) {
        return e.description();
    }
    return QStringLiteral("<no error>");
}

} // namespace test
