/*
 * Tests IniFile reading and writing. value() finds a key under a section with case-insensitive
 * names, trimmed blanks, either line ending and Windows-1252 text. It returns the given default
 * when the file, section or key is missing. setValue() rewrites only the line it changes and keeps
 * every other byte as stored. Each test writes raw bytes into its own TestFolder and compares what
 * IniFile returns or leaves on disk. A read or write that cannot be done must throw StorageError
 * and leave the file as it was.
 */
#include "core/inifile.h"
#include "core/storageerror.h"

#include "testfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

class TestIniFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void value_data();
    void value();
    void missingFileGivesTheDefault();
    void setValue_data();
    void setValue();
    void valueThatCannotBeOneLineIsRefused_data();
    void valueThatCannotBeOneLineIsRefused();
    void unreadableFileIsAFailure();
    void unwritablePlaceIsAFailure();
};

// value() is always asked with the default "def", so a row expecting "def" checks that the lookup
// found nothing.
void TestIniFile::value_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // The same key sits in two sections, so the section decides the result: "Altro" gives "1" and
    // "Accesso" gives "60A2".
    const QByteArray crlf = "[Altro]\r\nValore=1\r\n[Accesso]\r\nValore=60A2\r\n";
    QTest::newRow("CR LF") << crlf << "Accesso"
                           << "Valore"
                           << "60A2";
    QTest::newRow("LF") << QByteArray(crlf).replace("\r\n", "\n") << "Accesso"
                        << "Valore"
                        << "60A2";
    QTest::newRow("names ignore case") << crlf << "ACCESSO"
                                       << "valore"
                                       << "60A2";
    QTest::newRow("same key, other section") << crlf << "Altro"
                                             << "Valore"
                                             << "1";
    // Blanks and tabs are trimmed around the header name, the key and the value, but the inner
    // blank of "6 0" is kept.
    QTest::newRow("blanks around everything") << QByteArray("  [ Accesso ]  \n\t Valore \t=  6 0 \r\n") << "Accesso"
                                              << "Valore"
                                              << "6 0";
    QTest::newRow("no line end at the end") << QByteArray("[Accesso]\nValore=AB") << "Accesso"
                                            << "Valore"
                                            << "AB";
    // Only the first equals sign separates the key from the value.
    QTest::newRow("equals sign in the value") << QByteArray("[A]\nk=x=y\n") << "A"
                                              << "k"
                                              << "x=y";
    QTest::newRow("empty value") << QByteArray("[A]\nk=\n") << "A"
                                 << "k"
                                 << "";
    // Bytes above 0x7F are read as Windows-1252 rather than UTF-8, as the expected string shows.
    QTest::newRow("Windows-1252 byte") << QByteArray("[A]\nk=\x80 \xE8\n") << "A"
                                       << "k" << QStringLiteral("€ è");
    // A UTF-8 byte order mark before the first header is skipped, so the header still opens a
    // section.
    QTest::newRow("UTF-8 mark before the first section")
        << QByteArray("\xEF\xBB\xBF[Accesso]\r\nValore=AB\r\n") << "Accesso"
        << "Valore"
        << "AB";
    // When names repeat, compared without case, the first key or the first section wins.
    QTest::newRow("first of two keys") << QByteArray("[A]\nk=1\nK=2\n") << "A"
                                       << "k"
                                       << "1";
    QTest::newRow("first of two sections") << QByteArray("[A]\nk=1\n[a]\nk=2\n") << "a"
                                           << "k"
                                           << "1";
    // From here on each row expects the default. A ";" line is a comment, a key before any header
    // has no section, and a key after another header belongs to that header. A header without "]"
    // opens nothing, a line without "=" holds no key, and keys match only whole.
    QTest::newRow("comment is no key") << QByteArray("[A]\n;k=1\n") << "A"
                                       << "k"
                                       << "def";
    QTest::newRow("key before any section") << QByteArray("k=1\n[A]\n") << "A"
                                            << "k"
                                            << "def";
    QTest::newRow("key in the next section") << QByteArray("[A]\n[B]\nk=1\n") << "A"
                                             << "k"
                                             << "def";
    QTest::newRow("unclosed header is no section") << QByteArray("[A\nk=1\n") << "A"
                                                   << "k"
                                                   << "def";
    QTest::newRow("line without equals sign") << QByteArray("[A]\nk\n") << "A"
                                              << "k"
                                              << "def";
    QTest::newRow("key name is whole") << QByteArray("[A]\nkey=1\n") << "A"
                                       << "k"
                                       << "def";
    QTest::newRow("empty file") << QByteArray() << "A"
                                << "k"
                                << "def";
}

void TestIniFile::value()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    TestFolder folder;
    folder.write("store.ini", bytes);
    QCOMPARE(IniFile(folder.file("store.ini")).value(section, key, "def"), expected);
}

// A missing file is not a failure. value() returns the default, a null QString when none is given,
// and must not create the file.
void TestIniFile::missingFileGivesTheDefault()
{
    TestFolder folder;
    IniFile ini(folder.file("missing.ini"));
    QCOMPARE(ini.value("Accesso", "Valore"), QString());
    QCOMPARE(ini.value("Accesso", "Valore", "x"), QString("x"));
    QVERIFY(!QFileInfo::exists(folder.file("missing.ini")));
}

void TestIniFile::setValue_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("after");

    // Each row sets the value "NEW"; "<none>" stands for a missing file.
    QTest::newRow("new file") << QByteArray("<none>") << "Accesso"
                              << "Valore" << QByteArray("[Accesso]\r\nValore=NEW\r\n");
    // Only the matching line changes, and it is rewritten as "key=value" without the old blanks.
    // The comment, the blank line and the same key under "Altro" stay as they were.
    QTest::newRow("replaces only its line")
        << QByteArray("; chiave\r\n[Altro]\r\nValore=1\r\n\r\n[Accesso]\r\nPrima=x\r\nValore = OLD \r\nDopo=y\r\n")
        << "Accesso"
        << "Valore"
        << QByteArray("; chiave\r\n[Altro]\r\nValore=1\r\n\r\n[Accesso]\r\nPrima=x\r\nValore=NEW\r\nDopo=y\r\n");
    // The stored capitals of the header and key are kept, and only the value changes.
    QTest::newRow("keeps the stored spelling") << QByteArray("[ACCESSO]\nvalore=OLD\n") << "Accesso"
                                               << "Valore" << QByteArray("[ACCESSO]\nvalore=NEW\n");
    // A missing key goes after the section's last line, before the blank line that precedes the
    // next header.
    QTest::newRow("new key ends its section")
        << QByteArray("[Accesso]\nAltro=1\n\n[B]\nValore=2\n") << "Accesso"
        << "Valore" << QByteArray("[Accesso]\nAltro=1\nValore=NEW\n\n[B]\nValore=2\n");
    // A last line without an ending first gets one in the file's style, CRLF here.
    QTest::newRow("new key after a last line without end")
        << QByteArray("[Accesso]\r\nAltro=1") << "Accesso"
        << "Valore" << QByteArray("[Accesso]\r\nAltro=1\r\nValore=NEW\r\n");
    // A missing section is appended after a blank line, using LF because the file does.
    QTest::newRow("new section at the end, LF kept") << QByteArray("[B]\nk=1") << "Accesso"
                                                     << "Valore" << QByteArray("[B]\nk=1\n\n[Accesso]\nValore=NEW\n");
    // Arbitrary bytes pass through untouched, and the replaced line keeps its own CRLF although
    // the header above it ends in LF.
    QTest::newRow("other bytes kept as they were")
        << QByteArray("\xEF\xBB\xBF; caff\xE8 \x80\r\n[Accesso]\nValore=OLD\r\n\x01\xFF=\xFE\n") << "Accesso"
        << "Valore" << QByteArray("\xEF\xBB\xBF; caff\xE8 \x80\r\n[Accesso]\nValore=NEW\r\n\x01\xFF=\xFE\n");
}

void TestIniFile::setValue()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QByteArray, after);
    TestFolder folder;
    if (before != "<none>")
        folder.write("store.ini", before);
    IniFile ini(folder.file("store.ini"));
    ini.setValue(section, key, "NEW");
    QCOMPARE(folder.read("store.ini"), after);
    QCOMPARE(ini.value(section, key), QString("NEW"));
    // Only the store itself is left in the folder: no temporary file behind.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"store.ini"});
}

// Each value would break the one-line form: a line break could start a new header, and the other
// character has no Windows-1252 byte.
void TestIniFile::valueThatCannotBeOneLineIsRefused_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("line break") << "A\r\n[Accesso]";
    QTest::newRow("outside Windows-1252") << QStringLiteral("\u0101");
}

void TestIniFile::valueThatCannotBeOneLineIsRefused()
{
    QFETCH(QString, value);
    TestFolder folder;
    const QByteArray before = "[Accesso]\r\nValore=OLD\r\n";
    folder.write("store.ini", before);
    // The refusal comes before any write, so the old bytes remain exactly.
    QVERIFY_THROWS_EXCEPTION(StorageError, IniFile(folder.file("store.ini")).setValue("Accesso", "Valore", value));
    QCOMPARE(folder.read("store.ini"), before);
}

// A folder where the file should be exists but cannot be read, so unlike a missing file both calls
// throw, and the folder survives.
void TestIniFile::unreadableFileIsAFailure()
{
    TestFolder folder;
    QVERIFY(QDir().mkpath(folder.file("store.ini")));
    IniFile ini(folder.file("store.ini"));
    QVERIFY_THROWS_EXCEPTION(StorageError, ini.value("Accesso", "Valore"));
    QVERIFY_THROWS_EXCEPTION(StorageError, ini.setValue("Accesso", "Valore", "NEW"));
    QVERIFY(QFileInfo(folder.file("store.ini")).isDir());
}

// A plain file blocks the parent path. Reading treats the store as missing and returns the
// default, while writing throws and leaves that file's content alone.
void TestIniFile::unwritablePlaceIsAFailure()
{
    TestFolder folder;
    folder.write("file", "not a folder");
    IniFile ini(folder.file("file/store.ini"));
    QCOMPARE(ini.value("Accesso", "Valore", "def"), QString("def"));
    QVERIFY_THROWS_EXCEPTION(StorageError, ini.setValue("Accesso", "Valore", "NEW"));
    QCOMPARE(folder.read("file"), QByteArray("not a folder"));
}

QTEST_APPLESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
