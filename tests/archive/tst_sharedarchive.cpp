#include "archive/cardwindow.h"
#include "core/archivefile.h"
#include "core/fonts.h"
#include "core/recordfile.h"

#include "fakedesktopservices.h"
#include "otherworkstation.h"
#include "retype.h"
#include "testfolder.h"
#include "testrecords.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;
using Kind = DesktopServices::Message;

namespace {

const QString AccessMessage = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i privilegi di "
    "scrittura nella cartella di installazione del programma.");
const QString Updated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString Appended = QStringLiteral("La scheda corrente \u00e8 stata inserita in archivio.");
const QString Busy = QStringLiteral("Attenzione: l'archivio è in uso da un'altra postazione di lavoro e l'operazione "
                                    "non è stata eseguita.\n\nRiprovare tra qualche istante.");
const QString SaveOver = QStringLiteral("Attenzione: questa scheda è stata modificata da un'altra postazione di lavoro "
                                        "dopo essere stata visualizzata qui.\n\nSalvare comunque questa versione al "
                                        "posto di quella dell'altra postazione?");
const QString ShowTheirs = QStringLiteral("Visualizzare la versione salvata dall'altra postazione di lavoro?\n\nLe "
                                          "modifiche fatte qui andranno perse. Rispondendo No la scheda resta com'è e "
                                          "non viene salvato nulla.");

TSchedaArredo sampleCard(const QString& name)
{
    TSchedaArredo card = TestRecords::cardNamed(name);
    card[TSchedaArredo::Categoria] = QStringLiteral("Camera da letto");
    card[TSchedaArredo::Prezzo] = QStringLiteral("1250,00");
    return card;
}

} // namespace

// The card window of one workstation while another workstation works on the same archive
// in a process of its own.
class TestSharedArchive : public QObject {
    Q_OBJECT

    FakeDesktopServices fake;
    std::unique_ptr<TestFolder> folder;
    std::unique_ptr<CardWindow> window;

    QLineEdit* edit(const QString& name) { return window->findChild<QLineEdit*>(name); }
    QString position() { return window->findChild<QLabel*>(QStringLiteral("lblPosizione"))->text(); }
    void click(const QString& name) { QTest::mouseClick(window->findChild<QAbstractButton*>(name), Qt::LeftButton); }
    void typeName(const QString& name) { retype(edit(QStringLiteral("txtNome")), name); }
    QString storedName(int number) { return ArchiveFile(folder->path()).read(number)[TSchedaArredo::Nome]; }
    // The other workstation renames card `number`, as its card window's save does.
    bool otherSaves(int number, const QString& name)
    {
        return OtherWorkstation::run({QStringLiteral("save-card"), folder->path(), QString::number(number), name});
    }

private Q_SLOTS:
    void initTestCase() { Fonts::installSubstitutions(); }

    void init()
    {
        folder = std::make_unique<TestFolder>();
        ArchiveFile archive(folder->path());
        archive.append(sampleCard(QStringLiteral("Armadio Ginevra")));
        archive.append(sampleCard(QStringLiteral("Comò Ginevra")));
        window = std::make_unique<CardWindow>(AppContext{&fake, folder->path()});
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void cleanup()
    {
        window.reset();
        folder.reset();
        RecordFile::setLockWait(5000ms);
        VERIFY_DESKTOP(fake);
    }

    void saveOfACardChangedElsewhere_data()
    {
        QTest::addColumn<bool>("saveOver");
        QTest::addColumn<bool>("showTheirs");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("asksAgain");
        const QString mine = QStringLiteral("Armadio Ginevra 4 ante");
        const QString theirs = QStringLiteral("Armadio Ginevra 6 ante");
        // Saving over theirs: the window now holds what the archive holds.
        QTest::newRow("save over") << true << false << mine << mine << false;
        // Their version replaces this window's edit.
        QTest::newRow("show theirs") << false << true << theirs << theirs << false;
        // Nothing changes, and the next save is still a save over their version.
        QTest::newRow("cancel") << false << false << theirs << mine << true;
    }

    // Both workstations show card 1; the other one saves it first. This window's save
    // writes nothing before the user has chosen, and only what was chosen.
    void saveOfACardChangedElsewhere()
    {
        QFETCH(bool, saveOver);
        QFETCH(bool, showTheirs);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(bool, asksAgain);

        click(QStringLiteral("cmdPrimo"));
        QCOMPARE(position(), QStringLiteral("1"));
        QVERIFY(otherSaves(1, QStringLiteral("Armadio Ginevra 6 ante")));
        typeName(QStringLiteral("Armadio Ginevra 4 ante"));
        const QByteArray before = folder->read(ArchiveFile::FileName);

        fake.expectMessage(Kind::RiskyQuestion, SaveOver, saveOver, [&] {
            // Nothing is written while the user decides.
            QCOMPARE(folder->read(ArchiveFile::FileName), before);
        });
        if (!saveOver)
            fake.expectMessage(Kind::RiskyQuestion, ShowTheirs, showTheirs);
        if (saveOver)
            fake.expectMessage(Kind::Information, Updated);
        click(QStringLiteral("cmdSalva"));
        VERIFY_DESKTOP(fake);

        QCOMPARE(storedName(1), stored);
        QCOMPARE(storedName(2), QStringLiteral("Comò Ginevra"));
        QCOMPARE(edit(QStringLiteral("txtNome"))->text(), shown);
        QCOMPARE(position(), QStringLiteral("1"));
        QCOMPARE(folder->read(ArchiveFile::FileName).size(), 2 * TSchedaArredo::Size);

        // The next save, with no other change meanwhile.
        typeName(QStringLiteral("Armadio Ginevra laccato"));
        if (asksAgain)
            fake.expectMessage(Kind::RiskyQuestion, SaveOver, true);
        fake.expectMessage(Kind::Information, Updated);
        click(QStringLiteral("cmdSalva"));
        QCOMPARE(storedName(1), QStringLiteral("Armadio Ginevra laccato"));
    }

    // A card saved elsewhere while this window asks is not overwritten on the strength of
    // the answer about the earlier version.
    void newerChangeWhileAskingAsksAgain()
    {
        click(QStringLiteral("cmdPrimo"));
        QVERIFY(otherSaves(1, QStringLiteral("Armadio Ginevra 6 ante")));
        typeName(QStringLiteral("Armadio Ginevra 4 ante"));
        fake.expectMessage(Kind::RiskyQuestion, SaveOver, true,
                           [&] { QVERIFY(otherSaves(1, QStringLiteral("Armadio Ginevra 8 ante"))); });
        fake.expectMessage(Kind::RiskyQuestion, SaveOver, false);
        fake.expectMessage(Kind::RiskyQuestion, ShowTheirs, true);
        click(QStringLiteral("cmdSalva"));
        QCOMPARE(storedName(1), QStringLiteral("Armadio Ginevra 8 ante"));
        QCOMPARE(edit(QStringLiteral("txtNome"))->text(), QStringLiteral("Armadio Ginevra 8 ante"));
    }

    // Another card changed elsewhere, or a card found through another route, is no reason to ask.
    void saveAsksOnlyAboutItsOwnCard()
    {
        click(QStringLiteral("cmdUltimo"));
        QVERIFY(otherSaves(1, QStringLiteral("Armadio Ginevra 6 ante")));
        typeName(QStringLiteral("Comodino Ginevra"));
        fake.expectMessage(Kind::Information, Updated);
        click(QStringLiteral("cmdSalva"));
        QCOMPARE(storedName(1), QStringLiteral("Armadio Ginevra 6 ante"));
        QCOMPARE(storedName(2), QStringLiteral("Comodino Ginevra"));

        // A card handed over by the search window counts as shown, like one reached by the arrows.
        window->showCard(1, ArchiveFile(folder->path()).read(1));
        typeName(QStringLiteral("Armadio Ginevra 5 ante"));
        fake.expectMessage(Kind::Information, Updated);
        click(QStringLiteral("cmdSalva"));
        QCOMPARE(storedName(1), QStringLiteral("Armadio Ginevra 5 ante"));
    }

    void archiveLockedElsewhere_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("newCard");
        QTest::newRow("save a shown card") << QStringLiteral("cmdSalva") << false;
        QTest::newRow("save a new card") << QStringLiteral("cmdSalva") << true;
        QTest::newRow("show the last card") << QStringLiteral("cmdUltimo") << false;
    }

    // A workstation holds the archive beyond the wait: the Italian message, nothing written,
    // the window as it was.
    void archiveLockedElsewhere()
    {
        QFETCH(QString, button);
        QFETCH(bool, newCard);
        RecordFile::setLockWait(200ms);
        click(QStringLiteral("cmdPrimo"));
        if (newCard)
            click(QStringLiteral("cmdNuovo"));
        typeName(QStringLiteral("Armadio Ginevra 4 ante"));
        const QString shownPosition = position();
        const QByteArray before = folder->read(ArchiveFile::FileName);

        OtherWorkstation holder({QStringLiteral("hold"), folder->file(ArchiveFile::FileName)});
        QVERIFY(holder.started());
        QVERIFY(holder.locked());
        // An arrow first asks about the typed name; No lets it try to move.
        if (button != QStringLiteral("cmdSalva"))
            fake.expectYesNoCancel(QStringLiteral("Le modifiche alla scheda corrente non sono state salvate. "
                                                  "Salvarle ora?"),
                                   DesktopServices::Answer::No);
        fake.expectMessage(Kind::Error, Busy);
        click(button);
        VERIFY_DESKTOP(fake);
        QCOMPARE(folder->read(ArchiveFile::FileName), before);
        QCOMPARE(position(), shownPosition);
        QCOMPARE(edit(QStringLiteral("txtNome"))->text(), QStringLiteral("Armadio Ginevra 4 ante"));

        // The holder dies: the same button works at once.
        holder.kill();
        fake.expectMessage(Kind::Information, newCard ? Appended : Updated);
        click(QStringLiteral("cmdSalva"));
        QCOMPARE(storedName(newCard ? 3 : 1), QStringLiteral("Armadio Ginevra 4 ante"));
    }

    // The shared folder goes away (server down, network lost): the access message, and
    // nothing is created in its place.
    void sharedFolderGoneMidSession()
    {
        click(QStringLiteral("cmdPrimo"));
        typeName(QStringLiteral("Armadio Ginevra 4 ante"));
        QVERIFY(QDir(folder->path()).removeRecursively());
        fake.expectMessage(Kind::Error, AccessMessage);
        click(QStringLiteral("cmdSalva"));
        QVERIFY(!QDir(folder->path()).exists());
        QCOMPARE(position(), QStringLiteral("1"));
    }
};

WORKSTATION_TEST_MAIN(TestSharedArchive, QApplication)
#include "tst_sharedarchive.moc"
