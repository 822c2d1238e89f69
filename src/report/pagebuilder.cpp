/*
 * Turns one page design into prepared pages. build() collects the page's own objects once, then
 * lays out the report title bands and then every other band in order, each as a Content whose
 * items carry their vertical extents. place() walks a band down the sheets, recording Pieces (a
 * slice of the band, its sheet and its top there) and calling newPage(), which copies the page
 * objects onto each new sheet. distribute() then copies each item into every piece it overlaps,
 * clipped to that slice. m_y is the top of the free space on the last sheet.
 */
#include "pagebuilder.h"

#include <algorithm>

namespace {

// Tolerance, in units, for comparing positions and widths.
constexpr double Eps = 1e-6;

// Text split into the lines it prints on: at its own line breaks and, with word wrap, where
// a line grows wider than the memo.
QStringList printedLines(const TMemoView& memo, FineText::Measure& measure)
{
    // Without word wrap, lines stay as stored even when wider than the memo; addMemo cuts them at
    // the memo's edge.
    if (!memo.wordWrap)
        return memo.memo;
    QStringList lines;
    for (const QString& line : memo.memo) {
        if (measure.width(memo.font, line) <= memo.width + Eps) {
            lines.append(line);
            continue;
        }
        // Break at the last space that keeps the line inside; a single word wider than the
        // memo is broken between characters.
        QString rest = line;
        while (!rest.isEmpty()) {
            int fit = 0;
            int lastSpace = -1;
            // Grows the prefix one character at a time: `fit` ends as the longest prefix that
            // fits, and `lastSpace` as the length up to and including its last space.
            for (int i = 1; i <= rest.size(); ++i) {
                if (measure.width(memo.font, rest.left(i)) > memo.width + Eps)
                    break;
                fit = i;
                if (rest.at(i - 1).isSpace())
                    lastSpace = i;
            }
            if (fit == rest.size()) {
                lines.append(rest);
                break;
            }
            // With "aaa bbb ccc", a fit of 9 and a lastSpace of 8 give the line "aaa bbb" and
            // leave "ccc". When not even one character fits, one is still taken, so the loop
            // always advances.
            const int take = lastSpace > 0 ? lastSpace : qMax(1, fit);
            lines.append(rest.left(take).trimmed());
            rest = rest.mid(take);
            // Leading spaces are dropped so the next printed line does not begin with blanks.
            while (!rest.isEmpty() && rest.at(0) == u' ')
                rest.remove(0, 1);
        }
    }
    return lines;
}

} // namespace

PageBuilder::PageBuilder(const TReportPage& page, FineText::Measure& measure)
    : m_page(page)
    , m_measure(measure)
    , m_area(page.printableArea())
{
}

void PageBuilder::addMemo(Content& c, const TMemoView& memo) const
{
    const QRectF box = memo.rect();
    // An invalid colour means no fill box.
    if (memo.color.isValid()) {
        PreparedItem fill;
        fill.kind = PreparedItem::Kind::Box;
        fill.object = memo.name;
        fill.rect = box;
        fill.clip = box;
        fill.fill = memo.color;
        c.items.append(fill);
        c.extents.append({box.top(), box.bottom()});
    }

    const QStringList lines = printedLines(memo, m_measure);
    const double lineHeight = m_measure.lineHeight(memo.font);
    // A memo's own pitch overrides the font's line height.
    const double pitch = memo.linePitch > 0 ? memo.linePitch : lineHeight;
    const double block = lines.size() * pitch;
    double top = box.top();
    // The block may be taller than the box, so with Center or Bottom it can start above the box
    // top.
    if (memo.vAlign == TVAlign::Center)
        top += (box.height() - block) / 2;
    else if (memo.vAlign == TVAlign::Bottom)
        top += box.height() - block;
    // Glyphs sit in the middle of a pitch wider or narrower than the font's own line.
    const double baseline = m_measure.ascent(memo.font) + (pitch - lineHeight) / 2;

    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double lineTop = top + i * pitch;
        if (lineTop >= box.bottom() - Eps)
            break; // the rest lies below the memo and would be cut away entirely
        const QString& text = lines.at(i);
        // An empty line keeps its pitch but draws nothing; lines lying wholly above the box are
        // skipped.
        if (text.isEmpty() || lineTop + pitch <= box.top())
            continue;
        double x = box.left();
        if (memo.hAlign != THAlign::Left) {
            // A line wider than its memo keeps its beginning and is cut at the right edge,
            // whatever the alignment: a long name or price shows how it starts.
            const double w = m_measure.width(memo.font, text);
            if (w < box.width())
                x += memo.hAlign == THAlign::Center ? (box.width() - w) / 2 : box.width() - w;
        }
        PreparedItem item;
        item.kind = PreparedItem::Kind::Text;
        item.object = memo.name;
        item.rect = box;
        item.clip = box;
        item.text = text;
        item.origin = QPointF(x, lineTop + baseline);
        item.font = memo.font;
        c.items.append(item);
        // Each line's span is recorded as an extent, and also as a line that cutBefore must not
        // split.
        c.extents.append({lineTop, lineTop + pitch});
        c.lines.append({lineTop, lineTop + pitch});
        c.tallestLine = std::max(c.tallestLine, pitch);
    }
}

PageBuilder::Content PageBuilder::contentOf(const TObjectList& objects, double height) const
{
    Content c;
    c.height = height;
    for (const auto& object : objects.objects()) {
        // Objects other than memos, pictures and shapes add nothing.
        if (const auto* memo = dynamic_cast<const TMemoView*>(object.get())) {
            addMemo(c, *memo);
        } else if (const auto* picture = dynamic_cast<const TPictureView*>(object.get())) {
            const QImage image = picture->printCopy();
            if (image.isNull())
                continue; // an empty picture draws nothing
            PreparedItem item;
            item.kind = PreparedItem::Kind::Picture;
            item.object = picture->name;
            // The picture is drawn in its own rect but cut to the object's rect.
            item.rect = picture->pictureRect();
            item.clip = picture->rect();
            item.picture = image;
            c.items.append(item);
            c.extents.append({item.rect.top(), item.rect.bottom()});
        } else if (const auto* shape = dynamic_cast<const TShapeView*>(object.get())) {
            PreparedItem item;
            item.kind = PreparedItem::Kind::Box;
            item.object = shape->name;
            item.rect = shape->rect();
            // The outline is centred on the edge: leave room for its outer half.
            item.clip = shape->rect().adjusted(-0.5, -0.5, 0.5, 0.5);
            item.fill = shape->color;
            item.frame = shape->frameColor;
            c.items.append(item);
            c.extents.append({item.rect.top(), item.rect.bottom()});
        }
    }
    // Sorted by top, for the binary search in cutBefore.
    std::sort(c.lines.begin(), c.lines.end());
    return c;
}

void PageBuilder::newPage()
{
    PreparedPage page;
    // Each sheet gets the paper size; page objects move from the printable area onto the sheet by
    // the area's top-left corner.
    page.size = m_page.paperSize();
    const QPointF offset = m_area.topLeft();
    page.items.reserve(m_pageObjects.items.size());
    for (PreparedItem item : m_pageObjects.items) {
        item.rect.translate(offset);
        item.clip.translate(offset);
        item.origin += offset;
        page.items.append(item);
    }
    m_pages.append(page);
    m_y = 0;
}

double PageBuilder::cutBefore(const Content& c, double limit) const
{
    // The lowest point at or above `limit` that does not fall inside a line of text.
    double cut = limit;
    // Starts from the first line whose top lies below the limit and walks back; a line whose top
    // is more than tallestLine above the cut cannot reach it, which ends the search. With lines
    // [0,12], [12,24], [24,36] and a limit of 30, the cut moves to 24.
    auto it = std::upper_bound(c.lines.begin(), c.lines.end(), std::make_pair(cut, cut),
                               [](const auto& a, const auto& b) { return a.first < b.first; });
    while (it != c.lines.begin()) {
        --it;
        if (it->first < cut - c.tallestLine - Eps)
            break;
        if (it->first < cut - Eps && it->second > cut + Eps)
            cut = it->first;
    }
    return cut;
}

void PageBuilder::place(const Content& c, bool allowSplit)
{
    QList<Piece> pieces;
    double from = 0;
    for (;;) {
        const double remaining = c.height - from;
        const double room = m_area.height() - m_y;
        // The rest fits in the room left on this sheet.
        if (remaining <= room + Eps) {
            pieces.append({from, c.height, int(m_pages.size()) - 1, m_y});
            m_y += remaining;
            break;
        }
        // An unsplittable band gets `from` as its cut, which sends it on to a fresh sheet.
        double cut = allowSplit ? cutBefore(c, from + room) : from;
        if (cut <= from + Eps) {
            if (m_y > Eps) { // try again on a fresh sheet
                newPage();
                continue;
            }
            // Taller than a whole sheet even there: cut it at the sheet's foot.
            if (!allowSplit) {
                pieces.append({from, c.height, int(m_pages.size()) - 1, m_y});
                m_y += remaining;
                break;
            }
            // A splittable band with no clean cut on an empty sheet is cut at the sheet's foot,
            // even through a line.
            cut = from + room;
        }
        pieces.append({from, cut, int(m_pages.size()) - 1, m_y});
        newPage();
        from = cut;
    }
    distribute(c, pieces);
}

void PageBuilder::distribute(const Content& c, const QList<Piece>& pieces)
{
    for (qsizetype i = 0; i < c.items.size(); ++i) {
        const auto [top, bottom] = c.extents.at(i);
        // First piece that reaches below the item's top.
        auto it = std::upper_bound(pieces.begin(), pieces.end(), top,
                                   [](double y, const Piece& p) { return y < p.to - Eps; });
        // An item whose top falls at the very end of the band goes to the last piece.
        if (it == pieces.end() && !pieces.isEmpty() && top <= pieces.last().to + Eps)
            it = pieces.end() - 1;
        for (; it != pieces.end() && it->from < bottom - Eps; ++it) {
            // Maps band coordinates onto the sheet: the area top plus the piece's top on the
            // sheet, less where the piece starts in the band.
            const QPointF offset(m_area.left(), m_area.top() + it->y - it->from);
            const QRectF pieceRect(m_area.left(), m_area.top() + it->y, m_area.width(), it->to - it->from);
            PreparedItem item = c.items.at(i);
            item.rect.translate(offset);
            item.clip = item.clip.translated(offset).intersected(pieceRect);
            item.origin += offset;
            // Copies that fall outside the piece are dropped; items of no height are kept
            // regardless.
            if (!item.clip.isEmpty() || bottom - top <= Eps)
                m_pages[it->page].items.append(item);
        }
    }
}

QList<PreparedPage> PageBuilder::build()
{
    m_pages.clear();
    // The page's own objects span the full printable height.
    m_pageObjects = contentOf(m_page, m_area.height());
    // The first sheet exists before any band is placed, since place() files pieces under the last
    // sheet.
    newPage();

    const auto& bands = m_page.bands();
    for (const auto& band : bands) {
        // Title bands go first, wherever they stand in the list, and are never split.
        if (dynamic_cast<const TReportTitle*>(band.get()))
            place(contentOf(*band, band->height), false);
    }
    for (const auto& band : bands) {
        if (dynamic_cast<const TReportTitle*>(band.get()))
            continue;
        const Content c = contentOf(*band, band->height);
        if (const auto* master = dynamic_cast<const TMasterData*>(band.get())) {
            // The same content is placed RowCount times, one copy per row.
            for (int row = 0; row < master->RowCount; ++row)
                place(c, master->AllowSplit);
        } else {
            // Every other band is placed whole, never split.
            place(c, false);
        }
    }
    return m_pages;
}
