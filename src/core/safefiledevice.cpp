/*
 * Hands each write straight to a SafeFile::Writer and closes the device before that writer
 * commits, so nothing is written after the commit.
 */
#include "safefiledevice.h"

SafeFileDevice::SafeFileDevice(const QString& path)
    : m_writer(path)
{
    // Opened unbuffered, so every write reaches writeData() at once and a failure shows in that
    // very write's result.
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

SafeFileDevice::~SafeFileDevice() = default;

SafeFile::Result SafeFileDevice::commit()
{
    close();
    return m_writer.commit();
}

qint64 SafeFileDevice::readData(char*, qint64) { return -1; }

qint64 SafeFileDevice::writeData(const char* data, qint64 size)
{
    // Once the writer has failed, this returns -1 for every later write.
    return m_writer.write(QByteArrayView(data, size)) ? size : -1;
}
