/*
 * Checks the help topics the windows show. Each topic's title and paragraph list are compared with
 * the expected opening sentences. The start-screen overview must be built from the same paragraphs
 * as the catalogue, page and archive topics, plus its own opening, closing and safety groups. Each
 * window's help control is clicked to confirm a help window appears with that topic's title and
 * text. The expected lists below are concatenated in data rows, so their sizes fix the paragraph
 * indices the overview test uses.
 */
#include "app/starthelp.h"
#include "app/startscreen.h"
#include "archive/archivehelp.h"
#include "archive/cardwindow.h"
#include "archive/exporthelp.h"
#include "archive/exportwindow.h"
#include "catalogue/cataloguehelp.h"
#include "catalogue/createcataloguewindow.h"
#include "catalogue/opencataloguewindow.h"
#include "catalogue/pageeditor.h"
#include "ui/helpwindow.h"

#include "showings.h"
#include "testfolder.h"
#include "windowtest.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

// Registers HelpTopic with the meta-type system, which QTest needs before the type can be a column
// in addColumn and QFETCH.
Q_DECLARE_METATYPE(HelpTopic)

namespace {

// The opening words of each paragraph, in order; an empty entry is a paragraph written
// from a summary, with no fixed wording.
const QStringList S = {
    "Velmora è un software pensato per chi opera nel mondo dell'arredamento (produttori, rivenditori, interior "
    "designer, showroom e agenti commerciali) composto da app interconnesse che lavorano in sinergia per "
    "semplificare la gestione e la presentazione dei beni di arredo.",
    "Questo software può essere di enorme utilità in diverse circostanze.",
};
// Paragraphs shared by the catalogue-files topic and the overview; in the overview these six
// entries sit at indices 2 to 7, after the two of S.
const QStringList C = {
    "La schermata di partenza di Velmora permette di creare un nuovo catalogo di mobili e beni di arredo o di gestire "
    "un catalogo esistente.",
    "Il fatto che tutti i file degli archivi sono posizionati nella cartella di installazione del programma rende "
    "molto semplice realizzare una copia di sicurezza dei cataloghi creati.",
    "Per generare un nuovo catalogo di arredamenti bisogna fare clic sul pulsante Crea nuovo catalogo, indicarne il "
    "nome per esteso nell'apposito campo di testo presente nella schermata che appare e confermare l'operazione "
    "servendosi del pulsante in calce.",
    "Quando si crea un nuovo catalogo si genera un file di archivio nella cartella del programma caratterizzato "
    "dall'estensione CAT.",
    "Una volta indicato il nome del catalogo nell'apposita casella di testo, l'utente dovrà confermare l'operazione "
    "premendo il pulsante Applica e chiudi.",
    "L'icona del cestino consente di eliminare il catalogo di arredamenti selezionato.",
};
// Page-editor paragraphs; in the overview they follow C at indices 8 to 12. The empty fourth entry
// has no fixed wording.
const QStringList L = {
    "L'app Catalogo Arredi mette a disposizione un ambiente in cui è possibile compilare, stampare e archiviare le "
    "singole pagine del catalogo degli arredamenti, ciascuna contenente i dati e le foto di otto mobili, beni di "
    "arredo, camere, camerette, soggiorni, cucine, bagni, eccetera.",
    "L'utente del software può decidere di compilare questi campi sul momento oppure di importare i dati "
    "dall'archivio dei beni di arredo, se precedentemente compilato.",
    "Per creare una pagina del catalogo degli arredamenti, basta premere il pulsante Nuovo, caricare le foto dei beni "
    "di arredo nei riquadri riservati, inserire le relative informazioni nei campi di testo e fare clic su Salva.",
    "",
    "Premendo il pulsante Anteprima si può visualizzare l'anteprima di stampa della pagina del catalogo degli "
    "arredamenti su cui si sta lavorando.",
};
// Export note that closes the archive topic without a full stop; the overview carries it with one,
// at index 21.
const QString R9 =
    "Ciascun archivio del catalogo dei mobili e beni di arredo può essere esportato in un file di Excel, "
    "che può essere aperto con qualsiasi software in grado di gestire i file XLS (ad esempio con Open "
    "Office, Libre Office o Microsoft Office)";
// Archive paragraphs, nine in all with R9 last. The overview repeats them from index 13, so the
// first eight compare equal at 13 to 20, while the ninth differs only by the stop.
const QStringList R = {
    "L'app Archivio Beni di Arredo consente di gestire un archivio fotografico dei mobili in vendita da mostrare ai "
    "clienti.",
    "",
    "Il campo \"Note\" consente di registrare qualsiasi informazione aggiuntiva utile per identificare il mobile o "
    "arredamento in archivio tramite l'avanzata funzione di ricerca messa a disposizione dal programma.",
    "Per inserire una nuova scheda, bisogna innanzitutto fare clic sull'icona Nuovo, compilare i campi di testo che "
    "interessano, caricare una foto del bene di arredo e premere Salva.",
    "Se si ha la necessità di inserire in archivio diverse foto riguardanti lo stesso mobile o bene di arredo, dopo "
    "aver salvato la prima scheda è possibile duplicare i dati creando un nuovo record.",
    "La foto del mobile o bene di arredo presente in ciascuna scheda viene ridotta in scala automaticamente per "
    "adeguarsi alle dimensioni del riquadro di anteprima.",
    "Per visualizzare una scheda registrata in precedenza, è possibile utilizzare le frecce per lo scorrimento dei "
    "record oppure effettuare una ricerca in archivio.",
    "E' possibile allegare file di qualsiasi genere alla scheda di ciascun mobile o arredamento.",
    R9,
};
// Closing paragraphs of the overview, at indices 22 to 25 after the archive group.
const QStringList Z = {
    "Velmora può essere utilizzato anche su chiavetta USB.",
    "Conformemente alla normativa sulla privacy, l'accesso al software è protetto da una password che deve essere "
    "costituita da almeno otto caratteri e che può essere cambiata dall'utente autorizzato tutte le volte che "
    "desidera. Per il primo accesso al programma e dopo ogni installazione, bisogna utilizzare la parola chiave "
    "\"chiaveiniziale\" (scritta senza le virgolette).",
    "Il software può essere utilizzato anche in una rete locale se si ha necessità di condividere gli archivi fra più "
    "postazioni di lavoro.",
    "Velmora è quindi lo strumento ideale per tutti i produttori e rivenditori di mobili che desiderano avere a "
    "portata di mano cataloghi cartacei con foto e informazioni sui singoli beni di arredo.",
};
// Backups, restores, the automatic copies and the trash: written from a summary.
const QStringList K = {"", "", "", ""};
// Export topic paragraphs; they appear only in the export topic, not in the overview.
const QStringList E = {
    "Il pulsante Esporta archivio consente di esportare l'archivio dei beni di arredo in un foglio di lavoro di "
    "Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di gestire i file in formato XLS (ad "
    "esempio, con Open Office, Libre Office o Microsoft Office).",
    "Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di Excel.",
    "A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome qualsiasi.",
};

// Builds the window named in a data row from the shared context. An unknown name yields an empty
// pointer, which the caller's QVERIFY reports as a failure instead of dereferencing it.
std::unique_ptr<QWidget> makeWindow(const QString& name, const AppContext& context)
{
    if (name == u"StartScreen")
        return std::make_unique<StartScreen>(context);
    if (name == u"CardWindow")
        return std::make_unique<CardWindow>(context);
    if (name == u"ExportWindow")
        return std::make_unique<ExportWindow>(context, nullptr);
    if (name == u"CreateCatalogueWindow")
        return std::make_unique<CreateCatalogueWindow>(context);
    if (name == u"OpenCatalogueWindow")
        return std::make_unique<OpenCatalogueWindow>(context);
    if (name == u"PageEditor")
        return std::make_unique<PageEditor>(context);
    return {};
}

} // namespace

// Derives from WindowTest, which supplies the m_desktop used to build each window's context.
class TestHelpTopics : public WindowTest {
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a topic with its title and expected openings. The overview row concatenates
    // S, C, L, the archive list with its stop, Z and K, giving 2 + 6 + 5 + 9 + 4 + 4 = 30
    // paragraphs.
    void topicsHoldTheirParagraphsInOrder_data()
    {
        QTest::addColumn<HelpTopic>("topic");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("openings");
        // Copies R and appends a full stop to its last entry, R9, so the overview row expects the
        // stopped form while the archive row keeps R unchanged.
        QStringList r9WithStop = R;
        r9WithStop.last() += u'.';
        QTest::newRow("start screen") << StartHelp::topic() << "Uno sguardo a Velmora"
                                      << S + C + L + r9WithStop + Z + K;
        QTest::newRow("archive") << ArchiveHelp::topic() << "App Archivio Beni di Arredo" << R;
        QTest::newRow("page editor") << CatalogueHelp::pagesTopic() << "App Catalogo Arredi" << L;
        QTest::newRow("catalogue files") << CatalogueHelp::filesTopic() << "Creazione e apertura cataloghi" << C;
        QTest::newRow("export") << ExportHelp::topic() << "Esportazione catalogo beni di arredo in Microsoft Excel"
                                << E;
    }
    // Checks the title, then the paragraph count, so a missing or extra paragraph fails before any
    // index-by-index mismatch is reported.
    void topicsHoldTheirParagraphsInOrder()
    {
        QFETCH(HelpTopic, topic);
        QFETCH(QString, title);
        QFETCH(QStringList, openings);
        QCOMPARE(topic.title, title);
        QCOMPARE(topic.paragraphs.size(), openings.size());
        for (int i = 0; i < openings.size(); ++i) {
            const QString& p = topic.paragraphs[i];
            // Every paragraph, including those with no fixed wording, must be non-empty, carry no
            // surrounding blanks and stay on one line, since line breaks are only added between
            // paragraphs.
            QVERIFY2(!p.isEmpty() && p == p.trimmed() && !p.contains(u'\r') && !p.contains(u'\n'),
                     qPrintable(QStringLiteral("paragraph %1").arg(i + 1)));
            // The quoted sentence word for word, and a whole sentence: what follows starts a new one.
            if (!openings[i].isEmpty())
                QVERIFY2(p == openings[i] || p.startsWith(openings[i] + u' '),
                         qPrintable(QStringLiteral("paragraph %1: %2").arg(i + 1).arg(p.left(80))));
        }
        // The plain text joins paragraphs with a blank line in CRLF form; three paragraphs give
        // two separators of four characters each.
        QCOMPARE(topic.text(), topic.paragraphs.join(QStringLiteral("\r\n\r\n")));
        // With trimmed, non-empty paragraphs the text neither opens nor ends with a line break;
        // this also holds for a topic with no paragraphs, whose text is empty.
        QVERIFY(!topic.text().startsWith(u'\r') && !topic.text().endsWith(u'\n'));
    }

    // Index 21 is the last entry of the archive group in the overview (nine entries from index
    // 13), where R9 carries a full stop; the archive topic itself ends with R9 as written.
    void exportNoteEndsWithAFullStopOnlyInTheOverview()
    {
        QCOMPARE(StartHelp::topic().paragraphs.at(21), R9 + u'.');
        QCOMPARE(ArchiveHelp::topic().paragraphs.last(), R9);
    }

    // Compares each overview group with the topic it is shared with: 6 catalogue-file paragraphs
    // from index 2, 5 page paragraphs from 8, and the first 8 archive paragraphs from 13. Then
    // come the start screen's own opening (0 and 1), closing (22 to 25) and safety groups (26 to
    // the end). Index 21 is left out because only its stop differs.
    void overviewSharesTheWindowsParagraphs()
    {
        const QStringList start = StartHelp::topic().paragraphs;
        QCOMPARE(start.mid(2, 6), CatalogueHelp::filesTopic().paragraphs);
        QCOMPARE(start.mid(8, 5), CatalogueHelp::pagesTopic().paragraphs);
        QCOMPARE(start.mid(13, 8), ArchiveHelp::topic().paragraphs.mid(0, 8));
        QCOMPARE(start.mid(0, 2), StartHelp::openingParagraphs());
        QCOMPARE(start.mid(22, 4), StartHelp::closingParagraphs());
        QCOMPARE(start.mid(26), StartHelp::safetyParagraphs());
    }

    // Names the window, the object name of its help control and the topic it must open. Both
    // catalogue windows share the files topic, and the control is imgGuida or cmdGuida depending
    // on the window.
    void helpButtonOpensTheWindowsTopic_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<HelpTopic>("topic");
        QTest::newRow("start screen") << "StartScreen"
                                      << "imgGuida" << StartHelp::topic();
        QTest::newRow("archive") << "CardWindow"
                                 << "cmdGuida" << ArchiveHelp::topic();
        QTest::newRow("export") << "ExportWindow"
                                << "cmdGuida" << ExportHelp::topic();
        QTest::newRow("create catalogue") << "CreateCatalogueWindow"
                                          << "imgGuida" << CatalogueHelp::filesTopic();
        QTest::newRow("open catalogue") << "OpenCatalogueWindow"
                                        << "imgGuida" << CatalogueHelp::filesTopic();
        QTest::newRow("page editor") << "PageEditor"
                                     << "cmdGuida" << CatalogueHelp::pagesTopic();
    }
    void helpButtonOpensTheWindowsTopic()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(HelpTopic, topic);
        // The folder is declared before the window, so the window is destroyed first when the test
        // ends.
        TestFolder folder;
        std::unique_ptr<QWidget> opener = makeWindow(window, {&m_desktop, folder.path()});
        QVERIFY(opener);
        // Puts the window in the normal state before showing it, then waits until it is exposed so
        // the mouse click reaches a mapped widget.
        opener->setWindowState(Qt::WindowNoState);
        opener->show();
        QVERIFY(QTest::qWaitForWindowExposed(opener.get()));

        QString shownTitle;
        QString shownText;
        // Looked up as a plain QWidget, since the help control is found by object name whatever
        // its concrete type.
        auto* helpButton = opener->findChild<QWidget*>(button);
        QVERIFY(helpButton);
        // Clicks the help control and expects one window to appear. The callback reads that
        // window's title label and text box before it is closed; a string stays empty if its child
        // is not found.
        const Showings seen = showAndClose(
            *opener, 1, [&] { QTest::mouseClick(helpButton, Qt::LeftButton); },
            [&](QWidget* help) {
                if (auto* title = help->findChild<QLabel*>("lblTitolo"))
                    shownTitle = title->text();
                if (auto* text = help->findChild<QPlainTextEdit*>("txtGuida"))
                    shownText = text->toPlainText();
            });
        // Requires the single recorded showing to be a HelpWindow.
        VERIFY_FRESH_SHOWINGS(seen, 1, "HelpWindow");
        QCOMPARE(shownTitle, topic.title);
        // The text box shows the blank lines between paragraphs as empty lines.
        QCOMPARE(shownText, topic.paragraphs.join(QStringLiteral("\n\n")));
        // Opening and closing the help window leaves the window that opened it on screen.
        QVERIFY(opener->isVisible());
    }
};

QTEST_MAIN(TestHelpTopics)
#include "tst_helptopics.moc"
