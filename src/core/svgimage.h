#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// Artwork of the resources drawn as pictures, for the windows and the print layouts alike.
namespace SvgImage {

// The SVG `resource` drawn onto a new picture of `size` over `background`: stretched to
// fill it, or with its own proportions kept and centred. Opaque backgrounds give a picture
// without transparency (what photos and paper are).
QImage render(const QString& resource, QSize size, const QColor& background,
              Qt::AspectRatioMode proportions = Qt::IgnoreAspectRatio);

} // namespace SvgImage
