/*
 * Reads a ZIP through libarchive from a descriptor, using pread-based callbacks that keep their
 * own offset. The constructor opens the archive. next then moves from entry to entry, and read
 * fetches the current entry's data. The first error is kept in m_error, and after it next and read
 * do nothing.
 */
#include "zipreader.h"

#include <archive.h>
#include <archive_entry.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

// The callbacks through which libarchive reads the file: at the reader's own offset, so the
// descriptor's position is left alone.
struct ZipReaderSource {
    // Each call fills the single 1 MiB buffer from m_offset and advances it. A return of 0 means
    // the end of the file.
    static la_ssize_t read(archive* a, void* data, const void** buffer)
    {
        auto* self = static_cast<ZipReader*>(data);
        for (;;) {
            const ssize_t got =
                ::pread(self->m_fd, self->m_buffer.data(), size_t(self->m_buffer.size()), off_t(self->m_offset));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                archive_set_error(a, errno, "read");
                return -1;
            }
            self->m_offset += got;
            *buffer = self->m_buffer.constData();
            return got;
        }
    }

    // SEEK_SET uses base 0. Example: SEEK_END with -22 on a 1,000-byte file moves to 978.
    static la_int64_t seek(archive*, void* data, la_int64_t offset, int whence)
    {
        auto* self = static_cast<ZipReader*>(data);
        qint64 base = 0;
        if (whence == SEEK_CUR) {
            base = self->m_offset;
        } else if (whence == SEEK_END) {
            struct stat info {};
            if (::fstat(self->m_fd, &info) != 0)
                return ARCHIVE_FATAL;
            base = info.st_size;
        }
        // A target before the start of the file is refused and the offset is left unchanged.
        if (base + offset < 0)
            return ARCHIVE_FATAL;
        self->m_offset = base + offset;
        return self->m_offset;
    }
};

// On any failure here m_error is set, and next and read then return nothing.
ZipReader::ZipReader(int descriptor)
    : m_archive(archive_read_new())
    , m_fd(descriptor)
    , m_buffer(1024 * 1024, Qt::Uninitialized)
{
    if (!m_archive) {
        m_error = QStringLiteral("Cannot start reading a ZIP file");
        return;
    }
    // The seekable reader goes by the central directory, as unzip does, rather than trusting
    // local headers met on the way.
    archive_read_support_format_zip_seekable(m_archive);
    // Entry names are read as UTF-8.
    archive_read_set_option(m_archive, "zip", "hdrcharset", "UTF-8");
    archive_read_set_callback_data(m_archive, this);
    archive_read_set_read_callback(m_archive, &ZipReaderSource::read);
    archive_read_set_seek_callback(m_archive, &ZipReaderSource::seek);
    if (archive_read_open1(m_archive) != ARCHIVE_OK)
        fail("open");
}

ZipReader::~ZipReader()
{
    if (m_archive)
        archive_read_free(m_archive);
}

// Only the first failure is recorded; later steps cannot overwrite its text.
void ZipReader::fail(const char* step)
{
    if (!m_error.isEmpty())
        return;
    const char* text = m_archive ? archive_error_string(m_archive) : nullptr;
    m_error = QStringLiteral("ZIP %1: %2")
                  .arg(QString::fromLatin1(step), text ? QString::fromLocal8Bit(text) : QStringLiteral("error"));
}

std::optional<ZipReader::Entry> ZipReader::next()
{
    if (failed())
        return std::nullopt;
    archive_entry* entry = nullptr;
    const int status = archive_read_next_header(m_archive, &entry);
    if (status == ARCHIVE_EOF)
        return std::nullopt;
    if (status != ARCHIVE_OK) {
        fail("entry");
        return std::nullopt;
    }
    Entry result;
    const char* name = archive_entry_pathname_utf8(entry);
    result.name = name ? QString::fromUtf8(name) : QString();
    // fromUtf8 puts the replacement character where bytes are not valid UTF-8. Such a name is
    // cleared rather than kept.
    if (result.name.contains(QChar::ReplacementCharacter))
        result.name.clear();
    // Hard links, symbolic links and folders all count as not regular.
    result.regular = archive_entry_filetype(entry) == AE_IFREG && archive_entry_hardlink(entry) == nullptr &&
                     archive_entry_symlink(entry) == nullptr;
    // -1 when the archive does not state the size.
    result.size = archive_entry_size_is_set(entry) ? qint64(archive_entry_size(entry)) : -1;
    return result;
}

// Allocates `max` bytes and truncates them to what was read. An empty result with no failure means
// the entry's data has ended.
QByteArray ZipReader::read(qint64 max)
{
    if (failed())
        return {};
    QByteArray bytes(qsizetype(max), Qt::Uninitialized);
    const la_ssize_t got = archive_read_data(m_archive, bytes.data(), size_t(max));
    if (got < 0) {
        // A CRC that does not match, a deflate stream that breaks off, an encrypted entry.
        fail("data");
        return {};
    }
    bytes.truncate(qsizetype(got));
    return bytes;
}
