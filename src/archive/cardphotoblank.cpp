#include "cardphotoblank.h"

#include <QPainter>
#include <QSvgRenderer>

namespace CardPhoto {

QImage blank()
{
    static const QImage picture = [] {
        QImage image(BlankWidth, BlankHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        QSvgRenderer renderer(QStringLiteral(":/archive/bianco.svg"));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p);
        return image;
    }();
    return picture;
}

} // namespace CardPhoto
