#pragma once
// The drawing's two scale factors, each a whole number of pixels per ft | m
// from 1 to 50, set through a text box and a scroll bar per direction
// (txtHScale / HScroll, txtVScale / VScroll). The window wires its controls to
// these rules: the box's key filter, its reformatting on leaving, the check of
// its text on every change, and the bar's value written back into the box.

#include <QString>

namespace plot {

inline constexpr int kMinScale = 1;
inline constexpr int kMaxScale = 50;
inline constexpr int kInitialScale = 10;     // both factors, boxes and bars at every load
inline const QString kInitialScaleText = QStringLiteral("10");

// The scroll bars' range and their value at load.
struct ScrollBarSetting {
    int minimum = kMinScale;
    int maximum = kMaxScale;
    int value = kInitialScale;
};
inline constexpr ScrollBarSetting kScrollBar{};

// The captions of the labels beside the controls.
inline const QString kHorizontalScaleCaption = QStringLiteral(" Horizontal Scale");
inline const QString kVerticalScaleCaption = QStringLiteral(" Vertical Scale");

// Key filter of a scale box: Enter (13) moves the focus on as Tab does and is
// dropped; digits and control characters (codes below 32) pass; every other
// key is dropped (key 0).
struct ScaleKey {
    int key = 0;
    bool moveFocus = false;
};
ScaleKey filterScaleKey(int keyCode);

// Leaving a scale box: a number shows as a whole number ("07" gives "7"); any
// other text stays as it is. No range test.
QString scaleTextOnLeaving(const QString& text);

// A scale box's text changed. Accepted: the box shows `text` and the bar takes
// `value` (its change handling then sets the factor and redraws). Refused: a
// beep, the factor and the drawing stay; for a number above 50 the box's whole
// text is also selected. Refused too, so the factor stays within 1 to 50: a
// text that is no number, and one whose whole number is below 1.
struct ScaleTextCheck {
    enum class Outcome { Accepted, Refused, RefusedSelectAll };
    Outcome outcome = Outcome::Refused;
    QString text;
    int value = 0;
};
ScaleTextCheck checkScaleText(const QString& boxText);

// The scroll bar's value as the box shows it.
QString scaleTextOfBar(int value);

} // namespace plot
