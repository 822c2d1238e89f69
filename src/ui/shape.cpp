#include "shape.h"

#include <QLinearGradient>
#include <QPainter>

Shape::Shape(QWidget* parent, const QRect& geometry, QColor fill, QColor border)
    : QWidget(parent)
    , m_fill(fill)
    , m_border(border)
{
    if (!geometry.isNull())
        setGeometry(geometry);
}

Shape* Shape::gradient(QColor top, QColor bottom)
{
    m_fill = top;
    m_gradientEnd = bottom;
    update();
    return this;
}

Shape* Shape::named(const QString& objectName)
{
    setObjectName(objectName);
    return this;
}

void Shape::setBorder(QColor border, int width)
{
    m_border = border;
    m_borderWidth = width;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    if (m_gradientEnd.isValid()) {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, m_fill);
        g.setColorAt(1, m_gradientEnd);
        p.fillRect(r, g);
    } else if (m_fill.isValid()) {
        p.fillRect(r, m_fill);
    }
    if (m_border.isValid()) {
        p.setPen(QPen(m_border, m_borderWidth));
        p.setBrush(Qt::NoBrush);
        const qreal half = m_borderWidth / 2.0;
        p.drawRect(QRectF(r).adjusted(half, half, -half, -half));
    }
}
