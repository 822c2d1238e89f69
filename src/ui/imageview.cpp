#include "imageview.h"

#include "ui/keyboardreach.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ImageView::ImageView(QWidget* parent, const QString& objectName, const QRect& geometry)
    : QWidget(parent)
{
    setObjectName(objectName);
    if (!geometry.isNull())
        setGeometry(geometry);
}

void ImageView::setImage(const QImage& image)
{
    m_image = image;
    update();
}

void ImageView::setClickable(bool clickable)
{
    m_clickable = clickable;
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (clickable)
        KeyboardReach::install(this);
    else
        setFocusPolicy(Qt::NoFocus);
}

void ImageView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_image.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSize fitted = m_image.size().scaled(size(), Qt::KeepAspectRatio);
        const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        p.drawImage(target, m_image);
    }
    KeyboardReach::paintMark(p, this, rect());
}

void ImageView::keyPressEvent(QKeyEvent* event)
{
    if (m_clickable && KeyboardReach::presses(event)) {
        Q_EMIT clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ImageView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_clickable && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QWidget::mouseReleaseEvent(event);
}

void ImageView::focusInEvent(QFocusEvent* event)
{
    update();
    QWidget::focusInEvent(event);
}

void ImageView::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}
