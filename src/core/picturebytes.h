#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSize>

#include <optional>

// Checks of a picture file's own bytes, made before any decoder sees them. A decoder trusts
// what a file claims: a stream cut short, a chunk claiming gigabytes it does not hold, a
// canvas far larger than the one frame painted on it. These checks read the claims
// themselves, so that a picture is refused or bounded from its header.
namespace PictureBytes {

bool isJpeg(QByteArrayView data);
bool isPng(QByteArrayView data);
bool isGif(QByteArrayView data);
bool isBitmap(QByteArrayView data);

// True when a JPEG stream runs to its end marker.
bool jpegComplete(QByteArrayView data);
// True when a bitmap is at least as long as its header says.
bool bitmapComplete(QByteArrayView data);

// A PNG stream as its decoder is given it: every chunk up to the end chunk, less the text
// chunks, which the program never shows and whose compressed forms may inflate to
// gigabytes. Nothing when a chunk claims more bytes than the file holds or the stream
// has no end chunk.
std::optional<QByteArray> pngForDecoding(QByteArrayView data);

// The logical screen of a GIF, the canvas its decoder paints the first frame onto, which
// may be far larger than the frame itself; empty when `data` is not a GIF.
QSize gifScreen(QByteArrayView data);

} // namespace PictureBytes
