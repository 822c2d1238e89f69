// Any bytes handed to the HEIF decoder as a picture the user chose: the header is read, and
// a picture it accepts is decoded and fitted into a small bound, as the windows do.
#include "core/heifdecoder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const HeifDecoder decoder(bytes);
    if (decoder.status() == HeifDecoder::Status::Ok)
        decoder.read({64, 64});
    return 0;
}
