#pragma once

#include <QImage>
#include <QString>

// The photos of the archive cards: reading a picture the user picked or a stored card
// photo, writing a photo as JPEG, and the blank picture shown where a card has none.
// Nothing here reports a failure beyond its result: picture files never raise messages.
namespace CardPhoto {

// The blank picture's size, which is also the size of the card window's photo.
constexpr int BlankWidth = 567;
constexpr int BlankHeight = 378;

// The picture in `path`, or a null image when the file is missing, holds no picture or is
// cut short (a JPEG without its end marker, a bitmap shorter than its header says).
QImage read(const QString& path);

// Writes `photo` as JPEG into `path`; the old file is replaced only once the new one is
// complete. False when it could not be written.
bool write(const QImage& photo, const QString& path);

// The stored photo of card `number` (Catalogo/Camera_<n>.jpg), making the folder first;
// a null image when there is none to show.
QImage readStored(const QString& programFolder, int number);
// Stores `photo` as the photo of card `number`; false when it could not.
bool store(const QImage& photo, const QString& programFolder, int number);

// The placeholder of a card without a photo: a furnished room, 567 x 378.
QImage blank();

// True when `data` is a JPEG stream that runs to its end marker.
bool jpegComplete(QByteArrayView data);

} // namespace CardPhoto
