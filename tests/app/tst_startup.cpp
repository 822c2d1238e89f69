/*
 * Checks how the program finds its data folder and identifies itself at start.
 * Startup::requestedFolder turns a command line and an environment into a folder path plus an
 * error text. programFolder adds the checks that the folder exists and is a folder, reports
 * failures through the desktop fake and returns nullopt. identify is called before the data
 * location, request and the window icons are read, since those checks depend on what it sets.
 */
#include "app/startup.h"
#include "app/windowset.h"
#include "core/passwordstore.h"

#include "fakedesktopservices.h"
#include "testfolder.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QStandardPaths>
#include <QTest>

class TestStartup : public QObject {
    Q_OBJECT

private:
    FakeDesktopServices m_desktop;

    // Prepends the program name as the first argument, as a real command line has.
    static QStringList commandLine(const QStringList& options)
    {
        return QStringList{QStringLiteral("velmora")} + options;
    }
    // Builds an environment from nothing, so a VELMORA_CARTELLA set where the tests run cannot
    // leak in; a null folder leaves the variable unset, an empty one sets it to the empty string.
    static QProcessEnvironment environment(const QString& folder = {})
    {
        QProcessEnvironment env;
        if (!folder.isNull())
            env.insert(QStringLiteral("VELMORA_CARTELLA"), folder);
        return env;
    }

private Q_SLOTS:
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        VERIFY_DESKTOP(m_desktop);
    }

    void askedForFolder_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("variable"); // null: not set
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("understood");
        // Rows cover no folder at all, the option in both spellings with a trailing slash dropped,
        // the variable, an empty variable meaning no folder, the option winning over the variable,
        // a relative path cleaned against the current folder (dati/../negozio becomes
        // <current>/negozio), and four malformed lines that must set the error.
        QTest::newRow("nothing") << QStringList() << QString() << QString() << true;
        QTest::newRow("option") << QStringList{"--cartella", "/srv/negozio"} << QString() << "/srv/negozio" << true;
        QTest::newRow("option with equals")
            << QStringList{"--cartella=/srv/negozio/"} << QString() << "/srv/negozio" << true;
        QTest::newRow("variable") << QStringList() << "/srv/negozio"
                                  << "/srv/negozio" << true;
        QTest::newRow("empty variable") << QStringList() << "" << QString() << true;
        QTest::newRow("option wins") << QStringList{"--cartella", "/srv/a"} << "/srv/b"
                                     << "/srv/a" << true;
        QTest::newRow("relative") << QStringList{"--cartella", "dati/../negozio"} << QString()
                                  << QDir::currentPath() + "/negozio" << true;
        QTest::newRow("no value") << QStringList{"--cartella"} << QString() << QString() << false;
        QTest::newRow("empty value") << QStringList{"--cartella", ""} << QString() << QString() << false;
        QTest::newRow("unknown option") << QStringList{"--cartela", "/srv"} << QString() << QString() << false;
        QTest::newRow("stray argument") << QStringList{"/srv/negozio"} << QString() << QString() << false;
    }
    void askedForFolder()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, variable);
        QFETCH(QString, folder);
        QFETCH(bool, understood);
        QString error;
        QCOMPARE(Startup::requestedFolder(commandLine(options), environment(variable), &error), folder);
        // An empty error means the line was understood; the rows that are not understood also
        // expect an empty folder.
        QCOMPARE(error.isEmpty(), understood);
    }

    void unusableFolderStopsTheStartWithAMessage_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("message"); // %1: the test folder
        QTest::newRow("missing") << QStringList{"--cartella", "%1manca"}
                                 << "Attenzione: la cartella dei dati indicata non esiste:\n%1manca\n\nIndicare una "
                                    "cartella esistente con l'opzione --cartella oppure con la variabile d'ambiente "
                                    "VELMORA_CARTELLA.";
        QTest::newRow("a file") << QStringList{"--cartella", "%1archivio.zip"}
                                << "Attenzione: il percorso indicato come cartella dei dati \u00e8 un file, non una "
                                   "cartella:\n%1archivio.zip\n\nIndicare una cartella esistente con l'opzione "
                                   "--cartella oppure con la variabile d'ambiente VELMORA_CARTELLA.";
        // A bare --cartella is a command line error and is answered with the usage text instead of
        // a folder message.
        QTest::newRow("command line") << QStringList{"--cartella"}
                                      << "Attenzione: la riga di comando non \u00e8 valida.\n\nUso: velmora "
                                         "[--cartella <cartella>]\n     velmora [--cartella <cartella>] "
                                         "--pdf-catalogo <nome del catalogo> <file.pdf>\n     velmora [--cartella "
                                         "<cartella>] --copia-di-sicurezza <file.zip>\n     velmora [--cartella "
                                         "<cartella>] --ripristina <file.zip>";
    }
    void unusableFolderStopsTheStartWithAMessage()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, message);
        TestFolder folder;
        // The file gives the "a file" row a path that exists but is not a folder.
        folder.write(QStringLiteral("archivio.zip"), "not a folder");
        options.replaceInStrings(QStringLiteral("%1"), folder.path());
        // The same %1 substitution is applied to the expected message so it names the real test
        // folder.
        m_desktop.expectMessage(DesktopServices::Message::Error, message.replace(QStringLiteral("%1"), folder.path()));
        QCOMPARE(Startup::programFolder(commandLine(options), environment(), m_desktop), std::nullopt);
        // A refused start must leave the folder as it was: nothing besides the file written above,
        // hidden entries included.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("archivio.zip")});
    }

    void askedForFolderIsTheProgramFolder()
    {
        TestFolder folder;
        const QString shared = folder.file(QStringLiteral("negozio"));
        QVERIFY(QDir().mkpath(shared));
        const auto programFolder = Startup::programFolder(commandLine({}), environment(shared), m_desktop);
        // The accepted folder comes back with a trailing slash added.
        QCOMPARE(programFolder, std::optional<QString>(shared + u'/'));
        // The password check must pass on a folder that was empty before programFolder ran.
        QVERIFY(PasswordStore(shared).check(QStringLiteral("chiaveiniziale")));
    }

    void identityNamesTheDataFolderAndGivesEveryWindowTheIcon()
    {
        TestFolder home;
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        // XDG_DATA_HOME points at a test folder only until the values are read, and is restored
        // before any comparison so a failing check cannot leave it changed for later tests.
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.file(QStringLiteral("dati"))));
        Startup::identify(*qApp);
        const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        const FolderChoice::Request request = Startup::request(QString());
        qputenv("XDG_DATA_HOME", saved);
        // With the variable at <home>/dati, the application data location must resolve to
        // <home>/dati/velmora, built from the names identify set.
        QCOMPARE(dataFolder, home.file(QStringLiteral("dati/velmora")));
        QCOMPARE(request.userData, dataFolder);
        // The tests run from the build, like the portable copy.
        QVERIFY(!request.installed);
        QCOMPARE(request.executableFolder, QCoreApplication::applicationDirPath() + u'/');

        const QIcon icon = QApplication::windowIcon();
        QVERIFY(!icon.isNull());
        const QImage drawn = icon.pixmap(64, 64).toImage();
        QCOMPARE(drawn.size(), QSize(64, 64));
        QCOMPARE(QColor(drawn.pixel(32, 8)), QColor(0x1F, 0x4E, 0x79));

        // Building the window set creates at least 7 top-level windows, and each must carry the
        // very same icon, as equal cache keys show.
        WindowSet windows(AppContext{&m_desktop, home.path()});
        const QWidgetList all = QApplication::topLevelWidgets();
        QVERIFY(all.size() >= 7);
        for (QWidget* window : all)
            QCOMPARE(window->windowIcon().cacheKey(), icon.cacheKey());
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
