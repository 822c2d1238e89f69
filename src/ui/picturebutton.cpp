#include "picturebutton.h"

#include "core/palette.h"
#include "ui/keyboardreach.h"

#include <QKeyEvent>
#include <QPainter>

PictureButton::PictureButton(QWidget* parent, const QString& objectName, const QString& picture, const QRect& geometry)
    : QAbstractButton(parent)
    , m_picture(picture)
{
    setObjectName(objectName);
    KeyboardReach::install(this);
    setCursor(Qt::PointingHandCursor);
    if (!geometry.isNull())
        setGeometry(geometry);
}

void PictureButton::setPicture(const QString& picture)
{
    m_picture = QIcon(picture);
    update();
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QRect r = rect();
    if (isDown())
        r.translate(1, 1);
    if (m_hover && isEnabled()) {
        p.setPen(Qt::NoPen);
        QColor hover = Palette::SkyBlue;
        hover.setAlpha(70);
        p.setBrush(hover);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
    m_picture.paint(&p, r, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    KeyboardReach::paintMark(p, this, rect());
}

void PictureButton::enterEvent(QEnterEvent* event)
{
    m_hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event)
{
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    if (KeyboardReach::presses(event)) {
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
