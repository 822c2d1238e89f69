#include "userguide.h"

#include "app/frminfo.h"
#include "app/frmpassword.h"
#include "app/frmsplash.h"
#include "app/starthelp.h"
#include "archive/archivehelp.h"
#include "archive/exporthelp.h"
#include "archive/frmcat_camere.h"
#include "archive/frmexpcat_camere.h"
#include "catalogue/cataloguehelp.h"
#include "catalogue/frmapricatalogo.h"
#include "catalogue/frmcreacatalogo.h"
#include "catalogue/frmlistinoprezzi.h"
#include "storage/archivefile.h"
#include "storage/programfolder.h"
#include "storage/schedaarredo.h"
#include "storage/storageerror.h"
#include "ui/desktopservices.h"
#include "ui/fonts.h"
#include "ui/frmguida.h"
#include "ui/maker.h"

#if __has_include("app/frmavvio.h")
#include "app/frmavvio.h"
#define VELMORA_GUIDE_HAS_START_SCREEN 1
#endif

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>

#include <functional>

namespace {

// The windows are only drawn, never used: nothing they could ask reaches a person.
class QuietDesktop : public DesktopServices {
public:
    bool message(QWidget*, Message, const QString&) override { return false; }
    QString openFileName(QWidget*, const QString&, const QString&) override { return {}; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&, const QString&) override
    {
        return {};
    }
    bool printDialog(QWidget*, QPrinter&) override { return false; }
    void open(const QString&) override {}
};

// Widest picture on the page, in the document's pixels (A4 less its margins).
constexpr int PageWidth = 620;

QImage renderSvg(const QString& resource, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(resource).render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// Draws `window` offscreen at twice its size, so its texts stay sharp on paper. Windows
// laid out on a centred panel are drawn at the panel's size, with a small margin, whatever
// size they would take on a screen.
QImage picture(QWidget& window, const std::function<void(QWidget&)>& fill = {})
{
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.setWindowState(Qt::WindowNoState);
    QWidget* panel = window.findChild<QWidget*>(QStringLiteral("panel"));
    if (panel)
        window.resize(panel->size() + QSize(16, 16));
    window.show();
    QApplication::processEvents();
    if (fill)
        fill(window);
    QApplication::processEvents();
    QRect area = window.rect();
    if (panel)
        area &= QRect(panel->mapTo(&window, QPoint(0, 0)), panel->size()).adjusted(-8, -8, 8, 8);
    QImage image(area.size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    window.render(&image, QPoint(), QRegion(area));
    window.hide();
    return image;
}

template <typename Edit> void setText(QWidget& window, const char* name, const QString& text)
{
    if (auto* edit = window.findChild<Edit*>(QString::fromLatin1(name)))
        edit->setText(text);
}

TSchedaArredo sampleCard()
{
    TSchedaArredo card;
    card[TSchedaArredo::Nome] = QStringLiteral("Divano Aurora a tre posti");
    card[TSchedaArredo::Categoria] = QStringLiteral("Divani e poltrone");
    card[TSchedaArredo::Produttore] = QStringLiteral("Mobilificio Valle Serena");
    card[TSchedaArredo::Composizione] = QStringLiteral("Divano a tre posti con due cuscini decorativi");
    card[TSchedaArredo::Versioni] = QStringLiteral("Tessuto sfoderabile o pelle, dodici colori");
    card[TSchedaArredo::Materiali] = QStringLiteral("Struttura in faggio, imbottitura in poliuretano");
    card[TSchedaArredo::Misure] = QStringLiteral("L 220 x P 95 x H 85 cm");
    card[TSchedaArredo::Tempi] = QStringLiteral("30 giorni lavorativi");
    card[TSchedaArredo::Servizi] = QStringLiteral("Trasporto e montaggio");
    card[TSchedaArredo::Spese] = QStringLiteral("Nessuna");
    card[TSchedaArredo::Note] = QStringLiteral("Disponibile anche nella versione a due posti");
    card[TSchedaArredo::Prezzo] = QStringLiteral("1290,00");
    card[TSchedaArredo::Offerta] = TSchedaArredo::OnOffer;
    return card;
}

// A few sample data in a scratch program folder, so the pictures show the windows at work.
void prepareSamples(const QString& folder)
{
    for (const char* name : {"Camere da letto classiche", "Cucine componibili", "Soggiorni moderni"})
        QFile(ProgramFolder::catalogueFile(folder, QString::fromLatin1(name))).open(QIODevice::WriteOnly);
    ProgramFolder::ensure(ProgramFolder::cardPhotoFolder(folder));
    renderSvg(QStringLiteral(":/app/info_scene.svg"), QSize(850, 360))
        .save(ProgramFolder::cardPhoto(folder, 1), "JPG", 90);
    try {
        ArchiveFile archive(folder);
        archive.append(sampleCard());
    } catch (const StorageError&) {
        // Only the pictures lose their sample card.
    }
}

class Guide {
public:
    explicit Guide(QTextDocument& document)
        : m_document(document)
    {
    }

    void heading(const QString& title, bool newPage = true)
    {
        ++m_chapter;
        m_chapters << title;
        m_html += QStringLiteral("<h1 style=\"%1\">%2. %3</h1>")
                      .arg(newPage ? QStringLiteral("page-break-before: always;") : QString())
                      .arg(m_chapter)
                      .arg(title.toHtmlEscaped());
    }
    void subheading(const QString& title) { m_html += QStringLiteral("<h2>%1</h2>").arg(title.toHtmlEscaped()); }
    void paragraphs(const QStringList& list)
    {
        for (const QString& p : list)
            m_html += QStringLiteral("<p>%1</p>").arg(p.toHtmlEscaped());
    }
    void figure(const QImage& image, const QString& caption)
    {
        if (image.isNull())
            return;
        const QString name = QStringLiteral("figura%1.png").arg(++m_figures);
        const QSizeF logical = image.deviceIndependentSize();
        // The size on paper comes from the width and height below; a ratio left on the
        // picture would make the text layout reserve room for it twice.
        QImage stored = image;
        stored.setDevicePixelRatio(1);
        m_document.addResource(QTextDocument::ImageResource, QUrl(name), stored);
        const qreal width = std::min<qreal>(PageWidth, logical.width());
        const qreal height = width * logical.height() / logical.width();
        m_html += QStringLiteral(
                      "<p align=\"center\" style=\"margin-top: 10px; line-height: 100%;\"><img src=\"%1\" width=\"%2\" "
                      "height=\"%3\"></p><p class=\"caption\" align=\"center\">Figura %4 - %5</p>")
                      .arg(name)
                      .arg(qRound(width))
                      .arg(qRound(height))
                      .arg(m_figures)
                      .arg(caption.toHtmlEscaped());
    }
    void raw(const QString& html) { m_html += html; }

    QString html() const { return m_html; }
    QStringList chapters() const { return m_chapters; }

private:
    QTextDocument& m_document;
    QString m_html;
    QStringList m_chapters;
    int m_chapter = 0;
    int m_figures = 0;
};

QString titlePage(const QStringList& chapters)
{
    QString contents;
    for (int i = 0; i < chapters.size(); ++i)
        contents += QStringLiteral("<p class=\"contents\">%1. %2</p>").arg(i + 1).arg(chapters[i].toHtmlEscaped());
    return QStringLiteral("<p align=\"center\" style=\"margin-top: 40px; line-height: 100%;\"><img "
                          "src=\"copertina.png\" width=\"%1\" "
                          "height=\"%2\"></p>"
                          "<p class=\"title\" align=\"center\">Velmora</p>"
                          "<p class=\"subtitle\" align=\"center\">Guida all'utilizzo del software</p>"
                          "<p align=\"center\">Archivio fotografico dei beni di arredo e cataloghi di mobili "
                          "stampati su fogli A4</p>"
                          "<h2 style=\"margin-top: 36px;\">Indice</h2>%3"
                          "<p class=\"caption\" style=\"margin-top: 30px;\">%4 - %5 - %6</p>")
        .arg(PageWidth)
        .arg(PageWidth * 380 / 625)
        .arg(contents, Maker::name().toHtmlEscaped(), Maker::webAddress().toHtmlEscaped(),
             Maker::mailAddress().toHtmlEscaped());
}

} // namespace

namespace UserGuide {

bool write(const QString& pdfPath)
{
    // Opened first: a guide that cannot be written is not worth drawing.
    QSaveFile file(pdfPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    Fonts::installSubstitutions();
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return false;
    QuietDesktop desktop;
    const AppContext context{&desktop, scratch.path() + u'/'};
    prepareSamples(context.folder);

    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Verdana"), 10));
    document.setDefaultStyleSheet(
        QStringLiteral("h1 { color: #1F4E79; font-size: 20pt; margin-bottom: 12px; }"
                       "h2 { color: #4682B4; font-size: 14pt; margin-top: 18px; }"
                       "p { margin-bottom: 8px; line-height: 125%; }"
                       "p.title { color: #1F4E79; font-size: 36pt; font-weight: bold; margin-top: 24px; }"
                       "p.subtitle { color: #4682B4; font-size: 18pt; }"
                       "p.caption { color: #5A6B7B; font-size: 8pt; font-style: italic; }"
                       "p.contents { margin-left: 20px; margin-bottom: 4px; }"));
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("copertina.png")),
                         renderSvg(QStringLiteral(":/app/splash_credits.svg"), QSize(1250, 760)));

    Guide guide(document);

    guide.heading(QStringLiteral("Che cos'è Velmora"));
    guide.paragraphs(StartHelp::openingParagraphs());
#ifdef VELMORA_GUIDE_HAS_START_SCREEN
    {
        TfrmAvvio start(context, nullptr);
        guide.figure(picture(start), QStringLiteral("La schermata di partenza"));
    }
#endif
    const QStringList closing = StartHelp::closingParagraphs();
    guide.paragraphs(closing.mid(0, 1));
    guide.paragraphs(closing.mid(2));

    guide.heading(QStringLiteral("Accesso al programma"));
    guide.paragraphs(closing.mid(1, 1));
    guide.paragraphs({QStringLiteral(
        "All'avvio compare la finestra di accesso: scrivete la password e confermate. Dalla stessa finestra si "
        "raggiunge il cambio della password, che chiede la password attuale e la nuova.")});
    {
        TfrmPassword login(context, nullptr);
        guide.figure(picture(login), QStringLiteral("La finestra di accesso"));
    }

    const HelpTopic files = CatalogueHelp::filesTopic();
    guide.heading(files.title);
    guide.paragraphs(files.paragraphs);
    {
        TfrmCreaCatalogo create(context, nullptr);
        guide.figure(
            picture(create, [](QWidget& w) { setText<QLineEdit>(w, "txtFile", QStringLiteral("Soggiorni moderni")); }),
            QStringLiteral("La creazione di un nuovo catalogo"));
    }
    {
        TfrmApriCatalogo open(context, nullptr);
        guide.figure(picture(open), QStringLiteral("L'apertura di un catalogo esistente"));
    }

    const HelpTopic pages = CatalogueHelp::pagesTopic();
    guide.heading(pages.title);
    guide.paragraphs(pages.paragraphs);
    {
        TfrmListinoPrezzi editor(context, nullptr);
        guide.figure(picture(editor,
                             [](QWidget& w) {
                                 setText<QLabel>(w, "lblNome", QStringLiteral("Soggiorni moderni"));
                                 setText<QLineEdit>(w, "txtNome_A", QStringLiteral("Divano Aurora"));
                                 setText<QLineEdit>(w, "txtUM_A", QStringLiteral("Divano a tre posti in tessuto"));
                                 setText<QLineEdit>(w, "txtCodice_A", QStringLiteral("DV-220"));
                                 setText<QLineEdit>(w, "txtPrezzo_A", QStringLiteral("1.290,00"));
                             }),
                     QStringLiteral("Una pagina del catalogo"));
    }

    const HelpTopic archive = ArchiveHelp::topic();
    guide.heading(archive.title);
    guide.paragraphs(ArchiveHelp::paragraphs(true));
    {
        TfrmCat_Camere cards(context, nullptr);
        guide.figure(picture(cards, [&cards](QWidget&) { cards.showCard(1, sampleCard()); }),
                     QStringLiteral("La scheda di un bene di arredo"));
    }
    const HelpTopic exporting = ExportHelp::topic();
    guide.subheading(exporting.title);
    guide.paragraphs(exporting.paragraphs);
    {
        TfrmExpCat_Camere exportWindow(context, nullptr);
        guide.figure(picture(exportWindow), QStringLiteral("L'esportazione dell'archivio"));
    }

    guide.heading(QStringLiteral("Guida, informazioni e riconoscimenti"));
    guide.paragraphs({QStringLiteral(
        "In ogni finestra di lavoro il pulsante con il punto interrogativo apre la guida sensibile al contesto: un "
        "riepilogo dell'argomento della finestra, con il collegamento a questa guida in formato PDF.")});
    {
        TfrmGuida help(context, nullptr);
        help.setTopic(CatalogueHelp::filesTopic());
        guide.figure(picture(help), QStringLiteral("La guida sensibile al contesto"));
    }
    guide.paragraphs({QStringLiteral("Dalla schermata di partenza, l'icona delle informazioni apre la finestra "
                                     "che presenta il programma, con l'indirizzo di posta elettronica a cui "
                                     "scrivere per ricevere assistenza: %1. L'icona con la coccarda, in basso a sinistra, mostra i "
                                     "riconoscimenti e il collegamento al sito %2.")
                          .arg(Maker::mailAddress(), Maker::webAddress())});
    {
        TfrmInfo about(context, nullptr);
        guide.figure(picture(about), QStringLiteral("Informazioni su Velmora"));
    }

    document.setHtml(titlePage(guide.chapters()) + guide.html());

    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        writer.setTitle(QStringLiteral("Velmora - Guida all'utilizzo del software"));
        writer.setCreator(QStringLiteral("Velmora"));
        document.print(&writer);
    }
    return file.commit();
}

} // namespace UserGuide
