#pragma once

#include "core/cardphoto.h"

#include <QImage>

// The card photo's placeholder is drawn from an SVG picture, which the widget-free core
// cannot draw: it lives here, beside the windows that show it.
namespace CardPhoto {

// The placeholder of a card without a photo: a furnished room, BlankWidth x BlankHeight.
QImage blank();

} // namespace CardPhoto
