#pragma once
// Option buttons as the windows' handlers expect them: the handler runs once
// when the button becomes selected, by the user or by code, and never when it
// already was (nor when it is cleared). The buttons of one frame form a group
// that Tab enters at its selected button.

#include <QRadioButton>
#include <functional>

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(const QString& caption, QWidget* parent, const QString& name);

    // The click handler.
    std::function<void()> onClick;

    // Selects the button from code (its handler runs if it was not selected).
    void select();
    // Clears the button without running anything.
    void clear();
};
