#pragma once
// A tool bar whose buttons are numbered from 1 as the windows number them
// (separators take numbers too). A button shows pressed or released as the
// window's commands set it; a click only reports the button, and the window's
// handler decides what it shows.

#include <QIcon>
#include <QToolBar>
#include <map>

class QAction;

class IndexedToolBar : public QToolBar {
    Q_OBJECT
public:
    IndexedToolBar(QWidget* parent, const QString& name);

    void addButton(int index, const QString& toolTip, const QIcon& icon);
    void addSeparatorAt(int index);

    QAction* button(int index) const;
    void setPressed(int index, bool pressed);
    bool isPressed(int index) const;
    // A click from code, as the user's.
    void click(int index);

signals:
    void buttonClicked(int index);

private:
    std::map<int, QAction*> buttons_;
};

// The small pictures of the tool bars, drawn by the program.
QIcon toolIcon(const QString& kind); // "add", "copy", "edit", "save", "lining", "exit", "help"
