#include "svgpicture.h"

#include <QPainter>
#include <QSvgRenderer>

SvgPicture::SvgPicture(QWidget* parent, const QString& objectName, const QString& picture, const QRect& geometry)
    : QWidget(parent)
    , m_picture(picture)
    , m_renderer(new QSvgRenderer(picture, this))
{
    setObjectName(objectName);
    if (!geometry.isNull())
        setGeometry(geometry);
}

bool SvgPicture::isValid() const { return m_renderer->isValid(); }

void SvgPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    m_renderer->render(&p, QRectF(rect()));
}
