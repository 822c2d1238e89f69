#pragma once

#include <QLineEdit>
#include <QTest>

// Replaces an edit's text the way a person does: focus, select all, delete, type.
inline void retype(QLineEdit* edit, const QString& typed)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, typed);
}
