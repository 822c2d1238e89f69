#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The one way the program replaces a whole file (photos, slot pictures, attachment copies,
// the export, the password store): the new content goes into a fresh file beside the
// target, every byte of it is checked and synced to the disk, and only then is it renamed
// over the target and the folder synced. A full disk, a cut power or two workstations
// writing the same file at once therefore leave either the old file or the new one,
// complete, never a mixture or a cut-short file.
//
// Results carry a plain error text for logs; the windows show their own messages.
namespace SafeFile {

struct Result {
    bool ok = false;
    QString error;
    explicit operator bool() const { return ok; }
};

// Replaces `path` with exactly `bytes`.
Result write(const QString& path, QByteArrayView bytes);

// Replaces `target` with a copy of `source`, read and written in steps, so files of any
// size are copied in little memory.
Result copy(const QString& source, const QString& target);

// The streaming form: write the content in pieces, then commit. Destroying a writer that
// was not committed (or whose writing failed) removes its new file and leaves the target
// as it was.
class Writer {
public:
    explicit Writer(const QString& path);
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // False once any piece could not be written whole; later pieces are ignored.
    bool write(QByteArrayView bytes);
    // Appends the rest of the open file `source` (a descriptor), copied by the kernel where
    // the file systems allow it, else read and written in steps. False once it failed.
    bool writeRestOf(int source);
    // Syncs the new file, renames it over the target and syncs the folder.
    Result commit();
    bool failed() const { return !m_error.isEmpty(); }
    const QString& error() const { return m_error; }
    // The new file, open for reading and writing until commit(), so that what was written can
    // be read back and checked before it replaces the target. -1 when it could not be made.
    int descriptor() const { return m_fd; }

private:
    void fail(const QString& what, int error);
    void discard();

    QString m_path;
    QByteArray m_temporary; // the new file's name, in the target's folder
    int m_fd = -1;
    QString m_error;
};

} // namespace SafeFile
