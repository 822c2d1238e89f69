/*
 * Tests how the page editor behaves when a second workstation, run as a separate process through
 * OtherWorkstation, rewrites, appends to or locks the same catalogue file. Each test starts from a
 * fresh TestFolder holding a one-page catalogue and opens it in a shown PageEditor. Buttons are
 * driven by object name, while FakeDesktopServices answers and checks each expected message in the
 * order it was queued. cleanup destroys the editor before its folder, puts back the record lock
 * wait and verifies that every queued message was consumed.
 */
#include "catalogue/pageeditor.h"
#include "core/cataloguefile.h"
#include "core/recordfile.h"

#include "cataloguetexts.h"
#include "fakedesktopservices.h"
#include "otherworkstation.h"
#include "retype.h"
#include "testfolder.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;
using Kind = DesktopServices::Message;

// The page editor of one workstation while another workstation works on the same
// catalogue in a process of its own.
class TestSharedCatalogue : public QObject {
    Q_OBJECT

    FakeDesktopServices fake;
    // Declared before the editor and reset after it in cleanup, so the editor never outlives the
    // files it has open.
    std::unique_ptr<TestFolder> folder;
    std::unique_ptr<PageEditor> editor;

    QString cataloguePath() const { return folder->file(QStringLiteral("Camere.cat")); }
    QLineEdit* nameA() const { return editor->edit(0, PageEditor::Nome); }
    QString position() const { return editor->findChild<QLabel*>(QStringLiteral("lblPosizione"))->text(); }
    void click(const QString& name) { QTest::mouseClick(editor->findChild<QWidget*>(name), Qt::LeftButton); }
    void typeNameA(const QString& name) { retype(nameA(), name); }
    // Reads a fresh CatalogueFile from disk, so it reports what was really saved rather than what
    // the editor shows. Pages count from 1: the single page appended in init is read as page 1.
    QString storedNameA(int page) { return CatalogueFile(cataloguePath()).read(page).riquadri[0][TRiquadro::Nome]; }

    // Only slot A is filled. newPageLandsAfterOneAddedElsewhere compares a whole page read back
    // against this one, so every field set here must survive a save unchanged.
    static TPaginaCatalogo page(const QString& name)
    {
        TPaginaCatalogo p;
        p.riquadri[0][TRiquadro::Nome] = name;
        p.riquadri[0][TRiquadro::UM] = QStringLiteral("Noce canaletto");
        p.riquadri[0][TRiquadro::Caratteristiche] = QStringLiteral("Tre posti");
        p.riquadri[0][TRiquadro::Codice] = QStringLiteral("DV-0231");
        p.riquadri[0][TRiquadro::Prezzo] = QStringLiteral("€ 1250,00");
        return p;
    }

private Q_SLOTS:
    void init()
    {
        folder = std::make_unique<TestFolder>();
        // The page is on disk before the editor opens the catalogue, so the editor starts on a
        // catalogue of one page.
        CatalogueFile(cataloguePath()).append(page(QStringLiteral("Divano Aurora")));
        editor = std::make_unique<PageEditor>(AppContext{&fake, folder->path()});
        editor->openCatalogue(cataloguePath(), QStringLiteral("Camere"));
        editor->show();
    }

    void cleanup()
    {
        editor.reset();
        folder.reset();
        // Puts the lock wait back to 5000 ms after catalogueLockedElsewhere shortened it to 200
        // ms, so the short wait does not carry into later tests.
        RecordFile::setLockWait(5000ms);
        VERIFY_DESKTOP(fake);
    }

    // saveOver answers the first question, and showTheirs answers the second, which is asked only
    // after No. In the cancel row both answers are No: the file keeps the other workstation's name
    // while the editor keeps the typed one.
    void saveOfAPageChangedElsewhere_data()
    {
        QTest::addColumn<bool>("saveOver");
        QTest::addColumn<bool>("showTheirs");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        const QString mine = QStringLiteral("Divano Aurora in pelle");
        const QString theirs = QStringLiteral("Divano Aurora in tessuto");
        QTest::newRow("save over") << true << false << mine << mine;
        QTest::newRow("show theirs") << false << true << theirs << theirs;
        QTest::newRow("cancel") << false << false << theirs << mine;
    }

    void saveOfAPageChangedElsewhere()
    {
        QFETCH(bool, saveOver);
        QFETCH(bool, showTheirs);
        QFETCH(QString, stored);
        QFETCH(QString, shown);

        click(QStringLiteral("cmdPrimo"));
        QCOMPARE(position(), QStringLiteral("1"));
        // The other process rewrites page 1 after the editor has displayed it, so the editor's
        // copy is stale when it saves.
        QVERIFY(OtherWorkstation::run({QStringLiteral("save-page"), cataloguePath(), QStringLiteral("1"),
                                       QStringLiteral("Divano Aurora in tessuto")}));
        typeNameA(QStringLiteral("Divano Aurora in pelle"));

        // The questions are queued in the order the save asks them, and each question's answer is
        // the row's flag.
        fake.expectMessage(
            Kind::RiskyQuestion,
            QStringLiteral("Attenzione: questa pagina è stata modificata da un'altra postazione di lavoro "
                           "dopo essere stata visualizzata qui.\n\nSalvare comunque questa "
                           "versione al posto di quella dell'altra postazione?"),
            saveOver);
        if (saveOver)
            fake.expectMessage(Kind::Information, PageTexts::Updated);
        else
            fake.expectMessage(Kind::RiskyQuestion,
                               QStringLiteral("Visualizzare la versione salvata dall'altra postazione di "
                                              "lavoro?\n\nLe modifiche fatte qui andranno perse. Rispondendo No la "
                                              "pagina resta com'è e non viene salvato nulla."),
                               showTheirs);
        click(QStringLiteral("cmdSalva"));
        VERIFY_DESKTOP(fake);
        QCOMPARE(storedNameA(1), stored);
        QCOMPARE(nameA()->text(), shown);
        QCOMPARE(position(), QStringLiteral("1"));
        // None of the three answers may append a page; the catalogue keeps its single page.
        QCOMPARE(CatalogueFile(cataloguePath()).count(), 1);
    }

    // A new page saved while another workstation added one lands after it.
    void newPageLandsAfterOneAddedElsewhere()
    {
        click(QStringLiteral("cmdPrimo"));
        click(QStringLiteral("cmdNuovo"));
        // The process is started after cmdNuovo has opened a blank page. It must finish before any
        // typing, so its appended page is on disk before the save.
        OtherWorkstation other(
            {QStringLiteral("append-pages"), cataloguePath(), QStringLiteral("Altra"), QStringLiteral("1")});
        QVERIFY(other.started());
        other.go();
        QVERIFY(other.finished());
        const TPaginaCatalogo mine = page(QStringLiteral("Poltrona Vela"));
        typeNameA(mine.riquadri[0][TRiquadro::Nome]);
        editor->edit(0, PageEditor::UM)->setText(mine.riquadri[0][TRiquadro::UM]);
        editor->edit(0, PageEditor::Caratteristiche)->setText(mine.riquadri[0][TRiquadro::Caratteristiche]);
        editor->edit(0, PageEditor::Codice)->setText(mine.riquadri[0][TRiquadro::Codice]);
        editor->edit(0, PageEditor::Prezzo)->setText(mine.riquadri[0][TRiquadro::Prezzo]);
        fake.expectMessage(Kind::Information, PageTexts::Inserted);
        click(QStringLiteral("cmdSalva"));
        // Position 3: page 1 came from init and page 2 from the other workstation, so the new page
        // goes after the one added elsewhere and does not overwrite it.
        QCOMPARE(position(), QStringLiteral("3"));
        QCOMPARE(storedNameA(2), QStringLiteral("Altra 0"));
        QVERIFY(CatalogueFile(cataloguePath()).read(3) == mine);
    }

    void catalogueLockedElsewhere()
    {
        // A short wait makes the save give up quickly while the other process holds the lock.
        RecordFile::setLockWait(200ms);
        click(QStringLiteral("cmdPrimo"));
        typeNameA(QStringLiteral("Divano Aurora in pelle"));
        // A byte snapshot taken before the attempt proves that the refused save wrote nothing.
        const QByteArray before = folder->read(QStringLiteral("Camere.cat"));
        OtherWorkstation holder({QStringLiteral("hold"), cataloguePath()});
        QVERIFY(holder.started());
        // The lock is confirmed before the click, so the save surely meets a held lock.
        QVERIFY(holder.locked());
        fake.expectMessage(
            Kind::Error,
            QStringLiteral("Attenzione: il catalogo è in uso da un'altra postazione di lavoro e l'operazione non è "
                           "stata eseguita.\n\nRiprovare tra qualche istante."));
        click(QStringLiteral("cmdSalva"));
        VERIFY_DESKTOP(fake);
        QCOMPARE(folder->read(QStringLiteral("Camere.cat")), before);
        // The typed text survives the refusal, so the user can try again without retyping.
        QCOMPARE(nameA()->text(), QStringLiteral("Divano Aurora in pelle"));

        // Killing the holder releases its lock, and the same save then goes through as an ordinary
        // update.
        holder.kill();
        fake.expectMessage(Kind::Information, PageTexts::Updated);
        click(QStringLiteral("cmdSalva"));
        QCOMPARE(storedNameA(1), QStringLiteral("Divano Aurora in pelle"));
    }
};

WORKSTATION_TEST_MAIN(TestSharedCatalogue, QApplication)
#include "tst_sharedcatalogue.moc"
