/*
 * Reads and writes the text of different field widgets through one pair of functions, and filters
 * what the user enters into a TextBox. Typed keys, pasted text and dropped text all reach the
 * box's keyPress handler and its length limit, one character at a time. An event filter on the
 * application lets the window's menu shortcuts act before a focused field can claim their keys.
 * Text the program sets goes past both the handler and the limit.
 */
#include "platform/text_box.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>

namespace fields {

QString text(const QWidget* field)
{
    if (auto* box = qobject_cast<const QLineEdit*>(field))
        return box->text();
    if (auto* combo = qobject_cast<const QComboBox*>(field))
        return combo->currentText();
    if (auto* multi = qobject_cast<const QPlainTextEdit*>(field))
        return multi->toPlainText();
    if (auto* label = qobject_cast<const QLabel*>(field))
        return label->text();
    // A null field ends here too, because qobject_cast gives null for null.
    return QString();
}

void setText(QWidget* field, const QString& text)
{
    if (auto* box = qobject_cast<QLineEdit*>(field)) {
        box->setText(text);
    } else if (auto* combo = qobject_cast<ComboBox*>(field)) {
        combo->setText(text);
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(field)) {
        multi->setPlainText(text);
    } else if (auto* label = qobject_cast<QLabel*>(field)) {
        label->setText(text);
    }
}

bool windowShortcutWins(QWidget* field, QKeyEvent* e)
{
    // Plain and shifted keys are typing, so they stay with the field even when an enabled action
    // uses one of them, such as F5 or Delete, as its shortcut.
    if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::ShiftModifier)
        return false;
    const QKeySequence pressed(e->keyCombination());
    const auto actions = field->window()->findChildren<QAction*>();
    for (QAction* action : actions) {
        if (action->isEnabled() && !action->shortcut().isEmpty()
            && action->shortcut().matches(pressed) == QKeySequence::ExactMatch)
            return true;
    }
    return false;
}

void setButtonFace(QWidget* widget, bool buttonFace)
{
    // An empty palette sets no colours of its own, so the widget inherits them again.
    if (!buttonFace) {
        // Back to the colours the widget inherits (a disabled frame greys it).
        widget->setPalette(QPalette());
        widget->setAutoFillBackground(false);
        return;
    }
    // Base is the role a text field paints its background with. It is set in all three groups so
    // that a disabled or inactive field shows the same face colour.
    QPalette p = widget->palette();
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Base, face);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

namespace {

// Menu shortcuts of the window win over the keys a focused box would take.
class ShortcutPrecedence : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Qt sends ShortcutOverride to the focused widget before it tries shortcuts, and a widget
        // that accepts it gets the key as ordinary input. Ignoring the event and returning true
        // keeps it from the widget, so the menu's shortcut runs.
        if (e->type() == QEvent::ShortcutOverride && watched->isWidgetType()
            && windowShortcutWins(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(e))) {
            e->ignore();
            return true;
        }
        return false;
    }
};

} // namespace

void installShortcutPrecedence()
{
    // Later calls do nothing, as the pointer is already set. The QApplication must exist before
    // the first call, since the filter becomes its child and watches all its events.
    static ShortcutPrecedence* filter = nullptr;
    if (!filter) {
        filter = new ShortcutPrecedence;
        filter->setParent(qApp);
        qApp->installEventFilter(filter);
    }
}

} // namespace fields

// --- TextBox ----------------------------------------------------------------

TextBox::TextBox(QWidget* parent, const QString& name) : QLineEdit(parent)
{
    setObjectName(name);
}

// This does not test isReadOnly() itself; the keyboard paste, middle-click and drop handlers test
// it before they call.
void TextBox::typeFiltered(const QString& text)
{
    for (QChar c : text) {
        int code = c.unicode();
        if (code < 32)
            continue; // line breaks of pasted text are not typed characters
        // The handler may change the code as well as clear it, and the changed character is the
        // one inserted. With a handler that clears all but digits, pasting "a1b" inserts "1".
        if (keyPress) {
            keyPress(code);
            if (code == 0)
                continue;
        }
        // A full box ends the paste, so the characters that did fit stay and the handler sees none
        // after this one.
        if (!roomForOneMore())
            break;
        insert(QString(QChar(code)));
    }
}

bool TextBox::roomForOneMore() const
{
    // Selected text does not count, because the next insertion replaces it. With a limit of 5,
    // "12345" with two characters selected counts as 3, so there is room.
    return text().size() - selectedText().size() < maxLength_;
}

void TextBox::setButtonFace(bool buttonFace)
{
    fields::setButtonFace(this, buttonFace);
}

void TextBox::keyPressEvent(QKeyEvent* e)
{
    // Paste is caught first because the base class would insert the clipboard text without asking
    // the handler.
    if (e->matches(QKeySequence::Paste)) {
        if (!isReadOnly())
            typeFiltered(QApplication::clipboard()->text());
        e->accept();
        return;
    }
    // -1 marks a key that types no character, such as an arrow or a Ctrl or Alt combination; it
    // goes to the base class without a handler call.
    int code = -1;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        code = 13;
    else if (e->key() == Qt::Key_Backspace)
        code = 8;
    else if (!e->text().isEmpty() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        code = e->text().at(0).unicode();
    if (code < 0) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const int typed = code;
    if (keyPress)
        keyPress(code);
    if (code == 0) {
        e->accept();
        return;
    }
    // Only printable characters need room; Backspace and Return must still work in a full box.
    if (code >= 32 && !roomForOneMore()) {
        e->accept();
        return;
    }
    // An unchanged key goes to the base class, which also does the work of Backspace and Return. A
    // changed one is inserted here: 97 ("a") turned into 65 puts in "A". A code changed to another
    // one below 32 inserts nothing.
    if (code == typed) {
        QLineEdit::keyPressEvent(e);
    } else if (code >= 32) {
        insert(QString(QChar(code)));
        e->accept();
    }
}

void TextBox::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste")) {
            // The standard Paste action is cut off from the box's own paste and sent through the
            // filter instead, so the menu cannot bring in text that typing would refuse.
            disconnect(action, nullptr, this, nullptr);
            connect(action, &QAction::triggered, this, [this] { typeFiltered(QApplication::clipboard()->text()); });
        }
    }
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

void TextBox::mouseReleaseEvent(QMouseEvent* e)
{
    // On systems with a mouse selection, such as X11, a middle click pastes it; that text takes
    // the filtered path too.
    if (e->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        if (!isReadOnly())
            typeFiltered(QApplication::clipboard()->text(QClipboard::Selection));
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void TextBox::dropEvent(QDropEvent* e)
{
    if (e->mimeData()->hasText() && !isReadOnly())
        typeFiltered(e->mimeData()->text());
    e->acceptProposedAction();
}

// --- MultiLineBox -----------------------------------------------------------

MultiLineBox::MultiLineBox(QWidget* parent, const QString& name) : QPlainTextEdit(parent)
{
    setObjectName(name);
    setTabChangesFocus(true);
}

// --- ComboBox ---------------------------------------------------------------

ComboBox::ComboBox(QWidget* parent, const QString& name) : QComboBox(parent)
{
    setObjectName(name);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Typing completes nothing: the box holds what was typed.
    setCompleter(nullptr);
}

void ComboBox::setText(const QString& text)
{
    if (!isEditable()) {
        // A list-only box shows no entry for a text its list lacks.
        setCurrentIndex(findText(text));
        return;
    }
    lineEdit()->setText(text);
    if (currentText() != text)
        setEditText(text);
}

void ComboBox::setButtonFace(bool buttonFace)
{
    // An editable combo box holds an inner line edit that paints its own background, so both get
    // the colour. A list-only box has no line edit.
    fields::setButtonFace(this, buttonFace);
    if (lineEdit())
        fields::setButtonFace(lineEdit(), buttonFace);
}
