#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct archive;

// A ZIP file read entry by entry from an open file, which may be anything a user chose:
// nothing in it is trusted. The central directory gives the entries; every entry's data
// is checked against its CRC as it is read, and a damaged or cut-short file is an error,
// never data. The descriptor stays the caller's.
class ZipReader {
public:
    struct Entry {
        QString name;     // as stored; empty when it is not valid UTF-8
        bool regular;     // a plain file (not a folder, a link or a device)
        qint64 size = -1; // as the archive declares it, -1 when it does not
    };

    explicit ZipReader(int descriptor);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // The next entry; nothing at the end or after an error (see failed()).
    std::optional<Entry> next();
    // Up to `max` bytes of the current entry's data; empty at its end or after an error.
    QByteArray read(qint64 max);

    bool failed() const { return !m_error.isEmpty(); }
    const QString& error() const { return m_error; }

private:
    friend struct ZipReaderSource;
    void fail(const char* step);

    archive* m_archive = nullptr;
    int m_fd;
    qint64 m_offset = 0;
    QByteArray m_buffer;
    QString m_error;
};
