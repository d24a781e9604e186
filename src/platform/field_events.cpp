#include "platform/field_events.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

namespace fields {

namespace {

QPointer<QWidget>& logicalFocus()
{
    static QPointer<QWidget> widget;
    return widget;
}

// Focus moves that only come from another window or a popup taking the
// keyboard for a while.
bool isWindowSwitch(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

// Lost-focus handlers in progress (a message box they show switches windows).
int& transitionDepth()
{
    static int depth = 0;
    return depth;
}

int& quietDepth()
{
    static int depth = 0;
    return depth;
}

} // namespace

QuietFocus::QuietFocus()
{
    ++quietDepth();
}

QuietFocus::~QuietFocus()
{
    --quietDepth();
}

FieldHandlers::FieldHandlers(QWidget* field) : QObject(field), field_(field)
{
    field->installEventFilter(this);
}

bool FieldHandlers::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != field_)
        return false;
    // A window that is not shown (loading, closing, being destroyed) raises no
    // field events.
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        && !field_->window()->isVisible())
        return false;
    if (quietDepth() > 0) {
        // The focus follows the window, silently.
        if (event->type() == QEvent::FocusIn)
            logicalFocus() = field_;
        else if (event->type() == QEvent::FocusOut && logicalFocus() == field_)
            logicalFocus() = nullptr;
        return false;
    }
    if (event->type() == QEvent::FocusIn) {
        auto* fe = static_cast<QFocusEvent*>(event);
        // Back in the field it never left, or a window switch in the middle of
        // another field's lost-focus handling (a message box closing): no event.
        if (logicalFocus() == field_ || (isWindowSwitch(fe->reason()) && transitionDepth() > 0))
            return false;
        logicalFocus() = field_;
        if (gotFocus) {
            QPointer<QWidget> self(field_);
            gotFocus();
            if (!self)
                return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        auto* fe = static_cast<QFocusEvent*>(event);
        // Another window or a popup takes the keyboard for a while, or the
        // window closes: the field keeps its focus as far as handlers go.
        if (isWindowSwitch(fe->reason()) || logicalFocus() != field_)
            return false;
        logicalFocus() = nullptr;
        QPointer<QWidget> self(field_);
        ++transitionDepth();
        if (lostFocus)
            lostFocus();
        if (self && commit)
            commit();
        --transitionDepth();
    }
    return false;
}

FieldHandlers& on(QWidget* field)
{
    if (auto* existing = field->findChild<FieldHandlers*>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new FieldHandlers(field);
}

QWidget* fieldWithFocus()
{
    return logicalFocus();
}

void moveFocusOn()
{
    QWidget* current = QApplication::focusWidget();
    if (!current)
        return;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(current, &tab);
}

void postTab()
{
    QTimer::singleShot(0, qApp, [] { moveFocusOn(); });
}

void setFocusTo(QWidget* field)
{
    if (field && field->isEnabled() && field->isVisible())
        field->setFocus(Qt::OtherFocusReason);
}

} // namespace fields
