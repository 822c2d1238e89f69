#pragma once

// Reads back what a PDF file holds, through the poppler command-line tools: its page count,
// its words with their boxes, and its pages as pictures.

#include <QImage>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace PdfProbe {

struct Word {
    int page; // 0-based
    QString text;
    QRectF box; // millimetres from the sheet's top-left corner
};

inline QByteArray run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return {};
    return process.readAllStandardOutput();
}

inline int pageCount(const QString& pdf)
{
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto match = pages.match(QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf})));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The size of every page, in points, as pdfinfo reads it.
inline QList<QSizeF> pageSizes(const QString& pdf)
{
    static const QRegularExpression size(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    const QString info = QString::fromUtf8(
        run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                        QString::number(std::max(1, pageCount(pdf))), pdf}));
    QList<QSizeF> sizes;
    for (auto it = size.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        sizes.append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
    }
    return sizes;
}

// True when `points` is an A4 sheet, upright or turned as asked.
inline bool isA4(const QSizeF& points, bool landscape)
{
    const QSizeF a4 = landscape ? QSizeF(841.89, 595.276) : QSizeF(595.276, 841.89);
    return qAbs(points.width() - a4.width()) < 1.0 && qAbs(points.height() - a4.height()) < 1.0;
}

// A field of the document's information as pdfinfo shows it ("Title", "Creator").
inline QString info(const QString& pdf, const QString& field)
{
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field), QRegularExpression::MultilineOption);
    const auto match = line.match(QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf})));
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

// One picture drawn on a page, as pdfimages lists it.
struct Image {
    int page; // 0-based
    QSize size;
    int object; // pictures drawn more than once are one object
};

inline QList<Image> images(const QString& pdf)
{
    QList<Image> found;
    const QStringList lines =
        QString::fromUtf8(run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})).split(u'\n');
    for (const QString& line : lines.mid(2)) {
        const QStringList f = line.simplified().split(u' ');
        if (f.size() >= 12)
            found.append({f[0].toInt() - 1, QSize(f[3].toInt(), f[4].toInt()), f[10].toInt()});
    }
    return found;
}

// True when the document uses fonts and embeds every one of them.
inline bool fontsEmbedded(const QString& pdf)
{
    const QStringList lines = QString::fromUtf8(run(QStringLiteral("pdffonts"), {pdf})).split(u'\n');
    int fonts = 0;
    for (const QString& line : lines.mid(2)) {
        const QStringList f = line.simplified().split(u' ');
        if (f.size() < 5)
            continue;
        ++fonts;
        // name, type words..., encoding, emb, sub, uni, object, generation
        if (f.at(f.size() - 5) != u"yes")
            return false;
    }
    return fonts > 0;
}

inline QString text(const QString& pdf)
{
    return QString::fromUtf8(run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
}

inline QList<Word> words(const QString& pdf)
{
    const QString html =
        QString::fromUtf8(run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    static const QRegularExpression tag(QStringLiteral(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<Word> found;
    int page = -1;
    constexpr double mmPerPoint = 25.4 / 72.0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        QString t = m.captured(5);
        t.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        t.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        const QRectF box(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) * mmPerPoint,
                         QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()) * mmPerPoint);
        found.append({page, t, box});
    }
    return found;
}

// The first word equal to `text` (on `page`, or any page when -1).
inline Word word(const QList<Word>& words, const QString& text, int page = -1)
{
    for (const Word& w : words) {
        if (w.text == text && (page < 0 || w.page == page))
            return w;
    }
    return {-1, {}, {}};
}

// Page `page` (0-based) as a picture at `dpi`.
inline QImage raster(const QString& pdf, int page, int dpi)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                     QString::number(page + 1), QStringLiteral("-l"), QString::number(page + 1),
                                     QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

} // namespace PdfProbe
