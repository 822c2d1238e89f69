#pragma once

#include <QRectF>

class QKeyEvent;
class QPainter;
class QWidget;

// What makes a picture button or a clickable picture usable from the keyboard: Tab reaches
// it (a click does not take the focus, so an edit being typed in keeps it), it shows a mark
// while it has the focus, and Space or Enter presses it.
namespace KeyboardReach {

// Lets Tab, and only Tab, give `control` the focus.
void install(QWidget* control);

// The focus mark around `area`, drawn when `control` has the focus: a dark ring with a light
// one inside, seen on light and dark pictures alike.
void paintMark(QPainter& painter, const QWidget* control, const QRectF& area);

// True when `key` presses a control that has the focus.
bool presses(const QKeyEvent* key);

} // namespace KeyboardReach
