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

QImage SvgPicture::image(const QString& resource, QSize size, const QColor& background, Qt::AspectRatioMode proportions)
{
    QImage image(size, background.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QSvgRenderer renderer(resource);
    QRectF target(QPointF(0, 0), QSizeF(size));
    if (proportions != Qt::IgnoreAspectRatio) {
        QSizeF drawn = renderer.defaultSize().toSizeF();
        drawn.scale(target.size(), proportions);
        target = QRectF(QPointF((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2), drawn);
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, target);
    return image;
}
