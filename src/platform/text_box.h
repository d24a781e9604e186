#pragma once
// The text boxes of the windows.
//
// A TextBox runs its key-press handler for every character typed into it (the
// handler may swallow the key by setting the code to 0, as the key filters
// do), and for every character of pasted or dropped text, so a filter keeps
// out of the box whatever it would not let be typed. Enabled menu shortcuts of
// the window win over the box's own (Ctrl+C is the window's command, not copy):
// see fields::installShortcutPrecedence().

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr, const QString& name = {});

    // The key-press event: the character code, changed in place; 0 swallows it.
    std::function<void(int& keyAscii)> keyPress;

    // Inserts text at the cursor as if it were typed, character by character,
    // through the key-press handler and the length limit.
    void typeFiltered(const QString& text);

    // The number of characters the user can type into the box. Unlike the
    // toolkit's own limit it never cuts a text that the program writes.
    void setMaxLength(int length) { maxLength_ = length; }
    int maxLength() const { return maxLength_; }

    // The grey button-face background of a locked box, or the window colour.
    void setButtonFace(bool buttonFace);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    bool roomForOneMore() const;
    int maxLength_ = 32767;
};

// A box of several lines (the project description); Tab moves on.
class MultiLineBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineBox(QWidget* parent = nullptr, const QString& name = {});
};

// A combo box whose text may be typed; made list-only (setEditable(false)) it
// shows only entries of its list, and no entry for any other text.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr, const QString& name = {});
    QString text() const { return currentText(); }
    void setText(const QString& text);
    void setButtonFace(bool buttonFace);
};

namespace fields {
// The text of any text field (TextBox, MultiLineBox, ComboBox, QLabel).
QString text(const QWidget* field);
void setText(QWidget* field, const QString& text);
// True when an enabled menu command of the field's window has this key.
bool windowShortcutWins(QWidget* field, QKeyEvent* e);
// Makes enabled menu shortcuts win over the focused field's own keys, in every
// window of the application (installed once at start-up).
void installShortcutPrecedence();
// Gives a widget the grey button-face background, or its normal one.
void setButtonFace(QWidget* widget, bool buttonFace);
} // namespace fields
