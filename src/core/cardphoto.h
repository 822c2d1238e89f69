#pragma once

#include "core/photo.h"

#include <QSize>
#include <QString>

// The photos of the archive cards: reading a picture the user picked or a stored card
// photo, and writing a photo as JPEG. The blank picture shown where a card has none is
// drawn with the windows (archive/cardphotoblank.h). Nothing here reports a failure beyond
// its result: picture files never raise messages.
namespace CardPhoto {

// The blank picture's size, which is also the size of the card window's photo.
constexpr int BlankWidth = 567;
constexpr int BlankHeight = 378;
constexpr int JpegQuality = 90;

// The size the card window keeps its picture at: three times its photo area, enough for
// a sharp photo on a high-density screen and in the printed card.
constexpr QSize ShownBound{3 * BlankWidth, 3 * BlankHeight};

// The picture in `path`; a null photo when the file is missing, holds no picture, is cut
// short (a JPEG without its end marker, a bitmap shorter than its header says) or is not
// a real photo (see Photo).
Photo read(const QString& path);

// Writes `photo` as JPEG into `path` through the safe writer: a JPEG file's own bytes, or
// the picture encoded. The old file is replaced only by a complete new one. False when it
// could not be written.
bool write(const Photo& photo, const QString& path);

// The stored photo of card `number` (Catalogo/Camera_<n>.jpg), making the folder first;
// a null photo when there is none to show.
Photo readStored(const QString& programFolder, int number);
// Stores `photo` as the photo of card `number`; false when it could not.
bool store(const Photo& photo, const QString& programFolder, int number);

} // namespace CardPhoto
