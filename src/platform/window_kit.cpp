/*
 * Makes the named controls, menus and tool bars of a window and sets their shared looks and unit
 * captions. The factories return plain pointers to widgets that their Qt parent owns, so callers
 * do not delete them. The specialised text boxes build on box() and then lock and colour the
 * result. Unit labels start with the English caption, and a later call with the metric flag
 * changes them.
 */
#include "platform/window_kit.h"

#include "platform/option_button.h"
#include "platform/text_box.h"
#include "platform/tool_bar.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

namespace kit {

QString indexed(const QString& base, int index)
{
    return QStringLiteral("%1(%2)").arg(base).arg(index);
}

// --- controls ---------------------------------------------------------------

QLabel* label(QWidget* parent, const QString& caption, const QString& name)
{
    auto* l = new QLabel(caption, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

TextBox* box(QWidget* parent, const QString& name, int maxLength, const QString& text)
{
    auto* b = new TextBox(parent, name);
    // With 0 or less the box keeps the limit TextBox starts with, 32767 characters.
    if (maxLength > 0)
        b->setMaxLength(maxLength);
    b->setText(text);
    return b;
}

TextBox* displayBox(QWidget* parent, const QString& name, int maxLength, const QString& text)
{
    TextBox* b = box(parent, name, maxLength, text);
    // A disabled box takes no focus or input, yet the program can still write it. The face colour
    // is set for the disabled state too, so it shows here.
    b->setEnabled(false);
    b->setButtonFace(true);
    return b;
}

TextBox* readOnlyBox(QWidget* parent, const QString& name, const QString& text)
{
    TextBox* b = box(parent, name, 0, text);
    b->setReadOnly(true);
    // NoFocus bars focus by mouse click as well as by Tab.
    b->setFocusPolicy(Qt::NoFocus);
    b->setButtonFace(true);
    return b;
}

MultiLineBox* multiLineBox(QWidget* parent, const QString& name)
{
    return new MultiLineBox(parent, name);
}

ComboBox* comboBox(QWidget* parent, const QString& name)
{
    return new ComboBox(parent, name);
}

QGroupBox* frame(QWidget* parent, const QString& caption, const QString& name)
{
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(name);
    return f;
}

QPushButton* button(QWidget* parent, const QString& caption, const QString& name)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

OptionButton* option(QWidget* frame, const QString& caption, const QString& name)
{
    return new OptionButton(caption, frame, name);
}

QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    return c;
}

QWidget* tabPage(QTabWidget* tabs, const QString& caption, const QString& name)
{
    // The page is made without a parent because addTab() gives it to the tab control, which then
    // owns it.
    auto* page = new QWidget;
    page->setObjectName(name);
    tabs->addTab(page, caption);
    return page;
}

void showDisabledTextPlain(QWidget* window)
{
    QPalette p = window->palette();
    // The colour is copied once, at the time of the call; a later change to the window's active
    // text colour does not carry over to the disabled one.
    p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
    window->setPalette(p);
}

void makeBold(QWidget* widget)
{
    // Working on a copy of the current font keeps its family and size.
    QFont f = widget->font();
    f.setBold(true);
    widget->setFont(f);
}

// --- menus ------------------------------------------------------------------

QMenu* menu(QMenuBar* bar, const QString& caption, const QString& name)
{
    QMenu* m = bar->addMenu(caption);
    m->setObjectName(name);
    return m;
}

QAction* menuItem(QMenu* menu, const QString& caption, const QString& name, const QKeySequence& shortcut)
{
    // The action becomes a child of the menu, which is how fields::windowShortcutWins() finds it
    // when it searches the window for shortcuts.
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    return item;
}

// --- tool bar ---------------------------------------------------------------

IndexedToolBar* toolBar(QWidget* parent, const QString& name, std::initializer_list<ToolButton> buttons)
{
    auto* bar = new IndexedToolBar(parent, name);
    // next is the lowest number not yet used. Buttons 1, 2 and 5 get separators at 3 and 4, and a
    // first button at 2 gets one at 1. The indexes must rise through the list: a lower one would
    // set next back, and numbers already used could be given out again.
    int next = 1;
    for (const ToolButton& b : buttons) {
        while (next < b.index)
            bar->addSeparatorAt(next++);
        bar->addButton(b.index, QString::fromLatin1(b.toolTip), toolIcon(QString::fromLatin1(b.icon)));
        next = b.index + 1;
    }
    return bar;
}

// --- layout -----------------------------------------------------------------

void addRow(QGridLayout* grid, int row, std::initializer_list<QWidget*> widgets, int column)
{
    for (QWidget* w : widgets) {
        if (w)
            grid->addWidget(w, row, column);
        // The column moves on for a null entry as well: {a, null, b} from column 2 puts a in 2 and
        // b in 4.
        ++column;
    }
}

// --- unit captions ----------------------------------------------------------

QLabel* unitLabel(QWidget* parent, const QString& name, const UnitCaption& unit)
{
    return label(parent, QString::fromLatin1(unit.english), name);
}

void showUnitCaption(QLabel* label, const UnitCaption& unit, bool metric)
{
    // The change goes one way: a label already showing the metric caption does not return to the
    // English one when metric is false.
    if (label && metric)
        label->setText(QString::fromLatin1(unit.metric));
}

void showUnitCaptions(std::initializer_list<QLabel*> labels, const UnitCaption& unit, bool metric)
{
    // Null entries may stand in the list, since showUnitCaption() tests each label.
    for (QLabel* l : labels)
        showUnitCaption(l, unit, metric);
}

} // namespace kit
