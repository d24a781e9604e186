/*
 * Keeps checkable actions by number and reports clicks on them without letting a click alter the
 * shown state. A user's click and click() both end in the same triggered handler, which restores
 * the old state and then emits buttonClicked; a receiver calls setPressed to show a change.
 * Numbers with no button are ignored by setPressed and click, and read as not pressed. The
 * pictures come from toolIcon, which paints them when asked.
 */
#include "platform/tool_bar.h"

#include <QAction>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

IndexedToolBar::IndexedToolBar(QWidget* parent, const QString& name) : QToolBar(parent)
{
    setObjectName(name);
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(24, 24));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void IndexedToolBar::addButton(int index, const QString& toolTip, const QIcon& icon)
{
    QAction* action = addAction(icon, toolTip);
    action->setObjectName(QStringLiteral("%1(%2)").arg(objectName()).arg(index));
    action->setToolTip(toolTip);
    action->setCheckable(true);
    // Qt flips a checkable action before triggered arrives: a released button comes in with
    // checked true and is set back to false. This must happen before the signal, or it would undo
    // what a directly connected slot has just set.
    connect(action, &QAction::triggered, this, [this, action, index](bool checked) {
        // The click itself changes nothing shown; the command sets the state.
        action->setChecked(!checked);
        emit buttonClicked(index);
    });
    buttons_[index] = action;
}

void IndexedToolBar::addSeparatorAt(int index)
{
    QAction* separator = addSeparator();
    // The separator gets a numbered name but no entry in buttons_, so button() does not find it by
    // its index.
    separator->setObjectName(QStringLiteral("%1(%2)").arg(objectName()).arg(index));
}

QAction* IndexedToolBar::button(int index) const
{
    auto it = buttons_.find(index);
    return it == buttons_.end() ? nullptr : it->second;
}

void IndexedToolBar::setPressed(int index, bool pressed)
{
    if (QAction* a = button(index))
        a->setChecked(pressed);
}

bool IndexedToolBar::isPressed(int index) const
{
    QAction* a = button(index);
    return a && a->isChecked();
}

void IndexedToolBar::click(int index)
{
    if (QAction* a = button(index))
        a->trigger();
}

// A kind that matches no branch gives a fully transparent picture.
QIcon toolIcon(const QString& kind)
{
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(30, 60, 110);
    p.setPen(QPen(ink, 2));
    if (kind == QLatin1String("add")) {
        p.drawRect(4, 3, 13, 17);
        p.setPen(QPen(QColor(20, 130, 40), 3));
        p.drawLine(17, 14, 17, 22);
        p.drawLine(13, 18, 21, 18);
    } else if (kind == QLatin1String("copy")) {
        p.drawRect(3, 3, 11, 14);
        // The white fill hides the part of the first sheet that lies under the second.
        p.setBrush(Qt::white);
        p.drawRect(9, 7, 11, 14);
    } else if (kind == QLatin1String("edit")) {
        p.drawRect(4, 3, 13, 17);
        p.setPen(QPen(QColor(170, 90, 20), 3));
        p.drawLine(9, 19, 21, 7);
    } else if (kind == QLatin1String("save")) {
        p.setBrush(QColor(200, 215, 235));
        p.drawRect(3, 3, 18, 18);
        p.setBrush(Qt::white);
        p.drawRect(7, 3, 10, 7);
        p.drawRect(6, 14, 12, 7);
    } else if (kind == QLatin1String("lining")) {
        QPainterPath ditch;
        ditch.moveTo(2, 6);
        ditch.lineTo(8, 18);
        ditch.lineTo(16, 18);
        ditch.lineTo(22, 6);
        p.drawPath(ditch);
        p.setPen(QPen(QColor(40, 120, 200), 2));
        p.drawLine(6, 13, 18, 13);
    } else if (kind == QLatin1String("exit")) {
        p.drawRect(4, 3, 11, 18);
        p.setPen(QPen(QColor(180, 30, 30), 3));
        p.drawLine(12, 12, 22, 12);
        p.drawLine(18, 8, 22, 12);
        p.drawLine(18, 16, 22, 12);
    } else if (kind == QLatin1String("help")) {
        p.setBrush(QColor(230, 240, 250));
        p.drawEllipse(3, 3, 18, 18);
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(14);
        p.setFont(f);
        p.drawText(QRect(3, 3, 18, 18), Qt::AlignCenter, QStringLiteral("?"));
    }
    return QIcon(pm);
}
