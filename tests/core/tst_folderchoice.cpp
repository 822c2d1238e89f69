/*
 * Tests FolderChoice::choose, which picks the folder the program keeps its data in from a Request.
 * A requested folder is used as it is; a portable copy uses its executable's folder; an installed
 * copy, or a portable one on a read-only medium, uses the user's data folder. That folder is
 * created and prepared with a copy of the supplied guide and the password store file unins000.dll.
 * Each test builds a small file tree under a TestFolder, runs choose, and compares full listings
 * before and after to prove nothing extra was written. Permission tests run choose in a forked
 * child as an unprivileged user, and a file size limit stands in for a full disk.
 */
#include "core/folderchoice.h"
#include "core/passwordstore.h"

#include "filesizelimit.h"
#include "testfolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <functional>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

using FolderChoice::Problem;

namespace {

// Fixed guide bytes, so that copies can be compared byte for byte.
const QByteArray GuideBytes = QByteArrayLiteral("%PDF-1.4 the guide that comes with the program\n%%EOF\n");

// Every file and folder under `folder`, relative to it.
QStringList everything(const QString& folder)
{
    QStringList names;
    // Hidden and system entries are included so that no stray file escapes the comparison. Sorting
    // makes listings independent of directory order.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(folder).relativeFilePath(it.next());
    names.sort();
    return names;
}

// Runs `work` in a child process as the unprivileged user "nobody" (root ignores
// permissions, so a read-only folder is only read-only for someone else) and returns its
// exit status.
int asUnprivilegedUser(const std::function<int()>& work)
{
    // The child's result crosses back only as its exit status, so work must return a value from 0
    // to 255. 100 is taken by the failure to drop privileges.
    const pid_t pid = fork();
    if (pid == 0) {
        // Order matters: supplementary groups and the group go first, because once the user id is
        // no longer root the process may not change them. A caller that is not root runs work as
        // itself.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            _exit(100);
        // _exit skips exit handlers and static destructors, so the child does not tear down state
        // it shares with the parent.
        _exit(work());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal reports -1, which matches no Problem value.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void makeOpenTo(const QString& path, QFile::Permissions permissions)
{
    // QVERIFY in a helper returns only from the helper. A failure marks the test failed, but the
    // caller carries on.
    QVERIFY(QFile::setPermissions(path, permissions));
}

const QFile::Permissions ReadOnlyFolder =
    QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
// Write for everyone on top of ReadOnlyFolder, so the unprivileged child can create entries.
const QFile::Permissions OpenFolder = ReadOnlyFolder | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

} // namespace

class TestFolderChoice : public QObject {
    Q_OBJECT

private:
    // A machine in miniature: the executable's folder, the installation's guide and a home.
    struct Machine {
        TestFolder root;
        // executableFolder is given with a trailing slash and userData without one. Chosen folders
        // come back ending in a slash, as the tests below expect.
        FolderChoice::Request request(bool installed = false) const
        {
            FolderChoice::Request r;
            r.executableFolder = root.file(QStringLiteral("usr/bin/"));
            r.installed = installed;
            r.userData = root.file(QStringLiteral("home/anna/.local/share/velmora"));
            r.suppliedGuide = root.file(QStringLiteral("usr/share/velmora/Guida.pdf"));
            return r;
        }
        // Builds the executable, the installed guide and the home folder. The data folder itself
        // is left for choose to create.
        Machine()
        {
            root.write(QStringLiteral("usr/bin/velmora"), "program");
            root.write(QStringLiteral("usr/share/velmora/Guida.pdf"), GuideBytes);
            QDir().mkpath(root.file(QStringLiteral("home/anna")));
        }
    };

private Q_SLOTS:
    void portableCopyKeepsItsFilesBesideTheExecutable()
    {
        Machine m;
        const QStringList before = everything(m.root.path());
        const FolderChoice::Result result = FolderChoice::choose(m.request());
        QCOMPARE(result.problem, Problem::None);
        QCOMPARE(result.folder, m.root.file(QStringLiteral("usr/bin/")));
        // The build supplies the portable folder's files: the choice writes nothing.
        QCOMPARE(everything(m.root.path()), before);
    }

    void installedProgramKeepsTheUsersFilesInTheirDataFolder()
    {
        Machine m;
        // Root may write into the executable's folder, yet an installed program never keeps data there.
        const FolderChoice::Result result = FolderChoice::choose(m.request(true));
        QCOMPARE(result.problem, Problem::None);
        const QString data = m.root.file(QStringLiteral("home/anna/.local/share/velmora/"));
        QCOMPARE(result.folder, data);
        // The data folder receives exactly a copy of the guide and the password store, nothing
        // more.
        QCOMPARE(everything(data), QStringList({QStringLiteral("Guida.pdf"), QStringLiteral("unins000.dll")}));
        QVERIFY(PasswordStore(data).check(QStringLiteral("chiaveiniziale")));
        QCOMPARE(m.root.read(QStringLiteral("home/anna/.local/share/velmora/Guida.pdf")), GuideBytes);
        // The executable's folder still holds only the program, even though root could write
        // there.
        QCOMPARE(everything(m.root.file(QStringLiteral("usr/bin"))), QStringList{QStringLiteral("velmora")});
    }

    void laterStartsKeepTheUsersPasswordAndFollowTheInstalledGuide()
    {
        Machine m;
        const QString data = FolderChoice::choose(m.request(true)).folder;
        PasswordStore(data).change(QStringLiteral("nuovaparola"));
        // The installed guide changes as if the program had been updated.
        m.root.write(QStringLiteral("usr/share/velmora/Guida.pdf"), "%PDF-1.4 the next version's guide\n");

        QCOMPARE(FolderChoice::choose(m.request(true)).folder, data);
        // After a change to "nuovaparola" the check accepts "NuovaParola", so the comparison
        // ignores letter case.
        QVERIFY(PasswordStore(data).check(QStringLiteral("NuovaParola")));
        QVERIFY(!PasswordStore(data).check(QStringLiteral("chiaveiniziale")));
        // A later start replaces the data folder's guide copy with the newer supplied one.
        QCOMPARE(m.root.read(QStringLiteral("home/anna/.local/share/velmora/Guida.pdf")),
                 QByteArray("%PDF-1.4 the next version's guide\n"));
    }

    void eachUserHasTheirOwnFolderAndPassword()
    {
        Machine m;
        FolderChoice::Request anna = m.request(true);
        FolderChoice::Request bruno = m.request(true);
        bruno.userData = m.root.file(QStringLiteral("home/bruno/.local/share/velmora"));
        const QString annasFolder = FolderChoice::choose(anna).folder;
        PasswordStore(annasFolder).change(QStringLiteral("segreto di anna"));

        // The second user's folder gets a fresh store with the initial password, and the first
        // user's store is left untouched.
        const QString brunosFolder = FolderChoice::choose(bruno).folder;
        QCOMPARE(brunosFolder, m.root.file(QStringLiteral("home/bruno/.local/share/velmora/")));
        QVERIFY(PasswordStore(brunosFolder).check(QStringLiteral("chiaveiniziale")));
        QVERIFY(PasswordStore(annasFolder).check(QStringLiteral("segreto di anna")));
    }

    void askedForFolderIsUsedAsItIs()
    {
        Machine m;
        m.root.write(QStringLiteral("server/archivio/Catalogo_Camere.pro"), "the shop's archive");
        FolderChoice::Request request = m.request(true);
        request.requested = m.root.file(QStringLiteral("server/archivio"));
        const FolderChoice::Result result = FolderChoice::choose(request);
        QCOMPARE(result.problem, Problem::None);
        QCOMPARE(result.folder, m.root.file(QStringLiteral("server/archivio/")));
        QCOMPARE(everything(result.folder), QStringList({QStringLiteral("Catalogo_Camere.pro"),
                                                         QStringLiteral("Guida.pdf"), QStringLiteral("unins000.dll")}));
        QCOMPARE(m.root.read(QStringLiteral("server/archivio/Catalogo_Camere.pro")), QByteArray("the shop's archive"));
        // With a requested folder, the user's data folder is never created.
        QVERIFY(!QFileInfo::exists(request.userData));
    }

    void unusableAskedForFolderCreatesNothing_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<Problem>("problem");
        QTest::newRow("missing") << QStringLiteral("server/manca") << Problem::Missing;
        QTest::newRow("missing parents") << QStringLiteral("server/manca/anche/questa") << Problem::Missing;
        QTest::newRow("a file") << QStringLiteral("server/archivio.zip") << Problem::NotAFolder;
        // A path below a file reports Missing, not NotAFolder: only the last component is checked
        // for being a file.
        QTest::newRow("below a file") << QStringLiteral("server/archivio.zip/dentro") << Problem::Missing;
        // A 300-character component is beyond common 255-byte name limits, and it is reported as
        // Missing.
        QTest::newRow("name too long") << QStringLiteral("server/") + QString(300, u'x') << Problem::Missing;
    }
    void unusableAskedForFolderCreatesNothing()
    {
        QFETCH(QString, requested);
        QFETCH(Problem, problem);
        Machine m;
        m.root.write(QStringLiteral("server/archivio.zip"), "not a folder");
        const QStringList before = everything(m.root.path());
        FolderChoice::Request request = m.request(true);
        request.requested = m.root.file(requested);
        const FolderChoice::Result result = FolderChoice::choose(request);
        QCOMPARE(result.problem, problem);
        // On failure the result has no folder, problemFolder names the path as requested (without
        // a trailing slash), and the listing below shows nothing was created.
        QVERIFY(result.folder.isEmpty());
        QCOMPARE(result.problemFolder, m.root.file(requested));
        QCOMPARE(everything(m.root.path()), before);
    }

    void readOnlyFolders()
    {
        Machine m;
        m.root.write(QStringLiteral("server/archivio/Catalogo_Camere.pro"), "archive");
        m.root.write(QStringLiteral("portable/Guida.pdf"), "%PDF portable guide");
        m.root.write(QStringLiteral("portable/velmora"), "program");
        // The root and home folders stay writable for the child, while the program's folders and
        // the server folders become read-only to it.
        makeOpenTo(m.root.path(), OpenFolder);
        for (const char* folder : {"usr", "usr/bin", "usr/share", "usr/share/velmora", "server"})
            makeOpenTo(m.root.file(QString::fromLatin1(folder)), ReadOnlyFolder);
        makeOpenTo(m.root.file(QStringLiteral("server/archivio")), ReadOnlyFolder);
        makeOpenTo(m.root.file(QStringLiteral("portable")), ReadOnlyFolder);
        makeOpenTo(m.root.file(QStringLiteral("home")), OpenFolder);
        makeOpenTo(m.root.file(QStringLiteral("home/anna")), OpenFolder);
        const QStringList before = everything(m.root.path());

        // A shop's folder that this user may not write to.
        FolderChoice::Request shared = m.request(true);
        shared.requested = m.root.file(QStringLiteral("server/archivio"));
        // The Problem is cast to an int to travel as the exit status.
        QCOMPARE(asUnprivilegedUser([&] { return int(FolderChoice::choose(shared).problem); }), int(Problem::ReadOnly));
        QCOMPARE(everything(m.root.path()), before);

        // A portable copy on a read-only medium keeps the user's files in their data folder,
        // with the guide it brings.
        FolderChoice::Request portable = m.request(false);
        portable.executableFolder = m.root.file(QStringLiteral("portable/"));
        portable.suppliedGuide = m.root.file(QStringLiteral("portable/Guida.pdf"));
        QCOMPARE(asUnprivilegedUser([&] {
                     const FolderChoice::Result result = FolderChoice::choose(portable);
                     // The result is reduced to 0 or 1 because only the exit status reaches the
                     // parent. The slash is added because chosen folders end with one.
                     return result.problem == Problem::None && result.folder == portable.userData + u'/' ? 0 : 1;
                 }),
                 0);
        // The guide copy comes from the portable folder, not from the installed location.
        QCOMPARE(m.root.read(QStringLiteral("home/anna/.local/share/velmora/Guida.pdf")),
                 QByteArray("%PDF portable guide"));
        QVERIFY(PasswordStore(portable.userData).check(QStringLiteral("chiaveiniziale")));

        // A data folder that cannot be written.
        makeOpenTo(portable.userData, ReadOnlyFolder);
        QCOMPARE(asUnprivilegedUser([&] { return int(FolderChoice::choose(portable).problem); }),
                 int(Problem::ReadOnly));
        // Made writable again before the test ends.
        makeOpenTo(portable.userData, OpenFolder);
    }

    void dataFolderThatCannotBeMadeIsReported()
    {
        Machine m;
        // A file where .local/share should be stops the data folder being created. problemFolder
        // names the data folder itself, without a trailing slash.
        m.root.write(QStringLiteral("home/anna/.local/share"), "a file where the folder should be");
        const FolderChoice::Result result = FolderChoice::choose(m.request(true));
        QCOMPARE(result.problem, Problem::CannotCreate);
        QCOMPARE(result.problemFolder, m.root.file(QStringLiteral("home/anna/.local/share/velmora")));
    }

    void folderWhosePasswordStoreCannotBeWrittenIsReported()
    {
        Machine m;
        // A folder named like the password store file keeps the store from being written, which is
        // reported as CannotPrepare rather than ReadOnly.
        QVERIFY(QDir().mkpath(m.root.file(QStringLiteral("server/archivio/unins000.dll"))));
        FolderChoice::Request request = m.request(true);
        request.requested = m.root.file(QStringLiteral("server/archivio"));
        QCOMPARE(FolderChoice::choose(request).problem, Problem::CannotPrepare);
    }

    // A new version's guide that does not fit on the disk leaves the earlier copy whole;
    // guides below and above a 16 KiB write buffer.
    void fullDiskKeepsTheEarlierGuide_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("small guide") << 2000;
        QTest::newRow("large guide") << 200000;
    }
    void fullDiskKeepsTheEarlierGuide()
    {
        QFETCH(int, size);
        Machine m;
        const QString data = FolderChoice::choose(m.request(true)).folder;
        // Guides of about 2 KB and 200 KB, with a PDF header and trailer around the filler.
        const QByteArray next = "%PDF-1.4 " + QByteArray(size, 'g') + "\n%%EOF\n";
        m.root.write(QStringLiteral("usr/share/velmora/Guida.pdf"), next);
        {
            // Files may grow to only 100 bytes less than the new guide, so writing its copy fails
            // partway. The limit is lifted when this scope ends.
            const FileSizeLimit full(rlim_t(next.size() - 100));
            // The failed copy does not change the choice: the same folder is still returned.
            QCOMPARE(FolderChoice::choose(m.request(true)).folder, data);
        }
        QCOMPARE(m.root.read(QStringLiteral("home/anna/.local/share/velmora/Guida.pdf")), GuideBytes);
        // No partial or temporary file is left beside the earlier guide.
        QCOMPARE(everything(data), (QStringList{QStringLiteral("Guida.pdf"), QStringLiteral("unins000.dll")}));
    }

    void missingSuppliedGuideIsLeftOut()
    {
        Machine m;
        FolderChoice::Request request = m.request(true);
        // An empty supplied-guide path means no guide is copied, and preparation still succeeds
        // with only the password store.
        request.suppliedGuide.clear();
        const FolderChoice::Result result = FolderChoice::choose(request);
        QCOMPARE(result.problem, Problem::None);
        QCOMPARE(everything(result.folder), QStringList{QStringLiteral("unins000.dll")});
    }
};

QTEST_GUILESS_MAIN(TestFolderChoice)
#include "tst_folderchoice.moc"
