#pragma once
// The product's pictures, drawn by the program: a roadside ditch in cross
// section with its water and lining.

#include <QPixmap>

QPixmap productPicture(const QSize& size);
