#pragma once

#include <QByteArrayView>
#include <QSize>

#include <optional>

// The frame size a compressed picture stream declares to its decoder, read from the
// stream's own headers before the decoder sees them. A decoder makes its frame buffers
// from these headers, whatever size the file's boxes announced around the stream, so they
// are what bounds its memory.
namespace CodedSize {

// The largest frame of an H.265 stream as HEIC holds it (NAL units, each after its 4-byte
// big-endian length): the largest sequence parameter set. Empty when the stream has none;
// nothing when a parameter set cannot be read.
std::optional<QSize> hevc(QByteArrayView stream);

// The largest frame of an AV1 stream (OBUs): the largest sequence header's maximum frame
// size. Empty when the stream has none; nothing when a sequence header cannot be read.
std::optional<QSize> av1(QByteArrayView stream);

} // namespace CodedSize
