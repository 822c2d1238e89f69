#include "archivepicture.h"
#include "core/svgimage.h"

#include <QPixmap>

namespace ArchivePicture {

QLabel* place(QWidget* parent, const QString& objectName, const QString& resource, const QRect& geometry)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setGeometry(geometry);
    // Drawn at the screen's pixel ratio, so it stays sharp; its proportions kept, centred.
    const qreal ratio = parent->devicePixelRatioF();
    QPixmap pixmap =
        QPixmap::fromImage(SvgImage::render(resource, geometry.size() * ratio, Qt::transparent, Qt::KeepAspectRatio));
    pixmap.setDevicePixelRatio(ratio);
    label->setPixmap(pixmap);
    return label;
}

} // namespace ArchivePicture
