#pragma once

#include <QAbstractButton>
#include <QIcon>

// A button drawn as a picture (an SVG from the resources, crisp at any scale). A click never
// takes the keyboard focus, so an edit being typed in keeps it (and is not normalised) when
// one is clicked; Tab reaches it, with a focus mark, and Space or Enter presses it. It shows
// the hand cursor and lights up under the mouse.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    PictureButton(QWidget* parent, const QString& objectName, const QString& picture, const QRect& geometry = {});

    void setPicture(const QString& picture);

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QIcon m_picture;
    bool m_hover = false;
};
