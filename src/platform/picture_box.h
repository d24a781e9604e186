#pragma once
// A picture box: a sunken frame whose inner area, of a fixed size in pixels,
// shows the picture last given to it. What is drawn persists in the picture,
// so the box repaints it whenever the toolkit asks, and a report prints or a
// command saves exactly what the box shows.

#include <QFrame>
#include <QImage>

class PictureBox : public QFrame {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, const QString& name, QSize innerSize);

    // The inner size in pixels (ScaleWidth × ScaleHeight).
    QSize innerSize() const { return innerSize_; }

    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QSize innerSize_;
    QImage picture_;
};
