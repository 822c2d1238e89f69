#include "cardphotoblank.h"

#include "ui/svgpicture.h"

namespace CardPhoto {

QImage blank()
{
    static const QImage picture =
        SvgPicture::image(QStringLiteral(":/archive/bianco.svg"), {BlankWidth, BlankHeight}, Qt::white);
    return picture;
}

} // namespace CardPhoto
