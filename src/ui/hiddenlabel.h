#pragma once

#include <QLabel>
#include <QString>

// A hidden label that holds some of a window's state as text (who opened it, the file it
// works on, the number of the record shown), found by its name like any other control.
inline QLabel* hiddenLabel(QWidget* parent, const QString& objectName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->hide();
    return label;
}
