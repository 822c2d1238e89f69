#include "previewpages.h"

#include "core/palette.h"
#include "report/pagerenderer.h"

#include <QPaintEvent>
#include <QPainter>

PreviewPages::PreviewPages(const QList<PreparedPage>& pages, QWidget* parent)
    : QWidget(parent)
    , m_pages(pages)
{
    setObjectName(QStringLiteral("panPagine"));
    updateSize();
}

void PreviewPages::setZoom(double zoom)
{
    m_zoom = std::clamp(zoom, 0.1, 8.0);
    updateSize();
    update();
}

QSizeF PreviewPages::largestPage() const
{
    QSizeF largest;
    for (const PreparedPage& page : m_pages)
        largest = largest.expandedTo(page.size);
    return largest;
}

QPoint PreviewPages::pageOrigin(int index) const
{
    const double widest = largestPage().width() * m_zoom;
    double y = Gap;
    for (int i = 0; i < index; ++i)
        y += qCeil(m_pages.at(i).size.height() * m_zoom) + Gap;
    const double x = Gap + (widest - m_pages.at(index).size.width() * m_zoom) / 2;
    return QPoint(qRound(x), qRound(y));
}

void PreviewPages::updateSize()
{
    int height = Gap;
    for (const PreparedPage& page : m_pages)
        height += qCeil(page.size.height() * m_zoom) + Gap;
    setFixedSize(qCeil(largestPage().width() * m_zoom) + 2 * Gap, height);
}

void PreviewPages::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Palette::LightBox);
    for (int i = 0; i < m_pages.size(); ++i) {
        const PreparedPage& page = m_pages.at(i);
        const QRectF sheet(pageOrigin(i), page.size * m_zoom);
        if (!sheet.intersects(event->rect()))
            continue;
        QColor shadow = Palette::Ink;
        shadow.setAlpha(60);
        painter.fillRect(sheet.translated(4, 4), shadow);
        painter.fillRect(sheet, Qt::white);
        painter.save();
        painter.setClipRect(sheet);
        painter.translate(sheet.topLeft());
        painter.scale(m_zoom, m_zoom);
        PageRenderer::paint(painter, page);
        painter.restore();
        painter.setPen(Palette::Ink);
        painter.drawRect(sheet.adjusted(-0.5, -0.5, 0.5, 0.5));
    }
}
