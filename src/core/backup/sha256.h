#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <nettle/sha2.h>

// SHA-256 of a backup's files, through Nettle (the library libarchive itself uses), which
// takes the processor's SHA instructions where it has them: several times faster than a
// portable implementation, and hashing is most of a backup's own work.
class Sha256 {
public:
    Sha256() { sha256_init(&m_context); }
    void addData(QByteArrayView bytes)
    {
        sha256_update(&m_context, size_t(bytes.size()), reinterpret_cast<const uint8_t*>(bytes.data()));
    }
    // Lower-case hexadecimal, as the manifest writes it.
    QByteArray hex()
    {
        QByteArray digest(SHA256_DIGEST_SIZE, Qt::Uninitialized);
        sha256_digest(&m_context, SHA256_DIGEST_SIZE, reinterpret_cast<uint8_t*>(digest.data()));
        return digest.toHex();
    }

private:
    sha256_ctx m_context{};
};
