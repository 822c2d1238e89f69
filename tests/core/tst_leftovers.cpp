/*
 * Tests Leftovers::removeOld, which deletes old files and folders left by the safe writer or by a
 * broken-off restore and returns how many it removed. It also tests Leftovers::isSafeWriterName,
 * which tells the safe writer's temporary names apart from other names sharing the prefix. Age is
 * faked by moving timestamps back, so name and age alone decide what goes.
 */
#include "core/leftovers.h"
#include "core/safefile.h"

#include "testfolder.h"

#include <QDir>
#include <QtTest>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Files and folders alike, as an old crash left them.
void age(const QString& path, int hours)
{
    // Both access and modification times are set back by the given hours, so 30 hours means now
    // minus 108000 seconds.
    const timespec when{time(nullptr) - 3600 * hours, 0};
    const timespec times[2] = {when, when};
    // On failure, QVERIFY records it and returns from this helper only, while the calling test
    // goes on.
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
}

} // namespace

class TestLeftovers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void onlyOldSafeWriterFilesGo()
    {
        TestFolder folder;
        QDir(folder.path()).mkpath(QStringLiteral("Catalogo"));
        // One stale name sits in a subfolder, showing the search goes below the top folder.
        const QStringList stale = {QStringLiteral(".velmora-a1B2c3"), QStringLiteral("Catalogo/.velmora-Zz9yY8")};
        const QStringList kept = {
            QStringLiteral(".velmora-fresh1"),      // written within the day: maybe still being written
            QStringLiteral(".velmora-in-uso.lock"), // the folder's use, not a leftover
            QStringLiteral(".velmora-giornale-Catalogo_Camere.pro"), // a journal to roll back
            QStringLiteral(".velmora-ab-c12"),                       // not a name the writer gives
            QStringLiteral("Catalogo_Camere.pro"),                   // the user's data, however old
            QStringLiteral("Catalogo/1.jpg"),
        };
        for (const QString& name : stale + kept)
            folder.write(name, "x");
        // Every name except the fresh one is dated 30 hours back, so the count of 2 can only come
        // from the names.
        for (const QString& name : stale + kept) {
            if (name != u".velmora-fresh1")
                age(folder.file(name), 30);
        }
        QCOMPARE(Leftovers::removeOld(folder.path()), 2);
        for (const QString& name : stale)
            QVERIFY2(!QFile::exists(folder.file(name)), qPrintable(name));
        for (const QString& name : kept)
            QVERIFY2(QFile::exists(folder.file(name)), qPrintable(name));
    }

    void aWriterLeftBehindIsFoundByItsName()
    {
        // The safe writer's real new file, abandoned as a crash would leave it.
        TestFolder folder;
        {
            SafeFile::Writer writer(folder.file(QStringLiteral("Archivio_Arredi.xls")));
            writer.write("parte");
            // The open descriptor is resolved through /proc/self/fd to the file the writer is
            // filling, so the real generated name is checked.
            const QString name = QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(writer.descriptor())).symLinkTarget();
            QVERIFY(Leftovers::isSafeWriterName(QFileInfo(name).fileName()));
        }
        // The lock file shares the prefix but is not a name the writer gives.
        QVERIFY(!Leftovers::isSafeWriterName(QStringLiteral(".velmora-in-uso.lock")));
    }

    void aRestoreThatBrokeOffIsRemoved()
    {
        TestFolder folder;
        folder.write(QStringLiteral(".velmora-ripristino-Ab12Cd/Catalogo/1.jpg"), "x");
        folder.write(QStringLiteral(".velmora-ripristino-Xy34Zw/Catalogo/1.jpg"), "x");
        age(folder.file(QStringLiteral(".velmora-ripristino-Ab12Cd/Catalogo/1.jpg")), 30);
        age(folder.file(QStringLiteral(".velmora-ripristino-Ab12Cd")), 48);
        // With the time given as 20 hours ahead, the folder dated 48 hours back goes with its
        // contents and counts once, while the undated folder stays.
        QCOMPARE(Leftovers::removeOld(folder.path(), QDateTime::currentDateTime().addSecs(3600 * 20)), 1);
        QVERIFY(!QFileInfo::exists(folder.file(QStringLiteral(".velmora-ripristino-Ab12Cd"))));
        QVERIFY(QFileInfo::exists(folder.file(QStringLiteral(".velmora-ripristino-Xy34Zw"))));
    }
};

QTEST_GUILESS_MAIN(TestLeftovers)
#include "tst_leftovers.moc"
