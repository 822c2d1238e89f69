/*
 * Tests `SafeFile`'s whole-file writes and copies. New content goes to a hidden file in the
 * target's folder, which is synced, renamed over the target, and then the folder itself is synced.
 * On any failure the old file stays as it was and nothing extra is left in the folder. `fsync` and
 * `rename` are defined in this executable and pass each call on through `dlsym(RTLD_NEXT, …)`;
 * while `g_recording` is set they log each call, so the order can be checked. `FileSizeLimit` caps
 * the size a file may reach, to stand for a full disk. `names` lists every entry, so leftovers
 * show.
 */
#include "core/safefile.h"

#include "filesizelimit.h"
#include "testfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtTest>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the program asked of the file system, in order, so the tests can check that the
// new file reaches the disk before it takes the old one's place. The test executable's own
// definitions stand in for the C library's and pass every call on.
QStringList g_calls;
// Set only around the one `SafeFile` call under test, so syncs and renames made by setup code are
// not logged.
bool g_recording = false;

// Resolves a descriptor to its path through the `/proc/self/fd` link.
QString pathOf(int fd) { return QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget(); }

// Random bytes, so a stale or shifted content cannot match by chance. `Qt::Uninitialized` skips
// zero-filling bytes that are overwritten at once.
QByteArray noise(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

} // namespace

extern "C" int fsync(int fd)
{
    // `RTLD_NEXT` finds the next `fsync` after this executable's own, which is the C library's.
    // The pointer is looked up once and kept in the static.
    static auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    if (g_recording)
        g_calls << QStringLiteral("fsync ") + QFileInfo(pathOf(fd)).fileName();
    return real(fd);
}

extern "C" int rename(const char* from, const char* to)
{
    // Only the file names are logged, so the expected entries do not depend on the temporary
    // folder's path.
    static auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    if (g_recording)
        g_calls << QStringLiteral("rename %1 %2")
                       .arg(QFileInfo(QString::fromLocal8Bit(from)).fileName(),
                            QFileInfo(QString::fromLocal8Bit(to)).fileName());
    return real(from, to);
}

// The safe whole-file writer: complete files only, the old file kept on every failure.
class TestSafeFile : public QObject {
    Q_OBJECT

private:
    // A fresh folder for each test through `init` and `cleanup`, so `names` sees only that test's
    // files.
    std::unique_ptr<TestFolder> m_folder;

    // Every name in the folder, hidden ones included: nothing may be left behind.
    QStringList names() const
    {
        // `QDir::Hidden` is needed because the temporary file's name starts with a dot.
        return QDir(m_folder->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

private Q_SLOTS:
    void init() { m_folder = std::make_unique<TestFolder>(); }
    void cleanup() { m_folder.reset(); }

    void writesAndReplacesWholeFiles_data()
    {
        QTest::addColumn<qsizetype>("size");
        QTest::newRow("empty") << qsizetype(0);
        QTest::newRow("small") << qsizetype(100);
        QTest::newRow("larger than a write buffer") << qsizetype(3 << 20);
    }
    void writesAndReplacesWholeFiles()
    {
        QFETCH(qsizetype, size);
        const QString path = m_folder->file(u"Camera_1.jpg"_qs);
        const QByteArray first = noise(size);
        QVERIFY(SafeFile::write(path, first).ok);
        QCOMPARE(m_folder->read(u"Camera_1.jpg"_qs), first);

        // A shorter content replaces a longer one whole: no old tail survives.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
        const QByteArray second = noise(size / 2);
        QVERIFY(SafeFile::write(path, second).ok);
        QCOMPARE(m_folder->read(u"Camera_1.jpg"_qs), second);
        QCOMPARE(QFileInfo(path).permissions() & 0x0777, QFileDevice::Permissions(0x0640) & 0x0777);
        // Only the target remains, so the temporary file is gone after the rename.
        QCOMPARE(names(), QStringList{u"Camera_1.jpg"_qs});
    }

    void newFileReachesTheDiskBeforeItReplacesTheOld()
    {
        const QString path = m_folder->file(u"unins000.dll"_qs);
        m_folder->write(u"unins000.dll"_qs, "old");
        g_calls.clear();
        g_recording = true;
        const SafeFile::Result result = SafeFile::write(path, "new");
        g_recording = false;
        QVERIFY(result.ok);
        // The expected order is: sync the temporary file, rename it to the target, sync the
        // folder. `mid(6)` strips `"fsync "` to get the temporary name.
        QCOMPARE(g_calls.size(), 3);
        QVERIFY2(g_calls[0].startsWith(u"fsync .velmora-"_qs), qPrintable(g_calls.join(u'\n')));
        QCOMPARE(g_calls[1], u"rename %1 unins000.dll"_qs.arg(g_calls[0].mid(6)));
        // `path` ends with a slash, which `chopped(1)` removes so `fileName` gives the folder's
        // own name.
        QCOMPARE(g_calls[2], u"fsync "_qs + QFileInfo(m_folder->path().chopped(1)).fileName());
    }

    // Sizes below and above the write buffers of the layers above (Qt's is 16 KiB).
    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<rlim_t>("limit");
        // Each limit is below its content size, from 100 bytes short down to one byte short. The
        // sizes lie on both sides of the buffers named above.
        QTest::newRow("100 bytes short of a small file") << qsizetype(1000) << rlim_t(900);
        QTest::newRow("one byte short") << qsizetype(5000) << rlim_t(4999);
        QTest::newRow("past a 16 KiB buffer") << qsizetype(100000) << rlim_t(99900);
        QTest::newRow("past a 1 MiB step") << qsizetype(3 << 20) << rlim_t((3 << 20) - 100);
    }
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(qsizetype, size);
        QFETCH(rlim_t, limit);
        const QByteArray old = "the photo the user had";
        m_folder->write(u"Camera_2.jpg"_qs, old);
        const QString path = m_folder->file(u"Camera_2.jpg"_qs);
        SafeFile::Result written;
        {
            // The limit object lives only around the write, so the test's own reads and writes are
            // not capped.
            const FileSizeLimit full(limit);
            written = SafeFile::write(path, noise(size));
        }
        QVERIFY(!written.ok);
        QVERIFY(!written.error.isEmpty());
        QCOMPARE(m_folder->read(u"Camera_2.jpg"_qs), old);
        // After a failure the temporary file must be gone too.
        QCOMPARE(names(), QStringList{u"Camera_2.jpg"_qs});

        // The streaming form fails the same way, at the piece that does not fit.
        const QByteArray source = noise(size);
        m_folder->write(u"source.pdf"_qs, source);
        {
            const FileSizeLimit full(limit);
            written = SafeFile::copy(m_folder->file(u"source.pdf"_qs), path);
        }
        QVERIFY(!written.ok);
        QCOMPARE(m_folder->read(u"Camera_2.jpg"_qs), old);
        QCOMPARE(names(), (QStringList{u"Camera_2.jpg"_qs, u"source.pdf"_qs}));
    }

    void unusableTargetsFailAndLeaveNothingBehind_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a folder stands there") << u"Archivio_Arredi.xls"_qs;
        QTest::newRow("inside a file") << u"Archivio_Arredi.xls/x.jpg"_qs;
        QTest::newRow("name over 255 bytes") << QString(256, u'a');
        QTest::newRow("folder missing") << u"Catalogo/Camera_1.jpg"_qs;
    }
    void unusableTargetsFailAndLeaveNothingBehind()
    {
        QFETCH(QString, name);
        // Sets up the failing target: a folder where the file should go, or a plain file where a
        // folder is needed. The other two rows need nothing: a 256-byte name and a missing folder.
        if (name.startsWith(u"Archivio_Arredi.xls"_qs)) {
            if (name.contains(u'/'))
                m_folder->write(u"Archivio_Arredi.xls"_qs, "export");
            else
                QVERIFY(QDir(m_folder->path()).mkdir(name));
        }
        const QStringList before = names();
        const SafeFile::Result written = SafeFile::write(m_folder->file(name), "content");
        QVERIFY(!written.ok);
        QVERIFY(!written.error.isEmpty());
        QCOMPARE(names(), before);
    }

    void longestNamesStillFit()
    {
        // The new file's own name is short, so a target name at the limit can be replaced.
        const QString name = QString(251, u'b') + u".pdf"_qs;
        QVERIFY(SafeFile::write(m_folder->file(name), "one").ok);
        // The second write replaces an existing file at the limit length, through the rename path.
        QVERIFY(SafeFile::write(m_folder->file(name), "two").ok);
        QCOMPARE(m_folder->read(name), QByteArray("two"));
    }

    void linksAreWrittenThrough()
    {
        TestFolder elsewhere;
        elsewhere.write(u"Catalogo_Camere.pro"_qs, "old");
        QVERIFY(QFile::link(elsewhere.file(u"Catalogo_Camere.pro"_qs), m_folder->file(u"Catalogo_Camere.pro"_qs)));
        QVERIFY(SafeFile::write(m_folder->file(u"Catalogo_Camere.pro"_qs), "new").ok);
        // The link itself stays a link, and the file it points to gets the new content.
        QVERIFY(QFileInfo(m_folder->file(u"Catalogo_Camere.pro"_qs)).isSymLink());
        QCOMPARE(elsewhere.read(u"Catalogo_Camere.pro"_qs), QByteArray("new"));
    }

    void copiesFilesOfAnySize()
    {
        // Five MiB plus 123 bytes, so the copy ends with a partial piece.
        const QByteArray source = noise((5 << 20) + 123);
        m_folder->write(u"catalogo fornitore.pdf"_qs, source);
        QVERIFY(SafeFile::copy(m_folder->file(u"catalogo fornitore.pdf"_qs), m_folder->file(u"copia.pdf"_qs)).ok);
        QCOMPARE(m_folder->read(u"copia.pdf"_qs), source);

        const SafeFile::Result missing =
            SafeFile::copy(m_folder->file(u"assente.pdf"_qs), m_folder->file(u"copia.pdf"_qs));
        // A missing source fails the copy and leaves the earlier copy's content untouched.
        QVERIFY(!missing.ok);
        QCOMPARE(m_folder->read(u"copia.pdf"_qs), source);
    }

    // A document picked on another file system (a USB stick, a memory-backed folder), where
    // the kernel may refuse to copy between the two and the bytes go through the program.
    void copiesFromAnotherFileSystem()
    {
        QTemporaryDir other(QStringLiteral("/dev/shm/velmora-XXXXXX"));
        // Some machines have no `/dev/shm`, and the test is skipped there rather than failed.
        if (!other.isValid())
            QSKIP("no memory-backed folder here");
        const QByteArray source = noise((3 << 20) + 7);
        QFile file(other.filePath(QStringLiteral("listino.pdf")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(source) == source.size());
        file.close();
        QVERIFY(SafeFile::copy(file.fileName(), m_folder->file(u"copia.pdf"_qs)).ok);
        QCOMPARE(m_folder->read(u"copia.pdf"_qs), source);
    }

    void abandonedWriterLeavesTheTarget()
    {
        m_folder->write(u"Archivio_Arredi.xls"_qs, "earlier export");
        {
            // The writer goes out of scope after one write without being finished, so the target
            // must keep its old content and the temporary file must be removed.
            SafeFile::Writer writer(m_folder->file(u"Archivio_Arredi.xls"_qs));
            QVERIFY(writer.write("<html>"));
        }
        QCOMPARE(m_folder->read(u"Archivio_Arredi.xls"_qs), QByteArray("earlier export"));
        QCOMPARE(names(), QStringList{u"Archivio_Arredi.xls"_qs});
    }
};

// Runs the tests with a `QCoreApplication` and no GUI.
QTEST_GUILESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"
