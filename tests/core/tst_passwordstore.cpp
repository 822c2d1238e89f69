/*
 * Tests PasswordStore, which keeps a password as hex digits under key Valore in section Accesso of
 * unins000.dll inside a given folder. check trims and upper-cases the typed text before comparing
 * it, change writes the new stored form, and fit tells whether a password can be stored at all.
 * Reading or writing failures throw StorageError and leave the old store as it was. writeInitial
 * creates the store with an initial password only when none exists.
 */
#include "core/crypt.h"
#include "core/passwordstore.h"
#include "core/storageerror.h"

#include "filesizelimit.h"
#include "testfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {

// Builds a minimal CRLF store around a given stored value.
QByteArray storeBytes(const QString& hex) { return "[Accesso]\r\nValore=" + hex.toLatin1() + "\r\n"; }

} // namespace

class TestPasswordStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void check_data();
    void check();
    void changeWritesTheStoredForm();
    void missingStoreHoldsNoPassword_data();
    void missingStoreHoldsNoPassword();
    void storedValueThatIsNotHexIsAFailure();
    void oddDigitIsIgnored();
    void fit_data();
    void fit();
    void refusedPasswordLeavesTheStore();
    void fullDiskLeavesTheOldPassword_data();
    void fullDiskLeavesTheOldPassword();
    void storeInAFoldersPlaceIsAFailure();
    void writeInitial();
    void writeInitialLeavesAnExistingStore();
};

// Rows give the password set with change, the text typed, and whether check accepts it. Blanks and
// tabs around either one are trimmed and letters are compared upper-cased, but an inner blank
// counts.
void TestPasswordStore::check_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("as set") << "segreto"
                            << "segreto" << true;
    QTest::newRow("capitals") << "segreto"
                              << "SEGRETO" << true;
    QTest::newRow("mixed case") << "segreto"
                                << "SeGrEtO" << true;
    QTest::newRow("blanks and tabs around") << "segreto"
                                            << " \t segreto  " << true;
    QTest::newRow("set with blanks and capitals") << "  SeGreto "
                                                  << "segreto" << true;
    QTest::newRow("inner blank counts") << "se greto"
                                        << "segreto" << false;
    QTest::newRow("other word") << "segreto"
                                << "segreta" << false;
    // The accented é is not folded to É, so it matches only when typed small.
    QTest::newRow("accented small letter typed small") << QStringLiteral("perché") << QStringLiteral("PERCHé") << true;
    QTest::newRow("accented small letter typed capital")
        << QStringLiteral("perché") << QStringLiteral("PERCHÉ") << false;
}

void TestPasswordStore::check()
{
    QFETCH(QString, password);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    TestFolder folder;
    PasswordStore store(folder.path());
    store.change(password);
    QCOMPARE(store.check(typed), accepted);
}

void TestPasswordStore::changeWritesTheStoredForm()
{
    TestFolder folder;
    // The store already holds a comment line, which change must keep while replacing only the
    // value.
    folder.write("unins000.dll", "; installazione\r\n[Accesso]\r\nValore=62\r\n");
    PasswordStore store(folder.path());
    QCOMPARE(store.path(), folder.file("unins000.dll"));
    store.change("  chiaveIniziale\t");
    // Twice as many digits as the trimmed password has characters, upper-case.
    QCOMPARE(folder.read("unins000.dll"),
             QByteArray("; installazione\r\n[Accesso]\r\nValore=60A2F7383F837AB754CCD1E3AAE6\r\n"));
    // password() gives back the comparable form: trimmed and upper-cased.
    QCOMPARE(store.password(), QString("CHIAVEINIZIALE"));
}

// Each row lacks a stored value in its own way, and all of them mean no password.
void TestPasswordStore::missingStoreHoldsNoPassword_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("no file") << QByteArray("<none>");
    QTest::newRow("no section") << QByteArray("[Altro]\r\nValore=62\r\n");
    QTest::newRow("no key") << QByteArray("[Accesso]\r\nAltro=62\r\n");
    QTest::newRow("empty value") << QByteArray("[Accesso]\r\nValore=\r\n");
}

void TestPasswordStore::missingStoreHoldsNoPassword()
{
    QFETCH(QByteArray, bytes);
    TestFolder folder;
    if (bytes != "<none>")
        folder.write("unins000.dll", bytes);
    PasswordStore store(folder.path());
    QCOMPARE(store.password(), QString());
    // With no password, nothing is accepted, not even the empty string.
    QVERIFY(!store.check("a"));
    QVERIFY(!store.check(""));
    // Reading never creates the store.
    QCOMPARE(QFileInfo::exists(folder.file("unins000.dll")), bytes != "<none>");
}

// storedValue returns the raw text, while password and check decode it and throw on a digit that
// is not hex.
void TestPasswordStore::storedValueThatIsNotHexIsAFailure()
{
    TestFolder folder;
    folder.write("unins000.dll", "[Accesso]\r\nValore=60A2XX\r\n");
    PasswordStore store(folder.path());
    QCOMPARE(store.storedValue(), QString("60A2XX"));
    QVERIFY_THROWS_EXCEPTION(StorageError, store.password());
    QVERIFY_THROWS_EXCEPTION(StorageError, store.check("CH"));
}

// Lower-case hex is accepted and the 29th, unpaired digit is dropped, so this store matches the
// value changeWritesTheStoredForm writes.
void TestPasswordStore::oddDigitIsIgnored()
{
    TestFolder folder;
    folder.write("unins000.dll", "[Accesso]\nValore=60a2f7383f837ab754ccd1e3aae6F\n");
    QVERIFY(PasswordStore(folder.path()).check("chiaveiniziale"));
}

// fit judges the trimmed text: up to 255 characters and only Latin-1 characters fit, so the euro
// sign and Greek letters are refused.
void TestPasswordStore::fit_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<PasswordStore::Fit>("fit");
    QTest::newRow("255 characters") << QString(255, u'x') << PasswordStore::Fit::Ok;
    QTest::newRow("255 with blanks around") << "  " + QString(255, u'x') + "  " << PasswordStore::Fit::Ok;
    QTest::newRow("256 characters") << QString(256, u'x') << PasswordStore::Fit::TooLong;
    QTest::newRow("Latin-1 letters") << QStringLiteral("àèìòù ÿ ß") << PasswordStore::Fit::Ok;
    QTest::newRow("euro sign") << QStringLiteral("prezzo€") << PasswordStore::Fit::UnsupportedCharacter;
    QTest::newRow("Greek letter") << QStringLiteral("\u03B1lfa") << PasswordStore::Fit::UnsupportedCharacter;
}

void TestPasswordStore::fit()
{
    QFETCH(QString, password);
    QFETCH(PasswordStore::Fit, fit);
    QCOMPARE(PasswordStore::fit(password), fit);
    if (fit != PasswordStore::Fit::Ok)
        return;
    // What fits comes back as itself.
    TestFolder folder;
    PasswordStore store(folder.path());
    store.change(password);
    QVERIFY(store.check(password));
    // Each comparable character becomes two hex digits, so 255 x's are stored as 510 digits.
    QCOMPARE(store.storedValue().size(), 2 * PasswordStore::comparable(password).size());
}

// change refuses a password that does not fit before writing anything.
void TestPasswordStore::refusedPasswordLeavesTheStore()
{
    TestFolder folder;
    const QByteArray before = storeBytes(PasswordStore::storedForm("vecchia"));
    folder.write("unins000.dll", before);
    PasswordStore store(folder.path());
    QVERIFY_THROWS_EXCEPTION(StorageError, store.change(QString(256, u'x')));
    QVERIFY_THROWS_EXCEPTION(StorageError, store.change(QStringLiteral("€")));
    QCOMPARE(folder.read("unins000.dll"), before);
}

void TestPasswordStore::fullDiskLeavesTheOldPassword_data()
{
    QTest::addColumn<QByteArray>("others");
    QTest::newRow("the store alone") << QByteArray();
    // A store carrying other sections, larger than a 16 KiB write buffer.
    QByteArray notes = "[Note]\r\n";
    // Lines are added until the section passes 20000 bytes.
    for (int i = 0; notes.size() < 20000; ++i)
        notes += "Riga" + QByteArray::number(i) + "=una nota lasciata da un altro programma\r\n";
    QTest::newRow("a store larger than a write buffer") << notes;
}

void TestPasswordStore::fullDiskLeavesTheOldPassword()
{
    QFETCH(QByteArray, others);
    TestFolder folder;
    const QByteArray before = storeBytes(PasswordStore::storedForm("vecchia")) + others;
    folder.write("unins000.dll", before);
    PasswordStore store(folder.path());
    {
        // The new store would be a few bytes longer than the old one.
        const FileSizeLimit full(rlim_t(before.size() - 10));
        // The limit lives only in this block, so the checks below read the file without it.
        QVERIFY_THROWS_EXCEPTION(StorageError, store.change("nuova password"));
    }
    // After the failed write, the old bytes, the old password and a folder holding nothing but the
    // store must all remain.
    QCOMPARE(folder.read("unins000.dll"), before);
    QVERIFY(store.check("VECCHIA"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"unins000.dll"});
}

// A folder in the store's place makes both reading and changing throw, and the folder is left as
// it was.
void TestPasswordStore::storeInAFoldersPlaceIsAFailure()
{
    TestFolder folder;
    QVERIFY(QDir().mkpath(folder.file("unins000.dll")));
    PasswordStore store(folder.path());
    QVERIFY_THROWS_EXCEPTION(StorageError, store.check("a"));
    QVERIFY_THROWS_EXCEPTION(StorageError, store.change("nuova"));
    QVERIFY(QFileInfo(folder.file("unins000.dll")).isDir());
}

// writeInitial returns true after writing the initial stored value, which check then accepts with
// mixed case and blanks. It returns false when the path given is a plain file and cannot hold the
// store.
void TestPasswordStore::writeInitial()
{
    TestFolder folder;
    // The build hands the folder without a trailing separator.
    QVERIFY(PasswordStore::writeInitial(folder.path().chopped(1)));
    QCOMPARE(folder.read("unins000.dll"), storeBytes("60A2F7383F837AB754CCD1E3AAE6"));
    QVERIFY(PasswordStore(folder.path()).check(" ChiaveIniziale "));

    folder.write("file", "x");
    QVERIFY(!PasswordStore::writeInitial(folder.file("file")));
}

// An existing store is left byte for byte, yet writeInitial still reports success.
void TestPasswordStore::writeInitialLeavesAnExistingStore()
{
    TestFolder folder;
    const QByteArray before = storeBytes(PasswordStore::storedForm("cambiata"));
    folder.write("unins000.dll", before);
    QVERIFY(PasswordStore::writeInitial(folder.path()));
    QCOMPARE(folder.read("unins000.dll"), before);
}

QTEST_APPLESS_MAIN(TestPasswordStore)
#include "tst_passwordstore.moc"
