#include "cardphotoblank.h"
#include "core/svgimage.h"

namespace CardPhoto {

QImage blank()
{
    static const QImage picture =
        SvgImage::render(QStringLiteral(":/archive/bianco.svg"), {BlankWidth, BlankHeight}, Qt::white);
    return picture;
}

} // namespace CardPhoto
