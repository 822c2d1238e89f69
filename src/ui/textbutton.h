#pragma once

#include <QPushButton>

// A button with a caption, in the program's light style: used for the confirm, cancel and
// close buttons of the smaller windows. It shows the hand cursor and never presses itself
// on Enter in an edit (callers make one button the default where a window wants one).
QPushButton* textButton(QWidget* parent, const QString& objectName, const QString& caption, const QRect& geometry,
                        int pointSize = 9);
