#pragma once

#include "core/safefile.h"

#include <QIODevice>

// A safe writer seen as a write-only device, for writers that take a QIODevice (a PDF
// writer): what is written goes into the new file, and only commit() puts it in place.
// A device closed or destroyed without a commit leaves the target as it was.
class SafeFileDevice : public QIODevice {
    Q_OBJECT
public:
    explicit SafeFileDevice(const QString& path);
    ~SafeFileDevice() override;

    bool isSequential() const override { return true; }
    // Replaces the target with what was written; fails when any write failed.
    SafeFile::Result commit();
    bool failed() const { return m_writer.failed(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    SafeFile::Writer m_writer;
};
