#include "svgimage.h"

#include <QPainter>
#include <QSvgRenderer>

namespace SvgImage {

QImage render(const QString& resource, QSize size, const QColor& background, Qt::AspectRatioMode proportions)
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

} // namespace SvgImage
