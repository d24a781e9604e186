#pragma once
// A status bar of numbered panels (from 1): text panels that the windows write,
// then the current date and the current time, which keep themselves current.
// Every panel is at least as wide as its text, so the whole text shows; the
// first panel takes the room the others leave.

#include <QStatusBar>
#include <vector>

class QLabel;
class QTimer;

class PanelStatusBar : public QStatusBar {
    Q_OBJECT
public:
    PanelStatusBar(QWidget* parent, const QString& name, int textPanels);

    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);
    int panelCount() const { return static_cast<int>(panels_.size()); }

private:
    void tick();
    void writePanel(QLabel* panel, const QString& text);
    std::vector<QLabel*> panels_;
    int textPanels_;
    QTimer* clock_;
};
