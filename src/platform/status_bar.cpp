/*
 * Lays out a row of sunken labels and keeps the last two showing the date and the time. The
 * constructor makes the labels, and a one-second timer then drives tick(). Both tick() and
 * setPanelText() write through writePanel(), so a panel's text, tool tip and minimum width change
 * together. Callers count panels from 1, while panels_ is indexed from 0.
 */
#include "platform/status_bar.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QTimer>

#include <algorithm>

PanelStatusBar::PanelStatusBar(QWidget* parent, const QString& name, int textPanels)
    : QStatusBar(parent), textPanels_(textPanels), clock_(new QTimer(this))
{
    setObjectName(name);
    setSizeGripEnabled(false);
    // With textPanels = 3 this makes five labels: panels 4 and 5, at panels_[3] and panels_[4],
    // are the date and the time.
    for (int i = 1; i <= textPanels + 2; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(i));
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        label->setAlignment(i <= textPanels ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        addWidget(label, i == 1 ? 1 : 0);
        panels_.push_back(label);
    }
    // The date and time panels keep themselves current.
    connect(clock_, &QTimer::timeout, this, &PanelStatusBar::tick);
    clock_->start(1000);
    for (int i = 0; i < textPanels; ++i)
        writePanel(panels_[static_cast<size_t>(i)], QString());
    // The timer first fires after a second; this call fills both clock panels before that.
    tick();
}

void PanelStatusBar::writePanel(QLabel* panel, const QString& text)
{
    // Wide enough for the whole text (an empty panel still shows as a box);
    // a text longer than any panel can hold shows whole in the tool tip.
    constexpr int kEmptyWidth = 90;
    constexpr int kWidestPanel = 720;
    panel->setText(text);
    panel->setToolTip(text);
    // A hint of 40 gives 90, 300 stays 300, and 1000 is held to 720.
    panel->setMinimumWidth(std::clamp(panel->sizeHint().width(), kEmptyWidth, kWidestPanel));
}

QString PanelStatusBar::panelText(int panel) const
{
    if (panel < 1 || panel > panelCount())
        return QString();
    return panels_[static_cast<size_t>(panel - 1)]->text();
}

void PanelStatusBar::setPanelText(int panel, const QString& text)
{
    // The range takes in the date and time panels, but text put there lasts only until the next
    // tick.
    if (panel >= 1 && panel <= panelCount())
        writePanel(panels_[static_cast<size_t>(panel - 1)], text);
}

void PanelStatusBar::tick()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    writePanel(panels_[static_cast<size_t>(textPanels_)], locale.toString(now.date(), QLocale::ShortFormat));
    writePanel(panels_[static_cast<size_t>(textPanels_ + 1)], locale.toString(now.time(), QLocale::ShortFormat));
}
