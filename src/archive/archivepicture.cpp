#include "archivepicture.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace ArchivePicture {

QLabel* place(QWidget* parent, const QString& objectName, const QString& resource, const QRect& geometry)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setGeometry(geometry);
    const qreal ratio = parent->devicePixelRatioF();
    QPixmap pixmap(geometry.size() * ratio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Keep the picture's proportions, centred in its place.
        QSizeF size = renderer.defaultSize().toSizeF();
        size.scale(QSizeF(pixmap.size()), Qt::KeepAspectRatio);
        const QPointF corner((pixmap.width() - size.width()) / 2, (pixmap.height() - size.height()) / 2);
        renderer.render(&painter, QRectF(corner, size));
    }
    pixmap.setDevicePixelRatio(ratio);
    label->setPixmap(pixmap);
    return label;
}

} // namespace ArchivePicture
