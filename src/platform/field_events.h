#pragma once
// Got- and lost-focus events of the fields of a window, as the windows' handlers
// expect them:
// - a focus change caused only by a message box, a modal window or a popup
//   opening or closing is not one (the field keeps the focus as far as the
//   handlers are concerned);
// - a field gets its lost-focus event only after it got its got-focus event,
//   so a handler that sends the focus elsewhere (back to the box to correct)
//   never raises a lost-focus event on a field that never had the focus.
// A field's bound-record commit (see BoundFields) runs after its own lost-focus
// handler, so the record receives the text the handler left.

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace fields {

class FieldHandlers : public QObject {
    Q_OBJECT
public:
    std::function<void()> gotFocus;
    std::function<void()> lostFocus;
    std::function<void()> commit; // the binding's write-back, after lostFocus

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend FieldHandlers& on(QWidget* field);
    explicit FieldHandlers(QWidget* field);
    QWidget* field_;
};

// The handlers of a field (created on first use, owned by the field).
FieldHandlers& on(QWidget* field);

// The field that got the last got-focus event and has not lost it since.
QWidget* fieldWithFocus();

// While one of these lives, focus changes raise no field events: a window that
// disables the frame holding the focused box moves the focus by itself, and
// that move is no user leaving the box (its checks must not run on it).
class QuietFocus {
public:
    QuietFocus();
    ~QuietFocus();
    QuietFocus(const QuietFocus&) = delete;
    QuietFocus& operator=(const QuietFocus&) = delete;
};

// Moves the focus to the next field in tab order at once, as a Tab keystroke
// that is handled before the caller goes on.
void moveFocusOn();
// Sends a Tab keystroke that is handled after the current event (the key
// filters' Enter).
void postTab();

// Moves the focus to a field as the handlers' "SetFocus" does; a disabled or
// hidden field silently keeps the focus where it is.
void setFocusTo(QWidget* field);

} // namespace fields
