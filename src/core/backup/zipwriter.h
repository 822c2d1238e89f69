#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

struct archive;

namespace SafeFile {
class Writer;
}

// A ZIP file written as a stream into the safe writer, one entry after another, so a folder
// of any size goes through in little memory and the target is replaced only when the
// caller commits the writer. Each entry is either stored as it is (pictures and PDFs, which
// do not compress) or deflated (record files, which do). Names are UTF-8.
class ZipWriter {
public:
    explicit ZipWriter(SafeFile::Writer& out);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // Starts an entry of exactly `size` bytes.
    bool begin(const QString& name, qint64 size, const QDateTime& modified, bool compress);
    bool write(QByteArrayView bytes);
    bool end();
    // Writes the central directory. The ZIP is complete in the writer's file afterwards.
    bool finish();

    bool failed() const { return !m_error.isEmpty(); }
    const QString& error() const { return m_error; }

private:
    bool check(int status, const char* step);

    SafeFile::Writer& m_out;
    archive* m_archive = nullptr;
    QString m_error;
    bool m_finished = false;
};
