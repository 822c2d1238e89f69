#pragma once

#include <QWidget>

class QLineEdit;

// The yellow frame behind the focused edit of the login, password and search windows:
// a yellow plate whose border fades to white, shown only while its edit has the focus.
class FocusFrame : public QWidget {
    Q_OBJECT
public:
    FocusFrame(QWidget* parent, const QString& objectName, const QRect& geometry, QLineEdit* edit);

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
