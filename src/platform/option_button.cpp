#include "platform/option_button.h"

OptionButton::OptionButton(const QString& caption, QWidget* parent, const QString& name)
    : QRadioButton(caption, parent)
{
    setObjectName(name);
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on && onClick)
            onClick();
    });
}

void OptionButton::select()
{
    setChecked(true);
}

void OptionButton::clear()
{
    if (!isChecked())
        return;
    // An exclusive button cannot be cleared by itself; nothing runs on clearing.
    const bool exclusive = autoExclusive();
    setAutoExclusive(false);
    const QSignalBlocker block(this);
    setChecked(false);
    setAutoExclusive(exclusive);
}
