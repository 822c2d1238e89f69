/*
 * Drives the page editor and the open-catalogue window as a user would, to check printing and
 * saving the whole catalogue as PDF. Each test arms the fake desktop services with the dialogs and
 * messages it expects and installs a ModalWatcher that answers the index window, both before the
 * click that starts the work. It then checks the resulting file with PdfProbe. init gives every
 * test fresh catalogue and output folders with a three-page "Primavera". cleanup closes every
 * window before removing the folders, then checks the fake with VERIFY_DESKTOP.
 */
#include "catalogue/opencataloguewindow.h"
#include "catalogue/pageeditor.h"
#include "printwindows/catalogueprintwindow.h"
#include "printwindows/pageprintwindow.h"

#include "fakedesktopservices.h"
#include "modalwatcher.h"
#include "pdfprobe.h"
#include "progressprobe.h"
#include "testcatalogue.h"
#include "testfolder.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>

using Kind = DesktopServices::Message;

namespace {

// Title the save-file dialog must carry. The index window's own caption differs and starts with a
// blank.
const QString SaveTitle = QStringLiteral("Salva il catalogo in PDF");

QString written(const QString& path)
{
    // The question shown once the PDF is written, with the path on a line of its own. Answering
    // yes is what sends the file to the viewer.
    return QStringLiteral("Il catalogo è stato salvato nel file PDF:\n%1\n\nAprirlo ora?").arg(path);
}

// What the window that asks about the index showed, and how it was answered.
struct Choice {
    QString caption;
    QString action;
    // Whether the box was ticked when the window appeared, recorded before the watcher changes it.
    bool indexOffered = false;
};

} // namespace

// The whole catalogue from the page editor and from the open-catalogue window: one print job
// or one PDF of every page as its file holds it, the index as the user chooses.
class TestWholeCatalogue : public QObject {
    Q_OBJECT

private:
    // Kept for the whole test object. Each test adds its expectations, and cleanup checks them.
    FakeDesktopServices m_fake;
    std::unique_ptr<TestFolder> m_folder;
    // Output goes to its own folder so a stopped run can be checked by finding that folder empty.
    std::unique_ptr<TestFolder> m_out;

    // Every window gets the fake services and the catalogue folder.
    AppContext context() { return {&m_fake, m_folder->path()}; }

    std::unique_ptr<PageEditor> editor(const QString& name)
    {
        auto window = std::make_unique<PageEditor>(context());
        // Opens "<name>.cat" from the catalogue folder under the given name.
        window->openCatalogue(m_folder->file(name + QStringLiteral(".cat")), name);
        window->show();
        return window;
    }

    // Answers the index window: with `index` ticked or not, then its action button, or
    // "Annulla" when `cancel`.
    std::unique_ptr<ModalWatcher> answerChoice(Choice& seen, bool index, bool cancel = false)
    {
        // Captures `seen` by reference, so the Choice must outlive the watcher. Each test declares
        // it first, so it is destroyed last. Modal windows of any other class are left alone.
        return std::make_unique<ModalWatcher>([&seen, index, cancel](QWidget* w) {
            auto* choice = qobject_cast<CataloguePrintWindow*>(w);
            if (!choice)
                return;
            auto* box = choice->findChild<QCheckBox*>(QStringLiteral("chkIndice"));
            seen.caption = choice->windowTitle();
            seen.action = choice->findChild<QPushButton*>(QStringLiteral("btnStampa"))->text();
            seen.indexOffered = box->isChecked();
            // A click toggles the box, so it is clicked only when its state differs from the one
            // wanted.
            if (box->isChecked() != index)
                QTest::mouseClick(box, Qt::LeftButton);
            QTest::mouseClick(
                choice->findChild<QPushButton*>(cancel ? QStringLiteral("btnAnnulla") : QStringLiteral("btnStampa")),
                Qt::LeftButton);
        });
    }

    static void click(QWidget* window, const char* name)
    {
        QWidget* w = window->findChild<QWidget*>(QLatin1String(name));
        // Fails with the widget name as message when no child has that object name.
        QVERIFY2(w, name);
        QTest::mouseClick(w, Qt::LeftButton);
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<TestFolder>();
        m_out = std::make_unique<TestFolder>();
        // Three catalogue pages. With the index ticked the PDF gets a fourth page, which
        // pdfFromThePageEditor counts.
        TestCatalogue::write(*m_folder, QStringLiteral("Primavera"), 3);
    }
    void cleanup()
    {
        // Windows close before their folders are removed.
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        m_folder.reset();
        m_out.reset();
        VERIFY_DESKTOP(m_fake);
    }

    // From the editor: the file's pages, not the edits on show, in one PDF the viewer opens.
    void pdfFromThePageEditor()
    {
        auto window = editor(QStringLiteral("Primavera"));
        // Typed but never saved. The PDF must not contain it, because the whole catalogue is taken
        // from the file.
        QTest::keyClicks(window->edit(0, PageEditor::Nome), QStringLiteral("Non ancora salvato"));
        const QString pdf = m_out->file(QStringLiteral("Primavera.pdf"));
        Choice choice;
        // Armed before the click, since the index window opens while the click is being handled.
        const auto watcher = answerChoice(choice, true);
        m_fake.expectSaveFile(pdf, SaveTitle);
        m_fake.expectMessage(Kind::Question, written(pdf), true);
        click(window.get(), "cmdSalvaPdf");

        QCOMPARE(choice.caption, QStringLiteral(" Salva catalogo in PDF"));
        QCOMPARE(choice.action, QStringLiteral("Salva PDF"));
        QVERIFY(choice.indexOffered);
        QCOMPARE(m_fake.lastProposedName, QStringLiteral("Primavera.pdf"));
        QCOMPARE(m_fake.lastFilter, QStringLiteral("Documento PDF (*.pdf)|*.pdf"));
        QCOMPARE(m_fake.lastDefaultSuffix, QStringLiteral("pdf"));
        // The viewer is asked to open the path wrapped in double quotes.
        QCOMPARE(m_fake.opened, QStringList{u'"' + pdf + u'"'});

        // Three pages from the file plus the index page.
        QCOMPARE(PdfProbe::pageCount(pdf), 4);
        QCOMPARE(PdfProbe::info(pdf, QStringLiteral("Title")), QStringLiteral("Primavera"));
        const QString text = PdfProbe::text(pdf);
        QVERIFY(text.contains(TestCatalogue::item(1, 0)));
        QVERIFY(!text.contains(QStringLiteral("Non ancora salvato")));
        QVERIFY(text.contains(QStringLiteral("Indice degli articoli")));
        QCOMPARE(PdfProbe::images(pdf).size(), 24);
    }

    // From the list of catalogues: the chosen one, through the print dialog, the sheets it
    // chose, without the index when the user leaves it out.
    void printFromTheOpenCatalogueWindow()
    {
        // A second catalogue, so the list offers a real choice and the selection must pick
        // "Primavera".
        TestCatalogue::write(*m_folder, QStringLiteral("Autunno"), 1, false);
        OpenCatalogueWindow window(context());
        window.show();
        auto* list = window.findChild<QListWidget*>(QStringLiteral("lstFiles"));
        const QListWidgetItem* line = list->findItems(QStringLiteral("Primavera.cat"), Qt::MatchExactly).first();
        // Clicking the centre of the item's rectangle inside the viewport selects that line.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(line).center());

        const QString pdf = m_out->file(QStringLiteral("stampa.pdf"));
        Choice choice;
        const auto watcher = answerChoice(choice, false);
        QString docName;
        // Stands in for the user's print dialog. It reads the document name before redirecting the
        // job to a PDF file.
        m_fake.expectPrintDialog(true, [&](QPrinter& printer) {
            docName = printer.docName();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPrintRange(QPrinter::PageRange);
            // With the index left out, sheets 2 to 3 are catalogue pages 2 and 3. That gives two
            // PDF pages, holding items of pages 2 and 3 but none of page 1.
            printer.setFromTo(2, 3);
        });
        click(&window, "btnStampaCatalogo");
        QCOMPARE(choice.caption, QStringLiteral(" Stampa catalogo"));
        QCOMPARE(choice.action, QStringLiteral("Stampa"));
        // The box starts ticked even though the answer leaves it out.
        QVERIFY(choice.indexOffered);
        QCOMPARE(docName, QStringLiteral("Primavera"));
        QCOMPARE(PdfProbe::pageCount(pdf), 2);
        for (const QSizeF& size : PdfProbe::pageSizes(pdf))
            QVERIFY(PdfProbe::isA4(size, false));
        const QString text = PdfProbe::text(pdf);
        QVERIFY(text.contains(TestCatalogue::item(2, 7)));
        QVERIFY(text.contains(TestCatalogue::item(3, 0)));
        QVERIFY(!text.contains(TestCatalogue::item(1, 0)));
        QVERIFY(!text.contains(QStringLiteral("Indice degli articoli")));
        QVERIFY(window.isVisible()); // the window stays, ready for another catalogue
    }

    void openCatalogueWindowAsksForAChoice_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("warning");
        // Each row pairs a button with the warning it must give when no catalogue is selected in
        // the list.
        QTest::newRow("print") << "btnStampaCatalogo"
                               << "Attenzione: selezionare dall'elenco il catalogo da stampare prima di fare clic "
                                  "sull'icona della stampante.";
        QTest::newRow("PDF") << "btnSalvaPdf"
                             << "Attenzione: selezionare dall'elenco il catalogo da salvare in PDF prima di fare clic "
                                "sull'icona del PDF.";
    }
    void openCatalogueWindowAsksForAChoice()
    {
        QFETCH(QString, button);
        QFETCH(QString, warning);
        OpenCatalogueWindow window(context());
        window.show();
        // Nothing in the list is clicked, so only the warning may appear.
        m_fake.expectMessage(Kind::Warning, warning);
        click(&window, button.toLatin1().constData());
    }

    // The index is offered for more than one page; cancelling the question goes no further.
    void indexOfferedForMoreThanOnePage_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("offered");
        QTest::newRow("one page") << 1 << false;
        // Two pages get the box ticked at first, one page does not. The watcher answers with the
        // same state, so it never clicks the box.
        QTest::newRow("two pages") << 2 << true;
    }
    void indexOfferedForMoreThanOnePage()
    {
        QFETCH(int, pages);
        QFETCH(bool, offered);
        TestCatalogue::write(*m_folder, QStringLiteral("Breve"), pages, false);
        auto window = editor(QStringLiteral("Breve"));
        Choice choice;
        // Cancelled, so no print dialog is armed.
        const auto watcher = answerChoice(choice, offered, true);
        click(window.get(), "cmdStampaCatalogo");
        // The index window appeared exactly once.
        QCOMPARE(watcher->count(), 1);
        QCOMPARE(choice.indexOffered, offered);
    }

    void catalogueWithoutPagesSaysSo()
    {
        // An empty catalogue file, which holds no pages.
        m_folder->write(QStringLiteral("Nuovo.cat"), {});
        auto window = editor(QStringLiteral("Nuovo"));
        // A watcher that does nothing and only counts modal windows. Zero proves the index window
        // never opened.
        ModalWatcher watcher({});
        m_fake.expectMessage(Kind::Warning,
                             QStringLiteral("Attenzione: il catalogo non contiene ancora nessuna pagina."));
        click(window.get(), "cmdSalvaPdf");
        QCOMPARE(watcher.count(), 0);
    }

    void pdfThatCannotBeWrittenIsReported()
    {
        auto window = editor(QStringLiteral("Primavera"));
        // The "Consegne" subfolder is never created, so the PDF cannot be written there.
        const QString pdf = m_out->file(QStringLiteral("Consegne/Primavera.pdf"));
        Choice choice;
        const auto watcher = answerChoice(choice, true);
        m_fake.expectSaveFile(pdf, SaveTitle);
        m_fake.expectMessage(Kind::Error,
                             QStringLiteral("Attenzione: non è stato possibile scrivere il file PDF:\n%1\n\nVerificare "
                                            "che la cartella esista e permetta di scrivere e che il disco non sia "
                                            "pieno. Nessun file è stato scritto.")
                                 .arg(pdf));
        click(window.get(), "cmdSalvaPdf");
        QVERIFY(!QFileInfo::exists(pdf));
        QVERIFY(m_fake.opened.isEmpty());
    }

    // Ten pages or more: the strip with the sheets done and "Interrompi"; a stop leaves no file.
    void longCatalogueShowsItsProgress_data() { progressRows(); }
    void longCatalogueShowsItsProgress()
    {
        QFETCH(bool, stop);
        TestCatalogue::write(*m_folder, QStringLiteral("Grande"), 10, false);
        auto window = editor(QStringLiteral("Grande"));
        const QString pdf = m_out->file(QStringLiteral("Grande.pdf"));
        Choice choice;
        const auto watcher = answerChoice(choice, true);
        m_fake.expectSaveFile(pdf, SaveTitle);
        if (!stop)
            m_fake.expectMessage(Kind::Question, written(pdf), false);

        // Watches for the strip whenever the event loop runs: the work lets it run as it goes.
        ProgressSeen seen;
        // A zero-interval timer fires whenever the event loop runs. It stops at the first sight of
        // the strip, so it records the strip's first state and clicks "Interrompi" at most once.
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* bar = window->findChild<QProgressBar*>(QStringLiteral("prgAvanzamento"));
            if (!bar || !bar->isVisible())
                return;
            poll.stop();
            seen.fired = seen.stripShown = true;
            seen.text = bar->text();
            seen.waitCursor =
                QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            // cmdSalva stands for the editor's other commands, which stay disabled while the pages
            // are written.
            seen.othersDisabled = !window->findChild<QWidget*>(QStringLiteral("cmdSalva"))->isEnabled();
            if (stop)
                QTest::mouseClick(window->findChild<QAbstractButton*>(QStringLiteral("btnInterrompi")), Qt::LeftButton);
        });
        poll.start(0);
        click(window.get(), "cmdSalvaPdf");
        // The strip starts at zero of the same total, twelve, that the finished PDF has as its
        // page count.
        VERIFY_PROGRESS_SHOWN(seen, "Pagine: 0 di 12");
        QVERIFY(progressEnded(window.get(), QStringLiteral("cmdSalva")));
        if (stop) {
            // Hidden entries count too, so no partial file may be left behind.
            QVERIFY(QDir(m_out->path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        } else {
            QCOMPARE(PdfProbe::pageCount(pdf), 12);
        }
    }

    // A page of the whole catalogue is the page the single-page print prints.
    void pagesAreThoseOfTheSinglePagePrint()
    {
        auto window = editor(QStringLiteral("Primavera"));
        click(window.get(), "cmdPrimo");
        // "First" then "next" leaves the editor on page 2. Without the index, that is page index 1
        // of the whole PDF, the page compared below.
        click(window.get(), "cmdAvanti");
        const QString single = m_out->file(QStringLiteral("pagina.pdf"));
        {
            ModalWatcher watcher([](QWidget* w) {
                if (qobject_cast<PagePrintWindow*>(w))
                    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnStampa")), Qt::LeftButton);
            });
            m_fake.expectPrintDialog(true, [&](QPrinter& printer) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(single);
            });
            // Prints just the page on show into its own PDF.
            click(window.get(), "cmdStampa");
        }
        const QString whole = m_out->file(QStringLiteral("tutto.pdf"));
        Choice choice;
        const auto watcher = answerChoice(choice, false);
        m_fake.expectSaveFile(whole, SaveTitle);
        m_fake.expectMessage(Kind::Question, written(whole), false);
        click(window.get(), "cmdSalvaPdf");

        // Page texts are separated by form feeds, so the single page's text is compared with the
        // second page of the whole.
        QCOMPARE(PdfProbe::text(single).split(u'\f').first(), PdfProbe::text(whole).split(u'\f').at(1));
        const QImage a = PdfProbe::raster(single, 0, 100);
        // Both pages are rasterised with the same setting of 100, so their sizes must match.
        const QImage b = PdfProbe::raster(whole, 1, 100);
        QVERIFY(!a.isNull());
        QCOMPARE(a.size(), b.size());
        // The editor's print passes its pictures through one more JPEG round; nothing else differs.
        qsizetype different = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                // A colour distance up to 48 counts as the same pixel, which absorbs JPEG noise.
                if (!TestImages::near(a.pixelColor(x, y), b.pixelColor(x, y), 48))
                    ++different;
            }
        }
        // Fewer than one pixel in a thousand may differ. For example, a 1,000,000-pixel page
        // allows at most 999.
        QVERIFY2(different < a.width() * a.height() / 1000, qPrintable(QString::number(different)));
    }

    void buttonsSayWhatTheyDo()
    {
        auto window = editor(QStringLiteral("Primavera"));
        OpenCatalogueWindow open(context());
        // The four buttons on both windows that start a whole-catalogue job, each with the
        // accessible name it must carry.
        const struct {
            QWidget* window;
            const char* button;
            QString name;
        } buttons[] = {
            {window.get(), "cmdStampaCatalogo", QStringLiteral("Stampa tutto il catalogo")},
            {window.get(), "cmdSalvaPdf", QStringLiteral("Salva il catalogo in PDF")},
            {&open, "btnStampaCatalogo", QStringLiteral("Stampa tutto il catalogo")},
            {&open, "btnSalvaPdf", QStringLiteral("Salva il catalogo in PDF")},
        };
        for (const auto& b : buttons)
            QCOMPARE(b.window->findChild<QWidget*>(QLatin1String(b.button))->accessibleName(), b.name);
    }
};

// Builds a QApplication, which the windows under test need.
QTEST_MAIN(TestWholeCatalogue)
#include "tst_wholecatalogue.moc"
