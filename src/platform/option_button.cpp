#include "platform/option_button.h"

namespace {

// The buttons of one group: the option buttons of the same frame.
QList<OptionButton*> groupOf(OptionButton* button)
{
    QList<OptionButton*> group;
    if (QWidget* frame = button->parentWidget()) {
        for (auto* sibling : frame->findChildren<OptionButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (sibling->autoExclusive())
                group << sibling;
    }
    return group;
}

// A group is one stop in the tab order: Tab lands on the selected button (or on
// each while none is selected); the arrow keys move within the group.
void updateTabStops(OptionButton* button)
{
    const QList<OptionButton*> group = groupOf(button);
    bool anySelected = false;
    for (OptionButton* b : group)
        anySelected = anySelected || b->isChecked();
    for (OptionButton* b : group)
        b->setFocusPolicy(b->isChecked() || !anySelected ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace

OptionButton::OptionButton(const QString& caption, QWidget* parent, const QString& name)
    : QRadioButton(caption, parent)
{
    setObjectName(name);
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        updateTabStops(this);
        if (on && onClick)
            onClick();
    });
    updateTabStops(this);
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
    updateTabStops(this);
}
