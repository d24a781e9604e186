/*
 * Builds a row of sunken labels and reads or writes them by a number from 1. The constructor
 * creates the labels before it starts the one-second timer, because each tick writes straight into
 * the last two. Reading and writing by number check the range first, so a number outside it gives
 * an empty string or changes nothing.
 */
#include "platform/status_bar.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QTimer>

PanelStatusBar::PanelStatusBar(QWidget* parent, const QString& name, int textPanels)
    : QStatusBar(parent), textPanels_(textPanels), clock_(new QTimer(this))
{
    setObjectName(name);
    setSizeGripEnabled(false);
    for (int i = 1; i <= textPanels + 2; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(i));
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        label->setMinimumWidth(i <= textPanels ? 160 : 90);
        label->setAlignment(i <= textPanels ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        addWidget(label, i <= textPanels ? 1 : 0);
        panels_.push_back(label);
    }
    // The date and time panels keep themselves current.
    connect(clock_, &QTimer::timeout, this, &PanelStatusBar::tick);
    clock_->start(1000);
    // Fills both panels at once; the first timeout comes only a second later.
    tick();
}

QString PanelStatusBar::panelText(int panel) const
{
    if (panel < 1 || panel > panelCount())
        return QString();
    return panels_[static_cast<size_t>(panel - 1)]->text();
}

void PanelStatusBar::setPanelText(int panel, const QString& text)
{
    if (panel >= 1 && panel <= panelCount())
        panels_[static_cast<size_t>(panel - 1)]->setText(text);
}

void PanelStatusBar::tick()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    // With 3 text panels the date is at index 3, which is panel 4, and the time at index 4.
    panels_[static_cast<size_t>(textPanels_)]->setText(locale.toString(now.date(), QLocale::ShortFormat));
    panels_[static_cast<size_t>(textPanels_ + 1)]->setText(locale.toString(now.time(), QLocale::ShortFormat));
}
