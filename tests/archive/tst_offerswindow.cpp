/*
 * Opens the offers summary window on archives written into a fresh folder, and checks which cards
 * it lists, its find, its double click, printing, and the progress shown on large archives. card
 * fixes every field except the name, the offer flag and the note; withRawFlag rewrites the flag
 * bytes of an encoded record, so values the window must reject can be stored. names reads the list
 * back, cutting each line to its name part. The tests queue messages and print dialogs on the fake
 * desktop services before acting, and cleanup destroys the window before checking the fake.
 */
#include "archive/offerswindow.h"
#include "core/archivefile.h"
#include "core/fonts.h"
#include "core/summaryline.h"

#include "fakedesktopservices.h"
#include "pdfprobe.h"
#include "progressprobe.h"
#include "testfolder.h"

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPrinter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using F = TSchedaArredo;

namespace {

TSchedaArredo card(const QString& nome, const QString& offerta, const QString& note = {})
{
    TSchedaArredo c;
    c[F::Nome] = nome;
    c[F::Categoria] = u"Soggiorno"_qs;
    c[F::Produttore] = u"Arredi Bianchi"_qs;
    c[F::Prezzo] = u"890,00"_qs;
    c[F::Note] = note;
    c[F::Offerta] = offerta;
    return c;
}

// A record whose offer flag holds `flag` exactly, as another program may have left it.
QByteArray withRawFlag(const TSchedaArredo& c, const QByteArray& flag)
{
    QByteArray record = c.encode();
    const FieldDef& def = F::fieldDef(F::Offerta);
    record[def.offset] = char(flag.size());
    record.replace(def.offset + 1, flag.size(), flag);
    return record;
}

} // namespace

// The offers summary: which cards it lists, its own find, and the double click.
class TestOffersWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void listsCardsOnOffer();
    void emptyListAndFind();
    void findInList();
    void doubleClickOpensLaterOfEqualLines();
    void archiveOutOfReachIsSilent();
    void printsTheList();
    void largeArchiveShowsProgress_data();
    void largeArchiveShowsProgress();
    void escapeStopsTheWorkNotTheWindow();
    void longListingShowsPrintProgress_data();
    void longListingShowsPrintProgress();

private:
    OffersWindow* open();
    // An archive of `count` cards, every other one on offer.
    void writeLargeArchive(int count);
    QStringList names() const;

    // A new folder for each test, created by init.
    std::unique_ptr<TestFolder> m_folder;
    FakeDesktopServices m_fake;
    // Destroyed in cleanup before the fake is verified.
    std::unique_ptr<OffersWindow> m_window;
};

void TestOffersWindow::initTestCase() { Fonts::installSubstitutions(); }

void TestOffersWindow::init() { m_folder = std::make_unique<TestFolder>(); }

void TestOffersWindow::cleanup()
{
    m_window.reset();
    VERIFY_DESKTOP(m_fake);
}

OffersWindow* TestOffersWindow::open()
{
    m_window = std::make_unique<OffersWindow>(AppContext{&m_fake, m_folder->path()}, nullptr);
    m_window->show();
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window.get()))
        qWarning("offers window not active");
    return m_window.get();
}

QStringList TestOffersWindow::names() const
{
    auto* list = m_window->findChild<QListView*>(u"lstRecords"_qs);
    QStringList out;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        out.append(list->model()->index(row, 0).data().toString().left(SummaryLine::NameWidth).trimmed());
    return out;
}

// Only a flag that reads exactly "Sì" puts a card on offer; the list is in line order.
void TestOffersWindow::listsCardsOnOffer()
{
    QByteArray archive;
    archive += card(u"Tavolo"_qs, F::OnOffer).encode();
    archive += card(u"Credenza"_qs, F::NotOnOffer).encode();
    archive += withRawFlag(card(u"Sgabello"_qs, {}), "s\xEC");
    archive += withRawFlag(card(u"Pouf"_qs, {}), "SI");
    archive += card(u"Armadio"_qs, F::OnOffer, u"Ultimo pezzo"_qs).encode();
    m_folder->write(ArchiveFile::FileName, archive);

    OffersWindow* w = open();
    // The lowercase flag and "SI" do not count as on offer. Armadio comes before Tavolo even
    // though it was written last.
    QCOMPARE(names(), (QStringList{u"Armadio"_qs, u"Tavolo"_qs}));
    // The window's first line equals the summary line built from the full card, note included.
    QCOMPARE(w->lines().first(), SummaryLine::of(card(u"Armadio"_qs, F::OnOffer, u"Ultimo pezzo"_qs)));
    // The find edit has the focus as soon as the window opens.
    QVERIFY(w->findChild<QLineEdit*>(u"txtTrova"_qs)->hasFocus());
}

void TestOffersWindow::emptyListAndFind()
{
    {
        ArchiveFile file(m_folder->path());
        file.append(card(u"Credenza"_qs, F::NotOnOffer));
    }
    OffersWindow* w = open();
    QCOMPARE(names(), QStringList());
    m_fake.expectMessage(DesktopServices::Message::Plain,
                         u"Ricerca non applicabile: la lista non contiene nessuna voce."_qs);
    QTest::mouseClick(w->findChild<QAbstractButton*>(u"btnTrova"_qs), Qt::LeftButton);
}

void TestOffersWindow::findInList()
{
    {
        ArchiveFile file(m_folder->path());
        for (const char* name : {"Divano angolare", "Libreria", "Divano letto"})
            file.append(card(QString::fromUtf8(name), F::OnOffer));
    }
    OffersWindow* w = open();
    auto* list = w->findChild<QListView*>(u"lstRecords"_qs);
    const auto selected = [list] { return list->selectionModel()->selectedIndexes().value(0).row(); };
    auto* edit = w->findChild<QLineEdit*>(u"txtTrova"_qs);
    auto* trova = w->findChild<QAbstractButton*>(u"btnTrova"_qs);
    QTest::keyClicks(edit, u"divano"_qs);
    QTest::keyClick(edit, Qt::Key_Return); // to Trova, without finding
    QVERIFY(trova->hasFocus());
    QVERIFY(list->selectionModel()->selectedIndexes().isEmpty());
    QTest::mouseClick(trova, Qt::LeftButton);
    // "divano" matches rows 0 and 1 whatever the case. Each click moves to the next match, and
    // after row 1 it wraps back to row 0.
    QCOMPARE(selected(), 0);
    QTest::mouseClick(trova, Qt::LeftButton);
    QCOMPARE(selected(), 1);
    QTest::mouseClick(trova, Qt::LeftButton);
    QCOMPARE(selected(), 0);
}

void TestOffersWindow::doubleClickOpensLaterOfEqualLines()
{
    const TSchedaArredo first = card(u"Poltrona"_qs, F::OnOffer);
    TSchedaArredo second = first;
    second[F::Materiali] = u"Velluto"_qs;
    {
        ArchiveFile file(m_folder->path());
        file.append(first);
        file.append(card(u"Poltrona"_qs, F::NotOnOffer)); // same line, not on offer: still handed on
        file.append(second);
    }
    OffersWindow* w = open();
    QSignalSpy chosen(w, &OffersWindow::cardChosen);
    auto* list = w->findChild<QListView*>(u"lstRecords"_qs);
    // Only the two cards on offer are listed; they differ only in Materiali, which is not part of
    // the line, so both rows look the same.
    QCOMPARE(list->model()->rowCount(), 2);
    const QPoint line = list->visualRect(list->model()->index(0, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line);

    // The double click closes the window.
    QVERIFY(!w->isVisible());
    // All three cards with this line are handed on in file order, and the last one is record 3,
    // the second card on offer.
    QCOMPARE(chosen.size(), 3);
    QCOMPARE(chosen.last()[0].toInt(), 3);
    QCOMPARE(chosen.last()[1].value<TSchedaArredo>(), second);
}

void TestOffersWindow::archiveOutOfReachIsSilent()
{
    QVERIFY(QDir(m_folder->path()).mkdir(ArchiveFile::FileName));
    OffersWindow* w = open();
    QCOMPARE(names(), QStringList());
    QSignalSpy chosen(w, &OffersWindow::cardChosen);
    // A double click on an empty list closes the window without handing any card on.
    QTest::mouseDClick(w->findChild<QListView*>(u"lstRecords"_qs)->viewport(), Qt::LeftButton);
    QVERIFY(!w->isVisible());
    QCOMPARE(chosen.size(), 0);
}

void TestOffersWindow::printsTheList()
{
    {
        ArchiveFile file(m_folder->path());
        file.append(card(u"Tavolo"_qs, F::OnOffer));
    }
    OffersWindow* w = open();
    const QString pdf = m_folder->file(u"offerte.pdf"_qs);
    // The fake accepts the print dialog and points the printer at a PDF file, so the printout can
    // be read back.
    m_fake.expectPrintDialog(true, [pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    });
    QTest::mouseClick(w->findChild<QAbstractButton*>(u"btnStampa"_qs), Qt::LeftButton);
    QVERIFY(m_folder->read(u"offerte.pdf"_qs).startsWith("%PDF"));
    const QString printed = PdfProbe::text(pdf);
    QVERIFY(printed.contains(u"Riepilogo beni di arredo in offerta"_qs) && printed.contains(u"Tavolo"_qs));
    QVERIFY(w->isVisible());
}

void TestOffersWindow::writeLargeArchive(int count)
{
    QByteArray archive;
    // Reserves count whole records up front, since each encoded card takes F::Size bytes.
    archive.reserve(qsizetype(count) * F::Size);
    for (int i = 1; i <= count; ++i)
        archive += card(u"Divano %1"_qs.arg(i, 5, 10, QChar(u'0')), i % 2 ? F::OnOffer : F::NotOnOffer).encode();
    m_folder->write(ArchiveFile::FileName, archive);
}

void TestOffersWindow::largeArchiveShowsProgress_data() { progressRows(); }

// On a large archive the window shows the count of cards read while it works, waits with the
// wait cursor, and can be stopped; a stopped list keeps the cards found until then.
void TestOffersWindow::largeArchiveShowsProgress()
{
    QFETCH(bool, stop);
    writeLargeArchive(3000);
    ProgressSeen seen;
    watchProgress(
        this, [this] { return m_window.get(); }, seen, u"btnStampa"_qs, stop);
    OffersWindow* w = open();
    VERIFY_PROGRESS_SHOWN(seen, u"Schede lette: 0 di 3000"_qs);
    // The progress maximum is the number of cards in the archive, not the number of lines found.
    QCOMPARE(seen.maximum, 3000);
    QVERIFY(progressEnded(w, u"btnStampa"_qs));
    // Stopping leaves no lines in this run; finishing lists 1500 lines, half of 3000.
    QCOMPARE(names().size(), stop ? 0 : 1500);
    QVERIFY(w->isVisible());
}

// Escape, or the window manager's close, while the list is being read: the reading stops,
// the window stays with what was read.
void TestOffersWindow::escapeStopsTheWorkNotTheWindow()
{
    writeLargeArchive(3000);
    bool asked = false;
    // open() does not return while the reading is still going, so this timer fires inside the
    // reading. asked becomes true only if the progress panel exists at that moment.
    QTimer::singleShot(0, this, [this, &asked] {
        asked = m_window && m_window->findChild<QWidget*>(u"panAvanzamento"_qs);
        if (asked) {
            // Both Escape and close() are tried while the reading runs; neither of them may close
            // the window.
            QTest::keyClick(m_window.get(), Qt::Key_Escape);
            m_window->close();
        }
    });
    OffersWindow* w = open();
    QVERIFY(asked);
    QVERIFY(w->isVisible());
    // The reading was stopped before any line was added.
    QCOMPARE(names().size(), 0);
    QVERIFY(progressEnded(w, u"btnStampa"_qs));
    // Afterwards Escape closes the window as before.
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
}

void TestOffersWindow::longListingShowsPrintProgress_data() { progressRows(); }

// A listing of many sheets shows the sheets printed; a stopped print leaves nothing printed.
void TestOffersWindow::longListingShowsPrintProgress()
{
    QFETCH(bool, stop);
    writeLargeArchive(1200); // 600 lines on offer, eleven sheets
    OffersWindow* w = open();
    QCOMPARE(names().size(), 600);
    const QString pdf = m_folder->file(u"offerte.pdf"_qs);
    m_fake.expectPrintDialog(true, [pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    });
    ProgressSeen seen;
    watchProgress(
        this, [this] { return m_window.get(); }, seen, u"btnChiudi"_qs, stop);
    QTest::mouseClick(w->findChild<QAbstractButton*>(u"btnStampa"_qs), Qt::LeftButton);
    VERIFY_PROGRESS_SHOWN(seen, u"Fogli stampati: 0 di 11"_qs);
    QVERIFY(progressEnded(w, u"btnChiudi"_qs));
    if (stop)
        QCOMPARE(PdfProbe::pageCount(pdf), -1);
    else
        QCOMPARE(PdfProbe::pageCount(pdf), 11);
}

QTEST_MAIN(TestOffersWindow)
#include "tst_offerswindow.moc"
