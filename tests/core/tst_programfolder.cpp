/*
 * Checks where ProgramFolder puts the program's files: the folder itself, the fixed names built
 * beneath a given folder, the attachment names it will accept and the creation of folders. The
 * name builders are pure string functions, tested on the made-up folder /p/, while ensure works
 * against a TestFolder on disk.
 */
#include "core/programfolder.h"

#include "testfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

class TestProgramFolder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void isTheExecutablesFolder();
    void names_data();
    void names();
    void attachmentsStayInTheirFolder_data();
    void attachmentsStayInTheirFolder();
    void ensureCreatesParents();
};

void TestProgramFolder::isTheExecutablesFolder()
{
    const QString before = QDir::currentPath();
    // Moving the working directory to the temporary folder shows that the path comes from the
    // executable's location, not from where the program was started.
    QDir::setCurrent(QDir::tempPath());
    // The folder comes back with a final slash, and the names below are built on a folder given
    // the same way.
    QCOMPARE(ProgramFolder::path(), QCoreApplication::applicationDirPath() + u'/');
    QDir::setCurrent(before);
}

void TestProgramFolder::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    const QString f = QStringLiteral("/p/");
    // Card numbers are written without padding, so card 10 is Camera_10.jpg beside Camera_7.jpg.
    QTest::newRow("card 7") << ProgramFolder::cardPhoto(f, 7) << QStringLiteral("/p/Catalogo/Camera_7.jpg");
    QTest::newRow("card 10") << ProgramFolder::cardPhoto(f, 10) << QStringLiteral("/p/Catalogo/Camera_10.jpg");
    // The slot index becomes a letter counting from A at zero, so 1 gives B and 7 gives H; the
    // photo number follows as a plain number.
    QTest::newRow("slot photo") << ProgramFolder::slotPhoto(f, QStringLiteral("Camere 2024"), 1, 3)
                                << QStringLiteral("/p/Foto_Arredi/Camere 2024_Foto_B_3.jpg");
    QTest::newRow("slot preview") << ProgramFolder::slotPreview(f, QStringLiteral("Cucine"), 7)
                                  << QStringLiteral("/p/Foto_Arredi/Cucine_Anteprima_H.jpg");
    QTest::newRow("catalogue") << ProgramFolder::catalogueFile(f, QStringLiteral("Cucine"))
                               << QStringLiteral("/p/Cucine.cat");
    QTest::newRow("password store") << ProgramFolder::passwordStore(f) << QStringLiteral("/p/unins000.dll");
    QTest::newRow("guide") << ProgramFolder::userGuide(f) << QStringLiteral("/p/Guida.pdf");
    QTest::newRow("export") << ProgramFolder::spreadsheetExport(f) << QStringLiteral("/p/Archivio_Arredi.xls");
}

void TestProgramFolder::names()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(name, expected);
}

void TestProgramFolder::attachmentsStayInTheirFolder_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("usable");
    // Accepted names are joined under Documenti_Allegati unchanged; dots inside a name are fine,
    // but names that are . or .., lead to a parent, start at the root, contain a backslash or are
    // empty are refused.
    QTest::newRow("plain") << QStringLiteral("Scheda tecnica.pdf") << true;
    QTest::newRow("dots inside") << QStringLiteral("a..b.pdf") << true;
    QTest::newRow("parent") << QStringLiteral("..") << false;
    QTest::newRow("current") << QStringLiteral(".") << false;
    QTest::newRow("escape") << QStringLiteral("../Catalogo_Camere.pro") << false;
    QTest::newRow("absolute") << QStringLiteral("/etc/passwd") << false;
    QTest::newRow("backslash") << QStringLiteral("..\\x.pdf") << false;
    QTest::newRow("empty") << QString() << false;
    // Length is judged in encoded bytes, not characters: 256 ASCII characters and 128 accented
    // ones of two bytes each are both refused.
    QTest::newRow("too long") << QString(256, u'a') << false;
    QTest::newRow("long accented") << QString(128, u'\u00e0') << false; // 256 bytes on disk
}

void TestProgramFolder::attachmentsStayInTheirFolder()
{
    QFETCH(QString, stored);
    QFETCH(bool, usable);
    const auto path = ProgramFolder::attachment(QStringLiteral("/p/"), stored);
    // A refused name yields no value at all rather than some other path.
    QCOMPARE(path.has_value(), usable);
    if (usable)
        QCOMPARE(*path, QStringLiteral("/p/Documenti_Allegati/") + stored);
}

void TestProgramFolder::ensureCreatesParents()
{
    TestFolder dir;
    // ensure builds every missing parent, here a and b, on the way to the requested folder.
    QVERIFY(ProgramFolder::ensure(dir.file(QStringLiteral("a/b/Catalogo"))));
    QVERIFY(QFileInfo(dir.file(QStringLiteral("a/b/Catalogo"))).isDir());
    // A regular file named like the photo folder makes ensure report failure instead of replacing
    // it.
    dir.write(QStringLiteral("Foto_Arredi"), "a file in the way");
    QVERIFY(!ProgramFolder::ensure(ProgramFolder::slotPhotoFolder(dir.path())));
}

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "tst_programfolder.moc"
