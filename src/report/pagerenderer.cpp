#include "pagerenderer.h"

#include "report/finetext.h"

#include <QFile>
#include <QHash>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace PageRenderer {

void paint(QPainter& painter, const PreparedPage& page)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    QHash<QString, QFont> fonts;
    for (const PreparedItem& item : page.items) {
        if (item.clip.isEmpty() && item.kind != PreparedItem::Kind::Box)
            continue;
        painter.save();
        painter.setClipRect(item.clip, Qt::IntersectClip);
        switch (item.kind) {
        case PreparedItem::Kind::Box: {
            if (item.fill.isValid())
                painter.fillRect(item.rect, item.fill);
            if (item.frame.isValid()) {
                QPen pen(item.frame, 1.0);
                pen.setCosmetic(false);
                pen.setJoinStyle(Qt::MiterJoin);
                painter.setPen(pen);
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(item.rect);
            }
            break;
        }
        case PreparedItem::Kind::Picture:
            painter.drawImage(item.rect, item.picture);
            break;
        case PreparedItem::Kind::Text: {
            const QString key = item.font.name + QString::number(item.font.size) + (item.font.bold ? u'b' : u'r');
            auto it = fonts.find(key);
            if (it == fonts.end())
                it = fonts.insert(key, FineText::font(item.font));
            painter.setFont(*it);
            painter.setPen(item.font.color);
            painter.scale(1.0 / FineText::perUnit, 1.0 / FineText::perUnit);
            painter.drawText(item.origin * FineText::perUnit, item.text);
            break;
        }
        }
        painter.restore();
    }
    painter.restore();
}

void render(QPainter& painter, const PreparedPage& page)
{
    const QPaintDevice* device = painter.device();
    painter.save();
    painter.scale(device->logicalDpiX() / 96.0, device->logicalDpiY() / 96.0);
    paint(painter, page);
    painter.restore();
}

QImage image(const PreparedPage& page, double dpi)
{
    const QSize size(qRound(page.size.width() * dpi / 96.0), qRound(page.size.height() * dpi / 96.0));
    QImage image(size, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    // logicalDpi is rounded to whole dots per inch; scale by the exact figure.
    painter.scale(dpi / 96.0, dpi / 96.0);
    paint(painter, page);
    return image;
}

QPageLayout pageLayout(const PreparedPage& page)
{
    const QSizeF points = page.size * (72.0 / 96.0);
    const bool landscape = points.width() > points.height();
    const QPageSize size(landscape ? points.transposed() : points, QPageSize::Point, QString(), QPageSize::FuzzyMatch);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

bool writePdf(const QList<PreparedPage>& pages, QIODevice* device, const QString& title)
{
    QPdfWriter writer(device);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Velmora"));
    writer.setResolution(1200);
    if (!pages.isEmpty())
        writer.setPageLayout(pageLayout(pages.first()));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            writer.setPageLayout(pageLayout(pages.at(i)));
            writer.newPage();
        }
        render(painter, pages.at(i));
    }
    return painter.end();
}

bool writePdf(const QList<PreparedPage>& pages, const QString& fileName, const QString& title)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return writePdf(pages, &file, title) && file.error() == QFileDevice::NoError;
}

} // namespace PageRenderer
