/*
 * Tests MountCheck against a fixed mount table in the format Linux writes. forFolder gives the
 * locking risk of the mount that holds a folder, and option names the mount option causing it.
 * Rows cover CIFS with and without nobrl, NFS versions and local_lock settings, nested and stacked
 * mounts, an escaped space and a malformed line. An empty table, and this machine's own table,
 * must give no risk.
 */
#include "core/mountcheck.h"

#include <QtTest>

// Declaring Risk as a metatype lets it be a QTest data column read with QFETCH.
Q_DECLARE_METATYPE(MountCheck::Risk)

namespace {

// A mount table as Linux writes it, with the shares an office may have.
const QByteArray MountInfo =
    "26 1 8:1 / / rw,relatime - ext4 /dev/sda1 rw,errors=remount-ro\n"
    "36 26 0:32 / /srv/velmora rw,relatime shared:1 - cifs //server/velmora "
    "rw,vers=3.1.1,cache=strict,username=negozio,nobrl,uid=0\n"
    "37 26 0:33 / /srv/sicura rw,relatime shared:2 - cifs //server/sicura "
    "rw,vers=3.1.1,cache=strict,username=negozio,uid=0\n"
    "38 36 8:17 / /srv/velmora/locale rw,relatime - ext4 /dev/sdb1 rw\n"
    "39 26 0:34 / /mnt/nfs4 rw,relatime - nfs4 server:/export rw,vers=4.2,local_lock=none\n"
    "40 26 0:35 / /mnt/nfs3 rw,relatime - nfs server:/vecchia rw,vers=3,nolock,local_lock=all\n"
    "41 26 0:36 / /mnt/flock rw,relatime - nfs server:/flock rw,vers=3,local_lock=flock\n"
    "42 26 0:37 / /mnt/con\\040spazio rw - cifs //server/spazio rw,nobrl\n"
    "43 26 0:38 / /mnt/coperta rw - cifs //server/a rw,nobrl\n"
    "44 26 0:39 / /mnt/coperta rw - ext4 /dev/sdc1 rw\n"
    "non una riga del formato\n";

} // namespace

class TestMountCheck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A folder belongs to the deepest mount point that is a whole-component prefix of it, and
    // option stays empty whenever the risk is None.
    void sharesWithoutLocksAreFound_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<MountCheck::Risk>("risk");
        QTest::addColumn<QString>("option");
        using R = MountCheck::Risk;
        QTest::newRow("local disk") << "/home/negozio/velmora" << R::None << "";
        QTest::newRow("cifs with nobrl") << "/srv/velmora" << R::CifsWithoutLocks << "nobrl";
        QTest::newRow("a folder inside it") << "/srv/velmora/Catalogo" << R::CifsWithoutLocks << "nobrl";
        // This path matches the share's mount point as a string but not as a path component, so
        // the root ext4 mount holds it.
        QTest::newRow("a name that only begins alike") << "/srv/velmora2" << R::None << "";
        QTest::newRow("cifs keeping locks") << "/srv/sicura/dati" << R::None << "";
        // The ext4 mount nested inside the nobrl share is deeper, so it decides and there is no
        // risk.
        QTest::newRow("a local disk mounted inside the share") << "/srv/velmora/locale/dati" << R::None << "";
        // nfs4 with local_lock=none leaves locks to the server. nolock, or local_lock=flock, keeps
        // them local and is flagged, and the option is reported as written.
        QTest::newRow("nfs4, locks on the server") << "/mnt/nfs4/velmora" << R::None << "";
        QTest::newRow("nfs3 with nolock") << "/mnt/nfs3/velmora" << R::NfsWithoutLocks << "nolock";
        QTest::newRow("nfs with local_lock=flock") << "/mnt/flock" << R::NfsWithoutLocks << "local_lock=flock";
        // The table writes the space as \040, which must be unescaped before matching.
        QTest::newRow("a mount point with a space") << "/mnt/con spazio/dati" << R::CifsWithoutLocks << "nobrl";
        // Two mounts share /mnt/coperta, and the later ext4 line hides the earlier CIFS one.
        QTest::newRow("a share covered by a later mount") << "/mnt/coperta" << R::None << "";
    }

    void sharesWithoutLocksAreFound()
    {
        QFETCH(QString, folder);
        QFETCH(MountCheck::Risk, risk);
        QFETCH(QString, option);
        QCOMPARE(MountCheck::forFolder(folder, MountInfo), risk);
        QCOMPARE(MountCheck::option(folder, MountInfo), option);
    }

    void emptyOrMissingTableIsNoRisk()
    {
        // An empty table knows no mount and so gives no risk, while the one-argument overload
        // reads the running machine's table.
        QCOMPARE(MountCheck::forFolder(QStringLiteral("/srv/velmora"), QByteArray()), MountCheck::Risk::None);
        // This machine's own table: the test's folder is on a local disk or a tmpfs.
        QCOMPARE(MountCheck::forFolder(QDir::tempPath()), MountCheck::Risk::None);
    }
};

QTEST_GUILESS_MAIN(TestMountCheck)
#include "tst_mountcheck.moc"
