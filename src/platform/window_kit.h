#pragma once
// The window kit: every control of a window made by name, so that a window's
// layout code reads as the list of its named controls. Each factory makes the
// control as a child of its parent with the given object name (control arrays
// as "GRDist(3)", see indexed()), and nothing else unless it says so.
//
// The unit captions that follow the project's unit system are here too: a unit
// label is made with the English caption of its unit, and showUnitCaptions()
// gives it the metric one in a metric project.

#include <QAction>
#include <QKeySequence>
#include <QString>

#include <array>
#include <initializer_list>

class ComboBox;
class IndexedToolBar;
class MultiLineBox;
class OptionButton;
class QAction;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabWidget;
class QWidget;
class TextBox;

namespace kit {

// The name of element `index` of a control array: "GRDist(3)".
QString indexed(const QString& base, int index);

// --- controls ---------------------------------------------------------------
// A label; a caption that is only text needs no name.
QLabel* label(QWidget* parent, const QString& caption, const QString& name = {});
// A text box with its designed text; a maxLength of 0 keeps the box unlimited.
TextBox* box(QWidget* parent, const QString& name, int maxLength = 0, const QString& text = {});
// A display-only box of the system's results: disabled, on the button face.
TextBox* displayBox(QWidget* parent, const QString& name, int maxLength = 0, const QString& text = {});
// A box that only its dialog writes: read-only, no tab stop, on the button face.
TextBox* readOnlyBox(QWidget* parent, const QString& name, const QString& text = {});
MultiLineBox* multiLineBox(QWidget* parent, const QString& name);
// A combo box whose text may also be typed.
ComboBox* comboBox(QWidget* parent, const QString& name);
// A frame with its caption (empty for a frame without one).
QGroupBox* frame(QWidget* parent, const QString& caption, const QString& name);
QPushButton* button(QWidget* parent, const QString& caption, const QString& name);
// An option button; the option buttons of one frame form one group.
OptionButton* option(QWidget* frame, const QString& caption, const QString& name);
QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption = {});
// A page of a tab control, added after its other pages.
QWidget* tabPage(QTabWidget* tabs, const QString& caption, const QString& name);
// Bold text, for the captions and boxes that the windows show in bold.
void makeBold(QWidget* widget);
// The boxes of a window that shows its results in disabled boxes keep the
// normal text colour when disabled, so results read at a glance; they stay
// disabled. Set on the window, its boxes inherit it.
void showDisabledTextPlain(QWidget* window);

// --- menus ------------------------------------------------------------------
QMenu* menu(QMenuBar* bar, const QString& caption, const QString& name);
QAction* menuItem(QMenu* menu, const QString& caption, const QString& name, const QKeySequence& shortcut = {});
// A menu item whose click runs the handler.
template <class Receiver, class Handler>
QAction* menuItem(QMenu* menu, const QString& caption, const QString& name, const QKeySequence& shortcut,
                  Receiver* receiver, Handler handler);

// --- tool bar ---------------------------------------------------------------
// A button of a tool bar at its number, with its tool tip and picture (see
// toolIcon()).
struct ToolButton {
    int index;
    const char* toolTip;
    const char* icon;
};
// A tool bar of the buttons in the order given; the numbers between two
// buttons are separators.
IndexedToolBar* toolBar(QWidget* parent, const QString& name, std::initializer_list<ToolButton> buttons);

// --- layout -----------------------------------------------------------------
// Puts the widgets into one row of the grid, one column each from `column` on;
// a null entry leaves its column empty.
void addRow(QGridLayout* grid, int row, std::initializer_list<QWidget*> widgets, int column = 0);

// --- unit captions ----------------------------------------------------------
// The caption of a unit in the two unit systems.
struct UnitCaption {
    const char* english;
    const char* metric;
};

namespace units {
inline constexpr UnitCaption kLength{"ft", "m"};
inline constexpr UnitCaption kDischarge{"cfs", "cms"};
inline constexpr UnitCaption kArea{"AC", "Ha"};         // the section window's area labels
inline constexpr UnitCaption kDialogArea{"Ac.", "Ha"};  // the area and strip dialogs' labels
inline constexpr UnitCaption kIntensity{"in/hr", "mm/hr"};
inline constexpr UnitCaption kSlope{"ft/ft", "m/m"};
} // namespace units

// A unit label showing the English caption of its unit.
QLabel* unitLabel(QWidget* parent, const QString& name, const UnitCaption& unit);
// In a metric project each label shows the metric caption of the unit; in any
// other it keeps the caption it shows.
void showUnitCaptions(std::initializer_list<QLabel*> labels, const UnitCaption& unit, bool metric);
template <std::size_t N>
void showUnitCaptions(const std::array<QLabel*, N>& labels, const UnitCaption& unit, bool metric);

// --- templates ----------------------------------------------------------------

void showUnitCaption(QLabel* label, const UnitCaption& unit, bool metric); // a null label is skipped

template <std::size_t N>
void showUnitCaptions(const std::array<QLabel*, N>& labels, const UnitCaption& unit, bool metric)
{
    for (QLabel* l : labels)
        showUnitCaption(l, unit, metric);
}

template <class Receiver, class Handler>
QAction* menuItem(QMenu* menu, const QString& caption, const QString& name, const QKeySequence& shortcut,
                  Receiver* receiver, Handler handler)
{
    QAction* item = menuItem(menu, caption, name, shortcut);
    QObject::connect(item, &QAction::triggered, receiver, handler);
    return item;
}

} // namespace kit
