#include "otherworkstation.h"
#include "testfolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Photos, slot pictures and attachment copies are files written whole. Two workstations
// replacing the same one at once leave one of the two versions, complete: whoever looks
// meanwhile finds the old or the new file, never a mixture or a file cut short.
class TestSharedWholeFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void twoWorkstationsReplaceTheSamePhoto();
};

void TestSharedWholeFiles::twoWorkstationsReplaceTheSamePhoto()
{
    constexpr int size = 512 * 1024;
    TestFolder dir;
    QVERIFY(QDir().mkpath(dir.file(QStringLiteral("Catalogo"))));
    const QString path = dir.file(QStringLiteral("Catalogo/Camera_1.jpg"));
    const QByteArray first(size, 'A');
    const QByteArray second(size, 'B');
    dir.write(QStringLiteral("Catalogo/Camera_1.jpg"), first);

    OtherWorkstation a(
        {QStringLiteral("write-file"), path, QStringLiteral("A"), QString::number(size), QStringLiteral("150")});
    OtherWorkstation b(
        {QStringLiteral("write-file"), path, QStringLiteral("B"), QString::number(size), QStringLiteral("150")});
    QVERIFY(a.started());
    QVERIFY(b.started());
    a.go();
    b.go();
    // Looks at the photo for as long as the two write it.
    int looks = 0;
    for (; a.running() || b.running(); ++looks) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray seen = file.readAll();
        QVERIFY2(seen == first || seen == second,
                 qPrintable(QStringLiteral("look %1: %2 bytes").arg(looks).arg(seen.size())));
    }
    QVERIFY(a.finished());
    QVERIFY(b.finished());
    QVERIFY(looks > 0);
    const QByteArray last = dir.read(QStringLiteral("Catalogo/Camera_1.jpg"));
    QVERIFY(last == first || last == second);
    // Nothing is left behind but the photo itself.
    QCOMPARE(QDir(dir.file(QStringLiteral("Catalogo"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Camera_1.jpg")});
}

WORKSTATION_TEST_MAIN(TestSharedWholeFiles, QCoreApplication)
#include "tst_sharedwholefiles.moc"
