/*
 * Streams a ZIP archive through libarchive into a SafeFile::Writer. The constructor sets the
 * format and opens the archive with writeCallback as its sink. Each entry is then begin(), write()
 * as often as needed, and end(), and finish() writes the central directory. Every step goes
 * through check(), which keeps the first error; from then on every call returns false without
 * touching the archive.
 */
#include "zipwriter.h"

#include "core/safefile.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace {

la_ssize_t writeCallback(archive*, void* data, const void* buffer, size_t length)
{
    // Any writer failure goes back to libarchive as -1, so the step under way fails and check()
    // reports the writer's own error.
    auto* out = static_cast<SafeFile::Writer*>(data);
    if (!out->write(QByteArrayView(static_cast<const char*>(buffer), qsizetype(length))))
        return -1;
    return la_ssize_t(length);
}

struct EntryFree {
    void operator()(archive_entry* entry) const { archive_entry_free(entry); }
};

} // namespace

ZipWriter::ZipWriter(SafeFile::Writer& out)
    : m_out(out)
    , m_archive(archive_write_new())
{
    // Without an archive, m_error is set here, and failed() stops every later call before it could
    // use the null pointer.
    if (!m_archive) {
        m_error = QStringLiteral("Cannot start a ZIP file");
        return;
    }
    // No blocking: what the format writes goes straight to the writer, unpadded (a ZIP ends
    // where its central directory ends), with no copy on the way.
    if (!check(archive_write_set_format_zip(m_archive), "format") ||
        !check(archive_write_set_format_option(m_archive, "zip", "hdrcharset", "UTF-8"), "names") ||
        !check(archive_write_set_bytes_per_block(m_archive, 0), "blocks") ||
        !check(archive_write_set_bytes_in_last_block(m_archive, 1), "blocks") ||
        !check(archive_write_open2(m_archive, &m_out, nullptr, writeCallback, nullptr, nullptr), "open"))
        return;
}

ZipWriter::~ZipWriter()
{
    if (m_archive) {
        // An unfinished archive is abandoned, not completed: the caller's writer then throws
        // its file away.
        if (!m_finished)
            archive_write_fail(m_archive);
        archive_write_free(m_archive);
    }
}

bool ZipWriter::check(int status, const char* step)
{
    // ARCHIVE_OK and ARCHIVE_WARN both count as success. Only the first failure is kept, worded
    // from the writer's error when the writer failed and from libarchive's message otherwise, e.g.
    // "ZIP write: <writer error>".
    if (status >= ARCHIVE_WARN)
        return true;
    if (m_error.isEmpty()) {
        const char* text = m_archive ? archive_error_string(m_archive) : nullptr;
        m_error = QStringLiteral("ZIP %1: %2")
                      .arg(QString::fromLatin1(step), m_out.failed()    ? m_out.error()
                                                      : text != nullptr ? QString::fromLocal8Bit(text)
                                                                        : QStringLiteral("error"));
    }
    return false;
}

bool ZipWriter::begin(const QString& name, qint64 size, const QDateTime& modified, bool compress)
{
    if (failed())
        return false;
    // Compression is set on the archive before each header, so every entry gets its own choice
    // rather than the one left over from the previous entry.
    if (!check(compress ? archive_write_zip_set_compression_deflate(m_archive)
                        : archive_write_zip_set_compression_store(m_archive),
               "compression"))
        return false;
    const std::unique_ptr<archive_entry, EntryFree> entry(archive_entry_new());
    const QByteArray utf8 = name.toUtf8();
    archive_entry_set_pathname_utf8(entry.get(), utf8.constData());
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_perm(entry.get(), 0644);
    archive_entry_set_size(entry.get(), size);
    archive_entry_set_mtime(entry.get(), modified.toSecsSinceEpoch(), 0);
    return check(archive_write_header(m_archive, entry.get()), "entry");
}

bool ZipWriter::write(QByteArrayView bytes)
{
    while (!failed() && !bytes.isEmpty()) {
        const la_ssize_t done = archive_write_data(m_archive, bytes.data(), size_t(bytes.size()));
        // archive_write_data can take fewer bytes than offered, so the loop slices off what it
        // took. A zero return would loop forever, so it is treated as ARCHIVE_FATAL.
        if (done <= 0)
            return check(done < 0 ? int(done) : ARCHIVE_FATAL, "write");
        bytes = bytes.sliced(done);
    }
    return !failed();
}

bool ZipWriter::end() { return !failed() && check(archive_write_finish_entry(m_archive), "entry"); }

bool ZipWriter::finish()
{
    if (failed())
        return false;
    // Set before closing, so afterwards the destructor only frees the archive, whether the close
    // succeeded or not.
    m_finished = true;
    return check(archive_write_close(m_archive), "close");
}
