#pragma once
// The screen mode of the ditch register and of the section window: browsing
// the list, entering a new row, or changing the shown one. The windows keep
// the mode itself; their `screenmode` label only shows its text.

#include <QMetaType>
#include <QString>

enum class ScreenMode { View, Add, Edit };

// The label's text of a mode: "VIEW", "ADD" or "EDIT".
inline QString screenModeText(ScreenMode mode)
{
    switch (mode) {
    case ScreenMode::Add: return QStringLiteral("ADD");
    case ScreenMode::Edit: return QStringLiteral("EDIT");
    case ScreenMode::View: break;
    }
    return QStringLiteral("VIEW");
}

Q_DECLARE_METATYPE(ScreenMode)
