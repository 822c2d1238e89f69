/*
 * Builds the PDF user guide by drawing the program's own windows offscreen, with sample data, and
 * laying them out between the help texts on A4 pages. write opens the target, fills a scratch
 * program folder with sample catalogues, a photo and a card, then calls the chapter functions in
 * order. Each chapter feeds the Guide headings, paragraphs and figures, which Guide only collects.
 * Guide::print then paginates, which fills in each chapter's page for the cover's index, and draws
 * the cover, the pages and their foot lines. The file replaces the target only when printing and
 * committing both succeed.
 */
#include "userguide.h"
#include "core/svgimage.h"

#include "app/aboutwindow.h"
#include "app/loginwindow.h"
#include "app/splashscreen.h"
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
#include "core/archivefile.h"
#include "core/fonts.h"
#include "core/palette.h"
#include "core/programfolder.h"
#include "core/schedaarredo.h"
#include "core/storageerror.h"
#include "printwindows/catalogueprintwindow.h"
#include "ui/helpwindow.h"
#include "ui/maker.h"
#include "ui/quietdesktopservices.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Widest picture on the page, in the document's pixels (A4 less its margins).
constexpr int PageWidth = 620;

// Draws `window` offscreen at twice its size, so its texts stay sharp on paper. Windows
// laid out on a centred panel are drawn at the panel's size, with a small margin, whatever
// size they would take on a screen.
QImage picture(QWidget& window, const std::function<void(QWidget&)>& fill = {})
{
    // show() with this attribute runs layout and polishing without a visible window, so the window
    // has real sizes before it is rendered.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    // Clears a maximised or full-screen state the window may set for itself, so the resize below
    // decides its size.
    window.setWindowState(Qt::WindowNoState);
    QWidget* panel = window.findChild<QWidget*>(QStringLiteral("panel"));
    // The 16 extra pixels give 8 on each side of the panel. For example, a 600x400 panel makes a
    // 616x416 window.
    if (panel)
        window.resize(panel->size() + QSize(16, 16));
    window.show();
    // The first processEvents lets layout and show handling finish before `fill` writes texts. The
    // second lets those texts be laid out and repainted before the capture.
    QApplication::processEvents();
    if (fill)
        fill(window);
    QApplication::processEvents();
    QRect area = window.rect();
    if (panel)
        area &= QRect(panel->mapTo(&window, QPoint(0, 0)), panel->size()).adjusted(-8, -8, 8, 8);
    // Twice the pixels with a device pixel ratio of 2 keep the logical size equal to the area. For
    // example, a 616x416 area gives a 1232x832 image whose deviceIndependentSize is 616x416, which
    // figure() relies on.
    QImage image(area.size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    // Filled white because the format has alpha: any part the window leaves transparent prints as
    // white paper.
    image.fill(Qt::white);
    // The area is drawn from the image's top-left corner, so a panel offset inside the window
    // leaves no blank border.
    window.render(&image, QPoint(), QRegion(area));
    window.hide();
    return image;
}

// Does nothing when no child of that type and name exists: a renamed field only leaves its box
// empty in the picture, without any error.
template <typename Edit> void setText(QWidget& window, const char* name, const QString& text)
{
    if (auto* edit = window.findChild<Edit*>(QString::fromLatin1(name)))
        edit->setText(text);
}

// The same card is stored in the sample archive and shown in the card window's picture.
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
    // Opening each file for writing creates it empty. The temporary QFile closes it at the end of
    // the statement.
    for (const char* name : {"Camere da letto classiche", "Cucine componibili", "Soggiorni moderni"})
        QFile(ProgramFolder::catalogueFile(folder, QString::fromLatin1(name))).open(QIODevice::WriteOnly);
    // The photo folder must exist before the photo is saved into it.
    ProgramFolder::ensure(ProgramFolder::cardPhotoFolder(folder));
    // Saved as the photo of card 1, the number the card window is later told to show.
    SvgImage::render(QStringLiteral(":/app/info_scene.svg"), QSize(850, 360), Qt::white)
        .save(ProgramFolder::cardPhoto(folder, 1), "JPG", 90);
    // A storage failure only costs the sample card; the guide is still built.
    try {
        ArchiveFile archive(folder);
        archive.append(sampleCard());
    } catch (const StorageError&) {
        // Only the pictures lose their sample card.
    }
}

// The guide's pages: A4 with 20 mm margins, a foot line with the page number on every page but
// the cover. Everything is laid out in the PDF writer's own pixels.
struct Sheet {
    double dpi;
    // Converts millimetres to the writer's pixels: at 300 dpi, 20 mm is 20 × 300 / 25.4 ≈ 236.2.
    double px(double mm) const { return mm * dpi / 25.4; }
    // The body is the 210 mm page width less 20 mm on each side, and runs from 20 mm to 272 mm
    // down the 297 mm page.
    QRectF body() const { return QRectF(px(20), px(20), px(170), px(252)); }
    // The foot line sits 7 mm below the body, from 279 to 287 mm.
    QRectF foot() const { return QRectF(px(20), px(279), px(170), px(8)); }
};

// %1 is the ink colour for titles, %2 steel blue for subtitles, and %3 the note colour for
// captions.
const QString StyleSheet =
    QStringLiteral("h1 { color: %1; font-size: 20pt; }"
                   "h2 { color: %2; font-size: 14pt; }"
                   "p { line-height: 125%; }"
                   "p.title { color: %1; font-size: 36pt; font-weight: bold; }"
                   "p.subtitle { color: %2; font-size: 18pt; }"
                   "p.caption { color: %3; font-size: 8pt; font-style: italic; }"
                   "td { padding-top: 3px; padding-bottom: 3px; }")
        .arg(Palette::css(Palette::Ink), Palette::css(Palette::SteelBlue), Palette::css(Palette::Note));

QFont guideFont(double points)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(points);
    // Latin text needs no shaping: "ff" and "fi" then stay letters a PDF search finds.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// A piece of rich text laid out for the writer at a given width.
std::unique_ptr<QTextDocument> textBlock(const QString& html, QPaintDevice* device, double width, double points = 10)
{
    // The layout is given the writer as paint device before anything else, so fonts are measured
    // in the writer's pixels rather than the screen's.
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(device);
    document->setDefaultFont(guideFont(points));
    document->setDefaultStyleSheet(StyleSheet);
    // Without a document margin, text starts exactly at the body's left edge and at the top given
    // to drawText.
    document->setDocumentMargin(0);
    document->setHtml(html);
    // The width is set last, so size() reports the height at the body's width.
    document->setTextWidth(width);
    return document;
}

void drawText(QPainter& painter, QTextDocument& document, QPointF at)
{
    painter.save();
    painter.translate(at);
    QAbstractTextDocumentLayout::PaintContext context;
    // Text without a colour of its own is drawn black, whatever the application palette holds.
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

// The guide as a flow of blocks laid out on pages: a chapter heading keeps with what follows
// it and opens a new page only when little of the current one is left; a figure keeps its
// caption and, when it does not fit the rest of a page that is still largely empty, is drawn
// smaller rather than leaving that page blank.
class Guide {
public:
    struct Chapter {
        QString title;
        int page = 0; // 1-based, the cover being page 1
    };

    // The sheet copies the writer's resolution once. The resolution must therefore be set before a
    // Guide is built, or every measure and text block would use the old value.
    Guide(QPdfWriter& writer)
        : m_writer(writer)
        , m_sheet{double(writer.resolution())}
    {
    }

    void heading(const QString& title)
    {
        // The chapter is added before its heading block, so the heading is numbered from the new
        // count and addText links it to the last chapter.
        m_chapters.append({title, 0});
        addText(Block::Heading, QStringLiteral("<h1>%1. %2</h1>").arg(m_chapters.size()).arg(title.toHtmlEscaped()));
    }
    void subheading(const QString& title)
    {
        addText(Block::Subheading, QStringLiteral("<h2>%1</h2>").arg(title.toHtmlEscaped()));
    }
    void paragraphs(const QStringList& list)
    {
        for (const QString& p : list)
            addText(Block::Paragraph, QStringLiteral("<p>%1</p>").arg(p.toHtmlEscaped()));
    }
    void figure(const QImage& image, const QString& caption)
    {
        // A null image adds nothing and uses no figure number.
        if (image.isNull())
            return;
        Block block;
        block.kind = Block::Figure;
        block.image = image;
        const QSizeF logical = image.deviceIndependentSize();
        // Drawn at its size on a 96 dpi screen, narrower than the page and at most 60 % of its height.
        const double width = std::min(
            {double(PageWidth), logical.width(), logical.width() * 0.6 * pageHeight() / px96(logical.height())});
        // Converts the chosen 96-dpi size to writer pixels. The 423-wide example becomes about
        // 1322 × 1786, which is 60 % of the body's height.
        block.imageSize = QSizeF(px96(width), px96(width * logical.height() / logical.width()));
        // Figures are numbered in the order figure() is called, across all chapters.
        block.text = textBlock(QStringLiteral("<p class=\"caption\" align=\"center\">Figura %1 - %2</p>")
                                   .arg(++m_figures)
                                   .arg(caption.toHtmlEscaped()),
                               &m_writer, m_sheet.body().width());
        m_blocks.push_back(std::move(block));
    }

    // Lays the blocks out, then draws the cover with its index and every page. False when the
    // writer cannot be drawn on.
    bool print(const QString& coverHtml, const QImage& coverPicture, const QString& footnote)
    {
        // Pagination runs before any drawing because it sets the chapter pages that the cover's
        // index prints.
        const QList<Page> pages = paginate();
        QPainter painter;
        if (!painter.begin(&m_writer))
            return false;
        // The total counts the cover as page 1.
        const int total = 1 + int(pages.size());
        drawCover(painter, coverHtml, coverPicture);
        for (int n = 0; n < pages.size(); ++n) {
            // begin() already opened the cover page, so each body page needs a new page first.
            m_writer.newPage();
            for (const Placed& placed : pages[n])
                drawBlock(painter, *placed.block, placed.top, placed.scale);
            // Body pages are numbered from 2, after the cover.
            drawFoot(painter, n + 2, total, footnote);
        }
        return painter.end();
    }

private:
    struct Block {
        enum Kind { Heading, Subheading, Paragraph, Figure } kind = Paragraph;
        // A heading's chapter is its index in m_chapters; every other block keeps -1.
        std::unique_ptr<QTextDocument> text; // the text, or the figure's caption
        QImage image;
        QSizeF imageSize; // in the writer's pixels, before any shrinking
        int chapter = -1;
    };
    struct Placed {
        // Points into m_blocks, so no block may be added between paginate() and the end of
        // drawing.
        const Block* block;
        double top;
        double scale;
    };
    using Page = QList<Placed>;

    // Converts 96-dpi pixels to writer pixels: at 300 dpi, a factor of 3.125.
    double px96(double pixels) const { return pixels * m_sheet.dpi / 96.0; }
    double pageHeight() const { return m_sheet.body().height(); }
    double gap() const { return m_sheet.px(2.5); }

    void addText(Block::Kind kind, const QString& html)
    {
        Block block;
        block.kind = kind;
        block.text = textBlock(html, &m_writer, m_sheet.body().width());
        if (kind == Block::Heading)
            block.chapter = int(m_chapters.size()) - 1;
        m_blocks.push_back(std::move(block));
    }

    // The space above a block applies only when the block is not at the top of a page. A heading
    // gets 9 mm, a subheading 5 mm, a figure 1.5 mm and a paragraph 2.5 mm.
    double spaceBefore(const Block& block) const
    {
        switch (block.kind) {
        case Block::Heading:
            return m_sheet.px(9);
        case Block::Subheading:
            return m_sheet.px(5);
        case Block::Figure:
            return m_sheet.px(1.5);
        case Block::Paragraph:
            break;
        }
        return gap();
    }
    // Includes the 1.5 mm gap that drawBlock leaves between image and caption.
    double captionHeight(const Block& block) const { return m_sheet.px(1.5) + block.text->size().height(); }
    double height(const Block& block, double scale = 1.0) const
    {
        // Only the image scales; the caption keeps its height.
        if (block.kind == Block::Figure)
            return block.imageSize.height() * scale + captionHeight(block);
        return block.text->size().height();
    }
    // The least a block needs at the foot of a page: a figure may shrink to half its size.
    double leastHeight(const Block& block) const
    {
        return block.kind == Block::Figure ? height(block, MinScale) : height(block);
    }

    static constexpr double MinScale = 0.5;
    // A page is never left with more than this share of it empty for want of room.
    static constexpr double MostEmpty = 0.45;
    // A chapter opens a new page when less than this share of the current one is left.
    static constexpr double ChapterRoom = 0.3;

    QList<Page> paginate()
    {
        QList<Page> pages{Page()};
        const double full = pageHeight();
        double y = 0;
        for (std::size_t i = 0; i < m_blocks.size(); ++i) {
            const Block& block = m_blocks[i];
            // The first block on a page gets no space above it.
            const double before = y > 0 ? spaceBefore(block) : 0;
            const double left = full - y - before;
            double need = height(block);
            // Headings, subheadings and figures must leave room for the next block at its least
            // height, so none ends a page alone. The last block has no next block to keep with.
            if (block.kind != Block::Paragraph && i + 1 < m_blocks.size())
                need += spaceBefore(m_blocks[i + 1]) + leastHeight(m_blocks[i + 1]); // kept with what follows
            // A block never opens a new page when the current one is empty. A block taller than
            // the body therefore stays where it is rather than leaving a blank page.
            bool newPage = y > 0 && need > left;
            double scale = 1.0;
            // At 300 dpi this forces a new page for a chapter once y passes about 2083 of the 2976
            // pixels.
            if (block.kind == Block::Heading && y > 0 && full - y < ChapterRoom * full)
                newPage = true;
            // A worked example: with y = 1200, left is about 1758. A 78-pixel caption leaves 1680
            // for an image 1786 tall, giving a scale of about 0.94. That is at least 0.5, so the
            // figure stays on this page drawn smaller. Below 0.5 it moves at full size to a new
            // page.
            if (newPage && block.kind == Block::Figure && full - y >= MostEmpty * full) {
                scale = (left - captionHeight(block)) / block.imageSize.height();
                if (scale >= MinScale)
                    newPage = false;
                else
                    scale = 1.0;
            }
            if (newPage) {
                pages.append(Page());
                y = 0;
            }
            // Every block after the first on a page starts below the previous one plus its own
            // space above.
            const double top = y > 0 ? y + before : 0;
            pages.last().append({&block, top, scale});
            y = top + height(block, scale);
            if (block.chapter >= 0)
                m_chapters[block.chapter].page = int(pages.size()) + 1;
        }
        return pages;
    }

    void drawBlock(QPainter& painter, const Block& block, double top, double scale)
    {
        const QRectF body = m_sheet.body();
        if (block.kind != Block::Figure) {
            drawText(painter, *block.text, QPointF(body.left(), body.top() + top));
            return;
        }
        const QSizeF size = block.imageSize * scale;
        // A figure is centred across the body, at its possibly reduced size.
        const QRectF target(body.left() + (body.width() - size.width()) / 2, body.top() + top, size.width(),
                            size.height());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, block.image);
        drawText(painter, *block.text, QPointF(body.left(), target.bottom() + m_sheet.px(1.5)));
    }

    void drawCover(QPainter& painter, const QString& coverHtml, const QImage& picture)
    {
        QString contents;
        for (int i = 0; i < m_chapters.size(); ++i)
            contents += QStringLiteral("<tr><td>%1. %2</td><td align=\"right\">%3</td></tr>")
                            .arg(i + 1)
                            .arg(m_chapters[i].title.toHtmlEscaped())
                            .arg(m_chapters[i].page);
        // Only the "%INDICE%" marker is replaced, by a table with one row per chapter and its page
        // number.
        const QString html = QString(coverHtml).replace(
            QStringLiteral("%INDICE%"),
            QStringLiteral("<table width=\"100%\" cellspacing=\"0\">%1</table>").arg(contents));
        // The picture is registered before the HTML is set, so the cover's img tag finds
        // "copertina.png" among the document's own resources.
        auto cover = textBlock({}, &m_writer, m_sheet.body().width());
        cover->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("copertina.png")), picture);
        cover->setHtml(html);
        drawText(painter, *cover, m_sheet.body().topLeft());
    }

    void drawFoot(QPainter& painter, int page, int total, const QString& footnote)
    {
        const QRectF foot = m_sheet.foot();
        painter.save();
        // The rule above the foot is 0.2 mm thick, converted to writer pixels.
        painter.setPen(QPen(Palette::SteelBlue, m_sheet.px(0.2)));
        painter.drawLine(foot.topLeft(), foot.topRight());
        QFont font = guideFont(8);
        // Bound to the writer, so the 8-point size is measured at the writer's resolution.
        painter.setFont(QFont(font, &m_writer));
        painter.setPen(Palette::Note);
        painter.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, footnote);
        painter.drawText(foot, Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("Pagina %1 di %2").arg(page).arg(total));
        painter.restore();
    }

    QPdfWriter& m_writer;
    Sheet m_sheet;
    std::vector<Block> m_blocks;
    QList<Chapter> m_chapters;
    int m_figures = 0;
};

QString coverPage()
{
    // "%INDICE%" is left alone by arg(), which replaces only numbered markers. The height 620 ×
    // 380 / 625 = 376 (integer division) keeps the 1250×760 cover picture's proportions.
    return QStringLiteral("<p align=\"center\"><img src=\"copertina.png\" width=\"%1\" height=\"%2\"></p>"
                          "<p class=\"title\" align=\"center\">Velmora</p>"
                          "<p class=\"subtitle\" align=\"center\">Guida all'utilizzo del software</p>"
                          "<p align=\"center\">Archivio fotografico dei beni di arredo e cataloghi di mobili "
                          "stampati su fogli A4</p>"
                          "<h2 style=\"margin-top: 24px;\">Indice</h2>%INDICE%"
                          "<p class=\"caption\" style=\"margin-top: 24px;\">%3 - %4 - %5</p>")
        .arg(PageWidth)
        .arg(PageWidth * 380 / 625)
        .arg(Maker::name().toHtmlEscaped(), Maker::webAddress().toHtmlEscaped(), Maker::mailAddress().toHtmlEscaped());
}

// "Che cos'è Velmora": the program and its start screen.
void aboutTheProgram(Guide& guide, const AppContext& context, const QStringList& closing)
{
    // The closing paragraphs are split across chapters: the first and the fourth onward go here,
    // the second to the login chapter and the third to the network chapter.
    guide.heading(QStringLiteral("Che cos'è Velmora"));
    guide.paragraphs(StartHelp::openingParagraphs());
    {
        // The braces destroy each window as soon as its picture is taken, before the next one is
        // built.
        StartScreen start(context, nullptr);
        guide.figure(picture(start), QStringLiteral("La schermata di partenza"));
    }
    guide.paragraphs(closing.mid(0, 1));
    guide.paragraphs(closing.mid(3));
}

// "Accesso al programma": the password and the login window.
void loggingIn(Guide& guide, const AppContext& context, const QStringList& closing)
{
    guide.heading(QStringLiteral("Accesso al programma"));
    guide.paragraphs(closing.mid(1, 1));
    guide.paragraphs({QStringLiteral(
        "All'avvio compare la finestra di accesso: scrivete la password e confermate. Dalla stessa finestra si "
        "raggiunge il cambio della password, che chiede la password attuale e la nuova.")});
    // The login window lives until the function returns, after its picture.
    LoginWindow login(context, nullptr);
    guide.figure(picture(login), QStringLiteral("La finestra di accesso"));
}

// The catalogue files, created and opened, and the pages of a catalogue.
void catalogues(Guide& guide, const AppContext& context)
{
    const HelpTopic files = CatalogueHelp::filesTopic();
    guide.heading(files.title);
    guide.paragraphs(files.paragraphs);
    {
        CreateCatalogueWindow create(context, nullptr);
        guide.figure(
            picture(create, [](QWidget& w) { setText<QLineEdit>(w, "txtFile", QStringLiteral("Soggiorni moderni")); }),
            QStringLiteral("La creazione di un nuovo catalogo"));
    }
    {
        OpenCatalogueWindow open(context, nullptr);
        guide.figure(picture(open), QStringLiteral("L'apertura di un catalogo esistente"));
    }

    const HelpTopic pages = CatalogueHelp::pagesTopic();
    guide.heading(pages.title);
    guide.paragraphs(pages.paragraphs);
    PageEditor editor(context, nullptr);
    guide.figure(picture(editor,
                         [](QWidget& w) {
                             setText<QLabel>(w, "lblNome", QStringLiteral("Soggiorni moderni"));
                             setText<QLineEdit>(w, "txtNome_A", QStringLiteral("Divano Aurora"));
                             setText<QLineEdit>(w, "txtUM_A", QStringLiteral("Divano a tre posti in tessuto"));
                             setText<QLineEdit>(w, "txtCodice_A", QStringLiteral("DV-220"));
                             setText<QLineEdit>(w, "txtPrezzo_A", QStringLiteral("1.290,00"));
                         }),
                 QStringLiteral("Una pagina del catalogo"));

    guide.subheading(QStringLiteral("Il catalogo completo: stampa e PDF"));
    guide.paragraphs(
        {QStringLiteral("Un catalogo si consegna intero: dalla pagina del catalogo, con le icone accanto al suo nome, "
                        "oppure dall'elenco dei cataloghi, con le icone accanto al cestino, si stampano tutte le "
                        "pagine in un'unica stampa o si salvano in un solo file PDF. Ogni pagina esce come la stampa "
                        "della singola pagina, con i testi e le foto salvati; un riquadro senza foto mostra la foto "
                        "segnaposto. Prima di procedere il programma chiede se aggiungere in fondo l'indice degli "
                        "articoli, con i nomi in ordine alfabetico e il numero della pagina."),
         QStringLiteral("Il file PDF, nel formato A4, porta come titolo il nome del catalogo e conserva il testo: un "
                        "lettore di PDF trova nomi, codici e prezzi. Il programma propone il nome del catalogo nella "
                        "cartella Documenti, oppure nell'ultima cartella usata, e chiede conferma prima di "
                        "sostituire un file esistente; alla fine propone di aprire il documento."),
         QStringLiteral("Per pubblicare il catalogo ogni notte sul sito del negozio, lo stesso PDF, con l'indice, si "
                        "ottiene senza aprire finestre con il comando velmora --pdf-catalogo seguito dal nome del "
                        "catalogo e dal nome del file, per esempio velmora --cartella /srv/negozio --pdf-catalogo "
                        "\"Soggiorni moderni\" /var/www/catalogo.pdf. In caso di errore il comando scrive una riga "
                        "di spiegazione e non lascia alcun file.")});
    CataloguePrintWindow choice(context, nullptr, CataloguePrintWindow::Output::Pdf, 12);
    guide.figure(picture(choice), QStringLiteral("Il catalogo completo in un file PDF"));
}

// The archive of cards, its searches and offers, and the export.
void cardsAndExport(Guide& guide, const AppContext& context)
{
    const HelpTopic archive = ArchiveHelp::topic();
    guide.heading(archive.title);
    guide.paragraphs(ArchiveHelp::paragraphs(true));
    {
        CardWindow cards(context, nullptr);
        // The lambda calls the card window directly to show card 1, the number whose sample photo
        // prepareSamples saved.
        guide.figure(picture(cards, [&cards](QWidget&) { cards.showCard(1, sampleCard()); }),
                     QStringLiteral("La scheda di un bene di arredo"));
    }
    guide.subheading(QStringLiteral("Ricerche e offerte"));
    guide.paragraphs(
        {QStringLiteral("L'icona della ricerca apre una finestra con dieci criteri, uno per ciascun campo descrittivo "
                        "della scheda: il programma elenca, in ordine alfabetico, le schede che contengono tutti i "
                        "testi scritti. Un doppio clic su una riga mostra la scheda corrispondente; l'elenco può "
                        "essere stampato."),
         QStringLiteral("La casella \"In offerta\" della scheda segnala gli articoli a prezzo promozionale. L'icona "
                        "delle offerte apre il riepilogo dei beni di arredo in offerta, con una riga per ogni scheda, "
                        "e lo stampa su fogli A4 orizzontali. Su un archivio molto grande la finestra mostra quante "
                        "schede ha già letto e consente di interrompere il lavoro.")});
    const HelpTopic exporting = ExportHelp::topic();
    guide.subheading(exporting.title);
    guide.paragraphs(exporting.paragraphs);
    ExportWindow exportWindow(context, nullptr);
    guide.figure(picture(exportWindow), QStringLiteral("L'esportazione dell'archivio"));
}

// What the windows ask before unsaved work is left, and the keys.
void unsavedWorkAndKeys(Guide& guide)
{
    guide.heading(QStringLiteral("Modifiche non salvate e tastiera"));
    guide.paragraphs(
        {QStringLiteral("Quando la scheda o la pagina mostrata contiene modifiche non ancora salvate (testi, prezzo, "
                        "foto, file allegati applicati con \"Applica e chiudi\") e si passa a un'altra scheda, si "
                        "prepara una scheda nuova, si duplica, si sceglie una scheda dalla ricerca o si chiude la "
                        "finestra, il programma chiede: \"Le modifiche alla scheda corrente non sono state salvate. "
                        "Salvarle ora?\" (per il catalogo: \"alla pagina corrente\")."),
         QStringLiteral("S\u00ec salva come il pulsante Salva e prosegue solo se il salvataggio \u00e8 riuscito; No "
                        "rinuncia alle modifiche e prosegue; Annulla (o il tasto Esc) resta sulla scheda senza "
                        "perdere nulla. Se non \u00e8 cambiato nulla la domanda non compare.")});
    guide.subheading(QStringLiteral("Tasti"));
    guide.paragraphs(
        {QStringLiteral("Il tasto Tab raggiunge ogni pulsante, anche quelli disegnati come immagini, e le foto dei "
                        "riquadri; il pulsante raggiunto \u00e8 contornato e si preme con Invio o con la barra "
                        "spaziatrice."),
         QStringLiteral("Nella scheda dell'archivio e nella pagina del catalogo: Ctrl+S salva; Pagina su e Pagina "
                        "gi\u00f9 mostrano la scheda precedente e la successiva; Ctrl+Home e Ctrl+Fine la prima e "
                        "l'ultima."),
         QStringLiteral("Nella ricerca, Invio in uno qualsiasi dei criteri avvia la ricerca. Nell'elenco dei cataloghi "
                        "Invio o un doppio clic apre il catalogo selezionato; nella creazione di un catalogo Invio "
                        "crea il catalogo con il nome scritto."),
         QStringLiteral("Esc chiude ogni finestra piccola come il suo pulsante Annulla o Chiudi.")});
}

// "Uso in rete locale".
void network(Guide& guide, const QStringList& closing)
{
    guide.heading(QStringLiteral("Uso in rete locale"));
    guide.paragraphs(closing.mid(2, 1));
    guide.paragraphs(StartHelp::networkParagraphs());
}

// "Copie di sicurezza": backup, restore, the automatic copies and the trash.
void safety(Guide& guide)
{
    guide.heading(QStringLiteral("Copie di sicurezza, ripristino e cestino"));
    guide.paragraphs(StartHelp::safetyParagraphs());
}

// The help window, the about window and the credits.
void helpAndAbout(Guide& guide, const AppContext& context)
{
    guide.heading(QStringLiteral("Guida, informazioni e riconoscimenti"));
    guide.paragraphs({QStringLiteral(
        "In ogni finestra di lavoro il pulsante con il punto interrogativo apre la guida sensibile al contesto: un "
        "riepilogo dell'argomento della finestra, con il collegamento a questa guida in formato PDF.")});
    {
        HelpWindow help(context, nullptr);
        // The topic is set before the capture, so the picture shows the catalogue files help.
        help.setTopic(CatalogueHelp::filesTopic());
        guide.figure(picture(help), QStringLiteral("La guida sensibile al contesto"));
    }
    guide.paragraphs(
        {QStringLiteral("Dalla schermata di partenza, l'icona delle informazioni apre la finestra "
                        "che presenta il programma, con l'indirizzo di posta elettronica a cui "
                        "scrivere per ricevere assistenza: %1. L'icona con la coccarda, in basso a sinistra, mostra i "
                        "riconoscimenti e il collegamento al sito %2.")
             .arg(Maker::mailAddress(), Maker::webAddress())});
    AboutWindow about(context, nullptr);
    guide.figure(picture(about), QStringLiteral("Informazioni su Velmora"));
}

} // namespace

namespace UserGuide {

bool write(const QString& pdfPath)
{
    // Opened first: a guide that cannot be written is not worth drawing.
    QSaveFile file(pdfPath);
    // Opened before any drawing, so an unwritable target costs no rendering work.
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The substitutions are installed before any window or text block measures a font.
    Fonts::installSubstitutions();
    // The scratch folder and the samples in it are removed when write returns.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return false;
    QuietDesktopServices desktop;
    // The windows get their own desktop services object, and the scratch folder with a trailing
    // slash as their program folder.
    const AppContext context{&desktop, scratch.path() + u'/'};
    prepareSamples(context.folder);

    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // With zero margins, the Sheet's coordinates are measured from the paper's own edge.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // Set before the Guide is built, whose Sheet keeps this resolution.
    writer.setResolution(300);
    writer.setTitle(QStringLiteral("Velmora - Guida all'utilizzo del software"));
    writer.setCreator(QStringLiteral("Velmora"));
    Guide guide(writer);

    const QStringList closing = StartHelp::closingParagraphs();
    aboutTheProgram(guide, context, closing);
    loggingIn(guide, context, closing);
    catalogues(guide, context);
    cardsAndExport(guide, context);
    unsavedWorkAndKeys(guide);
    network(guide, closing);
    safety(guide);
    helpAndAbout(guide, context);

    // Twice the 625×380 proportion used by coverPage, so the picture stays sharp when printed at
    // 620 × 376.
    const QImage cover = SvgImage::render(QStringLiteral(":/app/splash_credits.svg"), QSize(1250, 760), Qt::white);
    if (!guide.print(coverPage(), cover, QStringLiteral("Velmora - Guida all'utilizzo del software")))
        return false;
    // Only here does the new guide replace the target; on any earlier return, the uncommitted
    // QSaveFile is discarded.
    return file.commit();
}

} // namespace UserGuide
